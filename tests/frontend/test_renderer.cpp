/*
 * Builds small stage trees, draws them through SDL, reads the pixels back and checks them together
 * with the renderer's statistics. draw() keeps one renderer across calls, so that caching, partial
 * redraws and art made on the worker can be observed; drawFresh() gives the reference picture from
 * a new renderer that makes its art without the worker. The fixture's option fields reach the kept
 * renderer only when draw() creates it, so a test sets them before its first draw. Tests of worker
 * art draw once to ask for it, call finishArt(), and draw again to see the result.
 */
#include <cmath>
#include <set>

#include "frontend/renderer.h"
#include "frontend/svg.h"
#include "sdl_fixture.h"

namespace lw::frontend::test {

namespace {

constexpr std::uint32_t kBlack = 0xFF000000;

class RendererTest : public SdlTest {
 protected:
  void TearDown() override {
    renderer_.reset();  // its textures and fonts go before the SDL renderer and SDL_ttf
    SdlTest::TearDown();
  }
  // The stage drawn at w x h (exact fit) by a renderer kept across calls.
  std::vector<std::uint32_t> draw(int pw, int ph, bool* copied = nullptr) {
    // A change of size replaces the SDL renderer and the Renderer together, so nothing cached at
    // the old size carries over and the next picture is made from scratch. At an unchanged size
    // the renderer and its kept picture stay.
    if (!sdl_ || pw != w_ || ph != h_) {
      sdl_ = makeRenderer(pw, ph);
      w_ = pw, h_ = ph;
      renderer_ = std::make_unique<Renderer>(sdl_, options());
    }
    bool c = renderer_->draw(h.stage(), view(pw, ph));
    if (copied) *copied = c;
    return pixels(sdl_, pw, ph);
  }
  // The same picture from a new renderer, drawn from scratch.
  std::vector<std::uint32_t> drawFresh(int pw, int ph) {
    SDL_Renderer* r = makeRenderer(pw, ph);
    RendererOptions o = options();
    // Without the worker the one draw below already holds the finished art, never a coarse copy,
    // which is what makes it fit as a reference.
    o.artOnWorker = false;
    Renderer fresh(r, o);
    fresh.draw(h.stage(), view(pw, ph));
    return pixels(r, pw, ph);
  }
  static StageView view(int pw, int ph) {
    // The stage is 800 by 480 units and each axis is scaled on its own, so in an 800x480 window
    // one unit is one pixel.
    return StageView::fit(ScaleMode::ExactFit, 800, 480, pw, ph);
  }
  RendererOptions options() const {
    RendererOptions o;
    o.keepInTexture = keepInTexture_;
    o.artOnWorker = artOnWorker_;
    o.assetDir = assetDir_;
    o.fontDir = FRONTEND_FONTS;
    if (cacheBytes_) o.cacheBytes = cacheBytes_;
    return o;
  }
  Container& content() { return h.stage().content(); }
  // Hands the object to the tree, under the stage's content when no parent is given, and returns a
  // plain pointer for later changes. The caller owns nothing through that pointer: it is good only
  // while the tree, or another shared pointer, holds the object.
  template <class T>
  T* add(std::shared_ptr<T> obj, Container* parent = nullptr) {
    T* raw = obj.get();
    (parent ? *parent : content()).addChild(std::move(obj));
    return raw;
  }
  std::shared_ptr<Shape> rect(Rect box, std::uint32_t fill, double alpha = 1) {
    return std::make_shared<Shape>("", Shape::Kind::Rect, box, fill, alpha);
  }
  // Uses the width of the last draw() as the row length, so it reads correctly only pictures of
  // that size. Pictures made without draw() must be indexed by hand.
  std::uint32_t at(const std::vector<std::uint32_t>& px, int x, int y) const {
    return px[std::size_t(y) * w_ + x];
  }

