// Pogwarren played through the harness with the real module file: the player's controls only
// (hotspots, arrows, back, pick-ups, dials, drags from the bar, the close button), on the virtual
// clock.

#include <algorithm>
#include <set>

#include "engine/decor.h"
#include "harness/random_play.h"
#include "pogwarren_play.h"

namespace pogwarren::test {
namespace {

using lw::engine::GameTimeline;

TEST_F(Pogwarren, PlaysFromTheTitleToTheScoreAlongTheOrderOfPlay) {
  play();
  tiles();
  pebbles();
  paper();
  EXPECT_TRUE(flag("clueseen1") && flag("coloropen1"));
  chest();
  EXPECT_TRUE(flag("clueseen2") && flag("coloropen2"));
  EXPECT_FALSE(inBar("paper1")) << "the chest takes the paper back as it opens";
  moon();
  numbers();
  EXPECT_EQ(clip("anim3").currentFrame(), 2);
  EXPECT_TRUE(flag("clueseen4"));
  key();
  bundle();
  EXPECT_FALSE(inBar("stick1")) << "the bundle is spent once its twig was taken";
  waxedTwig();
  EXPECT_FALSE(inBar("stick2"));
  gate();
  EXPECT_TRUE(flag("clueseen8"));
  EXPECT_EQ(clip("anim4").currentFrame(), 63);
  ring();
  door();
  ASSERT_EQ(scene(), "gover");
  h.advance(2);
  EXPECT_GT(game().timeCount, 0);
  EXPECT_EQ(h.as<lw::TextField>("score_txt").text(),
            std::to_string(GameTimeline::scoreFor(game().timeCount)));
  EXPECT_EQ(game().barItems.size(), 1u) << "nothing is left in the bar";
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(flag("coloropen" + std::to_string(k))) << k;
}

// The pebble board takes its pebbles in any order, each in its own socket: the flower first and
// the star last fit as well as the order of play's.
TEST_F(Pogwarren, ThePebbleBoardTakesItsPebblesInAnyOrder) {
  play();
  tiles();
  playSteps("round1Taken", "round4Taken");
  go(14);
  for (int k : {2, 4, 1, 3}) {
    const std::string piece = "round" + std::to_string(k);
    SCOPED_TRACE(piece);
    const auto socket = clip("anim2").find(piece)->stageBounds().center();
    const auto from = mark();
    h.drag(barItem(piece), socket);
    settle();
    EXPECT_TRUE(flag(piece + "Hitted"));
    EXPECT_FALSE(inBar(piece));
    const auto sounds = h.played(from);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string("dropfail")), 0);
  }
  EXPECT_EQ(number("hittedNum2"), 4);
}

TEST_F(Pogwarren, PlayAgainStartsFromNothing) {
  play();
  tiles();
  paper();
  game().endGame();
  ASSERT_NO_FATAL_FAILURE(playAgain());
  for (const auto& name : game().Var.names()) {
    if (game().Var.typeOf(name) == lw::engine::VarStore::Type::Boolean && name != "cubvar") {
      EXPECT_FALSE(flag(name)) << name;
    }
  }
  EXPECT_EQ(number("hittedNum1"), 0);
  EXPECT_TRUE(inScene("rect3").visible()) << "the sack's tile shows in the hall again";
  go(9);
  EXPECT_EQ(clip("anim1").currentFrame(), 1);
  go(17);
  EXPECT_EQ(clip("lock1").currentFrame(), 1);
}

