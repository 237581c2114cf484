// The packages as a player gets them: both are made from the build with cpack, the .deb is
// unpacked into a scratch root, and the installed `latchwork` runs from there in a virtual
// display with a window manager, with nothing taken from the build or source tree.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "harness/harness.h"
#include "shell/shell.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Starts a program with exactly the environment given and no other open files, in folder
// `cwd`, its standard output and error into `out`.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const fs::path& cwd, const fs::path& out) {
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1), dup2(fd, 2);
    // Nothing open in the test (CTest's own log among them) passes to the program.
    close_range(3, ~0U, 0);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    std::vector<char*> a, e;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    for (const auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    e.push_back(nullptr);
    execvpe(a[0], a.data(), e.data());
    _exit(127);
  }
  return pid;
}

// The exit code, or -signal, or 999 when it did not end in time (it is then killed).
int waitFor(pid_t pid, std::chrono::milliseconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    std::this_thread::sleep_for(20ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return 999;
}

// Everything the tests make goes here, and is removed at the end.
fs::path scratchDir() {
  return fs::temp_directory_path() / ("latchwork-packages-" + std::to_string(getpid()));
}

// The environment of every program started: a home of its own in the scratch folder.
std::vector<std::string> baseEnv() {
  return {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + (scratchDir() / "home").string(),
          "LANG=C.UTF-8"};
}

struct Result {
  int code;
  std::string out;
};

// Runs a tool to its end (at most two minutes).
Result run(const std::vector<std::string>& argv, const fs::path& scratch,
           std::vector<std::string> extraEnv = {}) {
  std::vector<std::string> env = baseEnv();
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  fs::path out = scratch / "run.out";
  int code = waitFor(spawn(argv, env, scratch, out), 120s);
  return {code, slurp(out)};
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) v.push_back(l);
  return v;
}

// Every file under `top`, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& top) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(top))
    if (!e.is_directory()) files.insert(fs::relative(e.path(), top).string());
  return files;
}

// The screen of a virtual display, read from the file the server keeps it in (an X window dump).
struct Screen {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

bool readScreen(const fs::path& file, Screen& s, std::string& why) {
  std::string d = slurp(file);
  auto card = [&](std::size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + 4 * i;
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
  };
  if (d.size() < 100) return why = "no screen file", false;
  const std::uint32_t headerSize = card(0), format = card(2), byteOrder = card(7), bpp = card(11),
                      bytesPerLine = card(12), ncolors = card(19);
  s.width = int(card(4));
  s.height = int(card(5));
  if (format != 2 || bpp != 32 || byteOrder != 0)
    return why = "screen file of an unexpected pixel format", false;
  const std::size_t offset = headerSize + std::size_t(ncolors) * 12;
  if (d.size() < offset + std::size_t(bytesPerLine) * s.height)
    return why = "screen file shorter than its picture", false;
  s.pixels.resize(std::size_t(s.width) * s.height);
  for (int y = 0; y < s.height; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(d.data()) + offset +
                      std::size_t(y) * bytesPerLine;
    for (int x = 0; x < s.width; ++x)
      s.pixels[std::size_t(y) * s.width + x] =
          std::uint32_t(row[4 * x + 2]) << 16 | std::uint32_t(row[4 * x + 1]) << 8 | row[4 * x];
  }
  return true;
}

// The number of colours in a rectangle, and the share of its most common one.
struct Colours {
  std::size_t distinct = 0;
  double commonest = 0;
};
Colours colours(const Screen& s, int x0, int y0, int x1, int y1) {
  std::unordered_map<std::uint32_t, int> n;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++n[s.at(x, y)];
  int most = 0;
  for (auto& [c, k] : n) most = std::max(most, k);
  return {n.size(), double(most) / double((x1 - x0) * (y1 - y0))};
}

class Packages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = scratchDir();
    fs::remove_all(scratch);
    fs::create_directories(scratch / "out");
    fs::create_directories(scratch / "home");
    Result made = run({"cpack", "--config", LATCHWORK_BUILD_DIR "/CPackConfig.cmake", "-B",
                       (scratch / "out").string()},
                      scratch);
    cpackLog = made.out;
    if (made.code != 0) return;
    for (const auto& e : fs::directory_iterator(scratch / "out")) {
      if (e.path().extension() == ".deb") deb = e.path();
      if (e.path().string().ends_with(".tar.gz")) tgz = e.path();
    }
    if (!deb.empty()) run({"dpkg-deb", "-x", deb.string(), (scratch / "root").string()}, scratch);
    if (!tgz.empty()) {
      fs::create_directories(scratch / "tar");
      run({"tar", "-xzf", tgz.string(), "-C", (scratch / "tar").string()}, scratch);
    }
  }
  static void TearDownTestSuite() { fs::remove_all(scratch); }

  void SetUp() override {
    ASSERT_FALSE(deb.empty()) << "cpack made no .deb:\n" << cpackLog;
    ASSERT_FALSE(tgz.empty()) << "cpack made no .tar.gz:\n" << cpackLog;
  }
  static fs::path usr() { return scratch / "root/usr"; }

  static inline fs::path scratch, deb, tgz;
  static inline std::string cpackLog;
};

