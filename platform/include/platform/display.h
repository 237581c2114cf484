#pragma once

// The display tree: every object the player sees, hears a press on, or that a game reaches by
// name. Objects are shared-owned (a parent holds its children); callbacks and the runtime keep
// weak references and do nothing once an object is gone.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace lw {

class Container;
class DisplayObject;
class Stage;
class Runtime;

// Which module (or the app itself) registered a callback or built an object. Unloading a module
// ends everything of its scope.
using ScopeId = std::uint32_t;
inline constexpr ScopeId kAppScope = 0;

enum class EventType {
  Press,       // pointer down on the object (bubbles)
  Release,     // pointer up over the object (bubbles)
  Click,       // down and up on the same object (bubbles)
  Over,        // the pointer entered the object or something inside it (does not bubble)
  Out,         // the pointer left the object and everything inside it (does not bubble)
  Move,        // the pointer moved over the object (bubbles; the stage hears every move)
  Leave,       // the pointer left the stage, a touch was cancelled or focus was lost (stage only)
  Frame,       // once per frame tick, after the playing clips advanced
  Activate,    // the app came to the front (stage only)
  Deactivate,  // the app lost focus or went to the background (stage only)
  HoldChange,  // the app was held behind the shell's overlay, or let go (stage only)
};

const char* eventTypeName(EventType t);

struct Event {
  EventType type = EventType::Press;
  DisplayObject* target = nullptr;         // the innermost object the event is about
  DisplayObject* currentTarget = nullptr;  // the object whose listener is running
  double stageX = 0;
  double stageY = 0;
};

using Handler = std::function<void(const Event&)>;

struct GlowFilter {
  std::uint32_t color = 0xFFFFFF;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

struct BlurFilter {
  double blurX = 4;
  double blurY = 4;
  int quality = 1;
  friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};

using Filter = std::variant<GlowFilter, BlurFilter>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(std::string name = {});
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  ScopeId scope() const { return scope_; }

  Container* parent() const { return parent_; }
  // The stage this object is displayed on, or nullptr when it (or an ancestor) is detached.
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }
  // Detaches the object from its parent, if it has one.
  void removeFromParent();

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v) { x_ = v; }
  void setY(double v) { y_ = v; }
  void setPosition(double x, double y) { x_ = x, y_ = y; }
  double scaleX() const { return sx_; }
  double scaleY() const { return sy_; }
  void setScaleX(double v) { sx_ = v; }
  void setScaleY(double v) { sy_ = v; }
  void setScale(double v) { sx_ = sy_ = v; }
  // Size of the content's box (localBounds) times the scale. Setting a size scales the object;
  // on an object without content it does nothing.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  double alpha() const { return alpha_; }
  void setAlpha(double a) { alpha_ = a; }

  // The object's own input switch: when off, the object is never the target of a pointer event
  // (objects inside a container are still hit; see Container::setChildInputEnabled).
  bool inputEnabled() const { return inputEnabled_; }
  void setInputEnabled(bool on) { inputEnabled_ = on; }
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool on) { handCursor_ = on; }

  const std::vector<Filter>& filters() const { return filters_; }
  void setFilters(std::vector<Filter> f) { filters_ = std::move(f); }

  // A rectangular mask: only the part of this object inside the mask's stage box is drawn and
  // takes input. The mask object itself is not drawn while it masks.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> m);
  bool isMask() const { return maskUsers_ > 0; }

  // Number properties by name: "x", "y", "scaleX", "scaleY", "width", "height", "alpha", and any
  // other name as a dynamic property of the object (vx, vy, dir ...), 0 until set.
  double get(std::string_view prop) const;
  void set(std::string_view prop, double v);
  bool hasProp(std::string_view prop) const;

  // Transform from this object's space to its parent's, and to the stage's.
  Transform localTransform() const { return {sx_, sy_, x_, y_}; }
  Transform stageTransform() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // The box of the content in the object's own space, hidden children included.
  virtual Rect localBounds() const { return Rect{}; }
  // The box in stage space, through every ancestor's transform.
  Rect stageBounds() const;
  // The box in the space of another object (nullptr: the stage).
  Rect boundsIn(const DisplayObject* space) const;
  bool hitTestObject(const DisplayObject& other) const {
    return stageBounds().overlaps(other.stageBounds());
  }

  // Visible with all its ancestors, and on the stage.
  bool shown() const;

  // Listeners, registered under their handler's name: registering the same name for the same
  // event again has no further effect, and removal by name is exact.
  void on(EventType type, std::string handlerName, Handler h);
  void off(EventType type, std::string_view handlerName);
  bool hasListener(EventType type, std::string_view handlerName) const;
  bool hasListeners(EventType type) const;
  std::size_t listenerCount() const { return listeners_.size(); }
  int listenerCountOf(ScopeId scope) const;
  // Removes every listener registered by the given scope.
  void removeListenersOf(ScopeId scope);
  // Runs the listeners of one event on this object, in registration order.
  void dispatch(Event& e);

  // Drag: the object follows the pointer, its origin kept under it (lockCenter) or at the offset
  // it had when the drag started. No bounds.
  void startDrag(bool lockCenter = true);
  void stopDrag();

  // Whether the object is a Container; asContainer() below gives it as one.
  virtual bool isContainer() const { return false; }

 protected:
  friend class Container;
  friend class Runtime;
  // Called each time the object is added to a container, after it has joined the parent's
  // children (a clip enters its first frame the first time).
  virtual void addedToParent() {}

 private:
  struct Listener {
    EventType type;
    std::string name;
    ScopeId scope;
    std::shared_ptr<Handler> fn;
  };

  std::string name_;
  ScopeId scope_;
  Container* parent_ = nullptr;
  double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, alpha_ = 1;
  bool visible_ = true;
  bool inputEnabled_ = true;
  bool handCursor_ = false;
  std::vector<Filter> filters_;
  std::shared_ptr<DisplayObject> mask_;
  int maskUsers_ = 0;
  std::map<std::string, double, std::less<>> props_;
  std::vector<Listener> listeners_;
};

