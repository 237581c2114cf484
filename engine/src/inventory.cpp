// The inventory bar: the items picked up, one row of 50 x 50 icons in the strip `mc` of `invMc`,
// newest at x = 100, each older one 100 further right. The strip scrolls by its x; its target
// offset is its dynamic property vx, and each item's slot is its vx, vy.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/decor.h"
#include "engine/game_timeline.h"
#include "play_clips.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace lw::engine {

namespace {

constexpr double kPitch = 100;      // slot pitch
constexpr double kFirstSlot = 100;  // slot 1, the newest item
constexpr double kIcon = 50;        // icon size in the bar
constexpr double kSlideSeconds = 0.5;
constexpr double kFlightSeconds = 0.5;
constexpr double kFileAfterMs = 501;
constexpr double kScrollStep = 10;  // pixels per frame while an arrow is held
constexpr double kBlurCap = 5;      // the flight's motion blur at its strongest
constexpr int kBlurQuality = 2;
// The strip's row on the stage: the bar runs along the bottom, clear of the top band.
constexpr double kRowY = 440;
// The strip shows this far inside the arrows' edges; the radius of the sign of more items.
constexpr double kArrowGap = 6;
constexpr double kBadge = 10;
// The sign of an item with a view: its size, and its centre from the item's, on the icon's
// top right corner.
constexpr double kLookSign = 22;
constexpr double kLookDx = 18, kLookDy = -18;
constexpr const char* kLookArt = "engine/look.svg";
// The picture an item of the look table shows while its flag is set, and the marks of what the
// table has hidden.
constexpr const char* kFlagLook = "flagLook";
constexpr const char* kFlagLookOn = "flagLookOn";
constexpr const char* kHiddenByLook = "hiddenByLook";

// Calls fn on the root while it is alive: the stage and the runtime may outlive it.
template <class Fn>
auto guarded(GameTimeline* self, Fn fn) {
  std::weak_ptr<lw::DisplayObject> weak = self->weak_from_this();
  return [weak, fn](auto&&... args) {
    if (auto s = weak.lock()) fn(*static_cast<GameTimeline*>(s.get()), args...);
  };
}

void slideTo(lw::DisplayObject& item, double x) {
  // A failed use's shake would bring the item back to the slot it is leaving.
  endWiggle(item);
  lw::TweenSpec spec;
  spec.to = {{"x", x}};
  spec.seconds = kSlideSeconds;
  lw::runtime().tween(item, std::move(spec));
}

}  // namespace

