#pragma once

// Dunwhistle: a hill fort on a windy ridge, three rooms (the gate yard, the great hall, the
// signal tower), twenty-one close-ups and three zoom windows. The game is its configuration;
// the root only adds what the tower's graph boards ask of it.

#include "engine/game_config.h"
#include "engine/game_timeline.h"
#include "graph_puzzles.h"

namespace dunwhistle {

lw::engine::GameConfig makeConfig();
// The order of play (steps.cpp).
lw::engine::GameSteps makeSteps();

class DunwhistleTimeline : public lw::engine::GameTimeline, public GraphHost {
 public:
  DunwhistleTimeline();

  void graphMouseDisable() override { mouse_disable_fun(); }
  void graphMouseEnable() override { mouse_enable_fun(); }
  void graphOffer(lw::DisplayObject* reward) override { add_list_fun(reward); }
  void graphRemoveItem(std::string_view name) override { remove_inv_item(name); }
  bool graphFlag(std::string_view name) const override { return Var.flag(name); }
  void graphSetFlag(std::string_view name) override { Var.flag(name) = true; }
};

}  // namespace dunwhistle