class Container : public DisplayObject {
 public:
  explicit Container(std::string name = {});
  ~Container() override;

  bool isContainer() const override { return true; }

  // The container-wide input switch: when off, nothing inside the container is a pointer target;
  // a hit on something inside makes the container itself the target if its own input is on.
  bool childInputEnabled() const { return childInput_; }
  void setChildInputEnabled(bool on) { childInput_ = on; }

  // Adds (or moves) a child on top. A child that had another parent leaves it first. A clip
  // that was never displayed enters its frame 1 as it is added.
  DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
  DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
  // Moves a child here so that it keeps its place and size on the stage.
  DisplayObject* addChildKeepingStagePosition(std::shared_ptr<DisplayObject> child);
  // Detaches the child and returns the owning reference, or nullptr if it is not a child.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  void removeChildren();

  std::size_t numChildren() const { return children_.size(); }
  DisplayObject* childAt(std::size_t i) const { return children_.at(i).get(); }
  std::shared_ptr<DisplayObject> childPtr(const DisplayObject* child) const;
  int indexOf(const DisplayObject* child) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  // The first direct child with this name.
  DisplayObject* childByName(std::string_view name) const;
  // A dotted path of direct-child names ("walkBg.mute"), from this container.
  DisplayObject* find(std::string_view path) const;
  template <class T>
  T* child(std::string_view name) const {
    return dynamic_cast<T*>(childByName(name));
  }

  Rect localBounds() const override;

 protected:
  // Called when a child is added to or removed from this container.
  virtual void childAdded(DisplayObject*) {}

 private:
  friend class DisplayObject;
  friend class Clip;
  DisplayObject* insert(std::shared_ptr<DisplayObject> child, std::size_t index);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool childInput_ = true;
};

// The root of the display tree, one per runtime. Its size is the authored stage size; it
// receives every bubbling pointer event last. Its overlay layer (drawn above everything, used by
// the platform's own services such as the simulated ads) is its top child.
class Stage : public Container {
 public:
  Stage(Runtime& rt, double width, double height);
  Runtime& runtime() const { return rt_; }
  double stageWidth() const { return w_; }
  double stageHeight() const { return h_; }
  // Everything the app shows goes into content(); the overlay stays above it.
  Container& content() const { return *content_; }
  Container& overlay() const { return *overlay_; }
  Rect localBounds() const override { return Rect::of(0, 0, w_, h_); }

