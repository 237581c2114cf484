/*
 * Builds the intro, the card screen and the slot screens as frames of one clip, and moves between
 * them by jumping to a frame. The constructor only places children and registers frame actions;
 * each action then wires the buttons of its own frame. A card click goes through loadSlot, which
 * stores a loader in slots_ and jumps to the slot's screen, where slotScreen attaches that loader
 * to m1. goHome undoes this and returns to the cards. slots_ is the shared state: slot n, counted
 * from 1, sits at index n - 1.
 */
#include "shell/game_selector.h"

#include "bind.h"
#include "shell/game_catalog.h"
#include "looks.h"
#include "platform/runtime.h"
#include "platform/stage.h"

namespace shell {

using namespace looks;

namespace {

// The selection screen offers the games of the catalog, one card each, in slot order; the card of
// slot N is the button b<N>.
constexpr double kCardW = 230, kCardH = 318, kCardY = 116, kCardGap = 30;

// selectionFrame finds the card again by this name, so both sides must build it here.
std::string cardButton(int slot) {
  return "b" + std::to_string(slot);
}

std::shared_ptr<lw::DisplayObject> makeCard(const CatalogEntry& c, int i, int count) {
  // The row is centred for any number of cards: three take 3 * 230 + 2 * 30 = 750 units, and card
  // i starts i * 260 from the row's left edge.
  const double rowW = count * kCardW + (count - 1) * kCardGap;
  ButtonLook s;
  s.symbol = c.card;
  s.box = lw::Rect::of((kStageW - rowW) / 2 + i * (kCardW + kCardGap), kCardY, kCardW, kCardH);
  s.radius = 22;
  s.label = {c.name, lw::Rect::of(0, 232, kCardW, 40), 30, kInk, true};
  s.caption = {c.line, lw::Rect::of(0, 272, kCardW, 26), 16, 0x4A4030};
  return button(cardButton(c.slot), s);
}

}  // namespace

std::string GameSelector::slotField(int n) {
  if (n == 1) return "myLoader";
  if (n == 2) return "my2ndLoader";
  // Every n from 3 up takes the same ending, so 4 gives "my4rdLoader".
  return "my" + std::to_string(n) + "rdLoader";
}
std::string GameSelector::loaderName(int n) {
  return "loader" + std::to_string(n);
}
std::string GameSelector::cardHandler(int n) {
  switch (n) {
    case 1:
      return "Firstload";
    case 2:
      return "Secondload";
    case 3:
      return "Thirdload";
    default:
      return loaderName(n);
  }
}
std::string GameSelector::homeHandler(int n) {
  return "homefun" + std::to_string(n);
}
std::string GameSelector::moduleFile(int n) {
  return "Game" + std::to_string(n);
}
std::string GameSelector::slotLabel(int n) {
  return "s" + std::to_string(n);
}

GameSelector::GameSelector() : lw::Clip("GameSelector", kSlots + 2) {
  setLabel(kSelectionFrame, "start");
  // Slot 1 gets frame 3 and slot 10 frame 12, the last one. loadSlot jumps by these labels, so
  // they must be set for every slot.
  for (int n = 1; n <= kSlots; ++n) setLabel(slotFrame(n), slotLabel(n));

  // The intro.
  place(1, 1,
        [] { return art("introArt", "shell/intro.svg", lw::Rect::of(0, 0, kStageW, kStageH)); });
  place(1, 1, [] {
    return words("appName", {"Latchwork", lw::Rect::of(0, 112, kStageW, 90), 76, kCream, true});
  });
  place(1, 1, [] {
    return words("tagline", {"Three rooms to escape. Find every latch.",
                             lw::Rect::of(0, 204, kStageW, 36), 24, 0xD8DEEA});
  });
  place(1, 1, [] {
    ButtonLook s;
    s.symbol = "shell/button_brass.svg";
    s.box = lw::Rect::of(290, 300, 220, 80);
    s.radius = 40;
    s.label = {"Play", lw::Rect::of(0, 16, 220, 48), 36, kInk, true};
    return button("nextbtn", s);
  });

  // The selection screen.
  place(2, 2,
        [] { return art("selectArt", "shell/select.svg", lw::Rect::of(0, 0, kStageW, kStageH)); });
  place(2, 2, [] {
    return words("heading",
                 {"Choose your escape", lw::Rect::of(0, 56, kStageW, 46), 34, kCream, true});
  });
  // The card factories keep a reference to the catalog rather than a copy, so the catalog must
  // stay alive and unchanged while this clip can still build its cards.
  const auto& games = gameCatalog();
  for (std::size_t i = 0; i < games.size(); ++i)
    place(2, 2, [&games, i] { return makeCard(games[i], int(i), int(games.size())); });

  // The slot screens: the module shows in m1, with home above it.
  const int firstSlot = slotFrame(1), lastSlot = slotFrame(kSlots);
  place(firstSlot, lastSlot,
        [] { return art("slotArt", "shell/slot.svg", lw::Rect::of(0, 0, kStageW, kStageH)); });
  place(firstSlot, lastSlot, [] {
    return words("slotStatus", {"", lw::Rect::of(0, 300, kStageW, 34), 24, 0xD8DEEA});
  });
  place(firstSlot, lastSlot, [] {
    return words("slotHint", {"", lw::Rect::of(0, 338, kStageW, 28), 18, 0xA9B3C6});
  });
  place(firstSlot, lastSlot, [] { return std::make_shared<lw::Clip>("m1", 1); });
  place(firstSlot, lastSlot, [] {
    ButtonLook s;
    s.symbol = "shell/home.svg";
    s.box = lw::stage::kHomeButton;
    s.round = true;
    s.rimmed = true;
    return button("home", s);
  });

  // The actions capture a bare this, which holds because the clip itself owns them.
  setFrameAction(1, [this] { introFrame(); });
  setFrameAction(kSelectionFrame, [this] { selectionFrame(); });
  for (int n = 1; n <= kSlots; ++n) setFrameAction(slotFrame(n), [this, n] { slotScreen(n); });
}

GameSelector::~GameSelector() = default;

void GameSelector::introFrame() {
  stop();
  // The handler is named so that showSelection can take it off again under the same name.
  if (auto* next = childByName("nextbtn"))
    next->on(lw::EventType::Click, "nextbtnfn", bindHandler(this, &GameSelector::showSelection));
}

void GameSelector::showSelection(const lw::Event&) {
  // Taking the handler off first means a second click within the 10 ms cannot start a second
  // timeout.
  if (auto* next = childByName("nextbtn")) next->off(lw::EventType::Click, "nextbtnfn");
  // bindWeak makes the callback do nothing if the selector is gone when the timeout fires.
  lw::runtime().setTimeout(10, bindWeak(this, [](GameSelector& s) { s.stopAt("start"); }),
                           shared_from_this());
}

void GameSelector::selectionFrame() {
  stop();
  for (const CatalogEntry& c : gameCatalog()) {
    auto* b = childByName(cardButton(c.slot));
    // A catalog entry without a button on this frame is skipped, and the others still get their
    // handlers.
    if (!b) continue;
    // The slot number is copied into the handler, so a later click does not depend on the loop's
    // entry.
    b->on(lw::EventType::Click, cardHandler(c.slot),
          bindWeak(this, [n = c.slot](GameSelector& s, const lw::Event&) { s.loadSlot(n); }));
  }
}

lw::ModuleLoader* GameSelector::slot(int n) const {
  // Out-of-range numbers give null, just as an empty slot does. The pointer is borrowed: slots_
  // keeps ownership, and loadSlot or goHome may end the loader's life.
  return n >= 1 && n <= kSlots ? slots_[n - 1].get() : nullptr;
}

void GameSelector::loadSlot(int n) {
  if (n < 1 || n > kSlots) return;
  auto& held = slots_[n - 1];
  // A slot holds one loader: a loader it held before is unloaded with everything of its module.
  if (held) {
    held->removeFromParent();
    held->unloadAndStop();
  }
  // The new loader must be in slots_ before the jump below, because slotScreen takes it from there
  // to put it into m1.
  held = std::make_shared<lw::ModuleLoader>(slotField(n));
  held->load(moduleFile(n));
  stopAt(slotLabel(n));
}

// Indexes slots_ without a range check: the constructor registers it for 1 to kSlots only, and a
// new caller must keep to that range.
void GameSelector::slotScreen(int n) {
  if (auto* home = childByName("home"))
    home->on(lw::EventType::Click, homeHandler(n),
             bindWeak(this, [n](GameSelector& s, const lw::Event& e) { s.goHome(n, e); }));
  auto* m1 = child<lw::Clip>("m1");
  // With no loader in the slot m1 stays empty, and showSlotStatus reports the slot as empty.
  if (m1 && slots_[n - 1]) m1->addChild(slots_[n - 1]);
  // Under the game area the slot screen says what the loader is doing, so that a game that
  // cannot be opened leaves a word and the way home rather than a blank screen.
  if (auto* status = child<lw::TextField>("slotStatus")) {
    // The first call fills in the text at once; the Frame handler then refreshes it, since the
    // loader's state can change while the screen is showing.
    showSlotStatus(n);
    status->on(lw::EventType::Frame, "slot_status_fun",
               bindWeak(this, [n](GameSelector& s, const lw::Event&) { s.showSlotStatus(n); }));
  }
}

void GameSelector::showSlotStatus(int n) {
  auto* status = child<lw::TextField>("slotStatus");
  auto* hint = child<lw::TextField>("slotHint");
  if (!status || !hint) return;
  const auto* l = slot(n);
  // A slot without a loader reads the same as a loader in the Empty state. Any state other than
  // Loading and Empty clears both texts, leaving the game area free of words.
  const auto state = l ? l->state() : lw::ModuleLoader::State::Empty;
  status->setText(state == lw::ModuleLoader::State::Loading ? "Opening the game\u2026"
                  : state == lw::ModuleLoader::State::Empty ? "This game is not here yet."
                                                            : "");
  hint->setText(state == lw::ModuleLoader::State::Empty ? "Press home to choose another one." : "");
}

void GameSelector::goHome(int n, const lw::Event&) {
  if (n < 1 || n > kSlots) return;
  // This copy of the shared pointer keeps the loader alive through removal and unloading, even
  // after m1 lets go of it.
  if (auto held = slots_[n - 1]) {
    if (auto* m1 = child<lw::Clip>("m1")) m1->removeChild(held.get());
    held->unloadAndStop();
  }
  // The slot is emptied before the jump, so slot(n) is already null when the selection screen
  // comes up. A later click on the same card starts with a fresh loader.
  slots_[n - 1].reset();
  stopAt(kSelectionFrame);
}

}  // namespace shell