std::shared_ptr<lw::Clip> GameTimeline::makeInventoryBar(const GameConfig& config) {
  const int slots = std::max(1, config.visibleSlots);
  const double y = kRowY;
  const double well = kFirstSlot - kPitch / 2;   // left edge of the visible slots
  const double wellEnd = well + kPitch * slots;  // right edge
  const std::string dir = config.barArt.empty() ? std::string("engine") : config.barArt;
  const PlayTheme theme = config.theme;

  auto bar = std::make_shared<lw::Clip>("invMc", 1);
  bar->place(1, 1, [=] {
    std::string symbol = dir + (slots > 4 ? "/bar6.svg" : "/bar4.svg");
    auto tray =
        std::make_shared<lw::Art>("tray", symbol, lw::Rect::of(0, y - 38, wellEnd + 50, 76));
    tray->setInputEnabled(false);
    return tray;
  });
  // Each arrow carries a sign of how many items lie beyond, out of view, that holding it brings
  // in; it shows only while there are some.
  auto arrow = [=](const char* name, const char* art, double cx, double badgeX) {
    return [=]() -> std::shared_ptr<lw::DisplayObject> {
      auto btn = std::make_shared<lw::Container>(name);
      const lw::Rect face = art::addRim(*btn, lw::Rect::of(-24, -24, 48, 48), 24, theme);
      btn->addChild(std::make_shared<lw::Art>("art", dir + "/" + art, face));
      auto more = std::make_shared<lw::Container>("more");
      auto disc = std::make_shared<lw::Shape>("disc", lw::Shape::Kind::Ellipse,
                                              lw::Rect::of(-kBadge, -kBadge, 2 * kBadge, 2 * kBadge),
                                              theme.accent);
      disc->setStroke(theme.rimDark, 2);
      more->addChild(disc);
      more->addChild(art::words("count", lw::Rect::of(-kBadge, -kBadge, 2 * kBadge, 2 * kBadge),
                                "", 13, theme.buttonText, true));
      more->setPosition(badgeX, -20);
      more->setInputEnabled(false);
      more->setChildInputEnabled(false);
      more->setVisible(false);
      btn->addChild(more);
      btn->setPosition(cx, y);
      btn->setHandCursor(true);
      return btn;
    };
  };
  // The left arrow brings in the older items, which lie right of the view, and the right arrow
  // the newer ones: each one's sign stands on its side towards the middle of the bar.
  bar->place(1, 1, arrow("Lbtn", "bar_left.svg", well - 24, 16));
  bar->place(1, 1, arrow("Rbtn", "bar_right.svg", wellEnd + 24, -16));
  // Only the slots between the arrows show, and only they take presses: an item scrolled part
  // way out is cut off clear of the arrow's rim rather than running under it.
  bar->place(1, 1, [=] {
    auto mask = std::make_shared<lw::Shape>(
        "slots", lw::Shape::Kind::Rect,
        lw::Rect::of(well + kArrowGap, y - 34, kPitch * slots - 2 * kArrowGap, 68), 0xFFFFFF);
    mask->setInputEnabled(false);
    return mask;
  });
  // Under the strip, the slots take a press that falls between the items as they move, so that
  // an item sliding into its slot is taken by a press on the slot.
  bar->place(1, 1, [=] {
    auto area = std::make_shared<lw::Shape>(
        "slotPress", lw::Shape::Kind::Rect,
        lw::Rect::of(well + kArrowGap, y - 34, kPitch * slots - 2 * kArrowGap, 68), 0xFFFFFF);
    area->setAlpha(0);
    return area;
  });
  bar->place(1, 1, [=] {
    auto strip = std::make_shared<lw::Clip>("mc", 1);
    strip->setPosition(0, y);
    return strip;
  });
  // The signs of the items that open a view, over the strip; they take no input.
  bar->place(1, 1, [=] {
    auto signs = std::make_shared<lw::Container>("looks");
    signs->setPosition(0, y);
    signs->setInputEnabled(false);
    signs->setChildInputEnabled(false);
    return signs;
  });
  bar->setFrameAction(1, [raw = bar.get()] {
    auto* strip = raw->find("mc");
    auto* slotsBox = raw->find("slots");
    if (strip && slotsBox) strip->setMask(slotsBox->shared_from_this());
  });
  return bar;
}

void GameTimeline::wireBar() {
  if (!barStrip || !barClip) return;
  barStrip->setX(0);
  barStrip->set("vx", 0);
  auto wire = [this](const char* name, double dir) {
    auto* btn = barClip->find(name);
    if (!btn) return;
    btn->set("dir", dir);
    btn->setHandCursor(true);
    btn->on(lw::EventType::Over, "over_fun",
            guarded(this, [](GameTimeline& g, const lw::Event& e) { g.startBarScroll(e); }));
    btn->on(lw::EventType::Out, "out_fun",
            guarded(this, [](GameTimeline& g, const lw::Event& e) { g.stopBarScroll(e); }));
  };
  wire("Lbtn", -1);
  wire("Rbtn", +1);
  if (auto* area = barClip->find("slotPress")) {
    area->on(lw::EventType::Press, "slot_press_fun",
             guarded(this, [](GameTimeline& g, const lw::Event& e) { g.pressBarSlot(e); }));
  }
  auto* st = stage();
  if (!st) return;
  st->on(lw::EventType::Press, "stag_press_fun",
         guarded(this, [](GameTimeline& g, const lw::Event& e) { g.showTapEffect(e); }));
  st->on(lw::EventType::Release, "reles_fun",
         guarded(this, [](GameTimeline& g, const lw::Event& e) { g.dropHeldItem(&e); }));
  st->on(lw::EventType::Leave, "leave_fun",
         guarded(this, [](GameTimeline& g, const lw::Event& e) { g.cancelDrag(e); }));
  st->on(lw::EventType::Frame, "eve_fun",
         guarded(this, [](GameTimeline& g, const lw::Event& e) { g.scrollBar(e); }));
  if (auto* layer = named("useLayer")) {
    layer->on(lw::EventType::Click, "use_at_fun",
              guarded(this, [](GameTimeline& g, const lw::Event& e) {
                g.useSelectedAt({e.stageX, e.stageY});
              }));
  }
}

