#pragma once

// The progress flag store of one game module: the flags and counters that outlive a scene. A game
// declares exactly the members it uses; the engine adds its own four (Pause, gameScore, cframe,
// cubvar). Members are reached by name, whether the name is written out ("clueseen7") or composed
// at run time (item + "Taken"): both go through the same table, so both have the same effect.
//
// A name the game did not declare, or a member read as the wrong type, is a programming error:
// it asserts in debug builds, and in release builds it is logged and the access goes to a scratch
// value, so play goes on.

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::engine {

// What a game declares: its Boolean flags and its number counters, by name.
class VarSpec {
 public:
  // One flag, or a family: prefix + each number + suffix ("rect", 1, 4, "Taken" gives rect1Taken
  // to rect4Taken).
  VarSpec& flag(std::string name);
  VarSpec& flags(std::string_view prefix, int first, int last, std::string_view suffix = {});
  VarSpec& flags(std::string_view prefix, std::initializer_list<int> numbers,
                 std::string_view suffix = {});
  // Flags for several items with one suffix: taken({"paper1", "key1"}) gives paper1Taken,
  // key1Taken.
  VarSpec& flags(std::initializer_list<std::string_view> stems, std::string_view suffix);
  VarSpec& counter(std::string name);
  VarSpec& counters(std::string_view prefix, int first, int last, std::string_view suffix = {});

  const std::vector<std::string>& booleans() const { return booleans_; }
  const std::vector<std::string>& numbers() const { return numbers_; }

 private:
  std::vector<std::string> booleans_;
  std::vector<std::string> numbers_;
};

class VarStore {
 public:
  enum class Type { Boolean, Number, String };

  // The store of a game: its declared members and the engine's, each at its start value.
  explicit VarStore(const VarSpec& game = {});

  // Access by name. The references stay valid for the life of the store.
  bool& flag(std::string_view name);
  bool flag(std::string_view name) const;
  double& number(std::string_view name);
  double number(std::string_view name) const;
  std::optional<std::string>& text(std::string_view name);
  const std::optional<std::string>& text(std::string_view name) const;

  // The engine's own members.
  bool& Pause() { return *pause_; }
  double& gameScore() { return *gameScore_; }
  std::optional<std::string>& cframe() { return *cframe_; }
  bool& cubvar() { return *cubvar_; }

  bool has(std::string_view name) const { return members_.count(name) != 0; }
  std::optional<Type> typeOf(std::string_view name) const;
  // Every member name, in name order.
  std::vector<std::string> names() const;
  std::size_t size() const { return members_.size(); }

  // Back to the start of a play: every flag false, every counter 0, cframe none; cubvar kept.
  void resetForNewPlay();

 private:
  struct Member {
    explicit Member(Type t) : type(t) {}
    Type type;
    bool b = false;
    double n = 0;
    std::optional<std::string> s;
  };
  void declare(const std::string& name, Type type);
  Member* lookup(std::string_view name, Type type);
  const Member* lookup(std::string_view name, Type type) const;

  std::map<std::string, Member, std::less<>> members_;
  bool* pause_ = nullptr;
  double* gameScore_ = nullptr;
  std::optional<std::string>* cframe_ = nullptr;
  bool* cubvar_ = nullptr;
  // Where a wrong access goes in release builds.
  mutable Member scratch_{Type::Boolean};
};

}  // namespace lw::engine
