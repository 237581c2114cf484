#include "frontend/art_worker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "frontend/image_cache.h"
#include "frontend/svg.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace lw::frontend {

namespace {

std::size_t pictureBytes(int w, int h) { return std::size_t(w) * std::size_t(h) * 4; }

}  // namespace

ArtWorker::~ArtWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
    queuedBytes_ = 0;
    ahead_.clear();
    folders_.clear();
  }
  wake_.notify_all();
  wakeAhead_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (auto& t : helpers_) t.join();
  for (auto& d : done_)
    if (d.surface) SDL_FreeSurface(d.surface);
}

void ArtWorker::request(const std::string& key, std::string svg, int w, int h) {
  {
    std::lock_guard lock(mutex_);
    if (!keys_.insert(key).second) return;
    queue_.push_back({key, std::move(svg), w, h});
    queuedBytes_ += pictureBytes(w, h);
    startThreads();
  }
  wake_.notify_one();
}

// Called with the lock held. Stand-ins are small, so the helpers add little memory; a large
// picture is made by the worker alone (in bands on several cores).
void ArtWorker::startThreads() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { run(); });
  const int helpers = std::clamp(usableCores() - 1, 0, 3);
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { runAhead(); });
}

void ArtWorker::requestFolder(std::string dir, std::string prefix, double sx, double sy,
                              bool first) {
  {
    std::lock_guard lock(mutex_);
    const std::string id = prefix + "|" + std::to_string(sx) + "|" + std::to_string(sy);
    auto same = [&](const Folder& f) { return f.prefix == prefix && f.sx == sx && f.sy == sy; };
    if (!first) {
      scanned_.erase(id);  // read again: what was made of it may be gone
      folders_.push_back({std::move(dir), std::move(prefix), sx, sy, false});
    } else if (auto it = std::find_if(folders_.begin(), folders_.end(), same); it != folders_.end()) {
      Folder f = std::move(*it);
      folders_.erase(it);
      f.first = true;
      folders_.push_front(std::move(f));
    } else if (scanned_.count(id)) {
      // Already read: its stand-ins still waiting go first.
      const std::string head = "A|" + prefix;
      std::deque<Job> front, rest;
      for (Job& j : ahead_) {
        const bool its = j.key.compare(0, head.size(), head) == 0 &&
                         j.key.find('/', head.size()) > j.key.find('|', head.size());
        (its ? front : rest).push_back(std::move(j));
      }
      for (Job& j : rest) front.push_back(std::move(j));
      ahead_.swap(front);
    } else {
      folders_.push_front({std::move(dir), std::move(prefix), sx, sy, true});
    }
    startThreads();
  }
  wake_.notify_one();
}

void ArtWorker::scan(const Folder& folder, std::unique_lock<std::mutex>& lock) {
  ++drawing_;
  lock.unlock();
  std::vector<Job> found;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(folder.dir, ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().extension() == ".svg" && it->is_regular_file(ec)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream text;
    text << f.rdbuf();
    double aw = 0, ah = 0;
    std::string svg = text.str();
    if (!f || svgProblem(svg) || !svgAuthoredSize(svg, aw, ah)) continue;
    double w = aw * folder.sx, h = ah * folder.sy;
    if (!(w >= 1 && h >= 1 && w <= 4096 && h <= 4096)) continue;
    int factor = w * h > double(kArtNowPixels) ? kCoarseFactor : kAheadSmallFactor;
    int cw = std::max(1, int(w) / factor), ch = std::max(1, int(h) / factor);
    found.push_back({artKey(folder.prefix + path.filename().string(), cw, ch), std::move(svg),
                     cw, ch});
  }
  lock.lock();
  --drawing_;
  scanned_.insert(folder.prefix + "|" + std::to_string(folder.sx) + "|" + std::to_string(folder.sy));
  if (!folder.first) {
    for (Job& j : found)
      if (keys_.insert(j.key).second) ahead_.push_back(std::move(j));
    wakeAhead_.notify_all();
    return;
  }
  // Ahead of everything queued: its stand-ins already waiting further back are moved forward.
  std::unordered_set<std::string> mine;
  for (const Job& j : found) mine.insert(j.key);
  std::deque<Job> rest;
  for (Job& j : ahead_) {
    if (mine.count(j.key))
      keys_.erase(j.key);
    else
      rest.push_back(std::move(j));
  }
  std::deque<Job> front;
  for (Job& j : found)
    if (keys_.insert(j.key).second) front.push_back(std::move(j));
  for (Job& j : rest) front.push_back(std::move(j));
  ahead_.swap(front);
  wakeAhead_.notify_all();
}