void GameTimeline::flyToBar(lw::DisplayObject* itemPtr) {
  if (!itemPtr || !barClip || !barStrip) return;
  lw::DisplayObject& item = *itemPtr;
  auto& rt = lw::runtime();
  lockInput();
  barStrip->set("vx", 0);
  barStrip->setX(0);

  const lw::Point s = barClip->globalToLocal(item.localToGlobal({0, 0}));
  const lw::Point e = barClip->globalToLocal(barStrip->localToGlobal({kFirstSlot, 0}));

  for (std::size_t k = 1; k < barItems.size(); ++k) {
    auto& other = barItems[k];
    if (!other) continue;
    other->set("vx", other->get("vx") + kPitch);
    if (other->parent() == barStrip.get()) slideTo(*other, other->get("vx"));
  }

  auto ptr = item.shared_from_this();
  rt.killTweensOf(ptr.get());
  barClip->addChildKeepingStagePosition(ptr);
  ptr->setPosition(s.x, s.y);
  ptr->set("vx", e.x);
  ptr->set("vy", e.y);

  // A blur along the flight that follows the icon's speed, capped.
  auto last = std::make_shared<lw::Point>(s);
  std::weak_ptr<lw::DisplayObject> weakItem = ptr;
  lw::TweenSpec flight;
  flight.to = {{"x", e.x}, {"y", e.y}, {"width", kIcon}, {"height", kIcon}, {"alpha", 0.5}};
  flight.seconds = kFlightSeconds;
  flight.ease = lw::Ease::CircIn;
  flight.control = lw::Point{s.x - (s.x - e.x) / 2, s.y - 200};
  flight.onUpdate = [weakItem, last](double) {
    auto it = weakItem.lock();
    if (!it) return;
    double dx = std::abs(it->x() - last->x), dy = std::abs(it->y() - last->y);
    *last = {it->x(), it->y()};
    it->setFilters(
        {lw::BlurFilter{std::min(kBlurCap, dx / 4), std::min(kBlurCap, dy / 4), kBlurQuality}});
  };
  rt.tween(ptr, std::move(flight));

  rt.setTimeout(kFileAfterMs, guarded(this, [weakItem](GameTimeline& g) {
                  if (auto it = weakItem.lock()) g.fileInBar(it.get());
                }));
}

void GameTimeline::fileInBar(lw::DisplayObject* itemPtr) {
  if (!itemPtr) return;
  lw::DisplayObject& item = *itemPtr;
  auto ptr = item.shared_from_this();
  item.setAlpha(1);
  unlockInput();
  lw::runtime().killTweensOf(&item);
  item.setFilters({});
  if (gameEnd || !barStrip) {
    // The play ended during the flight: the bar has been emptied, and so is this item.
    item.removeFromParent();
    return;
  }
  barStrip->addChild(ptr);
  item.setPosition(kFirstSlot, 0);
  item.set("vx", kFirstSlot);
  item.set("vy", 0);
  item.setWidth(kIcon);
  item.setHeight(kIcon);
  barItems.push_back(ptr);
  item.setHandCursor(true);
  item.on(lw::EventType::Over, "over_fun2",
          guarded(this, [](GameTimeline& g, const lw::Event& e) { g.highlightBarItem(e); }));
  item.on(lw::EventType::Out, "out_fun2",
          guarded(this, [](GameTimeline& g, const lw::Event& e) { g.unhighlightBarItem(e); }));
  item.on(lw::EventType::Press, "press_fun",
          guarded(this, [](GameTimeline& g, const lw::Event& e) { g.pressBarItem(e); }));
}

void GameTimeline::takeOutOfBar(lw::DisplayObject* itemPtr) {
  if (!itemPtr) return;
  lw::DisplayObject& item = *itemPtr;
  auto found = std::find_if(barItems.begin() + (barItems.empty() ? 0 : 1), barItems.end(),
                            [&](const auto& p) { return p.get() == &item; });
  if (found == barItems.end()) return;
  const std::size_t i = std::size_t(found - barItems.begin());
  auto keep = *found;

  if (selectedItem.get() == &item) deselectItem();
  item.off(lw::EventType::Over, "over_fun2");
  item.off(lw::EventType::Out, "out_fun2");
  item.off(lw::EventType::Press, "press_fun");
  lw::runtime().killTweensOf(&item);
  item.removeFromParent();
  barItems.erase(found);

  // The older items stand right of the gap and close it; the newer ones stay.
  for (std::size_t k = i - 1; k >= 1; --k) {
    auto& other = barItems[k];
    if (other) {
      other->set("vx", other->get("vx") - kPitch);
      if (other->parent() == barStrip.get()) slideTo(*other, other->get("vx"));
    }
  }
  lw::runtime().setTimeout(kFileAfterMs,
                           guarded(this, [](GameTimeline& g) { g.clampBarScroll(); }));
}