TEST_F(Packages, BothHoldTheAppItsLibrariesGamesArtAndFontsInTheSamePlaces) {
  std::set<std::string> inDeb = filesUnder(usr());
  for (const char* f :
       {"bin/latchwork", "lib/latchwork/liblatchwork_platform.so", "lib/latchwork/modules/Game1.so",
        "lib/latchwork/modules/Game2.so", "lib/latchwork/modules/Game3.so",
        "share/latchwork/fonts/DejaVuSans.ttf", "share/latchwork/fonts/DejaVuSans-Bold.ttf",
        "share/latchwork/fonts/LICENSE"})
    EXPECT_TRUE(inDeb.count(f)) << f;
  // The art: every SVG of the source tree, at the same place under share/latchwork.
  std::size_t svgs = 0;
  for (const auto& e : fs::recursive_directory_iterator(LATCHWORK_SOURCE_DIR "/assets")) {
    if (e.path().extension() != ".svg") continue;
    ++svgs;
    std::string rel = fs::relative(e.path(), LATCHWORK_SOURCE_DIR "/assets").string();
    EXPECT_TRUE(inDeb.count("share/latchwork/" + rel)) << rel;
  }
  EXPECT_GT(svgs, 0u);
  // The tarball holds the same files, in one folder of its own.
  std::vector<fs::path> tops;
  for (const auto& e : fs::directory_iterator(scratch / "tar")) tops.push_back(e.path());
  ASSERT_EQ(tops.size(), 1u);
  EXPECT_EQ(filesUnder(tops[0]), inDeb);
}

TEST_F(Packages, TheDebDependsOnSdlRuntimeLibrariesNotOnDevelopmentPackages) {
  Result r = run({"dpkg-deb", "-f", deb.string(), "Depends"}, scratch);
  ASSERT_EQ(r.code, 0) << r.out;
  for (const char* lib : {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0",
                          "libsdl2-mixer-2.0-0"})
    EXPECT_NE(r.out.find(lib), std::string::npos) << lib << " in: " << r.out;
  EXPECT_EQ(r.out.find("-dev"), std::string::npos) << r.out;
}

TEST_F(Packages, TheDesktopEntryAndMetadataValidateAndNameFilesThatAreThere) {
  std::vector<fs::path> entries, metas;
  for (const auto& e : fs::directory_iterator(usr() / "share/applications")) entries.push_back(e);
  for (const auto& e : fs::directory_iterator(usr() / "share/metainfo")) metas.push_back(e);
  ASSERT_EQ(entries.size(), 1u);
  ASSERT_EQ(metas.size(), 1u);
  Result desktop = run({"desktop-file-validate", entries[0].string()}, scratch);
  EXPECT_EQ(desktop.code, 0) << desktop.out;
  EXPECT_EQ(desktop.out, "");
  Result meta = run({"appstreamcli", "validate", "--no-net", "--pedantic", metas[0].string()},
                    scratch);
  EXPECT_EQ(meta.code, 0) << meta.out;
  EXPECT_EQ(meta.out.find("pedantic"), std::string::npos) << meta.out;

  std::string entry = slurp(entries[0]), metainfo = slurp(metas[0]);
  auto field = [&](const std::string& key) {
    auto at = entry.find("\n" + key + "=");
    if (at == std::string::npos) return std::string();
    at += key.size() + 2;
    return entry.substr(at, entry.find('\n', at) - at);
  };
  EXPECT_EQ(field("Exec"), "latchwork");
  EXPECT_TRUE(fs::exists(usr() / "bin" / field("Exec")));
  const std::string icon = field("Icon");
  ASSERT_FALSE(icon.empty());
  EXPECT_TRUE(fs::exists(usr() / "share/icons/hicolor/scalable/apps" / (icon + ".svg")));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    fs::path png = usr() / "share/icons/hicolor" /
                   (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (icon + ".png");
    EXPECT_TRUE(fs::exists(png)) << png;
  }
  // The metadata's launchable is this entry.
  EXPECT_NE(metainfo.find(">" + entries[0].filename().string() + "</launchable>"),
            std::string::npos);
}