  SDL_Renderer* sdl_ = nullptr;
  // These fields are read by options(). Changing one after the first draw() has no effect on the
  // kept renderer until the window size changes.
  bool keepInTexture_ = false;
  bool artOnWorker_ = false;
  std::size_t cacheBytes_ = 0;  // 0: the default budget
  std::string assetDir_ = FRONTEND_TEST_ART;
  int w_ = 0, h_ = 0;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(RendererTest, ExactFitStretchesTheStageOnBothAxes) {
  add(rect(Rect::of(0, 0, 400, 240), 0xFF0000));
  auto px = draw(1000, 300);
  // Stage (400, 240) is window (500, 150).
  EXPECT_EQ(at(px, 0, 0), 0xFFFF0000u);
  // 400 x 1000/800 = 500 and 240 x 300/480 = 150, so the last covered pixel is (499, 149) and the
  // first ones past each edge must be black.
  EXPECT_EQ(at(px, 499, 149), 0xFFFF0000u);
  EXPECT_EQ(at(px, 500, 149), kBlack);
  EXPECT_EQ(at(px, 499, 150), kBlack);
}

TEST_F(RendererTest, NestedTransformsPlaceAndAlphaMultipliesDownTheTree) {
  auto outer = std::make_shared<Container>("outer");
  outer->setPosition(100, 100);
  outer->setScale(2);
  auto inner = std::make_shared<Container>("inner");
  inner->setPosition(10, 10);
  inner->setAlpha(0.5);
  // The scale of 2 applies to the inner offset and to the box: 100 + 2 x 10 = 120, and 20 by 10
  // becomes 40 by 20. The two alphas of 0.5 multiply to 0.25, and 255 x 0.25 is about 64.
  add(rect(Rect::of(0, 0, 20, 10), 0xFFFFFF, 0.5), inner.get());
  add(inner, outer.get());
  add(outer);
  auto px = draw(800, 480);
  // At stage (120, 120) to (160, 140), a quarter of white over black.
  for (auto [x, y] : {std::pair{121, 121}, {159, 139}}) {
    EXPECT_NEAR(red(at(px, x, y)), 64, 2) << x << "," << y;
  }
  EXPECT_EQ(at(px, 119, 121), kBlack);
  EXPECT_EQ(at(px, 161, 121), kBlack);
  EXPECT_EQ(at(px, 121, 141), kBlack);
}

TEST_F(RendererTest, HiddenObjectsAndMasksAreNotDrawnAndMasksClipWhatTheyMask) {
  auto hidden = add(rect(Rect::of(0, 0, 100, 100), 0x00FF00));
  hidden->setVisible(false);
  auto mask = add(rect(Rect::of(300, 300, 50, 50), 0x0000FF));
  auto group = std::make_shared<Container>("group");
  add(rect(Rect::of(200, 200, 300, 200), 0xFF0000), group.get());
  group->setMask(content().childPtr(mask));
  add(group);
  // The group's rectangle covers (200, 200) to (500, 400) and the mask (300, 300) to (350, 350).
  // So (325, 325) lies in both, while (250, 250) and (360, 325) lie in the rectangle alone and
  // must be clipped away.
  auto px = draw(800, 480);
  EXPECT_EQ(at(px, 50, 50), kBlack) << "hidden";
  EXPECT_EQ(at(px, 325, 325), 0xFFFF0000u) << "inside the mask";
  EXPECT_EQ(at(px, 250, 250), kBlack) << "outside the mask";
  EXPECT_EQ(at(px, 360, 325), kBlack) << "outside the mask";
  std::set<std::uint32_t> colours(px.begin(), px.end());
  EXPECT_FALSE(colours.count(0xFF0000FFu)) << "the mask itself is drawn";
}

// Both places a picture is kept: the window's surface (software) and a texture (GPU).
class KeptPicture : public RendererTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Renderer, KeptPicture, ::testing::Values(false, true),
                         [](const auto& info) {
                           return info.param ? "InATexture" : "InTheWindow";
                         });

TEST_P(KeptPicture, AFrameWithNothingChangedDrawsNothingAgain) {
  keepInTexture_ = GetParam();
  // Each square is 40 wide and starts 20 right of and 10 below the one before, so neighbours
  // overlap and moving one touches a few others.
  for (int i = 0; i < 30; ++i) add(rect(Rect::of(i * 20, i * 10, 40, 40), 0x102030 * (i % 7)));
  bool copied = false;
  draw(800, 480, &copied);
  EXPECT_TRUE(copied);
  EXPECT_TRUE(renderer_->stats().full);
  draw(800, 480, &copied);
  EXPECT_FALSE(copied);
  EXPECT_EQ(renderer_->stats().drawn, 0u);
  // A moved object draws again only what lies over its old and new boxes.
  content().childAt(5)->setX(content().childAt(5)->x() + 3);
  draw(800, 480, &copied);
  EXPECT_TRUE(copied);
  EXPECT_FALSE(renderer_->stats().full);
  // Child 5 covers x from 100 to 140 and, once moved, 103 to 143. Children 4, 6 and 7 reach into
  // that span and child 3 ends at its edge, so a partial redraw stays well under 10 of the 30.
  EXPECT_LT(renderer_->stats().drawn, 10u);
}

TEST_P(KeptPicture, DrawingOnlyWhatChangedGivesThePictureOfAFullDraw) {
  keepInTexture_ = GetParam();
  auto group = std::make_shared<Container>("group");
  std::vector<DisplayObject*> shapes;
  for (int i = 0; i < 12; ++i) {
    // The shapes are translucent on purpose: if an area were drawn over without being cleared
    // first, the old colours would show through and the pixels would differ.
    auto s = std::make_shared<Shape>("s", i % 3 == 0 ? Shape::Kind::Ellipse : Shape::Kind::RoundRect,
                         Rect::of(0, 0, 60, 40), 0x30A0F0 - 0x0A1000 * i, 0.7);
    s->setPosition(i * 55, 40 + (i % 4) * 70);
    shapes.push_back(add(s, group.get()));
  }
  auto label =
      add(std::make_shared<TextField>("label", Rect::of(100, 400, 500, 40), "Seven keys", 24, 0xFFEEAA),
          group.get());
  add(group);
  // Each step changes the tree the way play does; after each, the kept picture must equal a
  // picture drawn from nothing.
  std::vector<std::function<void()>> steps = {
      [&] { shapes[2]->setX(shapes[2]->x() + 17); },
      [&] { shapes[5]->setAlpha(0.3); },
      [&] { shapes[7]->setVisible(false); },
      [&] { label->setText("Eight keys and a lock"); },
      [&] { group->removeChild(shapes[0]); },
      [&] { add(rect(Rect::of(300, 100, 80, 80), 0xFF00FF, 0.5), group.get()); },
      [&] { shapes[3]->setScale(1.5); },
      [&] {
        GlowFilter g;
        g.inner = true;
        shapes[4]->setFilters({g});
      },
      [&] { shapes[9]->setPosition(-30, -20); },
      [&] { group->setX(12); },
  };
  // The first draw fills the kept picture, so that each step below is handled as a change to it.
  // The steps run in order on the same tree and their effects add up; shapes[0] must not be used
  // after the step that removes it, since the tree held it.
  draw(800, 480);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i]();
    auto kept = draw(800, 480);
    auto fresh = drawFresh(800, 480);
    std::size_t differing = 0;
    // Compared for exact equality, with no tolerance: a single stale pixel at the edge of a
    // redrawn area is enough to fail.
    for (std::size_t p = 0; p < kept.size(); ++p) differing += kept[p] != fresh[p];
    EXPECT_EQ(differing, 0u) << "after step " << i;
  }
}

