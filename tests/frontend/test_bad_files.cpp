// What the app meets outside its own code: art and font files that are missing, cut short or
// hostile, and an audio device that goes away during play. Each shows as a placeholder or falls
// back, says so in one log line that names the file, and the rest goes on.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "frontend/app.h"
#include "frontend/renderer.h"
#include "frontend/sdl_sound.h"
#include "platform/runtime.h"
#include "sdl_fixture.h"

namespace lw::frontend::test {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 800, kH = 480;
constexpr int kWinW = 1000, kWinH = 600;

class BadFiles : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    dir_ = fs::temp_directory_path() / ("latchwork-bad-files-" + std::to_string(getpid()));
    fs::create_directories(dir_ / "art");
    fs::create_directories(dir_ / "fonts");
  }
  void TearDown() override {
    renderer_.reset();
    SdlTest::TearDown();
    fs::remove_all(dir_);
  }
  void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(dir_ / file, std::ios::binary) << bytes;
  }
  // The stage drawn at pw x ph (at most the window's size) in the window's top-left corner, by
  // one renderer for the whole test, as the app's after a resize; read back as the whole window.
  std::vector<std::uint32_t> draw(int pw, int ph) {
    if (!renderer_) {
      RendererOptions o;
      o.assetDir = (dir_ / "art").string();
      o.fontDir = (dir_ / "fonts").string();
      if (!sdl_) sdl_ = makeRenderer(kWinW, kWinH);
      renderer_ = std::make_unique<Renderer>(sdl_, o);
    }
    renderer_->draw(h.stage(), StageView::fit(ScaleMode::ExactFit, kW, kH, pw, ph), true);
    return pixels(sdl_, kWinW, kWinH);
  }
  void newRenderer() { renderer_.reset(); }
  int linesNaming(const std::string& what) const {
    int n = 0;
    for (const auto& l : h.log()) n += l.find(what) != std::string::npos;
    return n;
  }
  // The pixel at a point of a stage box, in a picture drawn at w x h.
  static std::uint32_t at(const std::vector<std::uint32_t>& px, int w, int h, Rect box, double fx,
                          double fy) {
    const int x = int((box.x + box.w * fx) * w / kW), y = int((box.y + box.h * fy) * h / kH);
    return px[std::size_t(y) * kWinW + std::size_t(x)];
  }

  fs::path dir_;

 private:
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};


const char* const kGreen = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
<g><rect width="40" height="40" fill="#00ff00"/></g></svg>)";

std::string nested(int depth) {
  std::string doc = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)";
  for (int i = 0; i < depth; ++i) doc += "<g>";
  doc += R"(<rect width="10" height="10" fill="#00ff00"/>)";
  for (int i = 0; i < depth; ++i) doc += "</g>";
  return doc + "</svg>";
}

bool isPlaceholderLine(std::uint32_t c) {
  return red(c) < 90 && red(c) == green(c) && green(c) == blue(c);
}
bool isPlaceholderFill(std::uint32_t c) {
  return red(c) > 120 && red(c) == green(c) && green(c) == blue(c);
}

