#include "engine/walkthrough_window.h"

#include <algorithm>

#include "engine/game_timeline.h"
#include "engine/hint.h"
#include "play_clips.h"

namespace lw::engine {

namespace {

constexpr double kLine = 24;
constexpr double kTextSize = 17;
// A tap on the track pages the text by this share of the window's height, so that a line or two
// of the page before stays in view.
constexpr double kPageShare = 0.85;
// Half the thumb's grip, which is centred on the thumb's origin.
constexpr double kGripHalf = 28;
constexpr const char* kHintPrompt =
    "Stuck? Tap HINT, once for where to go, again for what to look at, a third time for what "
    "to do.";

}  // namespace

WalkthroughWindow::WalkthroughWindow(const std::string& text, const PlayTheme& t)
    : lw::Clip("walk", 1) {
  setX(kHiddenX);
  auto card = std::make_shared<lw::Shape>("card", lw::Shape::Kind::RoundRect,
                                  lw::Rect::of(30, 106, 740, 368), t.panel);
  card->setRadius(18);
  card->setStroke(t.panelEdge, 3);
  addChild(card);
  // The card starts below the shell's home button and the menu button, so that nothing of the
  // window lies under either.
  addChild(art::words("walkTxt", lw::Rect::of(200, 114, 400, 40), "Walkthrough", 26, t.accent,
                      true, lw::TextField::Align::Center));

  // The hint above the text: a button that tells one tier more with each tap.
  addChild(art::button("hintBtn", lw::Rect::of(60, 162, 120, 46), "HINT", t));
  auto hint = art::words("hintTxt", lw::Rect::of(196, 156, 540, 84), kHintPrompt, 16, t.accent,
                         false, lw::TextField::Align::Left);
  hint->setMultiline(true);
  hint->setInputEnabled(false);
  addChild(hint);

  const lw::Rect view = lw::Rect::of(60, 246, 616, 216);
  auto paper = std::make_shared<lw::Shape>("paper", lw::Shape::Kind::RoundRect,
                                   lw::Rect::of(view.x - 6, view.y - 4, view.w + 12, view.h + 8),
                                   0x000000, 0.22);
  paper->setRadius(10);
  addChild(paper);

  auto content = std::make_shared<lw::Container>("content");
  content->setPosition(view.x + 8, view.y);
  double y = 0;
  for (const std::string& line : art::wrap(text, view.w - 20, kTextSize)) {
    content->addChild(art::words("", lw::Rect::of(0, y, view.w - 20, kLine), line, kTextSize,
                                 t.text, false, lw::TextField::Align::Left));
    y += kLine;
  }
  content->setChildInputEnabled(false);
  addChild(content);

  // The visible area; as the content's mask it is not drawn itself.
  auto window = std::make_shared<lw::Shape>("window", lw::Shape::Kind::Rect,
                                    lw::Rect::of(0, 0, view.w, view.h), 0xFFFFFF);
  window->setPosition(view.x, view.y);
  addChild(window);

  // The track is the path of the thumb's origin; the groove drawn is as long as the grip's own
  // travel, so that the grip meets the groove's end exactly when the text's end is in view.
  auto track = std::make_shared<lw::Shape>("track", lw::Shape::Kind::Rect, lw::Rect::of(0, 0, 10, 170),
                                   t.text, 0);
  track->setPosition(711, 266);
  addChild(track);
  auto groove = std::make_shared<lw::Shape>(
      "groove", lw::Shape::Kind::RoundRect, lw::Rect::of(0, -kGripHalf, 10, 170 + 2 * kGripHalf),
      t.text, 0.35);
  groove->setRadius(5);
  groove->setPosition(711, 266);
  groove->setInputEnabled(false);
  addChild(groove);
  // The track is thin; a wider strip over it, under the thumb, takes the taps that page.
  auto pad = std::make_shared<lw::Shape>("trackPad", lw::Shape::Kind::Rect, lw::Rect::of(-17, -34, 44, 238),
                                 0xFFFFFF, 0);
  pad->setPosition(711, 266);
  pad->setHandCursor(true);
  addChild(pad);

  // The thumb's origin travels the whole track, so its art is centred on the origin.
  auto thumb = std::make_shared<lw::Clip>("thumb", 1);
  auto grip = std::make_shared<lw::Shape>("grip", lw::Shape::Kind::RoundRect,
                                  lw::Rect::of(-22, -kGripHalf, 44, 2 * kGripHalf), t.button);
  grip->setRadius(14);
  grip->setStroke(t.buttonText, 2);
  thumb->addChild(grip);
  thumb->setChildInputEnabled(false);
  thumb->setPosition(716, 266);
  addChild(thumb);

  addChild(art::rimmedButton("closeBtn", lw::Rect::of(712, 112, 50, 50), t.closeIcon, t));

  setFrameAction(1, [this] {
    auto* track = childByName("track");
    auto* content = childByName("content");
    auto* window = childByName("window");
    auto* thumb = childByName("thumb");
    auto* close = childByName("closeBtn");
    if (!track || !content || !window || !thumb || !close) return;
    topLimit = track->y();
    thumbRange = track->height();
    bottomLimit = topLimit + thumbRange;
    scrollPercent = 0;
    contentRange = content->height() - window->height();
    content->setMask(window->shared_from_this());
    thumb->setHandCursor(true);
    thumb->on(lw::EventType::Press, "thumb_onMouseDown",
              [this](const lw::Event& e) { grabThumb(e); });
    close->on(lw::EventType::Click, "closeBtnFunc",
              [this](const lw::Event& e) { slideOut(e); });
    if (auto* pad = childByName("trackPad"))
      pad->on(lw::EventType::Press, "track_onMouseDown",
              [this](const lw::Event& e) { pageTrack(e); });
    if (auto* btn = childByName("hintBtn"))
      btn->on(lw::EventType::Click, "hint_fun", [this](const lw::Event& e) { showMoreHint(e); });
  });
}

void WalkthroughWindow::scrollTo(double percent) {
  auto* thumb = childByName("thumb");
  auto* content = childByName("content");
  auto* window = childByName("window");
  if (!thumb || !content || !window) return;
  scrollPercent = std::clamp(percent, 0.0, 1.0);
  thumb->setY(topLimit + scrollPercent * thumbRange);
  content->setY(window->y() - scrollPercent * contentRange);
  lw::runtime().requestRedraw();
}

void WalkthroughWindow::pageTrack(const lw::Event& e) {
  auto* thumb = childByName("thumb");
  auto* window = childByName("window");
  if (!thumb || !window || contentRange <= 0) return;
  const double page = kPageShare * window->height() / contentRange;
  scrollTo(scrollPercent + (pointerY(e) < thumb->y() ? -page : page));
}

void WalkthroughWindow::showMoreHint(const lw::Event&) {
  auto* game = dynamic_cast<GameTimeline*>(parent());
  auto* text = dynamic_cast<lw::TextField*>(childByName("hintTxt"));
  if (!game || !text) return;
  const Hint hint = nextHint(*game);
  // A step done since the last tap starts its own hint from the first tier.
  if (hint.where != hintShown_.where || hint.what != hintShown_.what) hintTiers = 0;
  hintShown_ = hint;
  hintTiers = std::min(3, hintTiers + 1);
  text->setText(hint.upTo(hintTiers));
}

void WalkthroughWindow::resetHint() {
  hintTiers = 0;
  hintShown_ = {};
  if (auto* text = dynamic_cast<lw::TextField*>(childByName("hintTxt"))) text->setText(kHintPrompt);
}

double WalkthroughWindow::pointerY(const lw::Event& e) const {
  return globalToLocal({e.stageX, e.stageY}).y;
}

void WalkthroughWindow::grabThumb(const lw::Event& e) {
  auto* thumb = childByName("thumb");
  if (!thumb) return;
  yOffset = pointerY(e) - thumb->y();
  lw::Stage& st = lw::runtime().stage();
  // The stage outlives the window: its handlers check that the window is still there.
  std::weak_ptr<lw::DisplayObject> self = weak_from_this();
  auto guarded = [self](void (WalkthroughWindow::*fn)(const lw::Event&)) {
    return [self, fn](const lw::Event& ev) {
      if (auto me = std::static_pointer_cast<WalkthroughWindow>(self.lock())) ((*me).*fn)(ev);
    };
  };
  endDrag();
  st.on(lw::EventType::Move, "stage_onMouseMove", guarded(&WalkthroughWindow::dragThumb));
  st.on(lw::EventType::Release, "stage_onMouseUp", guarded(&WalkthroughWindow::releaseThumb));
  // A finger that leaves the screen, or focus that goes, ends the drag as a release would.
  st.on(lw::EventType::Leave, "stage_onMouseUp", guarded(&WalkthroughWindow::releaseThumb));
}

WalkthroughWindow::~WalkthroughWindow() {
  if (lw::Runtime::currentOrNull()) endDrag();
}

void WalkthroughWindow::dragThumb(const lw::Event& e) {
  auto* thumb = childByName("thumb");
  auto* track = childByName("track");
  auto* content = childByName("content");
  auto* window = childByName("window");
  if (!thumb || !track || !content || !window) return;
  thumb->setY(std::clamp(pointerY(e) - yOffset, topLimit, bottomLimit));
  scrollPercent = thumbRange != 0 ? (thumb->y() - track->y()) / thumbRange : 0;
  content->setY(window->y() - scrollPercent * contentRange);
  lw::runtime().requestRedraw();
}

void WalkthroughWindow::releaseThumb(const lw::Event&) {
  endDrag();
}

void WalkthroughWindow::endDrag() {
  lw::Stage& st = lw::runtime().stage();
  st.off(lw::EventType::Move, "stage_onMouseMove");
  st.off(lw::EventType::Release, "stage_onMouseUp");
  st.off(lw::EventType::Leave, "stage_onMouseUp");
}

void WalkthroughWindow::slideOut(const lw::Event&) {
  lw::runtime().tween(*this, {{{"x", kHiddenX}}, 0.5});
}

}  // namespace lw::engine
