#pragma once

// The root clip of a game module: it runs a play from the title screen to the game-over screen,
// moves between the game's scenes, holds the inventory bar and the player's hand, and carries the
// operations that the game's puzzle clips call on it (they reach it as their parent, or as their
// parent's parent when nested).
//
// Frames: 1 title, 2 instructions ("start"), 3 "init", "p<N>" at N + 3, "gover". The play clips
// (arrows, bar, menu panel, walkthrough window, tap effect, clock, pause screen) stand on every
// frame from "init" to the last scene, so each play builds them afresh.
//
// The operations are named for what they do; the listeners they are registered as keep the
// handler names that the game's content and the tests look for ("reles_fun", "mute_fun", ...).
// Flow, navigation, the clock, sound and the panels are defined in game_timeline.cpp and
// navigation.cpp; the inventory bar in inventory.cpp; the hand (pick-up, drag and drop, zoom
// windows) in hand.cpp.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_config.h"
#include "engine/var.h"
#include "platform/platform.h"

namespace lw::engine {

class GameTimeline : public lw::Clip {
 public:
  explicit GameTimeline(GameConfig config);
  ~GameTimeline() override;

  const GameConfig& config() const { return config_; }

  // The progress flag store of this module.
  VarStore Var;

  // --- Game flow and play controls -------------------------------------------------------------

  // 1 = sound on, 0 = sound off; set to 1 on the title screen.
  int soundStatus = 1;
  // The module's background music "bgsnd", made on the title screen; empty until then.
  std::string musicName;
  // The clock's repeating timer, 0 while none runs.
  lw::TimerId clockTimer = 0;
  // Whole seconds of unpaused play.
  std::int64_t timeCount = 0;
  // The two fields of the clock display.
  std::string clockMinutes;
  std::string clockSeconds;
  // Set when the play has ended.
  bool gameEnd = false;

  // The title's and the instructions' buttons start listening a moment after their screen shows.
  void listenOnTitle();
  void listenOnInstructions();
  void pressPlay(const lw::Event& e);
  void startFromInstructions(const lw::Event& e);
  void openMoreGames(const lw::Event& e);
  // Part of each init: the arrows and the pause screen hidden, the music and the clock started,
  // the menu panel's buttons listening.
  void startPlayControls();
  void playSound(std::string_view name);
  // The clock's one-second tick: counts a second unless paused or ended.
  void tickClock();
  void togglePause(const lw::Event& e);
  void toggleSound(const lw::Event& e);
  // Ends the play once: the clock stops, the score is kept, the hand and the bar are cleared and
  // the game-over screen shows.
  void endGame();
  void clearHandAndBar();
  // The game-over screen: the score shown, its buttons listening.
  void showScore();
  void restartPlay(const lw::Event& e);
  // Drops the menu panel in.
  void dropMenuPanel(const lw::Event& e);

  // The score of a play of this many counted seconds.
  static std::int32_t scoreFor(std::int64_t seconds);
  // The clock's text for this many counted seconds ("01:05").
  static std::string clockText(std::int64_t seconds);
  // The page the more-games buttons open.
  std::string moreGamesUrl() const;

  // --- Scene navigation ------------------------------------------------------------------------

  // Back tables, 1-based: index 0 holds the empty text, entries are scene numbers as text.
  std::vector<std::string> backScenes1;
  std::vector<std::string> backScenes2;
  std::vector<std::string> backScenes3;

  void goRight(const lw::Event& e);
  void goLeft(const lw::Event& e);
  void goBack(const lw::Event& e);
  // A press on a room's hotspot hit<K>, heard by the handler of the room: opens the scene that
  // the handler's table gives for K.
  void pressHotspot(HotspotHandler handler, const lw::Event& e);
  // The input lock: the root and everything in it stop (or start again) taking pointer input.
  // It keeps no count; the last call decides.
  void lockInput();
  void unlockInput();
  bool inputLocked() const { return !childInputEnabled(); }

  // The scene a hotspot of a handler's table opens, or "" when the table does not hold it.
  std::string hotspotTarget(HotspotHandler handler, int hotspot) const;
  // The definition of scene "p<number>", or nullptr.
  const SceneDef* scene(int number) const;

  // --- Inventory bar (inventory.cpp) -----------------------------------------------------------