 private:
  Runtime& rt_;
  double w_, h_;
  std::shared_ptr<Container> content_;
  std::shared_ptr<Container> overlay_;
};

// A plain drawn shape: a filled (and optionally outlined) rectangle, rounded rectangle or ellipse.
class Shape : public DisplayObject {
 public:
  enum class Kind { Rect, RoundRect, Ellipse };
  Shape(std::string name, Kind kind, Rect box, std::uint32_t fill, double fillAlpha = 1);
  Kind kind() const { return kind_; }
  const Rect& box() const { return box_; }
  std::uint32_t fill() const { return fill_; }
  double fillAlpha() const { return fillAlpha_; }
  void setFill(std::uint32_t rgb, double a = 1) { fill_ = rgb, fillAlpha_ = a; }
  double radius() const { return radius_; }
  void setRadius(double r) { radius_ = r; }
  std::uint32_t stroke() const { return stroke_; }
  double strokeWidth() const { return strokeWidth_; }
  void setStroke(std::uint32_t rgb, double width) { stroke_ = rgb, strokeWidth_ = width; }
  Rect localBounds() const override { return box_; }

 private:
  Kind kind_;
  Rect box_;
  std::uint32_t fill_;
  double fillAlpha_;
  double radius_ = 8;
  std::uint32_t stroke_ = 0;
  double strokeWidth_ = 0;
};

// A picture: an SVG file under the assets folder ("kelpmoor/room1.svg"), drawn to fill its box.
class Art : public DisplayObject {
 public:
  Art(std::string name, std::string symbol, Rect box);
  const std::string& symbol() const { return symbol_; }
  void setSymbol(std::string s) { symbol_ = std::move(s); }
  const Rect& box() const { return box_; }
  Rect localBounds() const override { return box_; }

 private:
  std::string symbol_;
  Rect box_;
};

// A text box. Text is laid out in the box (wrapping when multiline), in DejaVu Sans.
class TextField : public DisplayObject {
 public:
  enum class Align { Left, Center, Right };
  TextField(std::string name, Rect box, std::string text = {}, double size = 18,
            std::uint32_t color = 0x000000);
  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }
  const Rect& box() const { return box_; }
  // The box the text is laid out in; a multiline field wraps its text to the box's width.
  void setBox(Rect b) { box_ = b; }
  double size() const { return size_; }
  void setSize(double s) { size_ = s; }
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t c) { color_ = c; }
  Align align() const { return align_; }
  void setAlign(Align a) { align_ = a; }
  bool bold() const { return bold_; }
  void setBold(bool b) { bold_ = b; }
  bool multiline() const { return multiline_; }
  void setMultiline(bool m) { multiline_ = m; }
  Rect localBounds() const override { return box_; }

 private:
  Rect box_;
  std::string text_;
  double size_;
  std::uint32_t color_;
  Align align_ = Align::Left;
  bool bold_ = false;
  bool multiline_ = false;
};

// A button with authored up, over and down looks and no timeline. It shows the look that fits
// the pointer by itself, and shows the hand cursor.
class PushButton : public Container {
 public:
  enum class State { Up, Over, Down };
  PushButton(std::string name, std::shared_ptr<DisplayObject> up,
             std::shared_ptr<DisplayObject> over, std::shared_ptr<DisplayObject> down);
  State state() const { return state_; }
  void setState(State s);

 private:
  std::shared_ptr<DisplayObject> looks_[3];
  State state_ = State::Up;
};

// The object as a container, or null when it is none (or null).
inline Container* asContainer(DisplayObject* o) {
  return o && o->isContainer() ? static_cast<Container*>(o) : nullptr;
}
inline const Container* asContainer(const DisplayObject* o) {
  return o && o->isContainer() ? static_cast<const Container*>(o) : nullptr;
}

}  // namespace lw
