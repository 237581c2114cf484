// The player's help in every game: the next-step hint names, at every step of a play along the
// game's order of play, the step played next; every item can be used by tapping it and then
// its target, with a tap that fits nothing answered as a failed use; and a use that fits
// nothing answers alike whether the item was dragged or tapped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/decor.h"
#include "engine/hint.h"
#include "engine/walkthrough_window.h"
#include "engine/walkthrough_window.h"
#include "engine/steps.h"
#include "harness/game_player.h"

namespace lw::test {
namespace {

using engine::Step;
using engine::StepKind;

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

class Help : public GamePlayer, public ::testing::WithParamInterface<const char*> {
 protected:
  Help() : GamePlayer(GetParam()) {}

  // The hint's text after each tap on HINT, asked for through the menu as a player would.
  std::vector<std::string> askForHint() {
    h.click("walkthrough");
    h.advance(1100);
    h.click(h.get("walkBg.textBtn", &game()));
    h.advance(1100);
    std::vector<std::string> tiers;
    for (int tap = 0; tap < 3; ++tap) {
      h.click(h.get("walk.hintBtn", &game()));
      tiers.push_back(h.as<TextField>("walk.hintTxt", &game()).text());
    }
    h.click(h.get("walk.closeBtn", &game()));
    h.advance(600);
    return tiers;
  }

  // What the hint must say of a row: its look and thing, and its room if the player is elsewhere.
  void expectHintNames(const Step& row) {
    const std::string here = scene();
    const auto tiers = askForHint();
    const std::string where = row.scene + " " + row.look + " / " + row.thing + " from " + here;
    ASSERT_EQ(tiers.size(), 3u);
    for (int i = 1; i < 3; ++i)
      EXPECT_EQ(tiers[std::size_t(i)].rfind(tiers[std::size_t(i - 1)], 0), 0u)
          << "each tier adds to the one before: " << where;
    const std::string all = lower(tiers[2]);
    EXPECT_NE(all.find(lower(row.look)), std::string::npos) << where << ": " << tiers[2];
    EXPECT_NE(all.find(lower(row.thing)), std::string::npos) << where << ": " << tiers[2];
    const int room = engine::roomOf(game().config(), row.scene);
    if (room && here != row.scene) {
      const std::string roomWords = lower(game().config().steps.rooms[std::size_t(room - 1)]);
      EXPECT_NE(lower(tiers[0]).find(roomWords), std::string::npos) << where << ": " << tiers[0];
      // A player in the room or in one of its close-ups is told it is here, not sent there.
      if (engine::roomOf(game().config(), here) == room) {
        EXPECT_NE(lower(tiers[0]).find("here"), std::string::npos) << where << ": " << tiers[0];
        EXPECT_EQ(lower(tiers[0]).find("go "), std::string::npos) << where << ": " << tiers[0];
      }
    }
    if (row.kind == StepKind::Dials) {
      EXPECT_EQ(lower(tiers[1]).find(lower(row.thing)), std::string::npos)
          << "the combination waits for the last tier: " << where;
    }
  }

  // Taps the bar item, then the middle of the target.
  void tapUse(const std::string& item, const std::string& target) {
    h.click(barItem(item));
    ASSERT_EQ(game().selectedItem.get(), &barItem(item)) << item;
    const Point at = inScene(target).stageBounds().center();
    h.press(at);
    h.release(at);
  }

  // A point of the scene where an item set down would touch no target of the scene's use rules
  // and a tap reaches the layer over the scene; none when the targets fill the scene.
  std::optional<Point> offEveryTarget() {
    std::vector<Rect> targets;
    for (const auto& rule : game().config().hand.useRules)
      if (rule.scene == scene())
        if (auto* t = game().find(rule.target)) targets.push_back(t->stageBounds());
    auto* layer = &h.get("useLayer", &game());
    for (double y = 60; y < 400; y += 20) {
      for (double x = 40; x < 760; x += 20) {
        const Rect item = Rect::of(x - 35, y - 35, 70, 70);
        if (h.rt().hitTest({x, y}) != layer) continue;
        if (std::none_of(targets.begin(), targets.end(), [&](const Rect& r) { return r.overlaps(item); }))
          return Point{x, y};
      }
    }
    return std::nullopt;
  }
};

TEST_P(Help, TheHintNamesTheStepPlayedNextAllTheWayToTheScore) {
  play();
  for (const Step& row : steps()) {
    if (row.extra || engine::stepDone(row, game())) continue;
    ASSERT_EQ(engine::nextStep(game()), &row);
    expectHintNames(row);
    if (HasFatalFailure()) return;
    playRow(row);
    ASSERT_TRUE(engine::stepDone(row, game())) << row.scene << " " << row.look;
  }
  ASSERT_EQ(scene(), "gover");
}

TEST_P(Help, EveryItemCanBeUsedByTapping) {
  play();
  bool missed = false;
  for (const Step& row : steps()) {
    if (row.extra || engine::stepDone(row, game())) continue;
    if (row.kind != StepKind::Use) {
      playRow(row);
      continue;
    }
    walkTo(row.scene);
    if (HasFatalFailure()) return;
    // Opening a window from the bar may have used the item already.
    if (engine::stepDone(row, game())) continue;
    h.click(barItem(row.item));
    const auto off = offEveryTarget();
    h.click(barItem(row.item));  // let it go again
    if (!missed && off) {
      // Once per game: a tap that fits nothing fails visibly and keeps the item.
      const auto from = mark();
      h.click(barItem(row.item));
      h.press(*off);
      h.release(*off);
      const auto sounds = h.played(from);
      EXPECT_EQ(sounds.back(), "dropfail");
      EXPECT_FALSE(engine::stepDone(row, game()));
      EXPECT_TRUE(inBar(row.item));
      EXPECT_EQ(game().selectedItem, nullptr);
      settle();
      missed = true;
    }
    const auto from = mark();
    tapUse(row.item, row.target);
    const auto sounds = h.played(from);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "drop"), sounds.end()) << row.item;
    settle();
    ASSERT_TRUE(engine::stepDone(row, game())) << row.item << " on " << row.target;
  }
  ASSERT_EQ(scene(), "gover");
  EXPECT_TRUE(missed) << "no scene with a use had room for a tap that fits nothing";
}