  // The bar invMc and its strip invMc.mc, taken on the init frame.
  std::shared_ptr<lw::Clip> barClip;
  std::shared_ptr<lw::Clip> barStrip;
  // The items in the bar, 1-based: index 0 is empty, index 1 the oldest item.
  std::vector<std::shared_ptr<lw::DisplayObject>> barItems;
  double scrollSpeed = 0;
  bool scrolling = false;
  lw::GlowFilter glowFilter;
  std::vector<lw::Filter> glowFilters;

  // A frame after init: the bar's arrows and the hand's stage listeners start listening.
  void wireBar();
  // A picked-up item flies into the bar's first slot (input locked meanwhile) ...
  void flyToBar(lw::DisplayObject* item);
  // ... and is filed there when it lands, to be pressed and dragged.
  void fileInBar(lw::DisplayObject* item);
  // Takes an item out of the bar; the older items close the gap.
  void takeOutOfBar(lw::DisplayObject* item);
  // After a removal, keeps the strip's scroll offset within what the bar still holds.
  void clampBarScroll();
  void removeBarItem(std::string_view name);
  // Holding the pointer over a bar arrow scrolls the strip; scrollBar runs every frame.
  void startBarScroll(const lw::Event& e);
  void stopBarScroll(const lw::Event& e);
  void scrollBar(const lw::Event& e);
  // The count on each arrow of the items out of view that holding it brings in, hidden at none;
  // kept up every frame.
  void showMoreSigns();
  // The sign on each bar item that opens a view of its own, kept up every frame: shown while
  // the item rests in a slot in view, hidden inside a view.
  void showLookSigns();
  // Each item of the game's look table in the picture its flag asks for, every frame.
  void showItemLooks();
  void highlightBarItem(const lw::Event& e);
  void unhighlightBarItem(const lw::Event& e);
  void addGlow(lw::DisplayObject* clip);
  void removeGlow(lw::DisplayObject* clip);

  // The bar as it stands on the play frames: invMc with the arrows Lbtn and Rbtn and the strip
  // mc, masked to the game's visible slots. Items in the strip stand on its row y = 0 with their
  // origin at their centre.
  static std::shared_ptr<lw::Clip> makeInventoryBar(const GameConfig& config);

  // --- The hand: pick-up, drag and drop, zoom windows (hand.cpp) -------------------------------

  // The item held by a drag, the item last pressed in the bar, the item whose zoom window is open.
  std::shared_ptr<lw::DisplayObject> heldItem;
  std::shared_ptr<lw::DisplayObject> pressedItem;
  std::shared_ptr<lw::DisplayObject> zoomedItem;
  bool dragging = false;

  // Makes an item lying in the scene pressable, unless it was taken before.
  void offerPickUp(lw::DisplayObject* clip);
  void takeItem(const lw::Event& e);
  // A press on a bar item: it opens its zoom window, or the drag begins.
  void pressBarItem(const lw::Event& e);
  // A press on the bar's slots that met no item (one sliding into its slot, or the strip easing
  // after a scroll) goes to the item bound for the slot pressed.
  void pressBarSlot(const lw::Event& e);
  // Also called with no event, by a zoom item that opens at once.
  void dropHeldItem(const lw::Event* e = nullptr);
  // The pointer left the stage: a held item goes back to its slot, nothing used.
  void cancelDrag(const lw::Event& e);
  // Every press on the stage plays the tap effect where it fell.
  void showTapEffect(const lw::Event& e);
  // The zoom window's close button: the window's close case, then back to the scene it opened on.
  void closeZoom(const lw::Event& e);

  // Tap-or-drag: a press and release on a bar item without dragging it selects the item (a tap
  // on the selected one lets it go). While an item is selected, the layer `useLayer` lies over
  // the scene, below the play controls, and the next tap there is resolved as a drop of the item
  // at that point would be; the item is let go whatever the outcome. The arrows, the bar, the
  // menu and the zoom window's close button keep their own job and the selection.
  std::shared_ptr<lw::DisplayObject> selectedItem;
  void selectItem(lw::DisplayObject* item);
  void deselectItem();
  void useSelectedAt(lw::Point stagePoint);
  // How far the pointer may move between press and release for a tap, in stage pixels.
  static constexpr double kTapSlop = 12;

  // --- Showing what can be tapped (outline.cpp) ------------------------------------------------

