// Dunwhistle's scenes, items, use rules and puzzles at the points where a slip would show: the
// arrows and back tables, the layout of what a player taps, drops beside their targets, the
// order the staged globe demands, the nine-dial lock, the zoom windows, and the clues, each read
// from the screen and held against the dials it must open.

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "dunwhistle_test_support.h"
#include "engine/puzzles.h"

namespace dunwhistle::test {
namespace {

constexpr double kTopBand = 40;  // the test banner
constexpr double kBarTop = 390;  // the inventory bar and the arrows
// The shell's home button stands over every game, beside the clock.
constexpr lw::Rect kShellHome = lw::stage::kHomeButton;

class Scenes : public DunwhistleTest {
 protected:
  void SetUp() override { startPlay(); }
  bool shown(const std::string& name) const {
    auto* o = h.find(name);
    return o && o->shown();
  }
};

TEST_F(Scenes, RoomsShowTheirArrowsAndTheTowerIsReachedByTheStairDoor) {
  struct Row {
    const char* room;
    bool left, right;
  };
  for (Row r : {Row{"p1", false, true}, Row{"p2", true, false}, Row{"p3", true, false}}) {
    if (std::string(r.room) == "p2") h.click("right_btn");
    if (std::string(r.room) == "p3") press("hit14");
    ASSERT_EQ(scene(), r.room);
    EXPECT_EQ(shown("left_btn"), r.left) << r.room;
    EXPECT_EQ(shown("right_btn"), r.right) << r.room;
    EXPECT_FALSE(shown("back_btn")) << r.room;
  }
  h.click("left_btn");
  EXPECT_EQ(scene(), "p2");
  h.click("left_btn");
  EXPECT_EQ(scene(), "p1");
}

TEST_F(Scenes, EveryHotspotOpensItsCloseUpWhoseBackArrowReturnsToTheRoom) {
  // Hotspot number -> scene, room by room, as the rooms' dispatch tables give them.
  for (int room = 1; room <= 3; ++room) {
    const auto& table = kRooms[room - 1];
    for (std::size_t j = 0; j < table.size(); ++j) {
      go(room);
      const int hit = kFirstHotspot[room - 1] + int(j);
      press("hit" + std::to_string(hit));
      const std::string target = "p" + std::to_string(table[j]);
      ASSERT_EQ(scene(), target) << "hit" << hit;
      if (table[j] == 3) continue;  // the stair door leads to the tower, a room
      EXPECT_TRUE(shown("back_btn")) << target;
      EXPECT_FALSE(shown("left_btn") || shown("right_btn")) << target;
      h.click("back_btn");
      EXPECT_EQ(scene(), "p" + std::to_string(room)) << "back from " << target;
    }
  }
}

TEST_F(Scenes, HotspotsAreTappableThingsClearOfTheBannerTheBarAndTheControls) {
  for (int room = 1; room <= 3; ++room) {
    go(room);
    for (std::size_t j = 0; j < kRooms[room - 1].size(); ++j) {
      const std::string hit = "hit" + std::to_string(kFirstHotspot[room - 1] + int(j));
      auto& o = h.get(hit);
      lw::Rect b = o.stageBounds();
      EXPECT_GE(b.w, 44) << hit;
      EXPECT_GE(b.h, 44) << hit;
      EXPECT_GE(b.y, kTopBand) << hit;
      EXPECT_LE(b.bottom(), kBarTop) << hit;
      EXPECT_TRUE(o.handCursor()) << hit;
      // A press in the middle of the thing reaches it: no picture covers it.
      EXPECT_TRUE(h.reachable(o)) << hit;
      EXPECT_FALSE(b.overlaps(kShellHome)) << hit << " under the home button";
      for (const char* control : {"left_btn", "right_btn", "walkthrough", "clockPlate"}) {
        auto* c = h.find(control);
        if (c && c->shown()) {
          EXPECT_FALSE(b.overlaps(c->stageBounds())) << hit << " under " << control;
        }
      }
    }
    for (const char* arrow : {"left_btn", "right_btn"}) {
      if (shown(arrow)) {
        EXPECT_TRUE(h.reachable(h.get(arrow))) << arrow << " in p" << room;
      }
    }
  }
}

TEST_F(Scenes, SignalTableSetsTheNineDialClueOnEveryEntry) {
  EXPECT_FALSE(flag("clueseen9"));
  go(11);
  EXPECT_TRUE(flag("clueseen9"));
  go(3);
  go(11);
  EXPECT_TRUE(flag("clueseen9"));
}

TEST_F(Scenes, ATakenItemLeavesItsCloseUpAndItsPictureInTheRoom) {
  EXPECT_TRUE(shown("rect1"));  // the room's picture
  takeIn(5, "rect1");
  EXPECT_TRUE(flag("rect1Taken"));
  h.click("back_btn");
  auto* picture = h.find("rect1");
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->parent(), game().barStrip.get()) << "found the bar's item, not the picture";
  EXPECT_FALSE(picture->visible());
  go(5);
  auto* again = game().find("rect1");
  EXPECT_TRUE(!again || !again->visible()) << "no copy of rect1 left lying on the barrel";
}

// Every picture of every scene, and of every frame of the clips in it, is a file the app ships.
TEST_F(Scenes, EveryPictureTheGameShowsIsInTheAssets) {
  std::set<std::string> symbols;
  std::function<void(lw::DisplayObject&, int)> collect = [&](lw::DisplayObject& o, int depth) {
    if (auto* a = dynamic_cast<lw::Art*>(&o)) symbols.insert(a->symbol());
    if (!o.isContainer()) return;
    auto children = static_cast<lw::Container&>(o).children();
    for (auto& c : children) collect(*c, depth);
    auto* clip = dynamic_cast<lw::Clip*>(&o);
    if (!clip || depth > 1 || clip->totalFrames() < 2) return;
    for (int f = 1; f <= clip->totalFrames(); ++f) {
      clip->stopAt(f);
      for (auto& c : std::vector(clip->children())) collect(*c, depth + 1);
    }
  };
  for (int n : {1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29}) {
    game().stopAt("p" + std::to_string(n));
    for (auto& c : std::vector(game().children())) {
      if (c.get() == game().barClip.get()) continue;
      collect(*c, 0);
    }
  }
  game().stopAt("gover");
  EXPECT_GT(symbols.size(), 100u);
  for (const auto& s : symbols) {
    if (s.rfind("dunwhistle/", 0) != 0) continue;
    EXPECT_TRUE(std::filesystem::exists(Harness::binDir() + "/assets/" + s)) << s;
  }
}

class Rules : public DunwhistleTest {
 protected:
  void SetUp() override { startPlay(); }
  std::size_t sounds() const { return h.sounds().size(); }
  std::string lastSound() const { return h.played().back(); }
};

TEST_F(Rules, APieceReleasedBesideItsBoardGoesBack) {
  takeIn(5, "rect1");
  go(9);
  auto& bar = barItem("rect1");
  const double slotX = bar.x();
  h.drag(bar, lw::Point{120, 200});  // on the fence, left of the tile board
  EXPECT_EQ(lastSound(), "dropfail");
  EXPECT_EQ(number("hittedNum1"), 0);
  EXPECT_FALSE(flag("rect1Hitted"));
  EXPECT_TRUE(inBar("rect1"));
  EXPECT_EQ(barItem("rect1").x(), slotX);
  drop("rect1", "anim1");
  EXPECT_EQ(number("hittedNum1"), 1);
  EXPECT_TRUE(h.get("anim1.rect1").visible());
  EXPECT_FALSE(h.get("anim1.rect2").visible());
}

TEST_F(Rules, TheGlobeTakesClaspThenBrassCapThenCopperCap) {
  takeReward(18, "lock6", "coloropen6", "cap1");
  takeReward(23, "lock7", "coloropen7", "cap2");
  takeReward(10, "lock1", "coloropen1", "ball1");
  h.press(barItem("ball1"));
  ASSERT_EQ(scene(), "p29");
  h.release(lw::Point{400, 240});
  EXPECT_EQ(lastSound(), "dropfail") << "the pressed globe finds no rule inside its own window";

  drop("cap1", "board2");  // the clasp is still on
  EXPECT_EQ(lastSound(), "dropfail");
  EXPECT_FALSE(flag("cap1Hitted"));
  click("box3");
  h.advance(500);
  ASSERT_EQ(frameOf("board2"), 8);
  drop("cap2", "board2");  // the copper cap before the brass one
  EXPECT_EQ(lastSound(), "dropfail");
  EXPECT_TRUE(inBar("cap2"));
  drop("cap1", "board2");
  EXPECT_EQ(lastSound(), "drop");
  h.advance(500);
  ASSERT_EQ(frameOf("board2"), 18);

  // Closed and opened again, the globe keeps its progress and waits for the copper cap.
  press("closebtn");
  EXPECT_EQ(scene(), "p10");
  EXPECT_TRUE(barItem("ball1").visible());
  h.press(barItem("ball1"));
  h.release(lw::Point{400, 240});
  ASSERT_EQ(scene(), "p29");
  EXPECT_EQ(frameOf("board2"), 18);
  drop("cap2", "board2");
  h.advance(2000);
  EXPECT_EQ(frameOf("board2"), 47);
  EXPECT_TRUE(flag("clueseen8"));
}

TEST_F(Rules, TheKeyMustGoIntoTheGateLockItself) {
  takeReward(24, "lock8", "coloropen8", "key1");
  go(25);
  h.drag(barItem("key1"), lw::Point{130, 200});  // on the gateway's stone, outside the lock
  EXPECT_EQ(lastSound(), "dropfail");
  EXPECT_FALSE(flag("key1Hitted"));
  EXPECT_EQ(frameOf("anim3.boy1"), 1);
  drop("key1", "anim3.boy1");
  EXPECT_TRUE(flag("key1Hitted"));
  EXPECT_TRUE(game().inputLocked()) << "the gate's opening locks the game";
  for (int i = 0; i < 300 && frameOf("anim3.boy1") < 41; ++i) h.advance(5);
  EXPECT_FALSE(game().inputLocked());
  // The game ends once, 300 ms after the last frame, even if the player waits on.
  h.advance(299);
  EXPECT_EQ(scene(), "p25");
  h.advance(2);
  EXPECT_EQ(scene(), "gover");
  const double score = number("gameScore");
  h.advance(2000);
  EXPECT_EQ(scene(), "gover");
  EXPECT_EQ(number("gameScore"), score);
}

TEST_F(Rules, TheSeaChestOpensWithoutTheFirstNote) {
  game().Var.flag("clueseen1") = true;
  openLock(10, "lock1", {8, 4, 3, 4});
  EXPECT_TRUE(flag("coloropen1"));
  EXPECT_FALSE(inBar("paper1"));
  take("lock1.ball1");
  EXPECT_TRUE(inBar("ball1"));
  // The note found later stays in the bar.
  game().Var.number("hittedNum1") = 4;
  go(9);
  take("anim1.paper1");
  go(10);
  EXPECT_TRUE(inBar("paper1"));
}

TEST_F(Rules, ZoomItemsOpenTheirWindowsOnlyFromOutsideThem) {
  game().Var.number("hittedNum1") = 4;
  go(9);
  take("anim1.paper1");
  game().Var.number("hittedNum2") = 3;
  go(22);
  take("round_mc.paper2");
  go(7);
  h.press(barItem("paper2"));
  ASSERT_EQ(scene(), "p28");
  EXPECT_FALSE(barItem("paper2").visible()) << "the zoomed note stays hidden in its slot";
  h.release(lw::Point{400, 240});
  h.press(barItem("paper1"));
  EXPECT_EQ(scene(), "p28") << "a zoom item pressed inside a window is only dragged";
  h.release(lw::Point{400, 240});
  EXPECT_EQ(lastSound(), "dropfail");
  press("closebtn");
  EXPECT_EQ(scene(), "p7");
  EXPECT_TRUE(barItem("paper2").visible());
  h.click("back_btn");
  EXPECT_EQ(scene(), "p2") << "the close-up's back arrow still leads to its room";
}

TEST_F(Rules, TheNineDialLockOpensAfterThreePressesOnceItsClueIsSeen) {
  go(12);
  for (const char* d : {"lock9.d1", "lock9.d2", "lock9.d3"}) press(d);
  EXPECT_FALSE(flag("coloropen9")) << "the pennants are right, but the tapestry is unseen";
  go(11);
  go(12);
  EXPECT_EQ(frameOf("lock9.d1"), 1) << "the lock was built afresh";
  for (const char* d : {"lock9.d1", "lock9.d2", "lock9.d4"}) press(d);
  press("lock9.d3");
  EXPECT_FALSE(flag("coloropen9")) << "the fourth pennant stands raised";
  press("lock9.d4");  // round again: lowered
  EXPECT_TRUE(flag("coloropen9"));
  h.advance(500);
  EXPECT_EQ(frameOf("lock9"), 7);
  EXPECT_TRUE(flag("clueseen2"));
}

// The mast played as a finger plays it, at the points on the stage where the tower shows the mast
// and the table and the mast's plate shows its first three pennants: the right pennants raised
// before the tapestry was seen shake the mast and say so; after a look at the table the same
// three taps open it. The mast is built afresh on each entry, so the pennants raised early are
// lowered again when the player comes back from the table and are raised once more.
TEST_F(Rules, TheMastAnswersTheRightPennantsAtTheirOnScreenPointsBeforeAndAfterTheTable) {
  const lw::Point mast{457, 212}, table{360, 327}, back{760, 435};
  const lw::Point pennants[] = {{183, 215}, {237, 215}, {291, 215}};
  auto raiseFirstThree = [&] {
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(h.get("lock9.d" + std::to_string(i + 1)).stageBounds().contains(pennants[i]))
          << "pennant " << i + 1 << " is not under its point";
      h.click(pennants[i]);
    }
  };
  go(3);
  h.click(mast);
  ASSERT_EQ(scene(), "p12");
  const std::size_t from = h.sounds().size();
  raiseFirstThree();
  EXPECT_EQ(frameOf("lock9.d3"), 2);
  EXPECT_FALSE(flag("coloropen9"));
  EXPECT_EQ(h.played(from).back(), lw::engine::DialLock::kRattleSound);
  ASSERT_TRUE(h.get("captionMc").visible()) << "the mast says the entry was heard";
  EXPECT_EQ(h.as<lw::TextField>("captionMc.words").text(), lw::engine::DialLock::kRattleCaption);
  h.advance(1500);
  h.click(back);
  ASSERT_EQ(scene(), "p3");
  h.click(table);
  ASSERT_EQ(scene(), "p11");
  EXPECT_TRUE(flag("clueseen9"));
  h.advance(1500);
  h.click(back);
  h.click(mast);
  ASSERT_EQ(scene(), "p12");
  EXPECT_EQ(frameOf("lock9.d1"), 1) << "the early pennants are lowered again";
  raiseFirstThree();
  EXPECT_TRUE(flag("coloropen9"));
  h.advance(1000);
  EXPECT_EQ(frameOf("lock9"), 7);
}

