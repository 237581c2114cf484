/*
 * Turns inputs into lines of text and reads them back, so that a run can be kept and replayed.
 * Writing and reading walk the same table, so a kind and its count of numbers are stated once for
 * both.
 */
#include "action.h"

#include <cstdio>
#include <sstream>

namespace lw::monkey {

namespace {

struct Name {
  Action::Kind kind;
  const char* word;
  int numbers;  // how many numbers follow the word
};

constexpr Name kNames[] = {
    {Action::Kind::Move, "move", 2},   {Action::Kind::Down, "down", 2},
    {Action::Kind::Up, "up", 2},       {Action::Kind::Leave, "leave", 0},
    {Action::Kind::Deactivate, "deactivate", 0},
    {Action::Kind::Activate, "activate", 0},
    {Action::Kind::Wait, "wait", 1},
};

}  // namespace

std::string format(const Action& a) {
  char buf[96];
  for (const Name& n : kNames) {
    if (n.kind != a.kind) continue;
    if (n.numbers == 2) {
      // Seventeen significant digits bring a double back exactly, so a replayed pointer lands on
      // the very same point.
      std::snprintf(buf, sizeof buf, "%s %.17g %.17g", n.word, a.x, a.y);
    } else if (n.numbers == 1) {
      std::snprintf(buf, sizeof buf, "%s %.17g", n.word, a.ms);
    } else {
      std::snprintf(buf, sizeof buf, "%s", n.word);
    }
    return buf;
  }
  return "?";
}

std::optional<Action> parse(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string word;
  if (!(in >> word)) return std::nullopt;
  for (const Name& n : kNames) {
    if (word != n.word) continue;
    Action a;
    a.kind = n.kind;
    // Too few numbers reject the line, but text after the last expected number is ignored: "wait
    // 33 x" reads as a wait of 33.
    if (n.numbers == 2 && !(in >> a.x >> a.y)) return std::nullopt;
    if (n.numbers == 1 && !(in >> a.ms)) return std::nullopt;
    return a;
  }
  return std::nullopt;
}

std::string formatAll(const std::vector<Action>& actions) {
  std::string out;
  for (const Action& a : actions) out += format(a) + "\n";
  return out;
}

}  // namespace lw::monkey