  // Outlines, for kOutlineMs, every object of the current scene that takes a press (hotspots,
  // pick-ups, dials, puzzle parts, the close button) or an item, in the layer `outlineMc` above
  // the scene.
  // It changes no flag and leaves the clock alone; a scene change takes the outlines away.
  void showPressables();
  void hidePressables();
  // The objects of the current scene that take a press, each the object that listens (what lies
  // inside it is part of it), and the targets waiting there for an item; decor that only answers
  // "nothing here" is left out.
  std::vector<lw::DisplayObject*> pressables() const;
  static constexpr double kOutlineMs = 1500;
  // A press held this long on empty ground, without moving, shows the outlines too.
  static constexpr double kLongPressMs = 600;

  // --- The caption of an answer (caption.cpp) ---------------------------------------------------

  // Shows a few words in a rounded label beside a stage point for kCaptionSeconds, plain at
  // first and then fading; a new caption takes the place of the one showing, and a scene change
  // takes it away. The label, `captionMc`, takes no input and stands clear of the stage's edges,
  // at least 8 px below the banner band and clear of every control; given `avoid` (the dials of
  // a lock it speaks of), it stands off that too, above or below it.
  void showCaption(const std::string& text, lw::Point stagePoint,
                   std::optional<lw::Rect> avoid = std::nullopt);
  void hideCaption();
  // Where a caption of this width stands for a press at `at`: above it, or the nearest place
  // clear of the band, the controls and `avoid`.
  static lw::Rect captionBox(lw::Point at, double width,
                             std::optional<lw::Rect> avoid = std::nullopt);
  // What a caption about a thing keeps off: the thing's stage box, unless the thing is so large
  // (a backdrop, a whole board) that keeping off it would take the caption far from the tap.
  static std::optional<lw::Rect> keepOff(lw::Rect thing);

  // The tap effect effect_mc: rests unseen at frame 1, plays 2..effectFrames once, takes no input.
  static std::shared_ptr<lw::Clip> makeTapEffect(const GameConfig& config);
  // The standard close case's second half, for a game's own close cases: the zoomed item shows
  // again in its slot.
  void showZoomedItem();

 protected:
  // Named children of the root (nullptr when the current frame has none of that name).
  template <class T = lw::DisplayObject>
  T* named(std::string_view name) const {
    return dynamic_cast<T*>(find(name));
  }

 private:
  void buildFrames();
  void placeScreens();
  void placePlayClips();
  void titleFrame();
  void instructionsFrame();
  void initFrame();
  void goverFrame();
  void roomFrame(const SceneDef& s);
  void closeUpFrame(const SceneDef& s);
  void zoomFrame(const SceneDef& s);
  void startMusic();
  void updateMusic();
  void stopAllSound();
  void showMute(int frame);
  void after(double ms, std::function<void()> fn);
  // The hand's table look-ups and the drop itself (hand.cpp).
  const ZoomItem* zoomItemFor(std::string_view item) const;
  bool isZoomScene(std::string_view label) const;
  const UseRule* matchingRule(const lw::DisplayObject& item) const;
  void applyRule(const UseRule& rule, const lw::DisplayObject& item);
  void putBackInSlot(lw::DisplayObject& item);
  // Resolves the held item where it is, as a release does; a failure also shakes the item in its
  // slot when `answerFailure` (a player's drop or tap, not a zoom window opening at once).
  void dropHeld(bool answerFailure);
  // The answer to a use that fitted nothing, the same for a drag and a tap: the item, back in
  // its slot, shakes under a red ring for kFailedUseSeconds, and a caption by where it was used
  // says that it did nothing.
  void answerRefusal(lw::DisplayObject& item, lw::Point usedAt);
  // Where the last press on a bar item started, and whether that press may still become a tap.
  lw::Point pressAt_;
  bool tapCandidate_ = false;
  // A press on empty ground that may become a long press.
  void watchLongPress(const lw::Event& e);
  lw::TimerId outlineTimer_ = 0;
  std::string shownFor_;
  std::uint64_t presses_ = 0;
  lw::Stage& stageOf() const;

  GameConfig config_;
  int lastSceneFrame_ = 3;
  // From init until the play ends: the stretch in which the music may play.
  bool playRunning_ = false;
  // The music's playback, 0 before it first starts.
  lw::ChannelId music_ = 0;
  // Each hotspot handler's table: hotspot number -> scene label.
  std::map<HotspotHandler, std::map<int, std::string>> hotspotTables_;
};

}  // namespace lw::engine