TEST_F(Pogwarren, TheStoreHoldsExactlyThisGamesMembers) {
  std::vector<std::string> expected = {"Pause", "gameScore", "cframe", "cubvar", "tf1",
                                       "hittedNum1", "hittedNum2"};
  for (const char* s : {"rect1", "rect2", "rect3", "rect4", "round1", "round2", "round3", "round4",
                        "num1", "num2", "num3", "num4", "stick1", "stick2", "stick3", "paper1",
                        "ring1", "key1", "tor1", "tor2"})
    expected.push_back(std::string(s) + "Taken");
  for (const char* s : {"rect1", "rect2", "rect3", "rect4", "round1", "round2", "round3", "round4",
                        "num1", "num2", "num3", "num4", "stick3", "ring1", "key1", "tor1", "tor2"})
    expected.push_back(std::string(s) + "Hitted");
  for (int k = 1; k <= 8; ++k) {
    expected.push_back("clueseen" + std::to_string(k));
    expected.push_back("coloropen" + std::to_string(k));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(game().Var.names(), expected);
}

TEST_F(Pogwarren, TheWalkthroughSpellsEveryCombinationInTheDialsSymbols) {
  const std::string& text = game().config().walkthrough;
  using Names = std::vector<std::string>;
  const Names digits = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  auto spell = [](const std::vector<int>& targets, const Names& names, std::size_t from = 0,
                  std::size_t count = 99) {
    std::string out;
    for (std::size_t i = from; i < targets.size() && i < from + count; ++i)
      out += (out.empty() ? "" : ", ") + names[std::size_t(targets[i])];
    return out;
  };
  struct Row {
    const Lock& lock;
    Names names;
  };
  for (const Row& row : {Row{kPaperLock, digits}, Row{kTinLock, digits}, Row{kPipLock, digits},
                         Row{kMoonLock, {"", "crescent", "half", "nearly full", "full"}},
                         Row{kCupboardLock, {"", "carrot", "acorn", "mushroom", "leaf"}},
                         Row{kEarLock, {"", "down", "up"}},
                         Row{kWeatherLock, {"", "sun", "cloud", "rain", "snow"}}}) {
    const std::string phrase = spell(row.lock.targets, row.names);
    EXPECT_NE(text.find(phrase), std::string::npos) << row.lock.name << ": " << phrase;
  }
  const Names shapes = {"", "circle", "triangle", "square", "star"};
  for (std::size_t r = 0; r < 4; ++r) {
    const std::string phrase = "Row " + std::to_string(r + 1) + ": " + spell(kChestLock.targets, shapes, r * 6, 6) + ".";
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
  }
}

// --- Scenes ----------------------------------------------------------------------------------

TEST_F(Pogwarren, EveryCloseUpOpensFromItsHotspotAndGoesBackToItsRoom) {
  play();
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < int(kRooms[r].size()); ++j) {
      const int target = kRooms[r][std::size_t(j)];
      go(r + 1);
      auto& spot = inScene("hit" + std::to_string(kFirstHotspot[r] + j));
      const lw::Rect box = spot.stageBounds();
      EXPECT_TRUE(box.w >= 44 && box.h >= 44 && box.y >= 40 && box.bottom() <= 400)
          << spot.name() << " is a tappable object clear of the banner and the bar";
      for (const char* control : {"time_txt", "walkthrough", "left_btn", "right_btn"}) {
        const auto& c = inScene(control);
        EXPECT_FALSE(c.visible() && c.stageBounds().overlaps(box)) << control << " covers " << spot.name();
      }
      h.press(spot);
      ASSERT_EQ(scene(), "p" + std::to_string(target));
      EXPECT_TRUE(inScene("back_btn").visible());
      EXPECT_FALSE(inScene("left_btn").visible() || inScene("right_btn").visible());
      h.click("back_btn");
      EXPECT_EQ(scene(), "p" + std::to_string(r + 1)) << "back from p" << target;
    }
  }
}

TEST_F(Pogwarren, RoomsShowTheirArrowsAndHideTakenItems) {
  play();
  struct Row {
    int room;
    bool left, right;
  };
  for (Row row : {Row{1, false, true}, Row{2, true, true}, Row{3, true, false}}) {
    go(row.room);
    EXPECT_EQ(inScene("left_btn").visible(), row.left) << row.room;
    EXPECT_EQ(inScene("right_btn").visible(), row.right) << row.room;
    EXPECT_FALSE(inScene("back_btn").visible());
  }
  takeIn(7, "rect3");
  go(1);
  EXPECT_FALSE(inScene("rect3").visible());
  EXPECT_TRUE(inScene("rect4").visible() && inScene("round1").visible());
  // The room's picture lies on its hotspot without hiding it from a press.
  h.press(inScene("rect4").stageBounds().center());
  EXPECT_EQ(scene(), "p8");
}