TEST_F(RendererTest, InnerGlowLightsTheInsideOfTheEdgesOnly) {
  auto square = add(std::make_shared<Container>("item"));
  // The filter is set on the container while the pixels come from its child, so the glow has to
  // follow the shape of what the container draws.
  add(rect(Rect::of(100, 100, 100, 100), 0x202060), square);
  GlowFilter g;  // the bar's glow: white, blur 7, strength 3, inner
  g.blurX = g.blurY = 7;
  g.strength = 3;
  g.inner = true;
  square->setFilters({g});
  auto px = draw(800, 480);
  // One pixel inside the left edge, the middle, and two pixels outside. The middle is 50 pixels
  // from each edge, far beyond a blur of 7, so its colour must be exactly the fill.
  std::uint32_t edge = at(px, 101, 150), centre = at(px, 150, 150), outside = at(px, 98, 150);
  EXPECT_GT(red(edge), 200) << std::hex << edge;
  EXPECT_EQ(centre, 0xFF202060u);
  EXPECT_EQ(outside, kBlack);
}

TEST_F(RendererTest, MotionBlurSpreadsAnObjectPastItsEdges) {
  auto item = add(std::make_shared<Container>("item"));
  add(rect(Rect::of(100, 100, 40, 40), 0xFFFFFF), item);
  auto sharp = draw(800, 480);
  EXPECT_EQ(at(sharp, 96, 120), kBlack);
  item->setFilters({BlurFilter{10, 10, 2}});
  auto blurred = draw(800, 480);
  // The square spans 100 to 140. Blurring must carry light 4 pixels past its left edge and take
  // some from just inside it, while the middle, 20 pixels from each edge, stays bright.
  EXPECT_GT(red(at(blurred, 96, 120)), 20);
  EXPECT_LT(red(at(blurred, 101, 120)), 250);
  EXPECT_GT(red(at(blurred, 120, 120)), 200);
}

