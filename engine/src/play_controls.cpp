/*
 * Checks whether pressable objects of a scene are covered by the fixed controls or stick out of
 * the stage. First over lists the control boxes for a kind of scene, then overlaps walks each
 * object tree and collects every clash with that list. The walk compares bounding boxes in stage
 * coordinates, so an object must already be placed under its parents when it is checked. No state
 * is kept and the objects are not changed.
 */
#include "engine/play_controls.h"

#include <algorithm>
#include <cctype>

namespace lw::engine::controls {

std::vector<Control> over(SceneKind kind, RoomArrows arrows) {
  // These five count for every kind of scene. The arrows argument matters for a room only.
  std::vector<Control> c = {{"banner band", lw::stage::kBannerBand},
                            {"clock", kClock},
                            {"home", lw::stage::kHomeButton},
                            {"menu button", kMenuButton},
                            {"bar", kBar}};
  switch (kind) {
    case SceneKind::Room:
      if (arrows.left) c.push_back({"left arrow", kLeftArrow});
      if (arrows.right) c.push_back({"right arrow", kRightArrow});
      break;
    case SceneKind::CloseUp:
      c.push_back({"back arrow", kBackArrow});
      break;
    case SceneKind::Zoom:
      c.push_back({"close button", kCloseButton});
      break;
  }
  return c;
}

namespace {

// Accepts "hit" followed by digits alone: "hit12" passes, "hit" and "hit1a" do not.
bool isHotspotName(const std::string& name) {
  if (name.size() < 4 || name.compare(0, 3, "hit") != 0) return false;
  // The cast is needed because isdigit is undefined for negative char values.
  for (std::size_t i = 3; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Whether the pointer can reach the object: it and its ancestors are visible, it takes input and
// no ancestor keeps input from its children.
bool reachable(const lw::DisplayObject& o) {
  if (!o.visible() || !o.inputEnabled()) return false;
  for (const lw::Container* p = o.parent(); p; p = p->parent())
    if (!p->visible() || !p->childInputEnabled()) return false;
  return true;
}

// A hotspot or listed item counts by its name even without a listener, so one whose listener is
// not yet registered is still checked.
bool pressable(const lw::DisplayObject& o, const std::vector<std::string>& items) {
  if (!reachable(o)) return false;
  return o.hasListeners(lw::EventType::Press) || o.hasListeners(lw::EventType::Click) ||
         isHotspotName(o.name()) || std::find(items.begin(), items.end(), o.name()) != items.end();
}

void visit(const lw::DisplayObject& o, const std::string& path, const std::vector<Control>& over,
           const std::vector<std::string>& items, std::vector<Overlap>& out) {
  // One object can give several entries: one for the stage's edge and one for each control it
  // meets.
  if (pressable(o, items)) {
    const lw::Rect box = o.stageBounds();
    // Part of it off the stage is out of a finger's reach as surely as under a control.
    if (box.x < 0 || box.y < 0 || box.right() > lw::stage::kWidth ||
        box.bottom() > lw::stage::kHeight)
      out.push_back({path, box, "stage's edge"});
    for (const Control& c : over)
      if (box.overlaps(c.box)) out.push_back({path, box, c.name});
  }
  // Children are visited whether or not the parent is pressable. Names are joined by dots, so
  // "lock.d2" is the child d2 of lock.
  if (const auto* c = lw::asContainer(&o))
    for (const auto& child : c->children())
      visit(*child, path + "." + child->name(), over, items, out);
}

}  // namespace

std::vector<Overlap> overlaps(const std::vector<const lw::DisplayObject*>& objects,
                              const std::vector<Control>& over,
                              const std::vector<std::string>& items) {
  std::vector<Overlap> out;
  // Null entries are skipped, so the caller can pass the results of failed lookups.
  for (const lw::DisplayObject* o : objects)
    if (o) visit(*o, o->name(), over, items, out);
  return out;
}

}  // namespace lw::engine::controls
