/*
 * Orders catalog entries by slot and looks one up by slot or folder with a linear scan.
 */
#include "shell/game_catalog.h"

#include <algorithm>

namespace shell {

std::vector<CatalogEntry> sortedBySlot(std::vector<CatalogEntry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const CatalogEntry& a, const CatalogEntry& b) { return a.slot < b.slot; });
  return entries;
}

const CatalogEntry* gameInSlot(int slot) {
  // The result points into the catalog's own vector, so callers must not free it.
  for (const CatalogEntry& e : gameCatalog())
    if (e.slot == slot) return &e;
  return nullptr;
}

const CatalogEntry* gameNamed(std::string_view folder) {
  // The string_view on the left makes this compare text, not pointers.
  for (const CatalogEntry& e : gameCatalog())
    if (folder == e.folder) return &e;
  return nullptr;
}

}  // namespace shell
