// Every control drawn over a play stands out from what lies just around it, in every scene of
// every game: the clock, the menu button, the room arrows, the back arrow, the zoom windows' close
// button, the bar's arrows, the shell's home, and the close buttons of the menu panel and the
// walkthrough window. The stage is drawn by the app's real renderer, headlessly, at the stage's
// own size (one pixel a stage point), once with the controls and once without them.
//
// How a control is measured: its silhouette is the pixels its drawing changes, within its box.
// Its edge is read as rings one pixel wide, 2 to 6 px in from the silhouette's edge (past the
// anti-aliased pixel); the backdrop is what the stage shows without the control 2 to 5 px out
// from the silhouette. Around the control, in each of eight sectors, some band of two neighbouring
// rings must reach a contrast ratio of 3:1 against the backdrop of that sector, as the ratio of
// the relative luminances (plus 0.05) of their mean colours. A rim of two tones, one light and
// one dark, passes on any backdrop; a rim of one tone fails where the room behind it is of the
// same lightness.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_timeline.h"
#include "engine/menu_panel.h"
#include "engine/walkthrough_window.h"
#include "frontend/app.h"
#include "frontend/renderer.h"
#include "frontend/stage_view.h"
#include "harness/harness.h"
#include "shell/app_root.h"
#include "shell/game_catalog.h"
#include "shell/game_selector.h"
#include "shell/shell.h"

namespace shell {
// A game's name in the failure messages, found where gtest looks for it.
void PrintTo(const CatalogEntry& g, std::ostream* os) {
  *os << g.folder;
}
}  // namespace shell

namespace {

using lw::engine::GameTimeline;
using lw::engine::SceneKind;

constexpr int kW = 800, kH = 480;
constexpr double kLeast = 3.0;

using Pixels = std::vector<std::uint32_t>;

double channel(std::uint32_t v) {
  const double c = double(v & 0xFF) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double ratio(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Mean linear colour of a set of pixels, as a luminance.
struct Mean {
  double r = 0, g = 0, b = 0;
  int n = 0;
  void add(std::uint32_t p) {
    r += channel(p >> 16), g += channel(p >> 8), b += channel(p), ++n;
  }
  double lum() const { return n ? luminance(r / n, g / n, b / n) : 0; }
};

bool differs(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int s : {0, 8, 16}) d += std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF));
  return d > 24;
}

// Distance of each pixel to the nearest pixel of the other kind (in or out of `in`), in pixels,
// by the 3-4 chamfer: within a few per cent of the straight-line distance, round rims included.
std::vector<double> distanceAcross(const std::vector<char>& in, int w, int h) {
  constexpr int kFar = 1 << 20;
  std::vector<double> out(in.size(), 0);
  for (const char side : {char(1), char(0)}) {
    std::vector<int> d(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) d[i] = in[i] == side ? kFar : 0;
    auto relax = [&](int x, int y, int dx, int dy, int cost) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
      int& here = d[std::size_t(y) * w + x];
      here = std::min(here, d[std::size_t(ny) * w + nx] + cost);
    };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        relax(x, y, -1, 0, 3), relax(x, y, 0, -1, 3), relax(x, y, -1, -1, 4);
        relax(x, y, 1, -1, 4);
      }
    for (int y = h - 1; y >= 0; --y)
      for (int x = w - 1; x >= 0; --x) {
        relax(x, y, 1, 0, 3), relax(x, y, 0, 1, 3), relax(x, y, 1, 1, 4);
        relax(x, y, -1, 1, 4);
      }
    for (std::size_t i = 0; i < in.size(); ++i)
      if (in[i] == side) out[i] = d[i] / 3.0;
  }
  return out;
}

