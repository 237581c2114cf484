// The answers a player reads in every game: decor tapped in a room says "Nothing here" by the
// tap for about a second, in a label of the game's colours that stands clear of the controls,
// takes no press and goes with the scene; a bar item that opens a view says so on its slot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/decor.h"
#include "engine/play_controls.h"
#include "engine/puzzles.h"
#include "engine/steps.h"
#include "harness/game_player.h"

namespace lw::test {
namespace {

using engine::contrastRatio;
using engine::relativeLuminance;

class Answers : public GamePlayer, public ::testing::WithParamInterface<const char*> {
 protected:
  Answers() : GamePlayer(GetParam()) {}

  // The decor of the room that a press at its centre reaches, walked room by room.
  DisplayObject* decorInARoom() {
    for (int room = 1; room <= 3; ++room) {
      go(room);
      DisplayObject* found = nullptr;
      std::function<void(DisplayObject&)> visit = [&](DisplayObject& o) {
        if (found) return;
        if (engine::answersNothing(o) && h.reachable(o)) found = &o;
        if (auto* c = asContainer(&o))
          for (const auto& child : c->children()) visit(*child);
      };
      visit(game());
      if (found) return found;
    }
    return nullptr;
  }
  DisplayObject& caption() const { return h.get("captionMc", &game()); }
  bool captionShown() const { return caption().visible() && caption().alpha() > 0.01; }
  std::string captionText() const {
    return h.as<TextField>("captionMc.words", &game()).text();
  }
};

// The press that opens a dial lock locks the game's input for the opening, and takes its dials
// off the frame as it does; it was heard, so its tap mark is the ring, not the hourglass of a
// press that came while the game was busy.
TEST_P(Answers, ThePressThatOpensALockShowsTheRingNotTheHourglass) {
  play();
  const engine::Step* before = nullptr;
  const engine::Step* lockRow = nullptr;
  for (const engine::Step& row : steps()) {
    if (row.extra) continue;
    if (row.kind == engine::StepKind::Dials) {
      lockRow = &row;
      break;
    }
    before = &row;
  }
  ASSERT_NE(lockRow, nullptr);
  if (before) playSteps({}, engine::doneFlagOf(*before));
  walkTo(lockRow->scene);
  auto& lock = dynamic_cast<engine::DialLock&>(inScene(lockRow->target));
  const auto& spec = lock.spec();
  for (int i = 1; i <= spec.dials && lock.currentFrame() == 1; ++i) {
    auto d = std::static_pointer_cast<Clip>(
        clip(lockRow->target + ".d" + std::to_string(i)).shared_from_this());
    for (int guard = 0; d->currentFrame() != spec.targets.at(std::size_t(i - 1)) &&
                        d->onStage() && guard < 30;
         ++guard)
      h.click(h.pointOn(*d));
  }
  ASSERT_TRUE(flag(spec.openFlag));
  ASSERT_TRUE(game().inputLocked()) << "the opening holds the input";
  auto& effect = h.as<Clip>("effect_mc", &game());
  h.frames(1);
  EXPECT_TRUE(effect.find("ring")->visible());
  EXPECT_FALSE(effect.find("wait")->visible());
}

TEST_P(Answers, TappedDecorSaysNothingHereForAboutASecondClearOfTheControls) {
  play();
  DisplayObject* decor = decorInARoom();
  ASSERT_NE(decor, nullptr) << "a room of the game has decor that answers";
  const std::string room = scene();
  const Point at = h.pointOn(*decor);
  const auto from = mark();
  h.click(at);
  EXPECT_EQ(h.played(from), (std::vector<std::string>{engine::kNothingSound}));

  h.advance(600);
  ASSERT_TRUE(captionShown()) << "the answer is still there when the player looks";
  EXPECT_DOUBLE_EQ(caption().alpha(), 1.0);
  EXPECT_EQ(captionText(), engine::kNothingCaption);
  const Rect box = caption().stageBounds();
  EXPECT_LT(std::hypot(box.center().x - at.x, box.center().y - at.y), 160) << "by the tap";
  EXPECT_GE(box.x, 8) << "inside the stage's edge";
  EXPECT_GE(box.y, stage::kBannerBand.bottom() + 8) << "well below the banner band";
  EXPECT_LE(box.right(), stage::kWidth - 8);
  if (const auto off = engine::GameTimeline::keepOff(decor->stageBounds())) {
    EXPECT_FALSE(box.overlaps(*off)) << "off the thing tapped";
  }
  for (const Rect& control :
       {stage::kBannerBand, engine::controls::kClock, stage::kHomeButton,
        engine::controls::kMenuButton, engine::controls::kBar, engine::controls::kLeftArrow,
        engine::controls::kRightArrow})
    EXPECT_FALSE(box.overlaps(control)) << "under a control at " << control.x << "," << control.y;
  // Readable: the words stand out from their label, which is solid and set off from any scene
  // by a dark rim round it, and the label has the size of a caption.
  const auto& plate = h.as<Shape>("captionMc.plate", &game());
  const auto& words = h.as<TextField>("captionMc.words", &game());
  EXPECT_GE(contrastRatio(words.color(), plate.fill()), 4.5);
  EXPECT_DOUBLE_EQ(plate.fillAlpha(), 1.0);
  const auto& rim = h.as<Shape>("captionMc.rim", &game());
  EXPECT_LT(relativeLuminance(rim.fill()), relativeLuminance(plate.fill()));
  EXPECT_GE(contrastRatio(rim.fill(), game().config().theme.panelEdge), 4.5)
      << "the label's light edge stands out from its dark rim";
  EXPECT_GE(rim.box().w - plate.box().w, 4);
  EXPECT_GE(words.size(), 16);
  // It takes no press: one where it stands reaches what lies under it.
  for (DisplayObject* o = h.rt().hitTest(box.center()); o; o = o->parent())
    EXPECT_NE(o, &caption());

  // Still plain when a player looks up from what the tap did a second and a quarter later,
  // gone when its time is over.
  h.advance(650);
  EXPECT_DOUBLE_EQ(caption().alpha(), 1.0);
  h.advance(engine::kCaptionSeconds * 1000 - 1250 + 40);
  EXPECT_FALSE(captionShown()) << "gone after its time";
  EXPECT_EQ(scene(), room);

  // A second tap starts it again, and the scene's change takes it away.
  h.click(at);
  h.advance(1000);
  h.click(at);
  h.advance(600);
  EXPECT_TRUE(captionShown()) << "restarted by the second tap";
  go(room == "p1" ? 2 : 1);
  EXPECT_FALSE(captionShown());
}

// A bar item with a view of its own carries the sign of it, one without none; while the view
// is open the bar works as in any scene: a tap on another item in it selects that item.
TEST_P(Answers, AnItemWithAViewShowsItAndTheBarSelectsWhileTheViewIsOpen) {
  play();
  auto zoomOf = [&](const std::string& name) -> const engine::ZoomItem* {
    for (const auto& z : game().config().hand.zoomItems)
      if (std::find(z.items.begin(), z.items.end(), name) != z.items.end()) return &z;
    return nullptr;
  };
  for (const auto& row : steps()) {
    if (row.extra || row.flag.empty() || flag(row.flag)) continue;
    playSteps({}, row.flag);
    // A view kept open by its own item, and another item beside it.
    std::string viewed, other;
    for (std::size_t i = 1; i < game().barItems.size(); ++i) {
      const std::string n = game().barItems[i]->name();
      const engine::ZoomItem* z = zoomOf(n);
      if (z && z->form == engine::ZoomForm::Standard && viewed.empty()) viewed = n;
      else if (other.empty()) other = n;
    }
    if (viewed.empty() || other.empty()) continue;
    // The item with a view carries its sign; one without carries none.
    h.frames(2);
    auto* sign = h.find("invMc.looks.look_" + viewed, &game());
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->visible() || !h.reachable(barItem(viewed))) << viewed;
    if (!zoomOf(other)) {
      auto* none = h.find("invMc.looks.look_" + other, &game());
      EXPECT_TRUE(!none || !none->visible()) << other;
    }
    walkTo(zoomOf(viewed)->scene);
    settle();
    ASSERT_EQ(scene(), zoomOf(viewed)->scene);
    h.click(barItem(other));
    ASSERT_NE(game().selectedItem, nullptr) << other << " in the view of " << viewed;
    EXPECT_EQ(game().selectedItem->name(), other);
    return;
  }
  GTEST_SKIP() << "no play of the game has a view open beside another item";
}

// An item whose bar picture follows a flag shows the new picture in the frame the use that sets
// the flag is tapped, not a frame or a view later: the item tapped in the bar, then its target
// at its place on the screen, inside the item's own view where the game has one.
TEST_P(Answers, AnItemsBarPictureFollowsItsFlagInTheFrameTheUseSetsIt) {
  play();
  const auto& looks = game().config().hand.itemLooks;
  if (looks.empty()) GTEST_SKIP() << "no item of the game follows a flag";
  auto lookShown = [&](const std::string& name) {
    for (std::size_t i = 1; i < game().barItems.size(); ++i) {
      const auto& it = game().barItems[i];
      if (!it || it->name() != name) continue;
      auto* card = h.find("flagLook", it.get());
      return card && card->visible();
    }
    return false;
  };
  for (const engine::ItemLook& look : looks) {
    SCOPED_TRACE(look.item + " on " + look.flag);
    const engine::Step* useRow = nullptr;
    const engine::Step* before = nullptr;
    for (const engine::Step& row : steps()) {
      if (row.extra) continue;
      if (row.kind == engine::StepKind::Use && engine::doneFlagOf(row) == look.flag) {
        useRow = &row;
        break;
      }
      before = &row;
    }
    ASSERT_NE(useRow, nullptr) << "a row of the order of play sets the flag";
    if (before) playSteps({}, engine::doneFlagOf(*before));
    walkTo(useRow->scene);
    settle();
    ASSERT_EQ(scene(), useRow->scene);
    ASSERT_FALSE(lookShown(look.item));
    h.click(barItem(useRow->item));
    ASSERT_NE(game().selectedItem, nullptr);
    h.click(inScene(useRow->target).stageBounds().center());
    ASSERT_TRUE(flag(look.flag));
    EXPECT_TRUE(lookShown(look.item)) << "in the frame of the tap";
    settle();
    if (auto* close = h.find("closebtn", &game()); close && close->shown()) {
      h.click(*close);
      settle();
    }
    if (inBar(look.item)) {
      EXPECT_TRUE(lookShown(look.item)) << "back in the bar";
      EXPECT_TRUE(barItem(look.item).shown());
    }
  }
}

// A bar item tried where no rule takes it answers the same on everything a scene offers to the
// hand (a hotspot, a target waiting for another item, an item lying there, a lock's dials, a
// puzzle's parts), in rooms, close-ups and items' views alike: it stays in the bar and shakes,
// the failure's sound plays and "That does nothing here" stands by the tap. Each scene of the
// order of play is tried as the play reaches it, tapped at every such thing's place on the
// screen and dragged onto the first.
TEST_P(Answers, AUseThatFitsNothingAnswersAlikeOnEverythingInEveryScene) {
  play();
  const auto& hand = game().config().hand;
  // An item in the bar that no rule of this scene takes and whose tap selects it here.
  auto unruledItem = [&]() -> std::string {
    const std::string label = scene();
    const bool inView = std::any_of(hand.zoomItems.begin(), hand.zoomItems.end(),
                                    [&](const auto& z) { return z.scene == label; });
    for (std::size_t i = 1; i < game().barItems.size(); ++i) {
      const auto& it = game().barItems[i];
      if (!it || !it->visible() || !h.reachable(*it)) continue;
      const std::string n = it->name();
      const bool ruled = std::any_of(hand.useRules.begin(), hand.useRules.end(), [&](const auto& r) {
        return r.scene == label && r.items.contains(n);
      });
      const bool opensView = std::any_of(hand.zoomItems.begin(), hand.zoomItems.end(), [&](const auto& z) {
        return std::find(z.items.begin(), z.items.end(), n) != z.items.end();
      });
      if (!ruled && (inView || !opensView)) return n;
    }
    return {};
  };
  auto answeredRefusal = [&](const std::string& item, const std::string& label, std::size_t from,
                             const DisplayObject& thing) {
    h.frames(2);
    EXPECT_EQ(scene(), label) << "nothing else happened";
    EXPECT_TRUE(inBar(item));
    EXPECT_TRUE(engine::wiggling(barItem(item))) << "the item shakes";
    const auto sounds = h.played(from);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "dropfail"), sounds.end());
    EXPECT_TRUE(captionShown());
    EXPECT_EQ(captionText(), engine::kRefusedCaption);
    const Rect box = caption().stageBounds();
    EXPECT_GE(box.y, stage::kBannerBand.bottom() + 8);
    if (const auto off = engine::GameTimeline::keepOff(thing.stageBounds())) {
      EXPECT_FALSE(box.overlaps(*off)) << "off the thing it was tried on";
    }
    EXPECT_EQ(game().selectedItem, nullptr);
    h.advance(engine::kFailedUseSeconds * 1000 + 60);
  };
  std::set<std::string> tried;
  int taps = 0;
  for (const engine::Step& row : steps()) {
    if (row.extra) continue;
    if (row.kind == engine::StepKind::End) break;
    const bool zoomScene = std::any_of(hand.zoomItems.begin(), hand.zoomItems.end(), [&](const auto& z) {
      return z.scene == row.scene &&
             std::any_of(z.items.begin(), z.items.end(), [&](const auto& n) { return inBar(n); });
    });
    const int room = engine::roomOf(game().config(), row.scene);
    std::vector<std::string> where;
    if (room) where = {"p" + std::to_string(room), row.scene};
    else if (zoomScene) where = {row.scene};
    for (const std::string& label : where) {
      if (tried.count(label)) continue;
      walkTo(label);
      settle();
      const std::string item = unruledItem();
      if (scene() != label || item.empty()) continue;
      tried.insert(label);
      DisplayObject* first = nullptr;
      for (DisplayObject* thing : game().pressables()) {
        if (thing->name() == "closebtn" || !h.reachable(*thing)) continue;
        const Point at = h.pointOn(*thing);
        SCOPED_TRACE(label + ": " + item + " tapped on " + thing->name());
        h.click(barItem(item));
        ASSERT_NE(game().selectedItem, nullptr);
        const auto from = mark();
        h.click(at);
        answeredRefusal(item, label, from, *thing);
        if (!first) first = thing;
        ++taps;
      }
      if (first) {
        SCOPED_TRACE(label + ": " + item + " dragged onto " + first->name());
        const auto from = mark();
        h.drag(barItem(item), *first);
        answeredRefusal(item, label, from, *first);
      }
    }
    playRow(row);
    settle();
  }
  std::string names;
  for (const auto& t : tried) names += t + " ";
  EXPECT_GE(tried.size(), 3u) << names;
  EXPECT_GT(taps, 10) << names;
}