TEST_F(BadFiles, APictureThatCannotBeDrawnShowsAPlaceholderAndItsFileIsNamedOnce) {
  const std::string good = kGreen;
  std::string png = "\x89PNG\r\n\x1a\n";
  png += std::string("\0\0\0\rIHDR\0\0\x01\0", 13) + "garbage";
  struct Case {
    const char* file;
    std::optional<std::string> bytes;  // none: the file is missing
  };
  const Case cases[] = {
      {"missing.svg", std::nullopt},
      {"../CMakeLists.txt", std::nullopt},  // outside the assets folder: refused, never read
      {"cut.svg", good.substr(0, good.size() * 2 / 3)},
      {"open.svg", good.substr(0, good.rfind("</g>"))},
      {"deep.svg", nested(100000)},
      {"words.svg", std::string("this is not an svg document")},
      {"picture.svg", png},
      {"empty.svg", std::string()},
  };
  write("art/good.svg", good);
  // Authored at 100,000 x 100,000: drawn at its box's size like any picture, not at its own.
  write("art/huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000">)"
                        R"(<rect width="100000" height="100000" fill="#0000ff"/></svg>)");
  write("art/shallow.svg", nested(20));
  auto box = [](int i) { return Rect::of(20 + (i % 6) * 130, 20 + (i / 6) * 130, 110, 110); };
  int n = 0;
  for (const Case& c : cases) {
    if (c.bytes) write(fs::path("art") / c.file, *c.bytes);
    h.stage().content().addChild(std::make_shared<Art>(c.file, c.file, box(n++)));
  }
  const int goodAt = n++, hugeAt = n++, shallowAt = n++;
  h.stage().content().addChild(std::make_shared<Art>("good", "good.svg", box(goodAt)));
  h.stage().content().addChild(std::make_shared<Art>("huge", "huge.svg", box(hugeAt)));
  h.stage().content().addChild(std::make_shared<Art>("shallow", "shallow.svg", box(shallowAt)));

  // Twice at one size and again at another, as after a resize: every size is a new attempt.
  for (auto [w, hh] : {std::pair{800, 480}, std::pair{800, 480}, std::pair{1000, 600}}) {
    auto px = draw(w, hh);
    for (int i = 0; i < int(std::size(cases)); ++i) {
      EXPECT_TRUE(isPlaceholderLine(at(px, w, hh, box(i), 0.5, 0.5))) << cases[i].file;
      EXPECT_TRUE(isPlaceholderFill(at(px, w, hh, box(i), 0.5, 0.2))) << cases[i].file;
    }
    EXPECT_EQ(at(px, w, hh, box(goodAt), 0.5, 0.5), 0xFF00FF00u);
    EXPECT_EQ(at(px, w, hh, box(hugeAt), 0.5, 0.5), 0xFF0000FFu);
    EXPECT_EQ(at(px, w, hh, box(shallowAt), 0.5, 0.5), 0xFF00FF00u);
  }
  for (const Case& c : cases) EXPECT_EQ(linesNaming(c.file), 1) << c.file;
  for (const char* fine : {"good.svg", "huge.svg", "shallow.svg"}) EXPECT_EQ(linesNaming(fine), 0);
}