TEST_F(RendererTest, ArtFillsItsBoxWithTheGradientsItWasDrawnWith) {
  add(std::make_shared<Art>("art", "gradient.svg", Rect::of(0, 0, 400, 120)));
  auto px = draw(800, 480);
  // Sampled 2 or 3 pixels inside the box's sides, where the gradient is close to its end colours:
  // red on the left and blue on the right.
  std::uint32_t left = at(px, 2, 60), right = at(px, 397, 60), bottom = at(px, 200, 118);
  EXPECT_GT(red(left), 220);
  EXPECT_LT(blue(left), 30);
  EXPECT_GT(blue(right), 220);
  EXPECT_LT(red(right), 30);
  EXPECT_NE(bottom, kBlack) << "stretched on both axes";
  EXPECT_EQ(at(px, 401, 60), kBlack);
}

TEST_F(RendererTest, ABoxDrawnInStripsOnSeveralThreadsIsThePictureDrawnInOnePass) {
  if (usableCores() < 2) GTEST_SKIP() << "one core: nothing is drawn in strips";
  // An opaque backdrop (made on the worker, which finds it opaque), and over it pictures that
  // cross the strips' edges: stretched, mirrored, faded, blended, text.
  add(std::make_shared<Art>("room", "gradient.svg", Rect::of(0, 0, 800, 480)));
  auto ring = add(std::make_shared<Art>("ring", "ring.svg", Rect::of(0, 0, 300, 300)));
  ring->setPosition(500, 60);
  // A negative scale mirrors the ring about its position: 300 x 1.3 = 390 units to the left of x =
  // 500, so it spans 110 to 500.
  ring->setScaleX(-1.3);
  ring->setAlpha(0.6);
  for (int i = 0; i < 6; ++i) {
    auto s = std::make_shared<Shape>("s", Shape::Kind::Ellipse, Rect::of(0, 0, 170, 130),
                                     0x30A0F0 - 0x0A1000 * i, 0.55);
    s->setPosition(i * 120 - 20, 30 + (i % 3) * 140);
    add(s);
  }
  add(std::make_shared<TextField>("label", Rect::of(40, 200, 700, 60), "Seven keys", 48, 0xFFEEAA));
  // Draws the same tree with a renderer of its own, with or without strips, and passes back how
  // many strips the last draw used. The first draw asks the worker for the large art and
  // finishArt() waits for it; only the second draw is compared, so that neither picture depends on
  // how fast the worker was.
  auto drawn = [&](bool strips, std::size_t& used) {
    SDL_Renderer* r = makeRenderer(1440, 864);
    RendererOptions o = options();
    o.artOnWorker = true;
    o.drawInStrips = strips;
    Renderer renderer(r, o);
    renderer.draw(h.stage(), view(1440, 864));
    renderer.finishArt();
    renderer.draw(h.stage(), view(1440, 864), true);
    used = renderer.stats().strips;
    return pixels(r, 1440, 864);
  };
  std::size_t inStrips = 0, inOnePass = 0;
  auto a = drawn(true, inStrips), b = drawn(false, inOnePass);
  // Both counts are checked first, because equal pictures would prove nothing if both had been
  // drawn the same way.
  EXPECT_GT(inStrips, 0u);
  EXPECT_EQ(inOnePass, 0u);
  std::size_t differing = 0;
  for (std::size_t p = 0; p < a.size(); ++p) differing += a[p] != b[p];
  EXPECT_EQ(differing, 0u);
  // The middle pixel guards against two empty pictures passing as equal. It is indexed by hand
  // because draw() was never called here, so at() has no width to work with.
  EXPECT_NE(a[std::size_t(432) * 1440 + 720], kBlack);
}