// The weakest sector's contrast of a control whose box is `box`, from the stage drawn with it
// (`shown`) and without it (`bare`); 0 when nothing of it was drawn.
double weakestSector(const Pixels& shown, const Pixels& bare, lw::Rect box) {
  constexpr int kMargin = 6;
  const int x0 = std::max(0, int(std::floor(box.x)) - kMargin);
  const int y0 = std::max(0, int(std::floor(box.y)) - kMargin);
  const int x1 = std::min(kW, int(std::ceil(box.right())) + kMargin);
  const int y1 = std::min(kH, int(std::ceil(box.bottom())) + kMargin);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return 0;
  auto at = [&](int x, int y) { return std::size_t(y + y0) * kW + std::size_t(x + x0); };
  std::vector<char> in(std::size_t(w) * h, 0);
  bool any = false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double px = x + x0 + 0.5, py = y + y0 + 0.5;
      const bool inBox = px > box.x - 1 && px < box.right() + 1 && py > box.y - 1 &&
                         py < box.bottom() + 1;
      char& c = in[std::size_t(y) * w + x];
      c = inBox && differs(shown[at(x, y)], bare[at(x, y)]);
      any = any || c;
    }
  if (!any) return 0;
  // The silhouette is filled: where the control's face happens to match the room behind it, it is
  // still the control. Outside is only what the region's border reaches without crossing it.
  {
    std::vector<char> reached(in.size(), 0);
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < w; ++x) todo.push_back({x, 0}), todo.push_back({x, h - 1});
    for (int y = 0; y < h; ++y) todo.push_back({0, y}), todo.push_back({w - 1, y});
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x >= w || y >= h) continue;
      const std::size_t i = std::size_t(y) * w + x;
      if (in[i] || reached[i]) continue;
      reached[i] = 1;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = !reached[i];
  }
  const std::vector<double> dist = distanceAcross(in, w, h);
  // The pixel on either side of the edge is a blend of both; the rings start past it. Ring k
  // holds the pixels about k px in from the edge.
  constexpr int kFirstRing = 2, kLastRing = 6;
  struct Sector {
    std::array<Mean, kLastRing + 1> rings;
    Mean around;
  };
  std::array<Sector, 8> sectors;
  const double cx = box.x + box.w / 2 - x0, cy = box.y + box.h / 2 - y0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = dist[std::size_t(y) * w + x];
      const bool inside = in[std::size_t(y) * w + x];
      if (d < 1.5 || d >= kLastRing + 0.5 || (!inside && d > 5.2)) continue;
      const double angle = std::atan2(y + 0.5 - cy, x + 0.5 - cx) + M_PI;
      Sector& s = sectors[std::size_t(std::min(7.0, std::floor(angle / (M_PI / 4))))];
      if (inside)
        s.rings[std::size_t(std::lround(d))].add(shown[at(x, y)]);
      else
        s.around.add(bare[at(x, y)]);
    }
  double weakest = 1e9;
  for (const Sector& s : sectors) {
    if (s.around.n < 6) continue;  // the stage's edge
    // The best band of two neighbouring rings: the weaker of the two stands for the band.
    double best = 0;
    for (int k = kFirstRing; k < kLastRing; ++k) {
      const Mean &a = s.rings[std::size_t(k)], &b = s.rings[std::size_t(k + 1)];
      if (a.n < 4 || b.n < 4) continue;
      best = std::max(best, std::min(ratio(a.lum(), s.around.lum()), ratio(b.lum(), s.around.lum())));
    }
    if (best > 0) weakest = std::min(weakest, best);
  }
  return weakest == 1e9 ? 0 : weakest;
}

// A control by the objects that draw it; the first one's box is the control's.
struct Control {
  const char* name;
  std::vector<std::string> paths;  // from the game's root, or "home" from the shell
};

const std::vector<Control> kOverScenes = {
    {"clock", {"clockPlate", "time_txt"}},  {"menu button", {"walkthrough"}},
    {"left arrow", {"left_btn"}},           {"right arrow", {"right_btn"}},
    {"back arrow", {"back_btn"}},           {"close button", {"closebtn"}},
    {"bar's left arrow", {"invMc.Lbtn"}},   {"bar's right arrow", {"invMc.Rbtn"}},
    {"home", {"home"}},
};

class Contrast : public ::testing::TestWithParam<shell::CatalogEntry> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    window_ = SDL_CreateWindow("contrast", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    lw::frontend::RendererOptions o;
    o.assetDir = lw::frontend::assetDir();
    renderer_ = std::make_unique<lw::frontend::Renderer>(sdl_, o);

    h_ = std::make_unique<lw::test::Harness>();
    root_ = std::dynamic_pointer_cast<shell::AppRoot>(shell::createRoot());
    ASSERT_TRUE(root_);
    h_->attach(root_);
    auto* selector = root_->gameSelector();
    ASSERT_NE(selector, nullptr);
    selector->loadSlot(GetParam().slot);
    h_->frames(1);
    h_->advance(1);
    auto* loader = selector->slot(GetParam().slot);
    ASSERT_NE(loader, nullptr);
    game_ = dynamic_cast<GameTimeline*>(loader->content());
    ASSERT_NE(game_, nullptr) << "the module of slot " << GetParam().slot << " did not load";
    // Into a play as a player starts one, so that the scenes show as they do in play.
    h_->advance(2);
    h_->press("playbtn");
    h_->advance(2);
    ASSERT_EQ(game_->currentFrameLabel(), "p1");
    ASSERT_FALSE(game_->Var.Pause());
  }
  void TearDown() override {
    renderer_.reset();
    h_.reset();
    root_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
    SDL_TLSCleanup();
  }

  lw::DisplayObject* object(const std::string& path) const {
    return path == "home" ? h_->find("home") : game_->find(path);
  }

  Pixels draw() {
    renderer_->draw(h_->stage(),
                    lw::frontend::StageView::fit(lw::ScaleMode::ExactFit, kW, kH, kW, kH), true);
    Pixels px(std::size_t(kW) * kH);
    EXPECT_EQ(SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4),
              0);
    return px;
  }

  // The controls of `set` shown as the scene stands, measured against the stage drawn without
  // them; a line for each that falls short.
  std::string measure(const std::vector<Control>& set, const std::string& where,
                      int* measured) {
    struct Shown {
      const Control* control;
      std::vector<lw::DisplayObject*> parts;
      lw::Rect box;
    };
    std::vector<Shown> shown;
    for (const Control& c : set) {
      Shown s{&c, {}, {}};
      for (const std::string& p : c.paths)
        if (auto* o = object(p); o && o->shown()) s.parts.push_back(o);
      if (s.parts.empty() || s.parts.front() != object(c.paths.front())) continue;
      s.box = s.parts.front()->stageBounds();
      shown.push_back(s);
    }
    const Pixels with = draw();
    for (auto& s : shown)
      for (auto* p : s.parts) p->setVisible(false);
    const Pixels without = draw();
    for (auto& s : shown)
      for (auto* p : s.parts) p->setVisible(true);
    std::ostringstream out;
    for (const Shown& s : shown) {
      const double r = weakestSector(with, without, s.box);
      ++*measured;
      if (r < kLeast)
        out << "  " << where << ": the " << s.control->name << " stands out " << std::fixed
            << std::setprecision(2) << r << ":1\n";
    }
    return out.str();
  }

  std::unique_ptr<lw::test::Harness> h_;
  std::shared_ptr<shell::AppRoot> root_;
  GameTimeline* game_ = nullptr;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<lw::frontend::Renderer> renderer_;
};

