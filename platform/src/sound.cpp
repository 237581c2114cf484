/*
 * Holds named sounds as shared futures and keeps track of what is playing. A play looks the name
 * up in the library of the runtime's current scope, opens a channel with a computed end time and
 * hands the data to the backend. That end time, not the backend, decides when a channel counts as
 * finished.
 */
#include "platform/sound.h"

#include <algorithm>

#include "platform/runtime.h"

namespace lw {

void SoundLibrary::add(std::string name, SoundData data) {
  // An already fulfilled future lets find treat this sound just like one from addLater.
  std::promise<Shared> made;
  made.set_value(std::make_shared<const SoundData>(std::move(data)));
  sounds_[std::move(name)] = made.get_future().share();
}

void SoundLibrary::addLater(std::string name, std::function<SoundData()> make) {
#ifdef __EMSCRIPTEN__
  // The page has no threads: a sound is made the first time it is wanted.
  constexpr auto kPolicy = std::launch::deferred;
#else
  constexpr auto kPolicy = std::launch::async;
#endif
  // A shared future can be read many times and by copies of the library. If make throws, the
  // exception comes out of get in find.
  sounds_[std::move(name)] =
      std::async(kPolicy, [make = std::move(make)]() -> Shared {
        return std::make_shared<const SoundData>(make());
      }).share();
}

const SoundData* SoundLibrary::find(std::string_view name) const {
  auto it = sounds_.find(name);
  // Blocks until a sound from addLater is ready, or makes it here under the deferred policy. The
  // future's shared state owns the data, so the pointer lasts only while some copy of that future
  // does.
  return it == sounds_.end() ? nullptr : it->second.get().get();
}

Audio::Audio(Runtime& rt, std::unique_ptr<SoundBackend> backend)
    : rt_(rt), backend_(backend ? std::move(backend) : std::make_unique<SilentSoundBackend>()) {}

Audio::~Audio() = default;

void Audio::record(SoundRecord r) {
  if (recording_) records_.push_back(std::move(r));
}

void Audio::setLibrary(ScopeId scope, SoundLibrary lib) { libraries_[scope] = std::move(lib); }

void Audio::removeLibrary(ScopeId scope) { libraries_.erase(scope); }

const SoundLibrary* Audio::library(ScopeId scope) const {
  auto it = libraries_.find(scope);
  return it == libraries_.end() ? nullptr : &it->second;
}

ChannelId Audio::play(std::string_view name, double offsetMs, int repeats) {
  const ScopeId scope = rt_.currentScope();
  const SoundLibrary* lib = library(scope);
  const SoundData* data = lib ? lib->find(name) : nullptr;
  if (!data) {
    record({SoundRecord::Kind::Missing, rt_.now(), scope, std::string(name), offsetMs,
                        repeats});
    rt_.log("sound '" + std::string(name) + "' is not in the library; nothing played");
    return 0;
  }
  repeats = std::max(1, repeats);
  offsetMs = std::clamp(offsetMs, 0.0, data->durationMs());
  const ChannelId id = next_++;
  // The offset shortens the first pass only: a 1000 ms sound from 250 ms with 3 repeats lasts 750
  // + 2000 = 2750 ms.
  const double length = (data->durationMs() - offsetMs) + data->durationMs() * (repeats - 1);
  channels_[id] = Channel{scope, std::string(name), rt_.now() + length};
  record(
      {SoundRecord::Kind::Play, rt_.now(), scope, std::string(name), offsetMs, repeats});
  backend_->play(id, *data, offsetMs, repeats);
  return id;
}

// Ended channels stay in the map until a query calls this; one whose end equals the current time
// is already over.
void Audio::expire() const {
  const double now = rt_.now();
  std::erase_if(channels_, [&](const auto& kv) { return kv.second.endMs <= now; });
}

bool Audio::isPlaying(std::string_view name) const {
  expire();
  const ScopeId scope = rt_.currentScope();
  return std::any_of(channels_.begin(), channels_.end(), [&](const auto& kv) {
    return kv.second.scope == scope && kv.second.name == name;
  });
}

bool Audio::isPlaying(ChannelId id) const {
  expire();
  return channels_.count(id) != 0;
}

std::size_t Audio::playingCount() const {
  expire();
  return channels_.size();
}

std::size_t Audio::playingCount(ScopeId scope) const {
  expire();
  return std::size_t(std::count_if(channels_.begin(), channels_.end(),
                                   [&](const auto& kv) { return kv.second.scope == scope; }));
}

void Audio::stop(ChannelId id) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  // Recorded before the erase, since the scope and name are read from the entry.
  record({SoundRecord::Kind::Stop, rt_.now(), it->second.scope, it->second.name});
  channels_.erase(it);
  backend_->stop(id);
}

void Audio::stopAll() {
  // The record carries the caller's scope, but channels of every scope are cleared.
  record({SoundRecord::Kind::StopAll, rt_.now(), rt_.currentScope(), {}});
  channels_.clear();
  backend_->stopAll();
}

void Audio::stopScope(ScopeId scope) {
  for (auto it = channels_.begin(); it != channels_.end();) {
    if (it->second.scope == scope) {
      record({SoundRecord::Kind::Stop, rt_.now(), scope, it->second.name});
      backend_->stop(it->first);
      it = channels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace lw
