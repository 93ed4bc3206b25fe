#pragma once
// Part of finishing a PDF file: the fonts Qt embeds are subsets, but their
// names lack the subset tag ("ABCDEF+Name") that a subset's name must
// carry, which preflight tools flag.

#include <qpdf/QPDF.hh>

namespace orl::report {

// Gives every embedded font of `pdf` whose name has no subset tag one, the
// same in the font, its descendant and its descriptor: the descriptor's tag
// where it has one, else a tag that follows from the embedded font data, so
// two subsets of one face get two tags and a file is tagged the same each
// time it is written.
void tagFontSubsets(QPDF& pdf);

}  // namespace orl::report
