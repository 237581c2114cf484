// The real programs, started as a player or a reviewer would start them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// Runs the built app and the screenshot tool as child processes and judges them from outside, by
// exit code, by what they print on standard error and by the pictures they leave. start() forks
// and executes a program under a changed environment, finish() waits for it with a deadline, and
// slurp() then reads the error file. The fixture gives each test a temporary directory for these
// files and removes it afterwards.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Child {
  pid_t pid = -1;
  fs::path errFile;
};

// Starts a program with the environment changed as told ("NAME=value" sets, "NAME" removes),
// its standard error in a file.
Child start(const std::vector<std::string>& argv, const std::vector<std::string>& envChanges,
            const fs::path& errFile) {
  std::vector<std::string> env;
  // An inherited variable named in envChanges is dropped here whether it is to be set or removed,
  // and the loop below adds back only the entries with a '='. So "DISPLAY" removes it, while
  // "SDL_VIDEODRIVER=offscreen" replaces an inherited value instead of standing beside it.
  for (char** e = environ; *e; ++e) {
    std::string kv = *e, name = kv.substr(0, kv.find('='));
    bool changed = false;
    for (const auto& c : envChanges) changed = changed || c.substr(0, c.find('=')) == name;
    if (!changed) env.push_back(kv);
  }
  for (const auto& c : envChanges)
    if (c.find('=') != std::string::npos) env.push_back(c);
  Child c;
  c.errFile = errFile;
  c.pid = fork();
  if (c.pid == 0) {
    // O_TRUNC matters to tests that start several programs with the same error file: each run's
    // text replaces the last one's.
    int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    std::vector<char*> a, e;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    for (const auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
    // execve finds the end of both arrays by a null pointer. The pointers reach into argv and env,
    // so those strings must stay unchanged until the call.
    a.push_back(nullptr);
    e.push_back(nullptr);
    execve(a[0], a.data(), e.data());
    // Reached only if execve fails. _exit skips the exit handlers and stream buffers that the
    // child copied from the test program, and 127 is what a shell reports for a command it cannot
    // find.
    _exit(127);
  }
  return c;
}

// The exit code, or -signal, or 999 if it did not end in time (it is then killed).
int finish(Child& c, double seconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    // With WNOHANG waitpid gives 0 while the child still runs, so the loop sleeps 20 ms and asks
    // again until the deadline.
    if (waitpid(c.pid, &status, WNOHANG) == c.pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(c.pid, SIGKILL);
  // A killed child still has to be reaped, or it would stay as a zombie; its status is not used.
  waitpid(c.pid, &status, 0);
  return 999;
}

std::string slurp(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

int linesStartingWith(const std::string& text, const std::string& prefix) {
  std::istringstream in(text);
  int n = 0;
  // rfind from position 0 can match only at the start of the line, and the comparison adds 1 or 0.
  for (std::string line; std::getline(in, line);) n += line.rfind(prefix, 0) == 0;
  return n;
}

class Programs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // directories.
    dir = fs::temp_directory_path() /
          ("latchwork-programs-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(Programs, TheAppWithoutADisplaySaysSoInOneLine) {
  for (std::vector<std::string> env :
       {std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
        std::vector<std::string>{"SDL_VIDEODRIVER=offscreen"},
        std::vector<std::string>{"SDL_VIDEODRIVER=no-such-driver"}}) {
    Child c = start({LATCHWORK_APP}, env, dir / "err.txt");
    EXPECT_EQ(finish(c, 20), 1) << env[0];
    std::string err = slurp(c.errFile);
    EXPECT_EQ(linesStartingWith(err, "latchwork: cannot open a window"), 1) << err;
  }
}

TEST_F(Programs, TheAppRunsInAWindowUntilItIsAskedToQuit) {
  const char* xvfb = "/usr/bin/Xvfb";
  if (access(xvfb, X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t server = fork();
  if (server == 0) {
    close(fds[0]);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1), dup2(null, 2);
    std::string fd = std::to_string(fds[1]);
    execl(xvfb, xvfb, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x800x24",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent must give up its own write end: otherwise, if the server dies without writing, the
  // read below would wait forever instead of meeting the end of the pipe.
  close(fds[1]);
  std::string display;
  char ch;
  while (read(fds[0], &ch, 1) == 1 && ch != '\n') display += ch;
  close(fds[0]);
  ASSERT_FALSE(display.empty()) << "Xvfb gave no display";

  // Under the sanitizers the X, D-Bus and GL libraries report leaks of their own at exit; the
  // app's own code is leak-checked in process by the other tests.
  Child app = start({LATCHWORK_APP},
                    {"DISPLAY=:" + display, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                    dir / "err.txt");
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  int status = 0;
  // 0 means still running. Had the app ended, this call would have reaped it, so finish() is
  // called only when it was running.
  bool running = waitpid(app.pid, &status, WNOHANG) == 0;
  EXPECT_TRUE(running) << "the app ended by itself: " << slurp(app.errFile);
  if (running) {
    kill(app.pid, SIGTERM);  // SDL turns it into a quit request
    EXPECT_EQ(finish(app, 10), 0) << slurp(app.errFile);
  }
  kill(server, SIGTERM);
  waitpid(server, &status, 0);
}

TEST_F(Programs, TheScreenshotToolSavesTheStageAsTheAppShowsIt) {
  Child c = start(
      {SCREENSHOT_TOOL, "--size", "1000x600", "--out", dir.string(), "wait 1500", "shot stage.png"},
      {}, dir / "err.txt");
  ASSERT_EQ(finish(c, 60), 0) << slurp(c.errFile);
  SDL_Surface* raw = IMG_Load((dir / "stage.png").c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // One known 32-bit format lets each pixel be read as a single number, whatever format the PNG
  // was loaded in.
  SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(img->w, 1000);
  EXPECT_EQ(img->h, 600);
  std::unordered_map<std::uint32_t, int> colours;
  for (int y = 0; y < img->h; ++y) {
    // The pitch is in bytes and may be more than four times the width, so the row's address is
    // worked out in bytes before the cast.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(img->pixels) +
                                                 std::size_t(y) * img->pitch);
    for (int x = 0; x < img->w; ++x) ++colours[row[x]];
  }
  int most = 0;
  for (auto& [c, n] : colours) most = std::max(most, n);
  EXPECT_GT(colours.size(), 200u) << "a drawn stage has many colours";
  EXPECT_LT(most, img->w * img->h / 2) << "no colour covers half the picture";
  SDL_FreeSurface(img);
}

TEST_F(Programs, TheScreenshotToolStopsAtABadStepAndSaysWhich) {
  // Steps are counted from 1, so the bad click after a good wait is step 2. The last case passes
  // no steps at all.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"wait 10", "click no_such_object"}, "step 2 (click no_such_object)"},
      {{"shot ../outside.png"}, "step 1"},
      {{"wait -5"}, "step 1"},
      {{"fly away"}, "unknown step"},
      {{}, "no steps"},
  };
  for (const auto& [steps, message] : cases) {
    std::vector<std::string> argv{SCREENSHOT_TOOL, "--out", dir.string()};
    argv.insert(argv.end(), steps.begin(), steps.end());
    Child c = start(argv, {}, dir / "err.txt");
    EXPECT_EQ(finish(c, 60), 2) << message;
    EXPECT_NE(slurp(c.errFile).find(message), std::string::npos) << slurp(c.errFile);
  }
  // The tool was told to write into dir, so "../outside.png" would have landed in its parent.
  EXPECT_FALSE(fs::exists(dir.parent_path() / "outside.png"));
}

}  // namespace