TEST_F(Pogwarren, ARoomShowsAnOpenedLockOnItsNextEntry) {
  play();
  paper();
  go(1);
  EXPECT_EQ(shownIn(inScene("hit5")), std::set<std::string>{"obj/strongbox_open.svg"});
  // The close-up and the room draw the opened box with the same picture.
  go(17);
  EXPECT_EQ(dynamic_cast<const lw::Art&>(inScene("lock1.hollow")).symbol(), "pogwarren/obj/strongbox_open.svg");
  go(1);
  EXPECT_EQ(shownIn(inScene("hit6")), std::set<std::string>{"obj/sampler_read.svg"});
  // Play again: the hall is as a new play finds it.
  game().endGame();
  ASSERT_NO_FATAL_FAILURE(playAgain());
  go(1);
  EXPECT_EQ(shownIn(inScene("hit5")), std::set<std::string>{"obj/strongbox.svg"});
  EXPECT_EQ(shownIn(inScene("hit6")), std::set<std::string>{"obj/sampler.svg"});
}

// How much of a puzzle's picture shows: its alpha if it is there and shown, else nothing.
double seen(const lw::Clip& c, std::string_view name) {
  const auto* o = c.childByName(name);
  return o && o->visible() ? o->alpha() : 0;
}

// The chest's front and dials lift as it opens: never into the banner's band; and a lid stands
// over it on every frame, the shut one giving way to the raised one (it once blinked out).
TEST_F(Pogwarren, TheChestOpensBelowTheBanner) {
  play();
  go(27);
  h.click(inScene("tin.box1"));
  h.advance(500);
  const auto& t = kChestLock.targets;
  for (std::size_t i = 0; i < t.size(); ++i) {
    auto& d = clip("lock2.d" + std::to_string(i + 1));
    while (d.currentFrame() != t[i]) h.press(d);
  }
  double highest = 480;
  for (int f = 0; f < 30; ++f) {
    const auto& lock = clip("lock2");
    for (const auto& k : lock.children())
      if (k->visible() && k->alpha() > 0) highest = std::min(highest, k->stageBounds().y);
    EXPECT_GE(std::max(seen(lock, "lid"), seen(lock, "lid_open")), 0.5) << "frame " << lock.currentFrame();
    h.frames(1);
  }
  EXPECT_EQ(seen(clip("lock2"), "lid_open"), 1);
  EXPECT_TRUE(flag("coloropen2"));
  EXPECT_GE(highest, 40) << "a part of the chest rose into the banner's band";
}

TEST_F(Pogwarren, ClueCloseUpsSetTheirFlagOnEveryEntry) {
  play();
  for (auto [scene_, clue] : {std::pair{15, "clueseen1"}, {18, "clueseen3"}, {22, "clueseen5"},
                              {24, "clueseen6"}, {26, "clueseen7"}}) {
    EXPECT_FALSE(flag(clue));
    go(scene_);
    EXPECT_TRUE(flag(clue)) << scene_;
    go(1);
    EXPECT_TRUE(flag(clue)) << "leaving keeps " << clue;
  }
}

// --- Locks and boards ------------------------------------------------------------------------

TEST_F(Pogwarren, ALockOnTargetOpensOnlyOnceItsClueIsSeen) {
  play();
  go(17);
  dial(kPaperLock.targets, "lock1");
  EXPECT_EQ(clip("lock1").currentFrame(), 1) << "the sampler has not been seen";
  EXPECT_FALSE(flag("coloropen1"));
  go(15);
  go(17);
  EXPECT_EQ(clip("lock1.d1").currentFrame(), 1) << "dials are not remembered";
  dial(kPaperLock.targets, "lock1");
  EXPECT_TRUE(flag("coloropen1"));
  take("paper1");
  go(1);
  go(17);
  EXPECT_EQ(clip("lock1").currentFrame(), 16) << "an open lock stands open";
  EXPECT_FALSE(inScene("lock1.paper1").visible()) << "its taken reward stays hidden";
}