void GameTimeline::clampBarScroll() {
  if (!barStrip) return;
  double target = barStrip->get("vx");
  if (target < 0) barStrip->set("vx", std::min(0.0, target + kPitch));
}

void GameTimeline::pressBarSlot(const lw::Event& e) {
  if (gameEnd || heldItem || dragging || !barStrip) return;
  // Where the press lies once the strip has come to rest on its target offset.
  const double at = barStrip->globalToLocal({e.stageX, e.stageY}).x + barStrip->x() -
                    barStrip->get("vx");
  for (std::size_t k = 1; k < barItems.size(); ++k) {
    const auto& item = barItems[k];
    if (!item || item->parent() != barStrip.get() || !item->visible()) continue;
    if (std::abs(item->get("vx") - at) > kPitch / 2) continue;
    lw::Event onItem = e;
    onItem.target = onItem.currentTarget = item.get();
    pressBarItem(onItem);
    return;
  }
}

void GameTimeline::removeBarItem(std::string_view name) {
  if (!barStrip) return;
  std::shared_ptr<lw::DisplayObject> hit;
  for (const auto& child : barStrip->children()) {
    if (child->name() == name) {
      hit = child;
      break;
    }
  }
  if (hit) takeOutOfBar(hit.get());
}

void GameTimeline::startBarScroll(const lw::Event& e) {
  if (gameEnd || scrolling || !e.currentTarget) return;
  addGlow(e.currentTarget);
  scrollSpeed = kScrollStep * e.currentTarget->get("dir");
  scrolling = true;
}

void GameTimeline::stopBarScroll(const lw::Event& e) {
  if (gameEnd || !scrolling) return;
  removeGlow(e.currentTarget);
  scrolling = false;
  // Let go, the strip comes to rest on whole slots: on to the next one in the way it was
  // scrolling, so the item being brought in shows whole, and never past either end.
  if (!barStrip) return;
  const int n = int(barItems.size()) - 1;
  const double bound = -std::max(0, n - config().visibleSlots) * kPitch;
  const double slots = barStrip->get("vx") / kPitch;
  const double snapped = (scrollSpeed < 0 ? std::floor(slots) : std::ceil(slots)) * kPitch;
  barStrip->set("vx", std::clamp(snapped, bound, 0.0));
}

void GameTimeline::scrollBar(const lw::Event&) {
  if (gameEnd || !barStrip) return;
  double target = barStrip->get("vx");
  if (scrolling) {
    const int n = int(barItems.size()) - 1;
    const double bound = -std::max(0, n - config().visibleSlots) * kPitch;
    target += scrollSpeed;
    if (target >= 0) target = 0;
    if (target <= bound) target = bound;
    barStrip->set("vx", target);
  }
  barStrip->setX(barStrip->x() + (target - barStrip->x()) * 0.2);
  showMoreSigns();
  showLookSigns();
  showItemLooks();
}

void GameTimeline::showLookSigns() {
  auto* signs = barClip ? barClip->find("looks") : nullptr;
  auto* layer = lw::asContainer(signs);
  if (!layer || !barStrip) return;
  const double left = kFirstSlot - kPitch / 2 + kArrowGap;
  const double right = left + kPitch * config().visibleSlots - 2 * kArrowGap;
  // Inside a view a press on an item drags it: no item opens a view there.
  const bool inView = isZoomScene(currentLabel());
  for (const auto& sign : layer->children()) sign->setVisible(false);
  for (std::size_t k = 1; k < barItems.size(); ++k) {
    const auto& item = barItems[k];
    if (!item || !zoomItemFor(item->name())) continue;
    // Named apart from the item, which must stay the one object of its name.
    const std::string name = "look_" + item->name();
    auto* sign = layer->childByName(name);
    if (!sign) {
      auto art = std::make_shared<lw::Art>(
          name, kLookArt,
          lw::Rect::of(-kLookSign / 2, -kLookSign / 2, kLookSign, kLookSign));
      art->setInputEnabled(false);
      layer->addChild(art);
      sign = art.get();
    }
    const double x = barStrip->x() + item->x() + kLookDx;
    sign->setPosition(x, item->y() + kLookDy);
    sign->setVisible(!inView && item->visible() && item->parent() == barStrip.get() &&
                     x - kLookSign / 2 >= left && x + kLookSign / 2 <= right);
  }
}

