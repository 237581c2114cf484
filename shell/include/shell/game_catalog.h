#pragma once

// The games of this build, as their descriptors (games/<g>/descriptor.txt) give them: the build
// turns the descriptors into this catalog, so the shell and the tools know every game by its data
// alone and include no game's header.

#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct CatalogEntry {
  int slot;            // the slot it loads into; its module file is Game<slot>
  const char* folder;  // its folder under games/, which the tools name it by
  const char* name;    // shown on its card
  const char* line;    // the line under the name
  const char* card;    // the card's art, an SVG symbol under assets/
};

// Every game, in slot order.
const std::vector<CatalogEntry>& gameCatalog();

// The game in a slot, or the game of a folder; null when there is none.
const CatalogEntry* gameInSlot(int slot);
const CatalogEntry* gameNamed(std::string_view folder);

std::vector<CatalogEntry> sortedBySlot(std::vector<CatalogEntry> entries);

}  // namespace shell
