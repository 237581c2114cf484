// Module files: loading, unloading and stopping, and files that are missing or broken.

#include <gtest/gtest.h>

#include "harness/harness.h"

using namespace lw;

namespace {

class ModuleTest : public ::testing::Test {
 protected:
  test::Harness h{{.moduleDir = test::Harness::binDir() + "/platform-test-modules"}};
};

TEST_F(ModuleTest, LoadCompletesOnTheNextFrameInsideTheLoader) {
  auto loader = std::make_shared<ModuleLoader>("loader");
  h.attach(loader);
  loader->load("Game1");
  EXPECT_EQ(loader->state(), ModuleLoader::State::Loading);
  EXPECT_EQ(loader->numChildren(), 0u);
  h.frames(1);
  h.advance(1);
  ASSERT_EQ(loader->state(), ModuleLoader::State::Loaded);
  EXPECT_EQ(loader->content()->parent(), loader.get());
  EXPECT_EQ(loader->content()->name(), "tiny");
  EXPECT_NE(h.find("face"), nullptr);
}

TEST_F(ModuleTest, UnloadEndsEverythingOfTheModuleAndReloadStartsFresh) {
  ModuleLoader& loader = h.loadModule("Game1");
  ASSERT_EQ(loader.state(), ModuleLoader::State::Loaded);
  const ScopeId scope = loader.moduleScope();
  EXPECT_DOUBLE_EQ(loader.content()->get("created"), 1);
  EXPECT_GT(h.rt().pendingCallbacks(scope), 0);
  EXPECT_EQ(h.rt().listenersOf(scope), 2);
  EXPECT_EQ(h.rt().audio().playingCount(scope), 1u);

  loader.unloadAndStop();
  EXPECT_EQ(loader.state(), ModuleLoader::State::Empty);
  EXPECT_EQ(loader.numChildren(), 0u);
  EXPECT_EQ(h.rt().pendingCallbacks(scope), 0);
  EXPECT_EQ(h.rt().listenersOf(scope), 0);
  EXPECT_EQ(h.rt().audio().playingCount(scope), 0u);
  EXPECT_EQ(h.rt().liveObjects(scope), 0);
  h.press({150, 150});
  h.advance(2000);  // nothing of the module runs any more

  ModuleLoader& again = h.loadModule("Game1");
  ASSERT_EQ(again.state(), ModuleLoader::State::Loaded);
  EXPECT_DOUBLE_EQ(again.content()->get("created"), 1) << "the library was really unloaded";
  EXPECT_NE(again.moduleScope(), scope);
}

TEST_F(ModuleTest, UnloadDuringALoadCancelsIt) {
  auto loader = std::make_shared<ModuleLoader>("loader");
  h.attach(loader);
  loader->load("Game1");
  loader->unloadAndStop();
  h.frames(3);
  EXPECT_EQ(loader->state(), ModuleLoader::State::Empty);
  EXPECT_EQ(loader->numChildren(), 0u);
}

TEST_F(ModuleTest, BadFilesLeaveTheLoaderEmptyAndLogOneLine) {
  struct Case { const char* file; const char* logged; };
  const Case cases[] = {
      {"Game9", "module not found"},
      {"Game2", "module has version"},
      {"Game3", "module could not be loaded"},
      {"../modules/Game1", "module name refused"},
  };
  for (const Case& c : cases) {
    test::Harness fresh{{.moduleDir = test::Harness::binDir() + "/platform-test-modules"}};
    ModuleLoader& loader = fresh.loadModule(c.file);
    EXPECT_EQ(loader.state(), ModuleLoader::State::Empty) << c.file;
    EXPECT_EQ(loader.numChildren(), 0u) << c.file;
    ASSERT_EQ(fresh.log().size(), 1u) << c.file;
    EXPECT_TRUE(fresh.logged(c.logged)) << c.file << ": " << fresh.log().front();
  }
}

}  // namespace
