#pragma once

// One input to the app, as concrete as the platform sees it: the pointer going down, up or moving
// at a stage point, the pointer leaving, focus lost or regained, or virtual time passing. A run is
// a list of these; replaying the list on a fresh app repeats the run exactly.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::monkey {

struct Action {
  enum class Kind { Move, Down, Up, Leave, Deactivate, Activate, Wait };
  Kind kind = Kind::Wait;
  double x = 0;
  double y = 0;
  double ms = 0;  // Wait only

  static Action move(double x, double y) { return {Kind::Move, x, y, 0}; }
  static Action down(double x, double y) { return {Kind::Down, x, y, 0}; }
  static Action up(double x, double y) { return {Kind::Up, x, y, 0}; }
  static Action leave() { return {Kind::Leave}; }
  static Action deactivate() { return {Kind::Deactivate}; }
  static Action activate() { return {Kind::Activate}; }
  static Action wait(double ms) { return {Kind::Wait, 0, 0, ms}; }
};

// "down 412.5 230", "wait 33", "leave" ...; parse() reads what format() writes.
std::string format(const Action& a);
std::optional<Action> parse(std::string_view line);
std::string formatAll(const std::vector<Action>& actions);

}  // namespace lw::monkey