TEST_P(Contrast, EveryControlStandsOutFromWhatIsAroundItInEveryScene) {
  std::string weak;
  int measured = 0;
  for (const auto& s : game_->config().scenes) {
    game_->stopAt("p" + std::to_string(s.number));
    h_->frames(1);
    weak += measure(kOverScenes, "p" + std::to_string(s.number), &measured);
  }
  // The panels' close buttons stand on the panels' own cards, drawn by the engine over whatever
  // scene is behind; the first room stands for every scene.
  game_->stopAt("p1");
  h_->frames(1);
  object("walkBg")->setY(lw::engine::MenuPanel::kShownY);
  weak += measure({{"menu panel's close button", {"walkBg.closeBtn"}}}, "menu panel", &measured);
  object("walkBg")->setY(lw::engine::MenuPanel::kHiddenY);
  object("walk")->setX(lw::engine::WalkthroughWindow::kShownX);
  weak += measure({{"walkthrough window's close button", {"walk.closeBtn"}}},
                  "walkthrough window", &measured);
  EXPECT_EQ(weak, "") << "controls that do not stand out " << kLeast << ":1:\n" << weak;
  EXPECT_GT(measured, int(game_->config().scenes.size()) * 4);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Contrast, ::testing::ValuesIn(shell::gameCatalog()),
                         [](const auto& info) { return info.param.folder; });

// The measure itself, on pictures of its own: a one-tone rim fails on a backdrop of its own
// lightness and passes on the other; a light-and-dark rim passes on both.
TEST(ContrastMeasure, TellsAOneToneRimFromATwoToneOne) {
  const lw::Rect box = lw::Rect::of(40, 40, 40, 40);
  auto picture = [&](std::uint32_t backdrop, std::uint32_t outer, std::uint32_t inner) {
    Pixels px(std::size_t(kW) * kH, backdrop);
    for (int y = 40; y < 80; ++y)
      for (int x = 40; x < 80; ++x) {
        const int depth = std::min({x - 40, 79 - x, y - 40, 79 - y});
        px[std::size_t(y) * kW + x] = depth < 3 ? outer : depth < 6 ? inner : 0xFF808080;
      }
    return px;
  };
  const struct {
    std::uint32_t backdrop, outer, inner;
    bool passes;
  } cases[] = {
      {0xFF202020, 0xFF303030, 0xFF303030, false},  // dark on dark
      {0xFFF0F0F0, 0xFF303030, 0xFF303030, true},   // dark on light
      {0xFFF0F0F0, 0xFFFFF4D8, 0xFF1C1410, true},   // light and dark rims on light
      {0xFF202020, 0xFFFFF4D8, 0xFF1C1410, true},   // and on dark
      {0xFF808080, 0xFF909090, 0xFF888888, false},  // mid grey on mid grey
  };
  for (const auto& c : cases) {
    const Pixels bare(std::size_t(kW) * kH, c.backdrop);
    const double r = weakestSector(picture(c.backdrop, c.outer, c.inner), bare, box);
    EXPECT_EQ(r >= kLeast, c.passes) << std::hex << c.backdrop << " " << c.outer << ": " << r;
  }
}

}  // namespace