TEST_F(RendererTest, ArtIsDrawnAgainAtANewWindowSize) {
  add(std::make_shared<Art>("ring", "ring.svg", Rect::of(0, 0, 100, 100)));
  draw(800, 480);
  // The count is that of the latest draw: 1 when the ring is first made, 0 when the next draw
  // finds it cached.
  EXPECT_EQ(renderer_->stats().rasterised, 1u);
  draw(800, 480);
  EXPECT_EQ(renderer_->stats().rasterised, 0u);
  auto px = draw(1600, 960);
  EXPECT_EQ(renderer_->stats().rasterised, 1u);
  // The ring's stroke at its new size: 10 units wide at 2x is 20 pixels.
  EXPECT_GT(green(at(px, 100, 180)), 200);
  // Pixel (100, 100) is the middle of the ring, now 200 pixels across, and the ring is hollow
  // there.
  EXPECT_EQ(at(px, 100, 100), kBlack);
}

TEST_F(RendererTest, LargeArtOnTheWorkerShowsACoarseCopyAndThenExactlyTheFullPicture) {
  artOnWorker_ = true;
  add(std::make_shared<Art>("room", "gradient.svg", Rect::of(0, 0, 800, 480)));
  // The room covers 384,000 pixels and the ring 10,000, so the two fall on different sides of the
  // size at which art is left to the worker.
  add(std::make_shared<Art>("ring", "ring.svg", Rect::of(600, 300, 100, 100)));
  bool copied = false;
  auto first = draw(800, 480, &copied);
  EXPECT_TRUE(copied);
  EXPECT_EQ(renderer_->stats().coarse, 1u) << "the room; the ring is small enough to make at once";
  EXPECT_GT(red(at(first, 4, 240)), 200) << "the coarse room already shows its colours";
  EXPECT_GT(blue(at(first, 795, 240)), 200);
  renderer_->finishArt();
  auto full = draw(800, 480, &copied);
  EXPECT_TRUE(copied) << "the full picture is drawn when it arrives";
  EXPECT_EQ(renderer_->stats().coarse, 0u);
  EXPECT_EQ(renderer_->stats().artPending, 0u);
  // The finished picture must match art made without the worker to the pixel, so nothing of the
  // coarse copy may remain.
  auto fresh = drawFresh(800, 480);
  std::size_t differing = 0;
  for (std::size_t p = 0; p < full.size(); ++p) differing += full[p] != fresh[p];
  EXPECT_EQ(differing, 0u);
  draw(800, 480, &copied);
  EXPECT_FALSE(copied) << "and then nothing more";
}

