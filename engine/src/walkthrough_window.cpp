#include "engine/walkthrough_window.h"

#include <algorithm>

#include "play_clips.h"

namespace lw::engine {

namespace {

constexpr double kLine = 24;
constexpr double kTextSize = 17;

}  // namespace

WalkthroughWindow::WalkthroughWindow(const std::string& text, const PlayTheme& t)
    : lw::Clip("walk", 1) {
  setX(kHiddenX);
  auto card = lw::make<lw::Shape>("card", lw::Shape::Kind::RoundRect,
                                  lw::Rect::of(30, 46, 740, 414), t.panel);
  card->setRadius(18);
  card->setStroke(t.panelEdge, 3);
  addChild(card);
  // Centred, clear of the host's controls at the top left corner.
  addChild(art::words("walkTxt", lw::Rect::of(60, 56, 680, 40), "Walkthrough", 26, t.accent, true,
                      lw::TextField::Align::Center));

  const lw::Rect view = lw::Rect::of(60, 104, 616, 340);
  auto paper = lw::make<lw::Shape>("paper", lw::Shape::Kind::RoundRect,
                                   lw::Rect::of(view.x - 6, view.y - 4, view.w + 12, view.h + 8),
                                   0x000000, 0.22);
  paper->setRadius(10);
  addChild(paper);

  auto content = lw::make<lw::Container>("content");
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
  auto window = lw::make<lw::Shape>("window", lw::Shape::Kind::Rect,
                                    lw::Rect::of(0, 0, view.w, view.h), 0xFFFFFF);
  window->setPosition(view.x, view.y);
  addChild(window);

  auto track = lw::make<lw::Shape>("track", lw::Shape::Kind::RoundRect, lw::Rect::of(0, 0, 10, 280),
                                   t.text, 0.35);
  track->setRadius(5);
  track->setPosition(711, 140);
  addChild(track);

  // The thumb's origin travels the whole track, so its art is centred on the origin.
  auto thumb = lw::make<lw::Clip>("thumb", 1);
  auto grip = lw::make<lw::Shape>("grip", lw::Shape::Kind::RoundRect,
                                  lw::Rect::of(-22, -28, 44, 56), t.button);
  grip->setRadius(14);
  grip->setStroke(t.buttonText, 2);
  thumb->addChild(grip);
  thumb->setChildInputEnabled(false);
  thumb->setPosition(716, 140);
  addChild(thumb);

  addChild(art::iconButton("closeBtn", lw::Rect::of(712, 54, 50, 50), t.closeIcon, t));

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
              [this](const lw::Event& e) { thumb_onMouseDown(e); });
    close->on(lw::EventType::Click, "closeBtnFunc",
              [this](const lw::Event& e) { closeBtnFunc(e); });
  });
}

double WalkthroughWindow::pointerY(const lw::Event& e) const {
  return globalToLocal({e.stageX, e.stageY}).y;
}

void WalkthroughWindow::thumb_onMouseDown(const lw::Event& e) {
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
  st.on(lw::EventType::Move, "stage_onMouseMove", guarded(&WalkthroughWindow::stage_onMouseMove));
  st.on(lw::EventType::Release, "stage_onMouseUp", guarded(&WalkthroughWindow::stage_onMouseUp));
  // A finger that leaves the screen, or focus that goes, ends the drag as a release would.
  st.on(lw::EventType::Leave, "stage_onMouseUp", guarded(&WalkthroughWindow::stage_onMouseUp));
}

WalkthroughWindow::~WalkthroughWindow() {
  if (lw::Runtime::currentOrNull()) endDrag();
}

void WalkthroughWindow::stage_onMouseMove(const lw::Event& e) {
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

void WalkthroughWindow::stage_onMouseUp(const lw::Event&) {
  endDrag();
}

void WalkthroughWindow::endDrag() {
  lw::Stage& st = lw::runtime().stage();
  st.off(lw::EventType::Move, "stage_onMouseMove");
  st.off(lw::EventType::Release, "stage_onMouseUp");
  st.off(lw::EventType::Leave, "stage_onMouseUp");
}

void WalkthroughWindow::closeBtnFunc(const lw::Event&) {
  lw::runtime().tween(*this, {{{"x", kHiddenX}}, 0.5});
}

}  // namespace lw::engine
