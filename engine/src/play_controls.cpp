#include "engine/play_controls.h"

#include <cctype>

namespace lw::engine::controls {

std::vector<Control> over(SceneKind kind, RoomArrows arrows) {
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

bool isHotspotName(const std::string& name) {
  if (name.size() < 4 || name.compare(0, 3, "hit") != 0) return false;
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

bool pressable(const lw::DisplayObject& o) {
  return reachable(o) && (o.hasListeners(lw::EventType::Press) ||
                          o.hasListeners(lw::EventType::Click) || isHotspotName(o.name()));
}

void visit(const lw::DisplayObject& o, const std::string& path, const std::vector<Control>& over,
           std::vector<Overlap>& out) {
  if (pressable(o)) {
    const lw::Rect box = o.boundsIn(nullptr);
    for (const Control& c : over)
      if (box.overlaps(c.box)) out.push_back({path, box, c.name});
  }
  if (const auto* c = dynamic_cast<const lw::Container*>(&o))
    for (const auto& child : c->children()) visit(*child, path + "." + child->name(), over, out);
}

}  // namespace

std::vector<Overlap> overlaps(const std::vector<const lw::DisplayObject*>& objects,
                              const std::vector<Control>& over) {
  std::vector<Overlap> out;
  for (const lw::DisplayObject* o : objects)
    if (o) visit(*o, o->name(), over, out);
  return out;
}

}  // namespace lw::engine::controls