// Every dial lock of the game, brought to its right faces before its clue counts, answers
// alike: it stays shut and shakes, the "rattle" cue plays and "Not yet: find its clue first"
// stands above or below its dials, never on them, and is still plain when the player looks up a
// second and a quarter later. The dials are turned at their places on the screen as the order of
// play reaches each lock, with its clue flags unset for the entry; set again, one more round of
// the first dial opens it.
TEST_P(Answers, EveryLockAnswersARightEntryBeforeItsClueAlike) {
  play();
  int locks = 0;
  for (const engine::Step& row : steps()) {
    if (row.extra) continue;
    if (row.kind == engine::StepKind::End) break;
    if (row.kind != engine::StepKind::Dials || engine::stepDone(row, game())) {
      if (!engine::stepDone(row, game())) playRow(row);
      settle();
      continue;
    }
    SCOPED_TRACE(row.scene + " " + row.target);
    walkTo(row.scene);
    settle();
    auto& lock = dynamic_cast<engine::DialLock&>(inScene(row.target));
    const auto& spec = lock.spec();
    std::vector<std::string> seen;
    for (const auto& clue : spec.clues)
      if (flag(clue)) {
        seen.push_back(clue);
        game().Var.flag(clue) = false;
      }
    const auto from = mark();
    for (int i = 1; i <= spec.dials; ++i) {
      auto& d = clip(row.target + ".d" + std::to_string(i));
      for (int guard = 0; d.currentFrame() != spec.targets.at(std::size_t(i - 1)) && guard < 30;
           ++guard)
        h.click(h.pointOn(d));
    }
    ASSERT_TRUE(lock.dialsRight());
    h.frames(2);
    EXPECT_FALSE(flag(spec.openFlag)) << "shut without its clue";
    EXPECT_TRUE(engine::wiggling(lock)) << "the lock shakes";
    const auto sounds = h.played(from);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), engine::DialLock::kRattleSound),
              sounds.end());
    h.advance(1250);
    ASSERT_TRUE(captionShown());
    EXPECT_DOUBLE_EQ(caption().alpha(), 1.0) << "plain when the player looks up";
    EXPECT_EQ(captionText(), engine::DialLock::kRattleCaption);
    const Rect box = caption().stageBounds();
    EXPECT_GE(box.y, stage::kBannerBand.bottom() + 8);
    for (int i = 1; i <= spec.dials; ++i) {
      const Rect dial = clip(row.target + ".d" + std::to_string(i)).stageBounds();
      EXPECT_FALSE(box.overlaps(dial)) << "on dial " << i;
    }
    for (const auto& clue : seen) game().Var.flag(clue) = true;
    if (seen.size() == spec.clues.size()) {
      auto d1 = std::static_pointer_cast<Clip>(clip(row.target + ".d1").shared_from_this());
      for (int k = 0; k < d1->totalFrames() && !flag(spec.openFlag); ++k) h.click(h.pointOn(*d1));
      EXPECT_TRUE(flag(spec.openFlag)) << "opens once its clue counts";
    }
    ++locks;
    if (!engine::stepDone(row, game())) playRow(row);
    settle();
  }
  EXPECT_GE(locks, 2);
}