TEST_F(Rules, TheEngineRunsWithThisGamesVariants) {
  // Six slots show before the bar scrolls.
  for (auto [n, item] : std::vector<std::pair<int, const char*>>{{5, "rect1"},
                                                                 {6, "rect2"},
                                                                 {7, "rect3"},
                                                                 {8, "rect4"},
                                                                 {19, "round1"},
                                                                 {20, "round2"},
                                                                 {21, "round3"}}) {
    takeIn(n, item);
  }
  h.move(h.pointOn(h.get("invMc.Lbtn")));
  h.frames(90);
  EXPECT_EQ(game().barStrip->get("vx"), -100) << "seven items, six slots: one slot of scroll";
  h.move(lw::Point{400, 240});
  // Pausing leaves the menu panel where it is.
  h.click("walkthrough");
  h.advance(1200);
  ASSERT_EQ(h.get("walkBg").y(), 0);
  h.click("walkBg.pauseBtn");
  h.advance(800);
  EXPECT_TRUE(game().Var.Pause());
  EXPECT_EQ(h.get("walkBg").y(), 0);
}

TEST_F(Rules, TheStoreHoldsExactlyThisGamesMembers) {
  std::vector<std::string> want = {"Pause",  "gameScore",  "cframe",
                                   "cubvar", "hittedNum1", "hittedNum2"};
  for (const char* i : {"rect1", "rect2", "rect3", "rect4", "round1", "round2", "round3", "axe1",
                        "ball1", "cap1", "cap2", "key1", "paper1", "paper2"})
    want.push_back(std::string(i) + "Taken");
  for (const char* i : {"rect1", "rect2", "rect3", "rect4", "round1", "round2", "round3", "axe1",
                        "cap1", "cap2", "key1", "star1", "star3"})
    want.push_back(std::string(i) + "Hitted");
  for (int k = 1; k <= 9; ++k) want.push_back("clueseen" + std::to_string(k));
  for (int k = 1; k <= 9; ++k) want.push_back("coloropen" + std::to_string(k));
  for (int k = 1; k <= 3; ++k) want.push_back("tf" + std::to_string(k));
  std::sort(want.begin(), want.end());
  EXPECT_EQ(game().Var.names(), want);
}

