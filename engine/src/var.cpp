/*
 * Holds a game's named flags, counters and texts in one map, each member with a fixed type.
 * VarSpec collects the names a game wants, and the VarStore constructor declares them after its
 * own built-in ones. Reads and writes by name go through lookup, which checks both name and type;
 * a failed check is logged and asserted. With asserts compiled out, the caller gets a default
 * value or a scratch member instead of a crash.
 */
#include "engine/var.h"

#include <cassert>
#include <utility>

#include "platform/services.h"

namespace lw::engine {

namespace {

const char* typeName(VarStore::Type t) {
  switch (t) {
    case VarStore::Type::Boolean:
      return "flag";
    case VarStore::Type::Number:
      return "counter";
    case VarStore::Type::String:
      return "text";
  }
  return "?";
}

// Puts the number between the two parts: "rect", 2 and "Taken" give "rect2Taken".
std::string composed(std::string_view prefix, int n, std::string_view suffix) {
  std::string s(prefix);
  s += std::to_string(n);
  s += suffix;
  return s;
}

}  // namespace

VarSpec& VarSpec::flag(std::string name) {
  booleans_.push_back(std::move(name));
  return *this;
}

// Both ends are included, so 1 to 4 adds four names; a first above last adds none.
VarSpec& VarSpec::flags(std::string_view prefix, int first, int last, std::string_view suffix) {
  for (int n = first; n <= last; ++n) booleans_.push_back(composed(prefix, n, suffix));
  return *this;
}

VarSpec& VarSpec::flags(std::string_view prefix, std::initializer_list<int> numbers,
                        std::string_view suffix) {
  for (int n : numbers) booleans_.push_back(composed(prefix, n, suffix));
  return *this;
}

VarSpec& VarSpec::flags(std::initializer_list<std::string_view> stems, std::string_view suffix) {
  for (std::string_view stem : stems) booleans_.push_back(std::string(stem) + std::string(suffix));
  return *this;
}

VarSpec& VarSpec::counter(std::string name) {
  numbers_.push_back(std::move(name));
  return *this;
}

VarSpec& VarSpec::counters(std::string_view prefix, int first, int last, std::string_view suffix) {
  for (int n = first; n <= last; ++n) numbers_.push_back(composed(prefix, n, suffix));
  return *this;
}

VarStore::VarStore(const VarSpec& game) {
  // The built-in members must be declared before the pointers below are taken, since find would
  // otherwise return end(). A game's spec must not name them again, as declare treats that as a
  // duplicate.
  declare("Pause", Type::Boolean);
  declare("gameScore", Type::Number);
  declare("cframe", Type::String);
  declare("cubvar", Type::Boolean);
  for (const std::string& n : game.booleans()) declare(n, Type::Boolean);
  for (const std::string& n : game.numbers()) declare(n, Type::Number);
  // std::map nodes never move, so these stay valid.
  pause_ = &members_.find("Pause")->second.b;
  gameScore_ = &members_.find("gameScore")->second.n;
  cframe_ = &members_.find("cframe")->second.s;
  cubvar_ = &members_.find("cubvar")->second.b;
}

void VarStore::declare(const std::string& name, Type type) {
  // try_emplace leaves an existing entry alone, so on a duplicate the first declaration and its
  // type stand.
  auto [it, added] = members_.try_emplace(name, Member{type});
  if (!added) {
    debugLog("flag store: '" + name + "' is declared twice");
    assert(!"flag store member declared twice");
  }
}

const VarStore::Member* VarStore::lookup(std::string_view name, Type type) const {
  auto it = members_.find(name);
  if (it == members_.end()) {
    debugLog("flag store: no member '" + std::string(name) + "'");
    // A negated string literal is always false, so this assert fires whenever it is reached and
    // shows its text. Without asserts the null return carries on.
    assert(!"flag store has no member of this name");
    return nullptr;
  }
  if (it->second.type != type) {
    debugLog("flag store: '" + std::string(name) + "' is a " + typeName(it->second.type) +
             ", not a " + typeName(type));
    assert(!"flag store member used as the wrong type");
    return nullptr;
  }
  return &it->second;
}

// Never returns null, which lets the reference-returning accessors dereference it directly. On a
// miss the scratch member is made new, so a value written to an unknown name does not show up in a
// later miss. All misses share that one member, so a reference obtained from one is overwritten by
// the next.
VarStore::Member* VarStore::lookup(std::string_view name, Type type) {
  // as_const picks the const overload, without which this would call itself. Casting const away is
  // sound because this object is not const here.
  if (const Member* m = std::as_const(*this).lookup(name, type)) return const_cast<Member*>(m);
  scratch_ = Member{type};
  return &scratch_;
}

bool& VarStore::flag(std::string_view name) {
  return lookup(name, Type::Boolean)->b;
}

bool VarStore::flag(std::string_view name) const {
  const Member* m = lookup(name, Type::Boolean);
  return m ? m->b : false;
}

double& VarStore::number(std::string_view name) {
  return lookup(name, Type::Number)->n;
}

double VarStore::number(std::string_view name) const {
  const Member* m = lookup(name, Type::Number);
  return m ? m->n : 0;
}

std::optional<std::string>& VarStore::text(std::string_view name) {
  return lookup(name, Type::String)->s;
}

const std::optional<std::string>& VarStore::text(std::string_view name) const {
  const Member* m = lookup(name, Type::String);
  if (m) return m->s;
  // The function returns a reference, so the fallback has to outlive the call; a local would
  // dangle.
  scratch_ = Member{Type::String};
  return scratch_.s;
}

// Unlike lookup, an unknown name is an ordinary answer here and is neither logged nor asserted.
std::optional<VarStore::Type> VarStore::typeOf(std::string_view name) const {
  auto it = members_.find(name);
  if (it == members_.end()) return std::nullopt;
  return it->second.type;
}

std::vector<std::string> VarStore::names() const {
  std::vector<std::string> out;
  out.reserve(members_.size());
  for (const auto& kv : members_) out.push_back(kv.first);
  return out;
}

// Members are cleared in place, not erased, so the pointers cached by the constructor stay valid.
void VarStore::resetForNewPlay() {
  for (auto& [name, m] : members_) {
    // cubvar is recognised by the address of its flag and keeps its value across plays.
    if (&m.b == cubvar_) continue;
    m.b = false;
    m.n = 0;
    // Leaves the text unset, which is distinct from an empty string.
    m.s.reset();
  }
}

}  // namespace lw::engine
