#pragma once

#include <memory>

class DrawItPlayer;
struct DrawItGlyphs;

// The DrawIt character: a little figure of boxes with its walk and carrying pose, the stack on
// its back, the counter above it and the ring of direction hints around it.
DrawItPlayer* BuildDrawItCharacterRig(std::shared_ptr<const DrawItGlyphs> glyphs);