TEST_F(Rules, ABoardLeftDuringAMoveStartsAfreshAndNothingActsOnTheOldOne) {
  for (auto [scene, board, token, field] :
       {std::tuple{11, "swapgraph", "b6", "num"}, std::tuple{17, "slidegraph", "b3", "pos"}}) {
    go(scene);
    auto& t = h.get(std::string(board) + "." + token);
    if (scene == 11)
      h.press(t);
    else
      h.click(t);
    ASSERT_FALSE(clip(board).childInputEnabled()) << board << " is moving";
    h.click("back_btn");  // the rest of the game still takes input during a move
    h.advance(400);
    go(scene);
    EXPECT_EQ(h.get(std::string(board) + "." + token).get(field), token[1] - '0') << board;
    EXPECT_TRUE(clip(board).childInputEnabled()) << board;
    EXPECT_FALSE(game().inputLocked());
  }
}

// The walkthrough names every combination in the words of the dials' symbols.
TEST_F(Rules, TheWalkthroughSpellsEveryCombination) {
  const std::map<std::string, std::vector<std::string>> words = {
      {"shape", {"red circle", "blue square", "green triangle", "gold star"}},
      {"wind", {"arrow up", "arrow right", "arrow down", "arrow left"}},
      {"sky", {"sun", "moon", "cloud", "lightning"}},
      {"tally", {"one stroke", "two strokes", "three strokes", "four strokes"}}};
  struct Lock {
    const char* symbols;
    std::vector<int> targets;
  };
  const std::string& text = game().config().walkthrough;
  for (const Lock& l : {Lock{"digit", {2, 3, 8, 7, 5}}, Lock{"shape", {3, 4, 1, 2}},
                        Lock{"wind", {3, 4, 2}}, Lock{"sky", {1, 2, 3, 2}}, Lock{"tally", {2, 4, 1, 3}},
                        Lock{"digit", {8, 4, 3, 4}}, Lock{"sky", {1, 2, 4, 3}},
                        Lock{"shape", {3, 2, 1, 1, 2, 3}}}) {
    std::string phrase;
    for (int t : l.targets) {
      if (std::string(l.symbols) == "digit") {
        phrase += (phrase.empty() ? "" : " ") + std::to_string(t);
      } else {
        phrase += (phrase.empty() ? "" : ", ") + words.at(l.symbols)[std::size_t(t - 1)];
      }
    }
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
  }
  EXPECT_NE(text.find("the first three raised, the other six lowered"), std::string::npos);
}

