#pragma once

// Where things stand on the 800 x 480 stage. The top band (kTopBand) is left free for the ad
// banner and the bottom band (kBottomBand) for the inventory bar and the arrows, so every
// hotspot lies between them. Each hotspot is a picture of the object it opens, drawn in its box.

#include <string_view>

namespace kelpmoor::layout {

inline constexpr double kStageW = 800;
inline constexpr double kStageH = 480;
inline constexpr double kTopBand = 40;
inline constexpr double kBottomBand = 390;  // nothing a player must reach stands below this line
inline constexpr double kMinTouch = 44;

struct Box {
  double x, y, w, h;
};

// A hotspot of a room: its clip name, its box, and the picture (assets/kelpmoor/obj_<art>.svg).
struct HotspotArt {
  std::string_view hit;
  int room;
  Box box;
  std::string_view art;
};

// clang-format off
inline constexpr HotspotArt kHotspots[] = {
    // room "p1", the hearth room
    {"hit1",  1, {195,  66,  80, 120}, "clock"},       // tide clock: "p25"
    {"hit2",  1, {300, 100,  50,  50}, "saltbox"},     // salt box on the mantel: "p8"
    {"hit3",  1, {345,  58, 110,  80}, "overmantel"},  // tile panel over the hearth: "p11"
    {"hit4",  1, {476, 258,  70,  70}, "basket"},      // kindling basket: "p21"
    {"hit5",  1, { 30, 222, 150, 110}, "dresser"},     // dresser: "p7"
    {"hit6",  1, {218, 236,  70,  78}, "peat"},        // peat stack: "p20"
    {"hit7",  1, {540,  70,  76,  96}, "lampniche"},   // dark lamp in its niche: "p26"
    {"hit8",  1, {200, 318, 110,  66}, "chest"},       // sea chest: "p31"
    {"hit9",  1, {628,  54,  96, 290}, "door"},        // the front door: "p33"
    {"hit10", 1, {548, 194,  72,  46}, "bowl"},        // bowl on the table: "p15"
    // room "p2", the net loft
    {"hit11", 2, { 30, 300, 110,  75}, "tackle"},      // tackle box: "p10"
    {"hit12", 2, { 40, 104,  80, 110}, "barometer"},   // barometer box: "p29"
    {"hit13", 2, {160,  86, 110,  80}, "slate"},       // chalk slate: "p18"
    {"hit14", 2, {160, 290, 100,  90}, "lobsterpot"},  // lobster pot: "p13"
    {"hit15", 2, {290, 296, 110,  78}, "strongbox"},   // strongbox: "p27"
    {"hit16", 2, {420, 306,  90,  70}, "rope"},        // coil of rope: "p22"
    {"hit17", 2, {296,  50, 150, 110}, "net"},         // hanging net: "p14"
    {"hit18", 2, {480,  60, 110, 110}, "wheel"},       // tide wheel: "p16"
    {"hit19", 2, {620,  70, 100,  90}, "weatherboard"},// weather board: "p24"
    {"hit20", 2, {560, 196, 150, 110}, "hatch"},       // pegged hatch: "p30"
    // room "p3", the kelp shed
    {"hit21", 3, { 20, 308,  80,  72}, "bucket"},      // bucket: "p12"
    {"hit22", 3, {128,  50, 150, 180}, "ballrun"},     // ball-run machine: "p28"
    {"hit23", 3, {300,  78, 110,  80}, "coffer"},      // gull coffer: "p32"
    {"hit24", 3, {446,  50, 100, 150}, "locker"},      // tool locker: "p19"
    {"hit25", 3, {116, 276,  80, 100}, "barrel"},      // bait barrel: "p9"
    {"hit26", 3, {206, 312, 120,  70}, "kelppile"},    // pile of kelp: "p23"
    {"hit27", 3, {340, 290, 100,  85}, "dicecrate"},   // dice crate: "p5"
    {"hit28", 3, {450, 306, 100,  75}, "baitbox"},     // bait box: "p6"
    {"hit29", 3, {600, 214, 160, 130}, "desk"},        // writing desk: "p17"
};
// clang-format on

// A room's picture of an item, hidden once the item is taken. Each stands inside the box of the
// hotspot whose close-up offers the item, and takes no input, so a press on it opens that
// close-up.
struct ItemPicture {
  std::string_view item;
  int room;
  Box box;
};

// clang-format off
inline constexpr ItemPicture kRoomPictures[] = {
    {"round4", 1, {570, 190, 28, 28}},  // in the bowl
    {"rect2",  1, {304, 124, 36, 26}},  // against the salt box
    {"rect1",  1, {124, 232, 36, 26}},  // on the dresser shelf
    {"stick2", 1, {508, 258, 22, 42}},  // in the kindling basket
    {"stick1", 1, {262, 254, 22, 44}},  // on the peat stack
    {"round3", 2, {338,  96, 28, 28}},  // caught in the net
    {"round2", 2, {196, 316, 28, 28}},  // in the lobster pot
    {"rect4",  2, { 66, 302, 36, 26}},  // on the tackle box
    {"stick3", 2, {456, 308, 20, 40}},  // in the coil of rope
    {"round1", 3, { 46, 312, 28, 28}},  // in the bucket
    {"rect3",  3, {138, 280, 36, 26}},  // on the barrel's lid
    {"stick4", 3, {254, 310, 24, 46}},  // in the kelp
    {"paper1", 3, {632, 222, 40, 34}},  // on the desk
};
// clang-format on

}  // namespace kelpmoor::layout
