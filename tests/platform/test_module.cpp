// Module files: loading, unloading and stopping, and files that are missing or broken.

#include <gtest/gtest.h>

#include "harness/harness.h"

using namespace lw;

namespace {

class ModuleTest : public ::testing::Test {
 protected:
  // The modules are looked up beside the test program, so the result does not depend on the
  // directory the tests are started from.
  test::Harness h{{.moduleDir = test::Harness::binDir() + "/platform-test-modules"}};
};

TEST_F(ModuleTest, LoadCompletesOnTheNextFrameInsideTheLoader) {
  auto loader = std::make_shared<ModuleLoader>("loader");
  h.attach(loader);
  // Loading only starts here: until the next frame the loader has no child and no content to ask
  // for.
  loader->load("Game1");
  EXPECT_EQ(loader->state(), ModuleLoader::State::Loading);
  EXPECT_EQ(loader->numChildren(), 0u);
  h.frames(1);
  h.advance(1);
  ASSERT_EQ(loader->state(), ModuleLoader::State::Loaded);
  EXPECT_EQ(loader->content()->parent(), loader.get());
  EXPECT_EQ(loader->content()->name(), "tiny");
  // The face is placed by the root's timeline, so finding it shows that the root's first frame has
  // been built and is in the displayed tree.
  EXPECT_NE(h.find("face"), nullptr);
}

TEST_F(ModuleTest, UnloadEndsEverythingOfTheModuleAndReloadStartsFresh) {
  ModuleLoader& loader = h.loadModule("Game1");
  ASSERT_EQ(loader.state(), ModuleLoader::State::Loaded);
  // The id is copied while the module is loaded, because it is the key for asking afterwards what
  // the scope still holds.
  const ScopeId scope = loader.moduleScope();
  EXPECT_DOUBLE_EQ(loader.content()->get("created"), 1);
  EXPECT_GT(h.rt().pendingCallbacks(scope), 0);
  // The two listeners are the root's press and frame listeners on the stage. The stage outlives
  // the module, so they have to be found by scope to be removed.
  EXPECT_EQ(h.rt().listenersOf(scope), 2);
  // The hum lasts one second and is played 1000 times over, so it cannot have run out by itself
  // before the unload.
  EXPECT_EQ(h.rt().audio().playingCount(scope), 1u);

  loader.unloadAndStop();
  EXPECT_EQ(loader.state(), ModuleLoader::State::Empty);
  EXPECT_EQ(loader.numChildren(), 0u);
  EXPECT_EQ(h.rt().pendingCallbacks(scope), 0);
  EXPECT_EQ(h.rt().listenersOf(scope), 0);
  EXPECT_EQ(h.rt().audio().playingCount(scope), 0u);
  EXPECT_EQ(h.rt().liveObjects(scope), 0);
  // The point lies where the face was, 100 to 300 across and 100 to 200 down. A listener or timer
  // left behind would call into code of a library that is gone; 2000 ms would give the repeating
  // timer two turns.
  h.press({150, 150});
  h.advance(2000);  // nothing of the module runs any more

  ModuleLoader& again = h.loadModule("Game1");
  ASSERT_EQ(again.state(), ModuleLoader::State::Loaded);
  // The counter is a global of the library: had the library stayed in memory, the second root
  // would read 2.
  EXPECT_DOUBLE_EQ(again.content()->get("created"), 1) << "the library was really unloaded";
  EXPECT_NE(again.moduleScope(), scope);
}

TEST_F(ModuleTest, UnloadDuringALoadCancelsIt) {
  auto loader = std::make_shared<ModuleLoader>("loader");
  h.attach(loader);
  loader->load("Game1");
  loader->unloadAndStop();
  // A load completes on the next frame, so three frames give a cancelled one ample time to turn up
  // if it were still pending.
  h.frames(3);
  EXPECT_EQ(loader->state(), ModuleLoader::State::Empty);
  EXPECT_EQ(loader->numChildren(), 0u);
}

TEST_F(ModuleTest, BadFilesLeaveTheLoaderEmptyAndLogOneLine) {
  struct Case { const char* file; const char* logged; };
  // The rows fail at different steps: no such file, a wrong interface version, a file that does
  // not load, and a name with a path in it, which is refused as a name.
  const Case cases[] = {
      {"Game9", "module not found"},
      {"Game2", "module has version"},
      {"Game3", "module could not be loaded"},
      {"../modules/Game1", "module name refused"},
  };
  for (const Case& c : cases) {
    // A new harness for each row starts with an empty log, so "exactly one line" counts that row
    // alone.
    test::Harness fresh{{.moduleDir = test::Harness::binDir() + "/platform-test-modules"}};
    ModuleLoader& loader = fresh.loadModule(c.file);
    EXPECT_EQ(loader.state(), ModuleLoader::State::Empty) << c.file;
    EXPECT_EQ(loader.numChildren(), 0u) << c.file;
    ASSERT_EQ(fresh.log().size(), 1u) << c.file;
    EXPECT_TRUE(fresh.logged(c.logged)) << c.file << ": " << fresh.log().front();
  }
}

// Games linked into the program (the browser build) are looked up by file name before any file.
// This root counts how often it was made and, like a game, leaves a timer, a stage listener and
// its tree in the module's scope.
int linkedMade = 0;
// Its counter belongs to the test program and not to a library, so a reload does not reset it: a
// second load reads 2 where the module file reads 1. Tests set it to 0 before they count.
class LinkedRoot : public Clip {
 public:
  LinkedRoot() : Clip("linked", 1) {
    ++linkedMade;
    place(1, 1, [] {
      return std::make_shared<Shape>("linkedFace", Shape::Kind::Rect, Rect::of(0, 0, 50, 50), 0x123456);
    });
    setFrameAction(1, [this] {
      stop();
      // Both callbacks hold a bare pointer to the root, so they must be gone from the runtime
      // before the root is destroyed.
      runtime().setInterval(1000, [this] { ++ticks; });
      stage()->on(EventType::Press, "linked_press", [this](const Event&) { ++presses; });
    });
  }
  int ticks = 0;
  int presses = 0;
};
int currentVersion() { return kModuleApiVersion; }
int otherVersion() { return kModuleApiVersion + 1; }
// Hands over a bare new object; the loader takes ownership, and unloading destroys it.
Clip* makeLinked() { return new LinkedRoot(); }

class LinkedModuleTest : public ModuleTest {
 protected:
  void TearDown() override {
    // The table of linked games is static and outlives the harness. An entry with neither function
    // takes the name out again; without this a linked "Game1" would hide the file of that name
    // from later tests. TearDown also runs after a failed assertion.
    for (const char* name : {"Game1", "Game7", "Game8", "Game9"}) ModuleLoader::link({name, nullptr, nullptr});
  }
};

TEST_F(LinkedModuleTest, EachLoadMakesAFreshRootAndUnloadLeavesNothingOfItsScope) {
  ModuleLoader::link({"Game7", &currentVersion, &makeLinked});
  linkedMade = 0;
  ModuleLoader& loader = h.loadModule("Game7");
  ASSERT_EQ(loader.state(), ModuleLoader::State::Loaded);
  EXPECT_EQ(loader.content()->name(), "linked");
  const ScopeId scope = loader.moduleScope();
  EXPECT_GT(h.rt().pendingCallbacks(scope), 0);
  EXPECT_EQ(h.rt().listenersOf(scope), 1);
  // A weak pointer watches the root without keeping it alive; a shared one would itself make the
  // check below fail.
  std::weak_ptr<DisplayObject> first = loader.content()->shared_from_this();

  loader.unloadAndStop();
  EXPECT_TRUE(first.expired()) << "the root outlived its unload";
  EXPECT_EQ(h.rt().pendingCallbacks(scope), 0);
  EXPECT_EQ(h.rt().listenersOf(scope), 0);
  EXPECT_EQ(h.rt().liveObjects(scope), 0);
  // Three periods of the root's timer: if it had survived, it would now count on a destroyed
  // object.
  h.advance(3000);

  ModuleLoader& again = h.loadModule("Game7");
  ASSERT_EQ(again.state(), ModuleLoader::State::Loaded);
  // The maker was called once for each load; the first root is not used again.
  EXPECT_EQ(linkedMade, 2);
  EXPECT_NE(again.moduleScope(), scope);
  EXPECT_EQ(static_cast<LinkedRoot*>(again.content())->ticks, 0);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(h.log().empty()) << h.log().front();
}

TEST_F(LinkedModuleTest, ALinkedGameComesBeforeAFileAndBadEntriesAreRefused) {
  // A linked game of the same name as a file is the one loaded; taken out, the file is again.
  ModuleLoader::link({"Game1", &currentVersion, &makeLinked});
  EXPECT_EQ(h.loadModule("Game1").content()->name(), "linked");
  // Taking the entry out uncovers the file of the same name, so the table is consulted anew on
  // each load.
  ModuleLoader::link({"Game1", nullptr, nullptr});
  EXPECT_EQ(h.loadModule("Game1").content()->name(), "tiny");

  struct Case { LinkedModule entry; const char* logged; };
  const Case cases[] = {
      {{"Game8", &otherVersion, &makeLinked}, "module has version"},
      {{"Game9", nullptr, &makeLinked}, "module has no entry points"},
  };
  // An entry with a maker but no version function is not a removal: it stays in the table and is
  // refused when loaded.
  for (const Case& c : cases) {
    test::Harness fresh{{.moduleDir = test::Harness::binDir() + "/platform-test-modules"}};
    ModuleLoader::link(c.entry);
    linkedMade = 0;
    ModuleLoader& loader = fresh.loadModule(c.entry.fileName);
    EXPECT_EQ(loader.state(), ModuleLoader::State::Empty) << c.entry.fileName;
    // The version is checked before the maker is called, so a refused game runs no constructor.
    EXPECT_EQ(linkedMade, 0) << "a refused game is not made";
    ASSERT_EQ(fresh.log().size(), 1u) << c.entry.fileName;
    EXPECT_TRUE(fresh.logged(c.logged)) << fresh.log().front();
  }
}

}  // namespace
