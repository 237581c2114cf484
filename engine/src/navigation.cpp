// Moving between scenes: the arrows, the hotspots, the back tables, the scenes' frame actions and
// the input lock.

#include <charconv>

#include "engine/game_timeline.h"

namespace lw::engine {

namespace {

// The text becomes the listener's name when roomFrame registers a hotspot. The return after the
// switch is reached only by a value outside the four cases.
const char* handlerName(HotspotHandler h) {
  switch (h) {
    case HotspotHandler::hitfun:
      return "hitfun";
    case HotspotHandler::hitfun3:
      return "hitfun3";
    case HotspotHandler::hitfun4:
      return "hitfun4";
    case HotspotHandler::hitfun5:
      return "hitfun5";
  }
  return "hitfun";
}

}  // namespace

void GameTimeline::goRight(const lw::Event&) {
  // The label is read once, before any jump, so one press moves one room. From p3 or a scene
  // outside this chain nothing happens; the rooms do not wrap round.
  const std::string at = currentFrameLabel();
  if (at == "p1")
    stopAt("p2");
  else if (at == "p2")
    stopAt("p3");
}

void GameTimeline::goLeft(const lw::Event&) {
  const std::string at = currentFrameLabel();
  if (at == "p2")
    stopAt("p1");
  else if (at == "p3")
    stopAt("p2");
}

void GameTimeline::goBack(const lw::Event&) {
  const std::string at = currentFrameLabel();
  // Table k belongs to room k + 1, so the position in this array decides where the back arrow
  // leads.
  const std::vector<std::string>* tables[] = {&backScenes1, &backScenes2, &backScenes3};
  for (int k = 0; k < 3; ++k) {
    const std::vector<std::string>& t = *tables[k];
    // Entry 0 of a table is skipped; the rest hold scene numbers as text. With "7" at index 1 of
    // backScenes2, goBack from "p7" stops at "p2". A scene listed twice goes to the first table
    // that has it.
    for (std::size_t i = 1; i < t.size(); ++i) {
      if (at == "p" + t[i]) {
        stopAt("p" + std::to_string(k + 1));
        return;
      }
    }
  }
}

void GameTimeline::pressHotspot(HotspotHandler handler, const lw::Event& e) {
  // The hotspot is the object the handler was registered on, whatever inside it was pressed.
  if (!e.currentTarget) return;
  const std::string& name = e.currentTarget->name();
  // At least one character must follow the "hit" prefix, so a bare "hit" is ignored.
  if (name.size() <= 3 || name.compare(0, 3, "hit") != 0) return;
  int k = 0;
  const char* first = name.data() + 3;
  const char* last = name.data() + name.size();
  auto [end, ec] = std::from_chars(first, last, k);
  // The number must run to the end of the name: "hit12" gives 12, while "hit12a" stops early and
  // is dropped, as is a number too large for an int.
  if (ec != std::errc{} || end != last) return;
  const std::string target = hotspotTarget(handler, k);
  if (!target.empty()) stopAt(target);
}

std::string GameTimeline::hotspotTarget(HotspotHandler handler, int hotspot) const {
  auto t = hotspotTables_.find(handler);
  // An unknown handler and an unknown number both give an empty string, which pressHotspot takes
  // as no move.
  if (t == hotspotTables_.end()) return {};
  auto it = t->second.find(hotspot);
  return it == t->second.end() ? std::string{} : it->second;
}

// The first scene with the number wins. The pointer leads into config_.scenes, so it holds only as
// long as that list is left unchanged; it is null when no scene matches.
const SceneDef* GameTimeline::scene(int number) const {
  for (const SceneDef& s : config_.scenes)
    if (s.number == number) return &s;
  return nullptr;
}

void GameTimeline::lockInput() {
  // Two separate switches: one for the timeline's own input, one for what it holds. unlockInput
  // must turn both back on.
  setInputEnabled(false);
  setChildInputEnabled(false);
}

void GameTimeline::unlockInput() {
  setInputEnabled(true);
  setChildInputEnabled(true);
}

// --- Scene frame actions ------------------------------------------------------------------------

void GameTimeline::roomFrame(const SceneDef& s) {
  hideCaption();
  // Scene numbers start at 1 and the tables at 0. The index is not checked, so a scene that uses
  // roomFrame needs an entry in both roomArrows and backTables.
  const RoomArrows& arrows = config_.roomArrows[std::size_t(s.number - 1)];
  if (auto* l = named("left_btn")) l->setVisible(arrows.left);
  if (auto* r = named("right_btn")) r->setVisible(arrows.right);
  if (auto* b = named("back_btn")) b->setVisible(false);
  stop();

  // The size of the back table sets how many hotspots are wired: with firstHotspot 4 and three
  // entries, hit4, hit5 and hit6. A name that is not on the frame is passed over.
  const std::size_t count = config_.backTables[std::size_t(s.number - 1)].size();
  const HotspotHandler h = s.handler;
  for (std::size_t j = 0; j < count; ++j) {
    auto* spot = named("hit" + std::to_string(s.firstHotspot + int(j)));
    if (!spot) continue;
    spot->setHandCursor(true);
    spot->on(lw::EventType::Press, handlerName(h),
             [this, h](const lw::Event& e) { pressHotspot(h, e); });
  }

  for (const std::string& item : s.picturesUntilTaken)
    if (Var.flag(item + "Taken"))
      if (auto* pic = named(item)) pic->setVisible(false);

  // The scene's own hook runs after the common setup, so it can override the arrows and pictures
  // set above.
  if (s.onEnter) s.onEnter(*this);
  showItemLooks();
}

void GameTimeline::closeUpFrame(const SceneDef& s) {
  hideCaption();
  if (auto* l = named("left_btn")) l->setVisible(false);
  if (auto* r = named("right_btn")) r->setVisible(false);
  if (auto* b = named("back_btn")) b->setVisible(true);
  stop();
  for (const std::string& item : s.pickUps)
    if (auto* clip = named(item)) offerPickUp(clip);
  // Entry flags are set before onEnter, so the hook already sees them as true.
  for (const std::string& flag : s.onEntry) Var.flag(flag) = true;
  if (s.onEnter) s.onEnter(*this);
  showItemLooks();
}

void GameTimeline::zoomFrame(const SceneDef& s) {
  hideCaption();
  for (const char* n : {"left_btn", "right_btn", "back_btn"})
    if (auto* o = named(n)) o->setVisible(false);
  stop();
  // The close button is shown again here because a frame without it is allowed; then only the hook
  // and item looks remain.
  if (auto* c = named("closebtn")) {
    c->setVisible(true);
    c->on(lw::EventType::Press, "closebtn_func", [this](const lw::Event& e) { closeZoom(e); });
  }
  if (s.onEnter) s.onEnter(*this);
  showItemLooks();
}

}  // namespace lw::engine