TEST_F(Pogwarren, TheChestNeedsTheTinAndTakesThePaperBackAsItOpens) {
  play();
  paper();
  go(27);
  const std::string lock = "lock2";
  // Every dial on target with the tin still shut does nothing.
  dial(kChestLock.targets, lock);
  EXPECT_EQ(clip(lock).currentFrame(), 1);
  h.click(inScene("tin.box1"));
  h.advance(500);
  EXPECT_TRUE(flag("tf1") && flag("clueseen2"));
  EXPECT_EQ(clip("tin").currentFrame(), 4);
  EXPECT_TRUE(inBar("paper1"));
  // The next press that leaves every dial on target opens it: once round the last dial.
  auto& last = clip(lock + ".d24");
  for (int i = 0; i < 4; ++i) h.press(last);
  h.advance(1000);
  EXPECT_TRUE(flag("coloropen2"));
  EXPECT_FALSE(inBar("paper1"));
  take("num3");
}

TEST_F(Pogwarren, APieceBesideItsBoardFailsAndCountsNothing) {
  play();
  takeIn(5, "rect1");
  go(9);
  const auto m = mark();
  h.drag(barItem("rect1"), lw::Point{760, 80});
  EXPECT_EQ(playedSince(m).back(), "dropfail");
  EXPECT_TRUE(inBar("rect1"));
  EXPECT_EQ(number("hittedNum1"), 0);
  use("rect1", "anim1", 300);
  EXPECT_EQ(number("hittedNum1"), 1);
  EXPECT_TRUE(inScene("anim1.rect1").visible());
  EXPECT_FALSE(inScene("anim1.rect2").visible());
}

// --- The number board ------------------------------------------------------------------------

class NumberBoard : public Pogwarren {
 protected:
  void SetUp() override {
    play();
    tiles();
    pebbles();
    paper();
    chest();
    moon();
  }
};

TEST_F(NumberBoard, EachNumberFitsOnlyItsOwnOpening) {
  go(20);
  const auto m = mark();
  drop("num2", "anim3.open1");
  EXPECT_EQ(playedSince(m).back(), "dropfail");
  EXPECT_EQ(clip("anim3.open1").currentFrame(), 1);
  EXPECT_FALSE(flag("num2Hitted"));
  EXPECT_TRUE(inBar("num2"));
}

TEST_F(NumberBoard, CompletesOnlyOnAnEntryAfterTheFourthNumber) {
  go(20);
  for (int k = 1; k <= 3; ++k) use("num" + std::to_string(k), "anim3.open" + std::to_string(k), 1500);
  go(3);
  go(20);
  EXPECT_EQ(clip("anim3").currentFrame(), 1);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(clip("anim3.open" + std::to_string(k)).currentFrame(),
              clip("anim3.open" + std::to_string(k)).totalFrames());
  EXPECT_EQ(clip("anim3.open4").currentFrame(), 1);
  EXPECT_FALSE(flag("clueseen4"));
  EXPECT_FALSE(inScene("anim3.glint").visible()) << "three numbers loosen nothing";

  // The fourth opening plays and locks the whole game while it does.
  drop("num4", "anim3.open4");
  h.advance(100);
  EXPECT_TRUE(game().inputLocked());
  h.click(inScene("back_btn").stageBounds().center());
  EXPECT_EQ(scene(), "p20") << "the back arrow is locked while the opening plays";
  h.advance(1500);
  EXPECT_FALSE(game().inputLocked());
  EXPECT_EQ(clip("anim3.open4").currentFrame(), 29);
  EXPECT_EQ(clip("anim3").currentFrame(), 1);
  EXPECT_FALSE(flag("clueseen4"));
  // What tells the player to come back: the shutter has come loose, light shows above it, and
  // the pictures behind it are not shown yet.
  EXPECT_GT(inScene("anim3.shutter").y(), 0);
  EXPECT_TRUE(inScene("anim3.glint").visible());
  EXPECT_EQ(clip("anim3").childByName("pictures"), nullptr);
  EXPECT_TRUE(inScene("anim3.wayback").visible()) << "light at the back arrow points the way";
  // A tap on the loose shutter rattles it, still to be seen well after the tap, and is heard;
  // the board does not complete for it.
  const double restX = inScene("anim3.shutter").x();
  const auto tapped = mark();
  h.click(inScene("anim3.shutter").stageBounds().center());
  h.advance(600);
  EXPECT_NE(inScene("anim3.shutter").x(), restX);
  ASSERT_FALSE(playedSince(tapped).empty());
  EXPECT_EQ(playedSince(tapped).back(), "nothing");
  h.advance(1000);
  EXPECT_EQ(inScene("anim3.shutter").x(), restX);
  EXPECT_EQ(clip("anim3").currentFrame(), 1);
  EXPECT_FALSE(flag("clueseen4"));

  // The cupboard stays shut until the board has been seen complete.
  go(25);
  dial(kCupboardLock.targets, "lock4");
  EXPECT_FALSE(flag("coloropen4"));

  go(20);
  EXPECT_EQ(clip("anim3").currentFrame(), 2);
  EXPECT_TRUE(flag("clueseen4"));
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(clip("anim3.open" + std::to_string(k)).currentFrame(),
              clip("anim3.open" + std::to_string(k)).totalFrames());
  go(25);
  dial(kCupboardLock.targets, "lock4");
  EXPECT_TRUE(flag("coloropen4"));
}

