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
  static std::string homeHandler(int n);  // "homefun<N>"
  static std::string moduleFile(int n);   // "Game<N>"
  static std::string slotLabel(int n);    // "s<N>"
  static int slotFrame(int n) { return n + 2; }

  // Click handlers.
  void showSelection(const lw::Event& e);
  void Firstload(const lw::Event& e);
  void Secondload(const lw::Event& e);
  void Thirdload(const lw::Event& e);

  // Loads module N into a new loader in slot N and shows slot screen N.
  void loadSlot(int n);
  // Click handler of `home` on slot screen N: unloads the module and returns to the selection.
  void goHome(int n, const lw::Event& e);

  void loader1() { loadSlot(1); }
  void loader2() { loadSlot(2); }
  void loader3() { loadSlot(3); }
  void loader4() { loadSlot(4); }
  void loader5() { loadSlot(5); }
  void loader6() { loadSlot(6); }
  void loader7() { loadSlot(7); }
  void loader8() { loadSlot(8); }
  void loader9() { loadSlot(9); }
  void loader10() { loadSlot(10); }
  void homefun1(const lw::Event& e) { goHome(1, e); }
  void homefun2(const lw::Event& e) { goHome(2, e); }
  void homefun3(const lw::Event& e) { goHome(3, e); }
  void homefun4(const lw::Event& e) { goHome(4, e); }
  void homefun5(const lw::Event& e) { goHome(5, e); }
  void homefun6(const lw::Event& e) { goHome(6, e); }
  void homefun7(const lw::Event& e) { goHome(7, e); }
  void homefun8(const lw::Event& e) { goHome(8, e); }
  void homefun9(const lw::Event& e) { goHome(9, e); }
  void homefun10(const lw::Event& e) { goHome(10, e); }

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
