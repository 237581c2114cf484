#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/module.h"

namespace shell {

// `GameSelector`: the intro (frame 1), the selection screen (frame 2, "start") and ten slot
// screens (frame N + 2, "s<N>"), each hosting the module "Game<N>" in `m1` under a `home` button.
class GameSelector : public lw::Clip {
 public:
  static constexpr int kSlots = 10;
  static constexpr int kSelectionFrame = 2;

  GameSelector();
  ~GameSelector() override;

  // The names of slot N's parts, all by one rule.
  static std::string slotField(
      int n);  // "myLoader", "my2ndLoader", "my3rdLoader" ... "my10rdLoader"
  static std::string loaderName(int n);   // "loader<N>"
  static std::string cardHandler(int n);  // "Firstload", "Secondload", "Thirdload", then loaderName
  static std::string homeHandler(int n);  // "homefun<N>"
  static std::string moduleFile(int n);   // "Game<N>"
  static std::string slotLabel(int n);    // "s<N>"
  static int slotFrame(int n) { return n + 2; }

  // Click handler of the intro's `nextbtn`: the selection screen follows 10 ms later.
  void showSelection(const lw::Event& e);
  // Click handler of every game card, and what it does: loads module N into a new loader in slot
  // N and shows slot screen N.
  void loadSlot(int n);
  // Click handler of `home` on slot screen N: unloads the module and returns to the selection.
  void goHome(int n, const lw::Event& e);

  // What slot N holds: its loader, or null when the slot is empty.
  lw::ModuleLoader* slot(int n) const;

 private:
  void introFrame();
  void selectionFrame();
  void slotScreen(int n);
  void showSlotStatus(int n);

  std::array<std::shared_ptr<lw::ModuleLoader>, kSlots> slots_;
};

}  // namespace shell