// Every clue, read off the screen where its flag is set, against the dials of its lock: clue
// symbol i must be the very picture that dial i shows at its target frame.
struct ClueCase {
  const char* lock;  // the lock's clip
  int lockScene;
  std::vector<int> targets;
  int clueScene;                    // where the clue shows
  std::string clueParent;           // the clip holding the clue pictures ("" for the scene itself)
  std::vector<const char*> reveal;  // flags that make the clue show
};

class Clues : public DunwhistleTest, public ::testing::WithParamInterface<ClueCase> {};

TEST_P(Clues, ShowTheCombinationInTheDialsOwnSymbols) {
  const ClueCase& c = GetParam();
  startPlay();
  for (const char* f : c.reveal) game().Var.flag(f) = true;
  if (c.clueScene == 29) {
    takeReward(10, "lock1", "coloropen1", "ball1");
    h.press(barItem("ball1"));
    h.release(lw::Point{400, 240});
  } else {
    go(c.clueScene);
  }
  std::vector<std::string> clue;
  const std::string prefix = c.clueParent.empty() ? "" : c.clueParent + ".";
  for (std::size_t i = 1; i <= c.targets.size(); ++i) {
    auto& pic = h.get(prefix + "clue_" + std::to_string(i));
    EXPECT_TRUE(pic.shown()) << c.lock << " clue " << i;
    clue.push_back(h.as<lw::Art>(prefix + "clue_" + std::to_string(i)).symbol());
  }
  EXPECT_EQ(h.find(prefix + "clue_" + std::to_string(c.targets.size() + 1)), nullptr);
  if (c.clueScene == 29) press("closebtn");
  go(c.lockScene);
  std::vector<std::string> dials;
  for (std::size_t i = 1; i <= c.targets.size(); ++i) {
    const std::string d = std::string(c.lock) + ".d" + std::to_string(i);
    for (int f = 1; f < c.targets[i - 1]; ++f) press(d);
    dials.push_back(h.as<lw::Art>(d + ".symbol").symbol());
  }
  EXPECT_EQ(clue, dials) << c.lock;
}