// A virtual display with a window manager (fullscreen is the window manager's to grant), its
// screen kept in a file, and the installed app in it.
class InstalledApp : public Packages {
 protected:
  void SetUp() override {
    Packages::SetUp();
    if (HasFatalFailure()) return;
    home = scratch / "home";
    fs::create_directories(scratch / "fb");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    server = fork();
    if (server == 0) {
      close(fds[0]);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1), dup2(null, 2);
      std::string fd = std::to_string(fds[1]), fb = (scratch / "fb").string();
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
            "1600x900x24", "-fbdir", fb.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char ch;
    while (read(fds[0], &ch, 1) == 1 && ch != '\n') display += ch;
    close(fds[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb gave no display (scripts/setup installs xvfb)";
    display = ":" + display;
    std::vector<std::string> env = baseEnv();
    env.push_back("DISPLAY=" + display);
    wm = spawn({"openbox"}, env, home, scratch / "wm.out");
    // The window manager is at work once it answers for the desktop.
    bool managing = false;
    for (int i = 0; i < 100 && !managing; ++i) {
      std::this_thread::sleep_for(100ms);
      managing = x({"xdotool", "get_num_desktops"}).code == 0;
    }
    ASSERT_TRUE(managing) << "no window manager (scripts/setup installs openbox): "
                          << slurp(scratch / "wm.out");
  }
  void TearDown() override {
    if (app > 0) waitFor(app, 0ms);
    if (wm > 0) waitFor(wm, 0ms);
    if (server > 0) {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
  }

  Result x(std::vector<std::string> argv) {
    return run(argv, home, {"DISPLAY=" + display});
  }
  // The app window's size and place on the screen.
  struct Geometry {
    int x = -1, y = -1, w = 0, h = 0;
  };
  Geometry geometry() {
    Geometry g;
    Result r = x({"xdotool", "getwindowgeometry", "--shell", window});
    for (const auto& l : lines(r.out)) {
      int v = std::atoi(l.c_str() + l.find('=') + 1);
      if (l.starts_with("X=")) g.x = v;
      if (l.starts_with("Y=")) g.y = v;
      if (l.starts_with("WIDTH=")) g.w = v;
      if (l.starts_with("HEIGHT=")) g.h = v;
    }
    return g;
  }
  // The screen once `ready` holds of it, or as it is after ten seconds (a slow machine, or one
  // under the sanitizers, takes its time to draw).
  template <class Ready>
  Screen shotWhen(const Ready& ready) {
    Screen s;
    for (auto until = std::chrono::steady_clock::now() + 10s;;) {
      std::string why;
      EXPECT_TRUE(readScreen(scratch / "fb/Xvfb_screen0", s, why)) << why;
      if (HasFailure() || ready(s) || std::chrono::steady_clock::now() > until) return s;
      std::this_thread::sleep_for(200ms);
    }
  }
  Geometry geometryWhen(int w, int h) {
    Geometry g;
    for (auto until = std::chrono::steady_clock::now() + 10s;;) {
      g = geometry();
      if ((g.w == w && g.h == h) || std::chrono::steady_clock::now() > until) return g;
      std::this_thread::sleep_for(200ms);
    }
  }

  fs::path home;
  std::string display, window;
  pid_t server = -1, wm = -1, app = -1;
};

TEST_F(InstalledApp, ReachesTheSelectionScreenAndSwitchesFullscreenWithNothingFromTheBuild) {
  // Where the intro's button stands on the stage, from the real shell.
  lw::test::Harness h;
  h.attach(shell::createRoot());
  const lw::Point next = h.pointOn(h.get("nextbtn"));

  std::vector<std::string> env = baseEnv();
  env.insert(env.end(), {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
                         "ASAN_OPTIONS=detect_leaks=0"});
  const fs::path program = usr() / "bin/latchwork";
  app = spawn({program.string()}, env, home, scratch / "app.err");
  // The window that is mapped and answers for its geometry. A window seen by the search may be
  // gone by the time it is asked (the tool then writes an X error among the ids it finds), so
  // only ids are taken, and the search is made again until one of them answers.
  Geometry windowed;
  for (int i = 0; i < 300 && windowed.w <= 0; ++i) {
    std::this_thread::sleep_for(100ms);
    auto found = lines(x({"xdotool", "search", "--onlyvisible", "--name", "^Latchwork$"}).out);
    for (const auto& id : found) {
      if (id.find_first_not_of("0123456789") != std::string::npos) continue;
      window = id;
      windowed = geometry();
      if (windowed.w > 0) break;
    }
  }
  ASSERT_FALSE(window.empty()) << "no window: " << slurp(scratch / "app.err");

  // The one line it writes says it found its data in the unpacked root.
  const std::string log = slurp(scratch / "app.err");
  EXPECT_NE(log.find("latchwork: art in " + (usr() / "share/latchwork/").string() +
                     ", games in " + (usr() / "lib/latchwork/modules").string() + "\n"),
            std::string::npos)
      << log;

  // Nothing it has mapped or opened is in the source or build tree; its platform library is
  // the installed one.
  std::string maps = slurp("/proc/" + std::to_string(app) + "/maps");
  for (const auto& e : fs::directory_iterator("/proc/" + std::to_string(app) + "/fd")) {
    std::error_code ec;
    maps += fs::read_symlink(e.path(), ec).string() + "\n";
  }
  EXPECT_EQ(maps.find(LATCHWORK_SOURCE_DIR), std::string::npos) << maps;
  EXPECT_EQ(maps.find(LATCHWORK_BUILD_DIR), std::string::npos) << maps;
  EXPECT_NE(maps.find((usr() / "lib/latchwork/liblatchwork_platform.so").string()),
            std::string::npos);

  // The intro, drawn inside the window; the screen around the window is the bare desktop.
  ASSERT_GT(windowed.w, 0) << "window " << window;
  ASSERT_GT(windowed.x, 100);
  auto inWindow = [&](const Screen& s) {
    return colours(s, windowed.x, windowed.y, windowed.x + windowed.w, windowed.y + windowed.h);
  };
  auto drawn = [&](const Screen& s) {
    Colours c = inWindow(s);
    return c.distinct > 200 && c.commonest < 0.5;
  };
  Screen intro = shotWhen(drawn);
  EXPECT_TRUE(drawn(intro)) << "the intro is drawn";
  EXPECT_EQ(colours(intro, 0, 0, 100, intro.height).distinct, 1u) << "the desktop beside it";

  // Its button leads to the selection screen, which is drawn and is another picture.
  const int cx = int(next.x * windowed.w / 800), cy = int(next.y * windowed.h / 480);
  x({"xdotool", "mousemove", "--window", window, std::to_string(cx), std::to_string(cy), "click",
     "1"});
  auto changedFromIntro = [&](const Screen& s) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < intro.pixels.size(); ++i) changed += intro.pixels[i] != s.pixels[i];
    return changed > intro.pixels.size() / 10;
  };
  Screen selection = shotWhen(changedFromIntro);
  EXPECT_TRUE(changedFromIntro(selection)) << "the click changed the screen";
  EXPECT_TRUE(drawn(selection)) << "the selection screen is drawn";

  // F11: the whole screen, the stage fitted to it to the edges. Alt+Enter: back in its window.
  x({"xdotool", "windowactivate", "--sync", window});
  x({"xdotool", "key", "F11"});
  Geometry g = geometryWhen(1600, 900);
  EXPECT_EQ(g.w, 1600);
  EXPECT_EQ(g.h, 900);
  auto edgesDrawn = [](const Screen& s) {
    return colours(s, 0, 0, 100, s.height).distinct > 20 &&
           colours(s, s.width - 100, 0, s.width, s.height).distinct > 20;
  };
  EXPECT_TRUE(edgesDrawn(shotWhen(edgesDrawn))) << "the stage reaches both edges of the screen";
  x({"xdotool", "key", "alt+Return"});
  g = geometryWhen(windowed.w, windowed.h);
  EXPECT_EQ(g.w, windowed.w);
  EXPECT_EQ(g.h, windowed.h);

  // It is still running, and ends when asked.
  ASSERT_EQ(waitpid(app, nullptr, WNOHANG), 0) << slurp(scratch / "app.err");
  kill(app, SIGTERM);
  EXPECT_EQ(waitFor(app, 10s), 0) << slurp(scratch / "app.err");
  app = -1;
}

}  // namespace