// Every item tried on its target's picture in the room (where it does not fit: the close-up
// takes it) answers the same way by drag and by tap, where a player can see it: the failure's
// sound, the item back in its slot shaking under a red ring, then as it was, nothing changed.
TEST_P(Help, AUseThatFitsNothingAnswersAlikeByDragAndByTap) {
  play();
  const GameMap map = mapOf(game().config());
  int tried = 0;
  for (const Step& row : steps()) {
    if (row.extra || engine::stepDone(row, game())) continue;
    const auto [room, hotspot] = openerOf(map.rooms, map.firstHotspot, std::stoi(row.scene.substr(1)));
    if (row.kind == StepKind::Use && room && inBar(row.item)) {
      walkTo("p" + std::to_string(room));
      if (HasFatalFailure()) return;
      const Point at = inScene("hit" + std::to_string(hotspot)).stageBounds().center();
      for (bool tapping : {false, true}) {
        SCOPED_TRACE(row.item + " on hit" + std::to_string(hotspot) + (tapping ? ", tapped" : ", dragged"));
        auto& item = barItem(row.item);
        const auto from = mark();
        if (tapping) {
          h.click(item);
          h.press(at);
          h.release(at);
        } else {
          h.drag(item, at);
        }
        EXPECT_EQ(h.played(from).back(), "dropfail");
        EXPECT_EQ(scene(), "p" + std::to_string(room)) << "the room's hotspot did not open";
        EXPECT_EQ(item.parent(), game().barStrip.get());
        EXPECT_TRUE(engine::wiggling(item));
        ASSERT_EQ(item.filters().size(), 1u) << "the refusal's ring";
        const auto* ring = std::get_if<GlowFilter>(&item.filters()[0]);
        ASSERT_NE(ring, nullptr);
        EXPECT_GT((ring->color >> 16) & 0xFF, 0xC0u) << "red";
        EXPECT_EQ(game().selectedItem, nullptr);
        h.advance(engine::kFailedUseSeconds * 1000 * 0.5);
        EXPECT_TRUE(engine::wiggling(item)) << "still to be seen half-way";
        h.advance(engine::kFailedUseSeconds * 1000 * 0.5 + 40);
        EXPECT_FALSE(engine::wiggling(item));
        EXPECT_TRUE(item.filters().empty());
        EXPECT_DOUBLE_EQ(item.x(), item.get("vx"));
        EXPECT_FALSE(engine::stepDone(row, game()));
        ++tried;
      }
    }
    playRow(row);
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(scene(), "gover");
  EXPECT_GT(tried, 0);
}

// Each game's walkthrough as a player reads it: the window slides in and rests in place; the thumb dragged down as far as it goes shows the text's last line whole, with
// its grip at the groove's end and not before; a tap above the thumb pages back.
TEST_P(Help, TheWalkthroughReadsToItsLastLineAndPagesBothWays) {
  play();
  h.click("walkthrough");
  h.advance(1100);
  h.click(h.get("walkBg.textBtn", &game()));
  auto& w = h.as<engine::WalkthroughWindow>("walk", &game());
  h.advance(1100);
  ASSERT_EQ(w.x(), engine::WalkthroughWindow::kShownX);

  auto& thumb = h.get("walk.thumb", &game());
  auto& window = h.get("walk.window", &game());
  auto& lines = static_cast<Container&>(h.get("walk.content", &game()));
  const Point p = h.pointOn(thumb);
  h.press(p);
  h.move({p.x, p.y + 40});
  const Rect grip = h.get("walk.thumb.grip", &game()).stageBounds();
  const Rect groove = h.get("walk.groove", &game()).stageBounds();
  EXPECT_LT(grip.y + grip.h, groove.y + groove.h - 1) << "part way, the grip is short of the end";
  h.move({p.x, 479});
  h.release({p.x, 479});
  const Rect end = h.get("walk.thumb.grip", &game()).stageBounds();
  EXPECT_NEAR(end.y + end.h, groove.y + groove.h, 0.5) << "the grip at the groove's end";
  const Rect view = window.stageBounds();
  const Rect tail = lines.children().back()->stageBounds();
  EXPECT_GE(tail.y, view.y);
  EXPECT_LE(tail.y + tail.h, view.y + view.h + 1e-6) << "the last line shows whole";

  const double atEnd = w.scrollPercent;
  const Point above{p.x, thumb.localToGlobal({0, -60}).y};
  h.click(above);
  EXPECT_LT(w.scrollPercent, atEnd) << "a tap above the thumb pages back";
  const double back = w.scrollPercent;
  h.click(Point{p.x, thumb.localToGlobal({0, 40}).y});
  EXPECT_GT(w.scrollPercent, back) << "a tap below it pages on";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Help, ::testing::Values("Game1", "Game2", "Game3"));

}  // namespace
}  // namespace lw::test
