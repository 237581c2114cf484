#pragma once

// The tables a game declares for the hand: use rules (what a drop does), zoom items (which bar
// items open a window of their own) and close cases (what the window's close button does).
// Each game lists its rows in the forms below, so that its table reads like the game's own:
//
//   const std::vector<UseRule> kUseRules = {
//       countedPiece("p11", family("rect", 4), "anim1", "hittedNum1", Completion::PlayFrom2),
//       singleUse("p26", "tor1", "anim3"),
//       secondUse("p30", "hammer1", "anim5", 2, {"stick1Hitted", "stick2Hitted"}),
//   };

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::engine {

class GameTimeline;

// The items a rule accepts: named ones ("tor1"), or a family of pieces stem1 .. stemN whose
// number selects the board's child and the piece's flag.
struct ItemNames {
  std::vector<std::string> names;
  std::string stem;
  int count = 0;

  bool contains(std::string_view name) const { return pieceNumber(name) > 0 || isNamed(name); }
  bool isNamed(std::string_view name) const;
  // The K of stem<K> when the whole name is the stem followed by 1 .. count; 0 otherwise.
  int pieceNumber(std::string_view name) const;
};

inline ItemNames items(std::vector<std::string> names) {
  return ItemNames{std::move(names), {}, 0};
}
inline ItemNames family(std::string stem, int count) {
  return ItemNames{{}, std::move(stem), count};
}

enum class RuleForm {
  SingleUse,     // sets <item>Hitted; the target plays on from the frame after the rule's frame
  CountedPiece,  // sets <stem><K>Hitted, counts it, shows the board's child <stem><K>
};

// What a slot board does when its last piece is placed.
enum class Completion {
  PlayFrom2,  // plays its opening from frame 2
  StopAt2,    // stops at frame 2, where the next stage of a staged clip waits
};

struct UseRule {
  std::string scene;  // the scene label the rule applies in
  ItemNames items;    // the item, or the family of pieces
  std::string
      target;       // a child of the game's root, or a dotted path to a nested clip ("board.open1")
  int atFrame = 1;  // the frame at which the target waits for the item
  std::vector<std::string> needs;  // further flags that must all be set
  RuleForm form = RuleForm::SingleUse;
  // Counted pieces: the board's counter hittedNum<B>; empty when the board counts the set
  // <stem><n>Hitted flags instead.
  std::string counter;
  Completion completion = Completion::PlayFrom2;
};

// A target waiting at frame 1 for one item: sets <item>Hitted and plays the target from frame 2.
inline UseRule singleUse(std::string scene, std::string item, std::string target) {
  UseRule r;
  r.scene = std::move(scene);
  r.items = items({std::move(item)});
  r.target = std::move(target);
  return r;
}

// The same target used again where the first use left it: the rule waits for that frame and the
// first use's flags, then plays on from the next frame.
inline UseRule secondUse(std::string scene, std::string item, std::string target, int atFrame,
                         std::vector<std::string> needs) {
  UseRule r = singleUse(std::move(scene), std::move(item), std::move(target));
  r.atFrame = atFrame;
  r.needs = std::move(needs);
  return r;
}

// A piece of a family placed on a slot board waiting at frame 1.
inline UseRule countedPiece(std::string scene, ItemNames pieces, std::string board,
                            std::string counter, Completion completion) {
  UseRule r;
  r.scene = std::move(scene);
  r.items = std::move(pieces);
  r.target = std::move(board);
  r.form = RuleForm::CountedPiece;
  r.counter = std::move(counter);
  r.completion = completion;
  return r;
}

enum class ZoomForm {
  // The pressed item is hidden in its slot and dragged on inside the window, where its release
  // finds no rule.
  Standard,
  // The pressed item is released at once (back to its slot, "dropfail"), the game's step runs,
  // and the window is shown with no drag.
  Immediate,
};

struct ZoomItem {
  std::vector<std::string> items;  // the bar items that open the window
  ZoomForm form = ZoomForm::Standard;
  std::string scene;  // the window's scene label
  // Immediate form: what the game does after the release and before the window is shown (take
  // an item out of the bar, set a flag); gets the pressed item's name.
  std::function<void(GameTimeline&, const std::string& pressed)> before;
};

struct CloseCase {
  std::string scene;  // the window's scene label
  // Empty: the standard case, cubvar set and the zoomed item shown again in its slot. Otherwise
  // this runs instead (put a clip into the bar, take an item out, show the zoomed item).
  std::function<void(GameTimeline&)> onClose;
};

// Another picture an item shows while a flag is set (a bundle whose twine has burnt): the item
// in the bar, and the item's clip standing in the scene (where it lies, or its picture in a
// view), named after it. Read on every frame, so the picture follows the flag both ways.
struct ItemLook {
  std::string item;
  std::string flag;
  std::string symbol;  // SVG symbol under assets/, drawn in the box of the item's own picture
};

// The rows of one game, read by the hand.
struct HandTables {
  std::vector<UseRule> useRules;
  std::vector<ZoomItem> zoomItems;
  std::vector<CloseCase> closeCases;
  std::vector<ItemLook> itemLooks;
};

}  // namespace lw::engine
