#include "frontend/art_worker.h"

#include "frontend/svg.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace lw::frontend {

ArtWorker::~ArtWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (auto& [key, s] : done_)
    if (s) SDL_FreeSurface(s);
}

void ArtWorker::request(const std::string& key, std::string svg, int w, int h) {
  {
    std::lock_guard lock(mutex_);
    if (!keys_.insert(key).second) return;
    queue_.push_back({key, std::move(svg), w, h});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void ArtWorker::hold(bool held) {
  {
    std::lock_guard lock(mutex_);
    held_ = held;
  }
  if (!held) wake_.notify_one();
}

bool ArtWorker::requested(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return keys_.count(key) != 0;
}

std::vector<std::pair<std::string, SDL_Surface*>> ArtWorker::take() {
  std::lock_guard lock(mutex_);
  for (const auto& d : done_) keys_.erase(d.first);
  return std::exchange(done_, {});
}

void ArtWorker::keepOnly(const std::vector<std::string>& keys) {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) return;
  std::unordered_set<std::string> keep(keys.begin(), keys.end());
  std::deque<Job> kept;
  for (Job& j : queue_) {
    if (keep.count(j.key))
      kept.push_back(std::move(j));
    else
      keys_.erase(j.key);
  }
  queue_.swap(kept);
  if (queue_.empty() && drawing_ == 0) idle_.notify_all();
}

void ArtWorker::wait() {
  hold(false);
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return queue_.empty() && drawing_ == 0; });
}

std::size_t ArtWorker::busy() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + drawing_;
}

void ArtWorker::run() {
#ifdef __linux__
  // Below the frame loop: the threads this one starts for the bands of a large picture inherit
  // it, so a frame is never kept waiting for a core by pictures that are only being made ahead.
  setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || (!queue_.empty() && !held_); });
    if (stop_) break;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++drawing_;
    lock.unlock();
    SDL_Surface* s = rasteriseSvg(job.svg, job.w, job.h);
    lock.lock();
    --drawing_;
    done_.emplace_back(std::move(job.key), s);
    if (queue_.empty() && drawing_ == 0) idle_.notify_all();
  }
  lock.unlock();
  SDL_TLSCleanup();  // SDL keeps an error buffer for each thread that set an error
}

}  // namespace lw::frontend
