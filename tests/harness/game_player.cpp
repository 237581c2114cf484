#include "harness/game_player.h"

#include <stdexcept>

namespace lw::test {

std::pair<int, int> openerOf(const RoomTable& rooms, const std::array<int, 3>& firstHotspot,
                             int scene) {
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const auto& row = rooms[r];
    for (std::size_t j = 0; j < row.size(); ++j)
      if (row[j] == scene) return {int(r) + 1, firstHotspot[r] + int(j)};
  }
  return {0, 0};
}

GameTest::GameTest(std::string module) : module_(std::move(module)) {
  loader = &h.loadModule(module_);
}

engine::GameTimeline& GameTest::game() const {
  auto* g = dynamic_cast<engine::GameTimeline*>(loader->content());
  if (!g) throw std::runtime_error(module_ + " is not loaded");
  return *g;
}

DisplayObject& GamePlayer::inScene(std::string_view path) const {
  auto* o = game().find(path);
  if (!o) throw std::runtime_error("nothing named " + std::string(path) + " in " + scene());
  return *o;
}

Clip& GamePlayer::clip(std::string_view path) const {
  auto* c = dynamic_cast<Clip*>(&inScene(path));
  if (!c) throw std::runtime_error(std::string(path) + " is not a clip");
  return *c;
}

bool GamePlayer::inBar(std::string_view item) const {
  return game().invMc1 && game().invMc1->childByName(item);
}

DisplayObject& GamePlayer::barItem(std::string_view item) const {
  if (!inBar(item)) throw std::runtime_error(std::string(item) + " is not in the bar");
  return *game().invMc1->childByName(item);
}

void GamePlayer::play() {
  h.advance(2);
  h.press("playbtn");
  h.advance(2);
  ASSERT_EQ(scene(), "p1");
}

void GamePlayer::playAgain() {
  h.advance(2);
  h.press("playAgain");
  h.advance(2);
  h.press("nextbtn");
  h.advance(2);
  ASSERT_EQ(scene(), "p1");
}

void GamePlayer::go(int target) {
  const int here = std::stoi(scene().substr(1));
  if (here == target) return;
  if (here >= map_.firstZoomScene) throw std::runtime_error("go: close the zoom window first");
  if (here > 3) h.click("back_btn");
  const auto opener = openerOf(map_.rooms, map_.firstHotspot, target);
  const int room = target <= 3 ? target : opener.first;
  while (std::stoi(scene().substr(1)) < room) h.click("right_btn");
  while (std::stoi(scene().substr(1)) > room) h.click("left_btn");
  if (target > 3) h.press(inScene("hit" + std::to_string(opener.second)));
  ASSERT_EQ(scene(), "p" + std::to_string(target));
}

void GamePlayer::take(std::string_view item) {
  ASSERT_FALSE(inBar(item)) << item;
  h.press(h.get(item, &game()));
  h.advance(600);
  ASSERT_TRUE(inBar(item)) << item;
}

void GamePlayer::takeIn(int where, std::string_view item) {
  go(where);
  take(item);
}

void GamePlayer::drop(std::string_view item, std::string_view target) {
  h.drag(barItem(item), inScene(target).stageBounds().center());
}

void GamePlayer::use(std::string_view item, std::string_view target, double ms) {
  drop(item, target);
  h.advance(ms);
}

}  // namespace lw::test