INSTANTIATE_TEST_SUITE_P(
    EveryLock, Clues,
    ::testing::Values(
        ClueCase{"lock9", 12, {2, 2, 2, 1, 1, 1, 1, 1, 1}, 11, "", {}},
        ClueCase{"lock2", 13, {2, 3, 8, 7, 5}, 12, "lock9", {"coloropen9"}},
        ClueCase{"lock3", 14, {3, 4, 1, 2}, 13, "lock2", {"coloropen2"}},
        ClueCase{"lock4", 15, {3, 4, 2}, 14, "lock3", {"coloropen3"}},
        ClueCase{"lock5", 16, {1, 2, 3, 2}, 15, "lock4", {"coloropen4"}},
        ClueCase{"lock6", 18, {2, 4, 1, 3}, 17, "anim2", {"axe1Hitted"}},
        ClueCase{"lock1", 10, {8, 4, 3, 4}, 20, "cluebox1", {"tf1"}},
        ClueCase{"lock7", 23, {1, 2, 4, 3}, 19, "cluebox2", {"tf2"}},
        ClueCase{
            "lock8", 24, {3, 2, 1, 1, 2, 3}, 29, "board2", {"tf3", "cap1Hitted", "cap2Hitted"}}),
    [](const auto& info) { return std::string(info.param.lock); });

}  // namespace
}  // namespace dunwhistle::test