namespace {

// Shows an item clip in the look's picture (on) or in its own (off). Only a change of the flag
// touches the clip, so what the game itself hid in it stays hidden.
void showLook(lw::DisplayObject& item, const std::string& symbol, bool on) {
  auto* clip = lw::asContainer(&item);
  if (!clip || (item.get(kFlagLookOn) != 0) == on) return;
  item.set(kFlagLookOn, on ? 1 : 0);
  auto* alt = clip->childByName(kFlagLook);
  if (on && !alt) {
    lw::Rect box;
    bool any = false;
    for (const auto& child : clip->children()) {
      const lw::Rect r = child->boundsIn(clip);
      box = any ? box.united(r) : r;
      any = true;
    }
    auto art = std::make_shared<lw::Art>(kFlagLook, symbol, box);
    clip->addChild(art);
    alt = art.get();
  }
  for (const auto& child : clip->children()) {
    if (child.get() == alt) continue;
    if (on && child->visible()) {
      child->setVisible(false);
      child->set(kHiddenByLook, 1);
    } else if (!on && child->get(kHiddenByLook) != 0) {
      child->setVisible(true);
      child->set(kHiddenByLook, 0);
    }
  }
  if (alt) alt->setVisible(on);
}

}  // namespace

void GameTimeline::showItemLooks() {
  for (const ItemLook& look : config().hand.itemLooks) {
    const bool on = std::as_const(Var).flag(look.flag);
    for (std::size_t k = 1; k < barItems.size(); ++k)
      if (barItems[k] && barItems[k]->name() == look.item) showLook(*barItems[k], look.symbol, on);
    if (auto* inScene = childByName(look.item)) showLook(*inScene, look.symbol, on);
  }
}

void GameTimeline::showMoreSigns() {
  if (!barClip || !barStrip) return;
  // An item is out of view when its middle lies outside the visible slots (a pixel's grace
  // for the strip easing towards its target).
  const double left = kFirstSlot - kPitch / 2 - 1;
  const double right = left + kPitch * config().visibleSlots + 2;
  int newer = 0, older = 0;
  for (std::size_t k = 1; k < barItems.size(); ++k) {
    const auto& item = barItems[k];
    if (!item) continue;
    const double at = item->get("vx") + barStrip->x();
    if (at < left) ++newer;
    if (at > right) ++older;
  }
  auto sign = [this](const char* arrow, int count) {
    auto* more = barClip->find(std::string(arrow) + ".more");
    if (!more) return;
    more->setVisible(count > 0);
    if (auto* text = dynamic_cast<lw::TextField*>(barClip->find(std::string(arrow) + ".more.count"));
        text && count > 0 && text->text() != std::to_string(count)) {
      text->setText(std::to_string(count));
    }
  };
  sign("Lbtn", older);
  sign("Rbtn", newer);
}

void GameTimeline::highlightBarItem(const lw::Event& e) {
  if (gameEnd || !e.currentTarget) return;
  // An item sliding into its slot under a pointer that rests there (a finger lifted after a
  // tap) was not pointed at: lit, it would pass for the selected item.
  if (lw::runtime().isTweening(e.currentTarget)) return;
  addGlow(e.currentTarget);
}

void GameTimeline::unhighlightBarItem(const lw::Event& e) {
  if (gameEnd || !e.currentTarget) return;
  removeGlow(e.currentTarget);
}

// The selected item keeps its own look through hovers.
void GameTimeline::addGlow(lw::DisplayObject* clip) {
  if (clip && clip != selectedItem.get()) clip->setFilters(glowFilters);
}

void GameTimeline::removeGlow(lw::DisplayObject* clip) {
  if (clip && clip != selectedItem.get()) clip->setFilters({});
}

}  // namespace lw::engine