// A tap on a bar item while a use's opening holds the game's input (a tablet sliding into its
// opening, a lid lifting) cannot be taken: it shows the hourglass where it fell and chooses
// nothing, so the player sees to wait; once the opening is over the same tap chooses the item.
// The first use of the order of play that holds the input, tapped at its places on the screen.
TEST_P(Answers, ABarTapWhileAUseOpensShowsTheHourglassAndWorksOnceItIsOver) {
  play();
  const auto& zooms = game().config().hand.zoomItems;
  auto opensView = [&](const std::string& n) {
    return std::any_of(zooms.begin(), zooms.end(), [&](const auto& z) {
      return std::find(z.items.begin(), z.items.end(), n) != z.items.end();
    });
  };
  for (const engine::Step& row : steps()) {
    if (row.extra || engine::stepDone(row, game())) continue;
    if (row.kind == engine::StepKind::End) break;
    std::string other;
    if (row.kind == engine::StepKind::Use && !opensView(row.item)) {
      walkTo(row.scene);
      settle();
      for (std::size_t i = 1; i < game().barItems.size() && other.empty(); ++i) {
        const auto& it = game().barItems[i];
        if (it && it->name() != row.item && it->visible() && h.reachable(*it) &&
            !opensView(it->name()))
          other = it->name();
      }
    }
    if (other.empty() || scene() != row.scene) {
      playRow(row);
      settle();
      continue;
    }
    SCOPED_TRACE(row.scene + ": " + row.item + " on " + row.target + ", then " + other);
    const Point target = inScene(row.target).stageBounds().center();
    h.click(barItem(row.item));
    h.click(target);
    h.frames(1);
    if (!game().inputLocked()) {
      settle();
      continue;
    }
    auto& effect = h.as<Clip>("effect_mc", &game());
    // Where the item stands now (it may be sliding into the used item's slot); the held input
    // keeps the pointer from reaching it.
    h.click(barItem(other).stageBounds().center());
    h.frames(1);
    EXPECT_TRUE(effect.find("wait")->visible()) << "the hourglass";
    EXPECT_FALSE(effect.find("ring")->visible());
    EXPECT_EQ(game().selectedItem, nullptr) << "nothing chosen while the opening holds the input";
    settle();
    ASSERT_FALSE(game().inputLocked());
    h.click(barItem(other));
    h.frames(1);
    EXPECT_TRUE(effect.find("ring")->visible());
    ASSERT_NE(game().selectedItem, nullptr);
    EXPECT_EQ(game().selectedItem->name(), other);
    return;
  }
  GTEST_SKIP() << "no use of the game holds the input beside another item in the bar";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Answers, ::testing::Values("Game1", "Game2", "Game3"));

}  // namespace
}  // namespace lw::test
