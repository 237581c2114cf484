#pragma once

// SVG art through SDL2_image's rasteriser, drawn to fill a box of any proportions.

#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace lw::frontend {

// Rewrites a document so that the rasteriser draws it stretched to exactly width x height
// pixels: the root's size becomes the target size, its proportions are released, and a viewBox
// is derived from its authored size when it has none. Gradient coordinates given as bare
// fractions of the bounding box ("1") become percentages ("100%"), the only form of them the
// rasteriser reads correctly.
std::string prepareSvg(std::string_view svg, int width, int height);
// The same for the rows [firstRow, endRow) of that picture alone: the viewBox shrinks to the
// band, so that bands drawn apart and laid one under another give the whole picture. Empty when
// the document has neither a viewBox nor an authored size to take the band from.
std::string prepareSvgBand(std::string_view svg, int width, int height, int firstRow, int endRow);

// Why the document cannot be drawn as it is meant to be, or nothing when it can: it is empty,
// is no SVG document, is cut short (an element left open, a tag unfinished), or nests its
// elements deeper than any art of ours does (the rasteriser keeps the styles of only so many
// open elements and would draw such a document wrongly). A document's authored size does not
// matter: every picture is drawn at the size of its box.
std::optional<std::string> svgProblem(std::string_view svg);
// The root's authored size (its width and height, else its viewBox's), or false when it has
// none.
bool svgAuthoredSize(std::string_view svg, double& width, double& height);

// The document drawn at width x height, as a 32-bit ARGB surface (straight alpha), or nullptr
// (with SDL's error set) when it cannot be drawn. A large picture is drawn in bands on several
// threads at once.
SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height);

// What is shown in place of a picture that cannot be drawn: a grey box, outlined and crossed,
// plain to see on any background and unlike any art.
SDL_Surface* placeholderPicture(int width, int height);

// The cores this process may run on.
int usableCores();

}  // namespace lw::frontend