// Each number fits its own opening whatever order the numbers come in, dragged onto its opening
// or chosen in the bar with a tap and tapped onto it; the board completes on the next entry.
struct NumberOrder {
  std::array<int, 4> order;
  bool byTap;
  bool leaveBetween = false;
};

class NumbersInAnyOrder : public NumberBoard, public testing::WithParamInterface<NumberOrder> {};

TEST_P(NumbersInAnyOrder, EachFitsItsOwnOpening) {
  go(20);
  for (int k : GetParam().order) {
    const std::string num = "num" + std::to_string(k);
    const std::string opening = "anim3.open" + std::to_string(k);
    if (GetParam().byTap) {
      // Where a player taps each number drawn in its opening.
      constexpr double kNumberX[] = {268, 385, 503, 620};
      h.click(barItem(num));
      h.click({kNumberX[k - 1], 180});
    } else {
      drop(num, opening);
    }
    settle();
    if (GetParam().leaveBetween) {
      go(3);
      go(20);
    }
    EXPECT_TRUE(flag(num + "Hitted")) << num;
    EXPECT_FALSE(inBar(num)) << num;
    EXPECT_EQ(clip(opening).currentFrame(), clip(opening).totalFrames()) << opening;
  }
  go(3);
  go(20);
  EXPECT_EQ(clip("anim3").currentFrame(), 2);
  EXPECT_TRUE(flag("clueseen4"));
}

INSTANTIATE_TEST_SUITE_P(Orders, NumbersInAnyOrder,
                         testing::Values(NumberOrder{{2, 1, 3, 4}, false}, NumberOrder{{2, 1, 3, 4}, true},
                                         NumberOrder{{4, 3, 2, 1}, false}, NumberOrder{{4, 3, 2, 1}, true},
                                         NumberOrder{{2, 4, 1, 3}, true}, NumberOrder{{3, 1, 4, 2}, false},
                                         NumberOrder{{1, 2, 3, 4}, true},
                                         NumberOrder{{2, 1, 3, 4}, true, true}, NumberOrder{{2, 1, 3, 4}, false, true},
                                         NumberOrder{{2, 4, 3, 1}, true, true}));

// --- Zoom windows and the root gate ---------------------------------------------------------

class Twigs : public Pogwarren {
 protected:
  void SetUp() override {
    play();
    go(22);
    open(kEarLock);
    go(24);
    open(kTinLock);
  }
};

