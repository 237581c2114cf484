/*
 * Runs a game without a display and turns object names into pointer events at points where those
 * objects can really be hit. A name path goes through find to an object, pointOn picks a stage
 * point that the runtime's own hit test confirms, and press, click or drag sends the events there.
 * Time moves only when a caller advances it, and the sounds and log lines kept by the runtime can
 * be read back afterwards.
 */
#include "harness/harness.h"

#include <deque>
#include <unistd.h>

namespace lw::test {

namespace {

RuntimeOptions optionsFor(const HarnessOptions& o) {
  RuntimeOptions r;
  r.frameRate = o.frameRate;
  r.moduleDir = o.moduleDir.empty() ? Harness::moduleDir() : o.moduleDir;
  r.simulatedAds = o.simulatedAds;
  r.logToStderr = false;
  r.keepRecords = true;
  if (o.sound) r.sound = o.sound();
  return r;
}

// Tests only what lies below `from`, never `from` itself. The match nearest the top wins, and
// among equals in depth the one met first in child order.
DisplayObject* breadthFirst(const DisplayObject* from, std::string_view name) {
  std::deque<const DisplayObject*> todo{from};
  while (!todo.empty()) {
    const DisplayObject* o = todo.front();
    todo.pop_front();
    if (auto* c = lw::asContainer(o)) {
      for (auto& k : c->children()) {
        if (k->name() == name) return k.get();
        todo.push_back(k.get());
      }
    }
  }
  return nullptr;
}

}  // namespace

// rt_ is taken from owned_, which relies on owned_ being declared before rt_ in the class.
Harness::Harness(HarnessOptions options)
    : owned_(std::make_unique<Runtime>(optionsFor(options))), rt_(owned_.get()) {}

// owned_ stays empty here, so the destructor leaves the external runtime running.
Harness::Harness(Runtime& external) : rt_(&external) {}

// The loader is unloaded and released while the runtime still exists; keep this order.
Harness::~Harness() {
  if (loader_) loader_->unloadAndStop();
  loader_.reset();
  owned_.reset();
}

std::string Harness::binDir() {
  char buf[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, std::size_t(n));
  return p.substr(0, p.rfind('/'));
}

DisplayObject* Harness::attach(std::shared_ptr<DisplayObject> root) {
  return stage().content().addChild(std::move(root));
}

// For "lock.d2" it finds "lock", then searches for "d2" at any depth below that match, with no
// return to another "lock" if this fails. An empty path gives null.
DisplayObject* Harness::find(std::string_view path, const DisplayObject* from) const {
  const DisplayObject* at = from ? from : &rt_->stage();
  DisplayObject* found = nullptr;
  while (!path.empty()) {
    std::size_t dot = path.find('.');
    found = breadthFirst(at, path.substr(0, dot));
    if (!found) return nullptr;
    at = found;
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  }
  return found;
}

DisplayObject& Harness::get(std::string_view path, const DisplayObject* from) const {
  DisplayObject* o = find(path, from);
  if (!o) throw std::runtime_error("no object at '" + std::string(path) + "'");
  return *o;
}

// Climbs from the hit object to the root, so a hit on a child counts for its parent.
static bool within(const DisplayObject* hit, const DisplayObject& obj) {
  for (const DisplayObject* o = hit; o; o = o->parent())
    if (o == &obj) return true;
  return false;
}

// Masks on the object and on each of its ancestors cut the box down before a point is tried.
Point Harness::pointOn(const DisplayObject& obj) const {
  Rect box = obj.stageBounds().intersected(rt_->stage().localBounds());
  for (const DisplayObject* o = &obj; o; o = o->parent())
    if (o->mask()) box = box.intersected(o->mask()->stageBounds());
  if (box.empty) throw std::runtime_error("'" + obj.name() + "' has no part on the stage");
  Point c = box.center();
  if (within(rt_->hitTest(c), obj)) return c;
  // Something else covers the centre: look for an uncovered point on a grid over the box.
  for (int n = 3; n <= 17; n += 2) {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        Point p{box.x + box.w * (i + 0.5) / n, box.y + box.h * (j + 0.5) / n};
        if (within(rt_->hitTest(p), obj)) return p;
      }
    }
  }
  throw std::runtime_error("'" + obj.name() + "' cannot be reached by the pointer");
}

// True if pointOn finds any point, at the centre or on its grid.
bool Harness::reachable(const DisplayObject& obj) const {
  try {
    pointOn(obj);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void Harness::press(Point p) {
  rt_->pointerMove(p.x, p.y);
  rt_->pointerDown(p.x, p.y);
}

void Harness::release(Point p) {
  rt_->pointerMove(p.x, p.y);
  rt_->pointerUp(p.x, p.y);
}

void Harness::move(Point p) { rt_->pointerMove(p.x, p.y); }

void Harness::click(Point p) {
  press(p);
  rt_->pointerUp(p.x, p.y);
}

// The last move lands exactly on `to` before the release. With 4 steps from x = 0 to x = 40, the
// moves go to 10, 20, 30 and 40.
void Harness::drag(const DisplayObject& obj, Point to, int steps) {
  Point from = pointOn(obj);
  press(from);
  for (int i = 1; i <= steps; ++i) {
    double t = double(i) / steps;
    move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  rt_->pointerUp(to.x, to.y);
}

void Harness::drag(const DisplayObject& obj, const DisplayObject& onto, int steps) {
  Rect b = onto.stageBounds();
  drag(obj, b.center(), steps);
}

void Harness::frames(int n) {
  for (int i = 0; i < n; ++i) rt_->advanceFrame();
}

std::vector<std::string> Harness::played(std::size_t from) const {
  std::vector<std::string> names;
  const auto& r = sounds();
  for (std::size_t i = from; i < r.size(); ++i)
    if (r[i].kind == SoundRecord::Kind::Play) names.push_back(r[i].name);
  return names;
}

bool Harness::logged(std::string_view fragment) const {
  for (auto& l : log())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

// One loader serves all loads and joins the stage only once, so a further call loads into the same
// place.
ModuleLoader& Harness::loadModule(const std::string& fileName) {
  if (!loader_) {
    loader_ = std::make_shared<ModuleLoader>("loader");
    stage().content().addChild(loader_);
  }
  loader_->load(fileName);
  rt_->advanceFrame();
  rt_->advance(1);
  return *loader_;
}

}  // namespace lw::test