TEST_F(RendererTest, PicturesOnTheirWayFromTheWorkerCountAgainstTheCachesBudget) {
  artOnWorker_ = true;
  const std::size_t screenful = 800 * 480 * 4;
  // A screenful is 800 x 480 x 4 = 1,536,000 bytes and the budget 2,048,000, so two full-screen
  // pictures can never fit together.
  cacheBytes_ = screenful + screenful / 3;  // one full-screen picture and some small ones
  auto* room = add(std::make_shared<Art>("room", "gradient.svg", Rect::of(0, 0, 800, 480)));
  draw(800, 480);
  renderer_->finishArt();
  draw(800, 480);
  ASSERT_GE(renderer_->stats().cacheBytes, screenful) << "the room is cached";
  // Hiding the room takes it out of the next frame, which leaves its cached picture free to be
  // dropped.
  room->setVisible(false);
  add(std::make_shared<Art>("ring", "ring.svg", Rect::of(0, 0, 800, 480)));
  draw(800, 480);
  EXPECT_EQ(renderer_->stats().coarse, 1u) << "the full-screen ring is asked of the worker";
  // Room for the ring is set aside while it is still being made: what stays cached may be at most
  // 2,048,000 - 1,536,000 = 512,000 bytes, which the room's picture alone would exceed.
  EXPECT_LE(renderer_->stats().cacheBytes + screenful, cacheBytes_)
      << "the room, not drawn, makes way for the ring before the ring exists";
  renderer_->finishArt();
  draw(800, 480);
  EXPECT_EQ(renderer_->stats().coarse, 0u);
  EXPECT_LE(renderer_->stats().cacheBytes, cacheBytes_);
}

TEST_F(RendererTest, AFirstVisitOfArtInAFolderAlreadyMetDrawsFromAStandInMadeAhead) {
  artOnWorker_ = true;
  add(std::make_shared<Art>("ring", "ring.svg", Rect::of(600, 300, 100, 100)));
  // Drawing the ring is what makes its folder known. The room's gradient.svg lies in the same
  // folder but is not on the stage yet.
  draw(800, 480);
  renderer_->finishArt();  // the folder's stand-ins, made while nothing else was asked
  draw(800, 480);
  add(std::make_shared<Art>("room", "gradient.svg", Rect::of(0, 0, 800, 480)));
  auto first = draw(800, 480);
  // The room is new to this renderer, yet the frame makes no art: the coarse picture it counts was
  // ready beforehand.
  EXPECT_EQ(renderer_->stats().rasterised, 0u) << "nothing is made in the frame that shows it";
  EXPECT_EQ(renderer_->stats().coarse, 1u);
  EXPECT_GT(red(at(first, 4, 240)), 200) << "the stand-in shows the room's colours";
  EXPECT_GT(blue(at(first, 795, 240)), 200);
  renderer_->finishArt();
  auto full = draw(800, 480);
  EXPECT_EQ(renderer_->stats().coarse, 0u);
  EXPECT_EQ(full, drawFresh(800, 480));
  for (const auto& l : h.log())
    EXPECT_EQ(l.find("broken.svg"), std::string::npos)
        << "the folder's art that is no picture is left out of the stand-ins unsaid: " << l;
}

TEST_F(RendererTest, WhileTheWorkerIsIdleItMakesStandInsOfFoldersNotYetMet) {
  artOnWorker_ = true;
  // Must be set before the first draw, which creates the renderer with this directory.
  assetDir_ = FRONTEND_TEST_ART "/../art_folders";  // a ring, and a room in a folder of its own
  add(std::make_shared<Art>("ring", "ring.svg", Rect::of(600, 300, 100, 100)));
  // Frames in which nothing is asked of the worker, as while a menu shows.
  for (int i = 0; i < 8; ++i) {
    draw(800, 480);
    renderer_->finishArt();
  }
  add(std::make_shared<Art>("room", "sub/room.svg", Rect::of(0, 0, 800, 480)));
  auto first = draw(800, 480);
  EXPECT_EQ(renderer_->stats().rasterised, 0u) << "the first art of its folder, yet nothing made";
  EXPECT_EQ(renderer_->stats().coarse, 1u);
  EXPECT_GT(green(at(first, 20, 20)), 120) << "the stand-in shows the room's colours";
  renderer_->finishArt();
  EXPECT_EQ(draw(800, 480), drawFresh(800, 480));
}