TEST_F(Twigs, TheBundleComesBackUntilItsTwigIsTaken) {
  // Opening the window: "catch" on the press, "dropfail" on the release, the item hidden.
  auto m = mark();
  h.click(barItem("stick1"));
  ASSERT_EQ(scene(), "p33");
  EXPECT_EQ(playedSince(m), (std::vector<std::string>{"catch", "dropfail"}));
  EXPECT_FALSE(barItem("stick1").visible());
  EXPECT_FALSE(inScene("left_btn").visible() || inScene("back_btn").visible());
  h.press(inScene("closebtn"));
  EXPECT_EQ(scene(), "p23") << "the window returns where it was opened";
  EXPECT_TRUE(barItem("stick1").visible());

  // The torch burns the twine; leaving before taking the twig keeps the bundle.
  h.click(barItem("stick1"));
  use("tor1", "board1", 4000);
  EXPECT_EQ(clip("board1").currentFrame(), 99);
  h.press(inScene("closebtn"));
  EXPECT_TRUE(barItem("stick1").visible());

  // Back in the window the finished bundle offers its twig again.
  h.click(barItem("stick1"));
  EXPECT_EQ(clip("board1").currentFrame(), 99);
  take("stick2");
  // A bundle built after the twig was taken no longer offers it.
  game().stopAt("p23");
  game().stopAt("p33");
  EXPECT_FALSE(inScene("board1.stick2").visible());
  h.press(inScene("closebtn"));
  EXPECT_FALSE(inBar("stick1"));
  EXPECT_TRUE(inBar("stick2"));
}

// What burning the twine and melting the wax leave is there to see on every frame and to take at
// once: the middle twig gives way to the freed twig over the twine's ash (the window once stood
// empty for a moment), and the crank slides out to just where the crank to take lies.
TEST_F(Twigs, TheWindowsShowWhatIsFreedOnEveryFrameAndOfferItAtOnce) {
  h.click(barItem("stick1"));
  EXPECT_EQ(shownIn(barItem("stick1")), std::set<std::string>{"item/stick1.svg"});
  use("tor1", "board1", 0);
  auto& bundle = clip("board1");
  for (int i = 0; i < 200 && bundle.currentFrame() < 99; ++i, h.frames(1)) {
    const double twig = std::max({seen(bundle, "twig_b"), seen(bundle, "freed"), seen(bundle, "stick2")});
    EXPECT_GE(twig, 0.5) << "no twig at frame " << bundle.currentFrame();
  }
  ASSERT_EQ(bundle.currentFrame(), 99);
  EXPECT_EQ(seen(bundle, "ash"), 1) << "the burnt twine left nothing";
  // The bundle is no more: its outer twigs lie loose, clear of the twig to take.
  const lw::Rect freed = inScene("board1.stick2").stageBounds();
  for (const char* name : {"loose_a", "loose_c"}) {
    EXPECT_EQ(seen(bundle, name), 1) << name;
    const lw::Rect r = bundle.childByName(name)->stageBounds();
    EXPECT_TRUE(r.x + r.w <= freed.x + 10 || r.x >= freed.x + freed.w - 10) << name << " over the freed twig";
  }
  // The bundle in the bar lies untied as the window shows it.
  EXPECT_EQ(shownIn(barItem("stick1")), std::set<std::string>{"item/stick1_burnt.svg"});
  take("stick2");
  EXPECT_EQ(scene(), "p33") << "taken in the window it was freed in";
  EXPECT_EQ(shownIn(barItem("stick2")), std::set<std::string>{"item/stick2.svg"});
  h.press(inScene("closebtn"));

  go(26);
  open(kWeatherLock);
  h.click(barItem("stick2"));
  use("tor2", "board2", 0);
  lw::Rect slid;
  auto& wax = clip("board2");
  for (int i = 0; i < 100 && wax.currentFrame() < 25; ++i, h.frames(1)) {
    if (wax.currentFrame() < 15) continue;
    EXPECT_GE(std::max(seen(wax, "crank"), seen(wax, "stick3")), 0.5) << "frame " << wax.currentFrame();
    if (auto* crank = wax.childByName("crank")) slid = crank->stageBounds();
  }
  ASSERT_EQ(wax.currentFrame(), 25);
  const lw::Rect item = inScene("board2.stick3").stageBounds();
  EXPECT_NEAR(item.x, slid.x, 2) << "the crank jumped as it became the item";
  EXPECT_NEAR(item.y, slid.y, 2);
  EXPECT_NEAR(item.w, slid.w, 2);
  EXPECT_EQ(shownIn(barItem("stick2")), std::set<std::string>{"item/stick2_freed.svg"}) << "the crank is out";
  // The crank lies clear of the twig's mouth, and the emptied twig answers a tap with nothing.
  const lw::Rect twig = inScene("board2.twig").stageBounds();
  EXPECT_GT(item.x + item.w * 0.3, twig.x + twig.w * 0.88) << "the crank still sits in the twig";
  const auto from = mark();
  h.click({twig.x + twig.w * 0.3, twig.y + twig.h * 0.5});
  h.frames(2);
  const auto sounds = h.played(from);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), lw::engine::kNothingSound), 1);
  take("stick3");
}

