// Where the app finds its data, from the folder the program runs from, and the keys that switch
// it to fullscreen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frontend/data_dirs.h"
#include "frontend/fullscreen.h"

namespace {

namespace fs = std::filesystem;
using lw::frontend::DataDirs;
using lw::frontend::dataDirsFor;

// A scratch folder holding a build tree, an installed prefix and a program copied away alone.
class DataDirsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("latchwork-datadirs-" + std::to_string(getpid()));
    fs::remove_all(root);
    for (const char* d : {"build/bin/assets/fonts", "build/bin/modules", "prefix/bin",
                          "prefix/share/latchwork/fonts", "prefix/lib/latchwork/modules",
                          "alone/bin", "artonly/bin/assets"})
      fs::create_directories(root / d);
  }
  void TearDown() override { fs::remove_all(root); }
  std::string at(const char* p) const { return (root / p).string(); }
  fs::path root;
};

TEST_F(DataDirsTest, BuildTreeInstalledPrefixAndLoneProgramEachFindTheirOwn) {
  const struct {
    const char* program;
    const char* assets;
    const char* modules;
    bool installed, present;
  } cases[] = {
      {"build/bin", "build/bin/assets/", "build/bin/modules", false, true},
      {"build/bin/", "build/bin/assets/", "build/bin/modules", false, true},
      // A build with its modules linked into the program carries only the art beside it.
      {"artonly/bin", "artonly/bin/assets/", "artonly/bin/modules", false, true},
      {"prefix/bin", "prefix/share/latchwork/", "prefix/lib/latchwork/modules", true, true},
      {"prefix/bin/", "prefix/share/latchwork/", "prefix/lib/latchwork/modules", true, true},
      // Copied away from its data: it says where it looked, and that nothing is there.
      {"alone/bin", "alone/share/latchwork/", "alone/lib/latchwork/modules", true, false},
  };
  for (const auto& c : cases) {
    DataDirs d = dataDirsFor(at(c.program));
    EXPECT_EQ(d.assets, at(c.assets)) << c.program;
    EXPECT_EQ(d.modules, at(c.modules)) << c.program;
    EXPECT_EQ(d.installed, c.installed) << c.program;
    EXPECT_EQ(d.present, c.present) << c.program;
  }
}

TEST_F(DataDirsTest, AMovedInstallFollowsItsProgram) {
  fs::rename(root / "prefix", root / "elsewhere");
  DataDirs d = dataDirsFor(at("elsewhere/bin"));
  EXPECT_EQ(d.assets, at("elsewhere/share/latchwork/"));
  EXPECT_EQ(d.modules, at("elsewhere/lib/latchwork/modules"));
  EXPECT_TRUE(d.present);
}

TEST_F(DataDirsTest, TheCurrentDirectoryIsNeverConsulted) {
  // A current directory that looks like a build tree changes nothing, and a program folder that
  // is not absolute (which would be read against the current directory) gives no data at all.
  const fs::path before = fs::current_path();
  fs::current_path(root / "build/bin");
  DataDirs installed = dataDirsFor(at("prefix/bin"));
  DataDirs relative = dataDirsFor("bin");
  DataDirs dot = dataDirsFor("./");
  DataDirs unknown = dataDirsFor("");
  fs::current_path(before);
  EXPECT_EQ(installed.assets, at("prefix/share/latchwork/"));
  for (const DataDirs& d : {relative, dot, unknown}) {
    EXPECT_EQ(d.assets, "");
    EXPECT_EQ(d.modules, "");
    EXPECT_FALSE(d.present);
  }
}

TEST(FullscreenKeys, F11AloneAndAltEnterSwitchNothingElseDoes) {
  auto key = [](Uint32 type, SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0) {
    SDL_KeyboardEvent k{};
    k.type = type;
    k.repeat = repeat;
    k.keysym.sym = sym;
    k.keysym.mod = mod;
    return k;
  };
  const struct {
    SDL_KeyboardEvent event;
    bool toggles;
    const char* what;
  } cases[] = {
      {key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE), true, "F11"},
      {key(SDL_KEYDOWN, SDLK_F11, KMOD_NUM | KMOD_SHIFT), true, "F11 with shift and num lock"},
      {key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true, "left Alt+Enter"},
      {key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT), true, "right Alt+keypad Enter"},
      {key(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE), false, "Enter alone"},
      {key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT | KMOD_LCTRL), false, "Ctrl+Alt+Enter"},
      {key(SDL_KEYDOWN, SDLK_F11, KMOD_LALT), false, "Alt+F11 (the desktop's own)"},
      {key(SDL_KEYDOWN, SDLK_F11, KMOD_LGUI), false, "Super+F11"},
      {key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1), false, "F11 held down"},
      {key(SDL_KEYUP, SDLK_F11, KMOD_NONE), false, "F11 let go"},
      {key(SDL_KEYDOWN, SDLK_F10, KMOD_NONE), false, "F10"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(lw::frontend::isFullscreenToggle(c.event), c.toggles) << c.what;
}

}  // namespace