TEST_F(RendererTest, LargeArtThatIsNoPictureNeverGoesToTheWorkerAndIsSaidOnce) {
  artOnWorker_ = true;
  add(std::make_shared<Art>("broken", "broken.svg", Rect::of(0, 0, 800, 480)));
  // Three frames, because a failure that was not remembered would be logged again with each draw.
  for (int i = 0; i < 3; ++i) {
    auto px = draw(800, 480);
    renderer_->finishArt();
    EXPECT_EQ(renderer_->stats().coarse, 0u) << "judged when read: nothing for the worker";
    EXPECT_NE(at(px, 400, 120), kBlack) << "its placeholder shows at once";
  }
  int n = 0;
  // Each comparison adds 1 or 0, so n counts the log lines that carry the message over the whole
  // test.
  for (const auto& l : h.log()) n += l.find("art: cannot draw broken.svg") != std::string::npos;
  EXPECT_EQ(n, 1);
}

// Bad art files are drawn as placeholders (test_bad_files.cpp).
TEST_F(RendererTest, BadNumbersDrawNothing) {
  auto nan = add(rect(Rect::of(0, 0, 50, 50), 0xFFFFFF));
  nan->setX(std::nan(""));
  auto huge = add(rect(Rect::of(0, 0, 50, 50), 0xFFFFFF));
  // 50 units times 1e12 would cover the whole stage in white, so a black picture shows that the
  // rectangle was left out altogether.
  huge->setScale(1e12);
  auto giant = add(std::make_shared<Art>("giant", "ring.svg", Rect::of(-50000, -50000, 100000, 100000)));
  auto px = draw(800, 480);
  // The giant ring is drawn in two frames whose pixels are not judged; they only have to complete.
  // It is then hidden, so the check for black concerns the two rectangles alone.
  draw(800, 480);
  giant->setVisible(false);
  px = draw(800, 480);
  for (std::uint32_t p : px) ASSERT_EQ(p, kBlack);
}

TEST_F(RendererTest, TextIsDrawnInItsBoxAndAligned) {
  auto t = add(std::make_shared<TextField>("t", Rect::of(100, 100, 600, 60), "Pogwarren", 32, 0xFFFFFF));
  t->setAlign(TextField::Align::Center);
  auto px = draw(800, 480);
  // The limits start outside the picture on the wrong sides, so the first lit pixel replaces all
  // four. If nothing is lit maxX stays -1, which the assertion below catches before the box is
  // judged.
  int minX = 800, maxX = -1, minY = 480, maxY = -1;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x)
      if (at(px, x, y) != kBlack) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0) << "no text drawn";
  EXPECT_GE(minY, 100);
  EXPECT_LE(maxY, 160);
  // The box's middle is 100 + 600 / 2 = 400. A few pixels are allowed because the lit pixels of
  // the first and last letters need not fill their widths evenly.
  EXPECT_NEAR((minX + maxX) / 2.0, 400, 4);
  EXPECT_GT(maxX - minX, 100);
}

TEST_F(RendererTest, MultilineTextWrapsToItsBox) {
  add(std::make_shared<TextField>("t", Rect::of(100, 100, 200, 300),
                      "one two three four five six seven eight nine ten", 20, 0xFFFFFF))
      ->setMultiline(true);
  auto px = draw(800, 480);
  int maxX = -1, maxY = -1;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 800; ++x)
      if (at(px, x, y) != kBlack) maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  // The box ends at 100 + 200 = 300, and unwrapped text of this length would run past it. Lit
  // pixels below 160 are more than 60 under the box's top, three times the font size of 20, so one
  // line could not reach them. With no text at all maxY would be -1 and the second check would
  // fail.
  EXPECT_LE(maxX, 300);
  EXPECT_GT(maxY, 160) << "several lines";
}

}  // namespace

}  // namespace lw::frontend::test