TEST_F(Twigs, TheCrankBeforeTheKeyFails) {
  h.click(barItem("stick1"));
  use("tor1", "board1", 4000);
  take("stick2");
  h.press(inScene("closebtn"));
  go(26);
  open(kWeatherLock);
  h.click(barItem("stick2"));
  use("tor2", "board2", 1500);
  take("stick3");
  h.press(inScene("closebtn"));

  go(28);
  const auto m = mark();
  drop("stick3", "anim4");
  EXPECT_EQ(playedSince(m).back(), "dropfail");
  EXPECT_EQ(clip("anim4").currentFrame(), 1);
  EXPECT_FALSE(flag("stick3Hitted"));
  EXPECT_TRUE(inBar("stick3"));
}

// --- The ending ------------------------------------------------------------------------------

TEST_F(Pogwarren, TheDoorEndsTheGameAgainWhenEnteredAfterTheRing) {
  play();
  // The ring is all the door needs; take the short way to it for this case.
  game().Var.flag("clueseen8") = true;
  go(29);
  dial(kPipLock.targets, "lock8");
  take("ring1");
  go(30);
  drop("ring1", "anim5");
  h.advance(111 * 1000.0 / 30 + 50);
  ASSERT_EQ(clip("anim5").currentFrame(), 111);
  h.click("back_btn");
  h.advance(1000);
  EXPECT_EQ(scene(), "p2") << "leaving the scene drops the pending end";
  go(30);
  EXPECT_EQ(clip("anim5").currentFrame(), 111);
  h.advance(499);
  EXPECT_EQ(scene(), "p30");
  h.advance(2);
  EXPECT_EQ(scene(), "gover");
}

// --- A seeded random player ------------------------------------------------------------------

// Plays at random from wherever the play stands (clicks on whatever takes a press, drags of bar
// items onto the scene's clips or anywhere, stray presses and releases, random waits) and checks
// the play's invariants after every step.
class RandomPlayer : public Pogwarren {
 protected:
  void randomPlay(unsigned seed, int steps) {
    player.run(seed, steps, [&](int step) { check(step); });
  }

 private:
  // Flags only go forward; counters match their placed pieces; the bar holds each item once,
  // and only items that were taken.
  void check(int step) {
    ASSERT_NO_FATAL_FAILURE(player.checkFlagsGoForward(step));
    ASSERT_NO_FATAL_FAILURE(player.checkCounters({{"hittedNum1", "rect"}, {"hittedNum2", "round"}}, step));
    ASSERT_NO_FATAL_FAILURE(player.checkBar({}, step));
  }

  lw::test::RandomPlay player{h, game()};
};

TEST_F(RandomPlayer, FromTheStart) {
  play();
  randomPlay(20261223, 3000);
}

TEST_F(RandomPlayer, AroundTheNumberBoard) {
  play();
  tiles();
  pebbles();
  paper();
  chest();
  moon();
  randomPlay(6, 2000);
}

TEST_F(RandomPlayer, AroundTheZoomWindowsAndTheGate) {
  play();
  go(22);
  open(kEarLock);
  go(24);
  open(kTinLock);
  go(26);
  open(kWeatherLock);
  game().Var.flag("clueseen4") = true;
  open(kCupboardLock);
  randomPlay(11, 2000);
}

}  // namespace
}  // namespace pogwarren::test
