#include "targets.h"

#include <functional>
#include <string>

#include "engine/decor.h"
#include "shell/game_selector.h"

namespace lw::monkey {

std::vector<Target> inputTargets(App& app, int slot) {
  std::vector<Target> out;
  auto& sel = app.selector();
  const std::string own = "b" + std::to_string(slot);
  std::function<void(lw::DisplayObject*)> walk = [&](lw::DisplayObject* o) {
    if (!o->visible()) return;
    if (o->hasListeners(lw::EventType::Press) || o->hasListeners(lw::EventType::Click) ||
        o->hasListeners(lw::EventType::Over)) {
      double w = 1;
      const std::string& n = o->name();
      if (n == "home") w = 0.03;
      if (o->parent() == &sel && n.size() == 2 && n[0] == 'b' && n != own) w = 0.02;
      if (n == "moregames") w = 0.1;
      // decor only ever answers "nothing here": worth a tap now and then, not a share of the run
      if (lw::engine::answersNothing(*o)) w = 0.1;
      if (o->shown()) out.push_back({o, w});
    }
    if (auto* c = lw::asContainer(o))
      for (auto& k : c->children()) walk(k.get());
  };
  walk(&app.h().stage());
  return out;
}

}  // namespace lw::monkey