TEST_F(BadFiles, AFontThatIsNoFontGivesWayToTheOtherFaceAndIsNamedOnce) {
  std::ifstream in(std::string(FRONTEND_FONTS) + "/DejaVuSans.ttf", std::ios::binary);
  const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(font.size(), 10000u);
  struct Case {
    const char* what;
    std::string regular, bold;
    bool drawn;
    std::vector<const char*> named;
  };
  const Case cases[] = {
      {"a bold face that is text", font, "not a font at all", true, {"DejaVuSans-Bold.ttf"}},
      {"a regular face cut short", font.substr(0, 4096), font, true, {"DejaVuSans.ttf"}},
      {"a regular face of zeros", std::string(font.size(), '\0'), font, true, {"DejaVuSans.ttf"}},
      {"both faces broken", "", "junk", false, {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.stage().content().removeChildren();
    write("fonts/DejaVuSans.ttf", c.regular);
    write("fonts/DejaVuSans-Bold.ttf", c.bold);
    const std::size_t logBefore = h.log().size();
    auto plain = std::make_shared<TextField>("plain", Rect::of(40, 100, 700, 80), "Kelpmoor 12:34",
                                             40, 0xFFFFFF);
    auto bold = std::make_shared<TextField>("bold", Rect::of(40, 280, 700, 80), "Kelpmoor 12:34",
                                            40, 0xFFFFFF);
    bold->setBold(true);
    h.stage().content().addChild(plain);
    h.stage().content().addChild(bold);
    // A fresh renderer for each case: fonts are read once, on first use.
    newRenderer();
    auto px = draw(800, 480);
    draw(800, 480);
    auto lit = [&](int y0, int y1) {
      int n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = 0; x < 800; ++x) n += red(px[std::size_t(y) * kWinW + x]) > 200;
      return n;
    };
    EXPECT_EQ(lit(100, 180) > 200, c.drawn);
    EXPECT_EQ(lit(280, 360) > 200, c.drawn);
    int lines = 0;
    for (std::size_t i = logBefore; i < h.log().size(); ++i) lines += h.log()[i].rfind("text:", 0) == 0;
    EXPECT_EQ(lines, int(c.named.size()));
    for (const char* f : c.named) {
      int named = 0;
      for (std::size_t i = logBefore; i < h.log().size(); ++i)
        named += h.log()[i].find(std::string("/") + f) != std::string::npos;
      EXPECT_EQ(named, 1) << f;
    }
  }
}

// Plays a looping tone through the app's own sound backend until the device is gone, then goes on
// playing and stopping for a while; ends the app with a quit.
class ToneDriver : public AppDriver {
 public:
  void started(Runtime& rt, SDL_Window*) override {
    rt_ = &rt;
    tone_.sampleRate = 22050;
    for (int i = 0; i < 22050; ++i) tone_.samples.push_back(std::int16_t((i % 50) * 400 - 10000));
    since_ = SDL_GetTicks64();
  }
  bool beforeFrame() override {
    ms_ += 16;
    SDL_Delay(2);  // the disk device writes in real time
    const bool lost = rt_ && lostLines() > 0;
    if (lost) ++framesAfter_;
    if (framesAfter_ > 120 || SDL_GetTicks64() - since_ > 20000) {
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
      return framesAfter_ <= 121;
    }
    if (++frames_ % 10 == 0) {
      auto& b = rt_->audio().backend();
      b.stop(ChannelId(frames_ - 10));
      b.play(ChannelId(frames_), tone_, 0, 1000);
    }
    return true;
  }
  void afterEvent(const SDL_Event&) override {}
  std::uint64_t ticks() override { return ms_; }
  void stopped() override {
    lines_ = lostLines();
    for (const auto& l : rt_->logLines()) silentFromStart_ |= l.rfind("sound: no audio device", 0) == 0;
  }
  int lostLines() const {
    int n = 0;
    for (const auto& l : rt_->logLines()) n += l == "sound: the audio device was lost; playing silently";
    return n;
  }
  int lines_ = 0;
  int framesAfter_ = 0;
  bool silentFromStart_ = false;

 private:
  Runtime* rt_ = nullptr;
  SoundData tone_;
  std::uint64_t ms_ = 0, since_ = 0;
  long frames_ = 0;
};

TEST(AudioLoss, TheDeviceGoingAwayInPlayLeavesTheAppPlayingSilentlyAndSaysSoOnce) {
  // SDL's disk device writes the mixed sound to a file; a file size limit makes its writes fail
  // a moment into play, and SDL then reports the device gone, as when one is unplugged. In a
  // child process, which alone carries the limit.
  const fs::path out = fs::temp_directory_path() / ("latchwork-audio-" + std::to_string(getpid()));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{96 * 1024, 96 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    ToneDriver d;
    AppOptions o;
    o.driver = &d;
    const int code = runApp(o);
    // 0: lost once and played on; 3: the device never opened; 4: never lost; 5: said more than once.
    _exit(code != 0 ? 1 : d.silentFromStart_ ? 3 : d.lines_ == 0 ? 4 : d.lines_ > 1 ? 5
                    : d.framesAfter_ < 100 ? 6 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  fs::remove(out);
  ASSERT_TRUE(WIFEXITED(status)) << "the app died, signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: the app failed; 3: no device at all; 4: the loss went unnoticed; 5: said twice; "
         "6: the app did not play on";
}

}  // namespace
}  // namespace lw::frontend::test
