#pragma once

// The rows a game's scene tables are made of, and the objects each row stands for. Every game
// draws its hotspots, its rooms' pictures of items, its close-ups' near views, its pick-ups and
// its clue pictures the same way; only the pictures (SVG symbols under assets/) are its own.

#include <memory>
#include <string>
#include <string_view>

#include "engine/game_config.h"
#include "platform/clip.h"
#include "platform/display.h"

namespace lw::engine {

// A hotspot of a room: hit<number>, the picture of the object it opens, drawn in its box.
struct HotspotRow {
  int number;
  int room;
  lw::Rect box;
  std::string_view art;
};

// A room's picture of an item that lies in one of its close-ups: named after the item, hidden
// once it is taken, taking no input, so a press on it opens the close-up of the hotspot it
// stands on.
struct RoomPictureRow {
  std::string_view item;
  int room;
  lw::Rect box;
};

// What a close-up shows of its object, drawn large.
struct NearViewRow {
  int scene;
  std::string_view art;
  lw::Rect box;
};

// Where an item lies in its close-up: the centre and the size of its picture.
struct PickUpRow {
  int scene;
  std::string_view item;
  lw::Point centre;
  double size;
};

// A clue picture and the box it is drawn in.
struct ClueRow {
  int scene;
  std::string_view art;
  lw::Rect box;
};

// A picture that takes no input: presses pass through it to what lies below.
std::shared_ptr<lw::Art> still(std::string name, std::string symbol, lw::Rect box);
Factory stillAt(std::string name, std::string symbol, lw::Rect box);

// The objects of the rows, each given the symbol of its picture.
Factory hotspotObject(int number, std::string symbol, lw::Rect box);
// An item clip: its instance name is the item's, its picture fills a size x size square centred
// on the clip's origin (the bar files items by their centre), and it stands at `centre`.
std::shared_ptr<lw::Clip> itemClip(std::string item, std::string symbol, lw::Point centre,
                                   double size);
Factory pickUpAt(std::string item, std::string symbol, lw::Point centre, double size);
Factory roomPictureAt(std::string item, std::string symbol, lw::Rect box);

// The square of a given size around a centre.
lw::Rect around(lw::Point centre, double size);

// The fraction of the way from frame `from` to frame `to` that `frame` stands at, held at 0
// before and 1 after; puzzle art poses its pictures by it.
double progress(int frame, int from, int to);

}  // namespace lw::engine
