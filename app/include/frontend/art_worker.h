#pragma once

// Art rasterised on a thread of its own, so that a first visit of a scene never holds up the
// frame that shows it. The renderer asks for a picture by its cache key and takes the finished
// surfaces at the start of a later frame; it alone makes textures of them (SDL's renderer is
// used on the main thread only).
//
// Ownership: the queue and the finished list belong to the worker object and are touched only
// under its mutex; a job owns a copy of its SVG text, and a finished surface belongs to the
// worker until take() hands it to the caller.

#include <SDL2/SDL.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lw::frontend {

// Art up to this many pixels is made at once where it is first drawn (an item, a button: well
// under a millisecond each); larger art is made on the worker, and drawn meanwhile from a copy
// this many times smaller on each side (a full-screen room in a few milliseconds instead of
// tens).
inline constexpr std::int64_t kArtNowPixels = 256 * 256;
inline constexpr int kCoarseFactor = 12;
// Stand-ins made ahead of small art (an item) are this many times smaller on each side.
inline constexpr int kAheadSmallFactor = 4;

// The picture cache's key of an art symbol drawn at w x h pixels.
inline std::string artKey(const std::string& symbol, int w, int h) {
  return "A|" + symbol + "|" + std::to_string(w) + "x" + std::to_string(h);
}

class ArtWorker {
 public:
  ArtWorker() = default;
  ~ArtWorker();
  ArtWorker(const ArtWorker&) = delete;
  ArtWorker& operator=(const ArtWorker&) = delete;

  // Queues the document to be drawn at w x h under key, unless that key is already queued,
  // being drawn or finished and not yet taken. The thread starts on the first request.
  void request(const std::string& key, std::string svg, int w, int h);
  bool requested(const std::string& key) const;
  // While held, no new job starts (the renderer holds it while it draws a frame, so that the
  // frame has the cores to itself).
  void hold(bool held);
  // A finished picture: its key, its surface (nullptr for a document that could not be drawn)
  // and whether it is a stand-in made ahead of a folder (requestFolder).
  struct Finished {
    std::string key;
    SDL_Surface* surface;
    bool ahead;
  };
  // The pictures finished since the last call, owned by the caller from now on.
  std::vector<Finished> take();
  // Drops the jobs not yet started whose key is not among keys (the picture being drawn still
  // finishes).
  void keepOnly(const std::vector<std::string>& keys);
  // Asks for a stand-in of every picture in the folder `dir` (its SVG files, not those of its
  // subfolders), each at its authored size times sx x sy made kCoarseFactor times smaller on
  // each side when that is over kArtNowPixels, else kAheadSmallFactor times: the renderer then
  // finds a copy of any art of the folder to draw while the worker makes it at its size, and
  // no frame waits for a picture to be made. Keys are artKey(prefix + file name, w, h). These
  // are made only while no request() is waiting (besides the worker, by a few helper threads
  // that make nothing else), and a document that cannot be drawn is dropped without a word
  // (the renderer says so when it asks for it itself). A folder asked for `first` (one a frame
  // has just met) goes before every folder and stand-in already queued, its own stand-ins
  // among them.
  void requestFolder(std::string dir, std::string prefix, double sx, double sy,
                     bool first = false);
  // Releases the hold and waits until nothing is queued or being drawn, folders included.
  void wait();
  // Jobs queued or being drawn.
  std::size_t busy() const;
  // The bytes of the pictures asked for by request() that are queued, being drawn or finished
  // and not yet taken (4 a pixel; a picture being drawn twice that, as its bands are held
  // beside it while it is put together): what the picture cache is to leave room for.
  std::size_t bytesInFlight() const;

 private:
  struct Job {
    std::string key, svg;
    int w, h;
  };
  struct Folder {
    std::string dir, prefix;
    double sx, sy;
    bool first;
  };
  void run();
  // A helper: makes stand-ins of folders (ahead_) only.
  void runAhead();
  // Makes one job's picture, the lock let go meanwhile, and hands it over.
  void draw(Job job, bool ahead, std::unique_lock<std::mutex>& lock);
  void startThreads();
  // Queues the stand-ins of a folder; called with the lock held, which it lets go while it
  // reads the files.
  void scan(const Folder& folder, std::unique_lock<std::mutex>& lock);
  bool idle() const {
    return queue_.empty() && ahead_.empty() && folders_.empty() && drawing_ == 0;
  }

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::condition_variable wakeAhead_;  // the helpers': only stand-ins to make wake them
  std::deque<Job> queue_;
  std::deque<Job> ahead_;  // stand-ins of whole folders, after everything in queue_
  std::deque<Folder> folders_;
  std::unordered_set<std::string> scanned_;  // folders read, by prefix and scale
  std::unordered_set<std::string> keys_;  // queued, being drawn, or finished and not taken
  std::vector<Finished> done_;
  std::size_t drawing_ = 0;
  std::size_t queuedBytes_ = 0, drawingBytes_ = 0, doneBytes_ = 0;  // request()'s pictures
  bool stop_ = false;
  bool held_ = false;
  std::thread thread_;
  std::vector<std::thread> helpers_;
};

}  // namespace lw::frontend
