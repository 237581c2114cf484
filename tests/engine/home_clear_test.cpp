// The shell's home button stands over every screen of a game: nothing the engine draws of its
// own (the title, instructions and game-over screens, the menu panel, the walkthrough window, the
// pause screen) lies under it. The scenes' own objects are the clearance check's.

#include "engine/menu_panel.h"
#include "engine/walkthrough_window.h"
#include "platform/stage.h"
#include "play_test_support.h"

namespace lw::engine::test {
namespace {

// What of `root` home covers: shown objects with a box, those spanning the whole stage
// (backdrops, covers) apart, named by their path.
std::vector<std::string> underHome(const DisplayObject& root, const std::string& path = {}) {
  std::vector<std::string> out;
  if (!root.visible()) return out;
  const Rect box = root.stageBounds();
  const bool wholeStage = box.w >= lw::stage::kWidth && box.h >= lw::stage::kHeight;
  if (auto* c = lw::asContainer(&root)) {
    for (const auto& k : c->children()) {
      auto more = underHome(*k, path + "." + k->name());
      out.insert(out.end(), more.begin(), more.end());
    }
  } else if (!box.empty && !wholeStage && box.overlaps(lw::stage::kHomeButton)) {
    out.push_back(path);
  }
  return out;
}

class HomeClear : public PlayTest {
 protected:
  void SetUp() override {}  // each case starts from the title
  std::vector<std::string> underHomeOf(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) {
      auto more = underHome(h.get(n, &game()), n);
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }
  std::vector<std::string> underHomeOnScreen() {
    std::vector<std::string> out;
    for (const auto& c : game().children()) {
      auto more = underHome(*c, c->name());
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }
};

TEST_F(HomeClear, NothingOfTheEnginesScreensAndPanelsLiesUnderHome) {
  settle();
  EXPECT_EQ(underHomeOnScreen(), std::vector<std::string>{}) << "title";
  startPlay();
  settle();
  h.click("walkthrough");
  h.advance(1100);
  EXPECT_EQ(underHomeOf({"walkBg"}), std::vector<std::string>{}) << "menu panel";
  h.click("walkBg.textBtn");
  h.advance(1100);
  ASSERT_DOUBLE_EQ(h.get("walk").x(), WalkthroughWindow::kShownX);
  EXPECT_EQ(underHomeOf({"walk"}), std::vector<std::string>{}) << "walkthrough window";
  h.click("walk.closeBtn");
  h.advance(600);
  h.click("walkthrough");
  h.advance(1100);
  h.click("walkBg.pauseBtn");
  h.advance(600);
  EXPECT_EQ(underHomeOf({"pauseMc", "time_txt"}), std::vector<std::string>{}) << "pause screen";
  endPlay();
  EXPECT_EQ(underHomeOnScreen(), std::vector<std::string>{}) << "game over";
  playAgain();
  game().stopAt("start");
  settle();
  EXPECT_EQ(underHomeOnScreen(), std::vector<std::string>{}) << "instructions";
}

}  // namespace
}  // namespace lw::engine::test