void ArtWorker::hold(bool held) {
  bool ahead = false;
  {
    std::lock_guard lock(mutex_);
    held_ = held;
    ahead = !ahead_.empty();
  }
  if (held) return;
  wake_.notify_one();
  // The helpers only when there is something for them: waking them every frame for nothing
  // costs the frame the lock and a busy machine's cores.
  if (ahead) wakeAhead_.notify_all();
}

bool ArtWorker::requested(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return keys_.count(key) != 0;
}

std::vector<ArtWorker::Finished> ArtWorker::take() {
  std::lock_guard lock(mutex_);
  for (const auto& d : done_) keys_.erase(d.key);
  doneBytes_ = 0;
  return std::exchange(done_, {});
}

void ArtWorker::keepOnly(const std::vector<std::string>& keys) {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return;
  std::unordered_set<std::string> keep(keys.begin(), keys.end());
  std::deque<Job> kept;
  for (Job& j : queue_) {
    if (keep.count(j.key)) {
      kept.push_back(std::move(j));
    } else {
      keys_.erase(j.key);
      queuedBytes_ -= pictureBytes(j.w, j.h);
    }
  }
  queue_.swap(kept);
  if (idle()) idle_.notify_all();
}

void ArtWorker::wait() {
  hold(false);
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return idle(); });
}

std::size_t ArtWorker::bytesInFlight() const {
  std::lock_guard lock(mutex_);
  return queuedBytes_ + 2 * drawingBytes_ + doneBytes_;
}

std::size_t ArtWorker::busy() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + ahead_.size() + folders_.size() + drawing_;
}

// Makes one job's picture with the lock let go, and hands it over under the lock again. A
// picture made ahead that failed is forgotten, so that a frame may ask for it again; a failed
// picture a frame asked for is handed over empty, so that the frame stops waiting for it.
void ArtWorker::draw(Job job, bool ahead, std::unique_lock<std::mutex>& lock) {
  const std::size_t bytes = ahead ? 0 : pictureBytes(job.w, job.h);
  queuedBytes_ -= bytes;
  drawingBytes_ += bytes;
  ++drawing_;
  lock.unlock();
  SDL_Surface* s = rasteriseSvg(job.svg, job.w, job.h);
  markIfOpaque(s);
  lock.lock();
  --drawing_;
  drawingBytes_ -= bytes;
  if (s || !ahead) {
    doneBytes_ += bytes;
    done_.push_back({std::move(job.key), s, ahead});
  } else
    keys_.erase(job.key);
  if (idle()) idle_.notify_all();
}

void ArtWorker::run() {
#ifdef __linux__
  // Below the frame loop: the threads this one starts for the bands of a large picture inherit
  // it, so a frame is never kept waiting for a core by pictures that are only being made ahead.
  setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] {
      return stop_ || (!held_ && (!queue_.empty() || !ahead_.empty() || !folders_.empty()));
    });
    if (stop_) break;
    if (queue_.empty() && !folders_.empty()) {
      Folder folder = std::move(folders_.front());
      folders_.pop_front();
      scan(folder, lock);
      if (idle()) idle_.notify_all();
      continue;
    }
    bool ahead = queue_.empty();
    std::deque<Job>& from = ahead ? ahead_ : queue_;
    Job job = std::move(from.front());
    from.pop_front();
    draw(std::move(job), ahead, lock);
  }
  lock.unlock();
  SDL_TLSCleanup();  // SDL keeps an error buffer for each thread that set an error
}

void ArtWorker::runAhead() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wakeAhead_.wait(lock, [&] { return stop_ || (!held_ && !ahead_.empty()); });
    if (stop_) break;
    Job job = std::move(ahead_.front());
    ahead_.pop_front();
    draw(std::move(job), true, lock);
  }
  lock.unlock();
  SDL_TLSCleanup();
}

}  // namespace lw::frontend
