#pragma once

class Font;

// What a piece of text is for, which decides its face.
enum class TextRole {
    Display,  // titles, buttons, numbers: the rounded face
    Body,     // sentences and paragraphs: the plain face, easier to read at length
};

// The game's faces, chosen in one place. The display face is followed by faces of wider
// coverage, so a character it lacks (the CJK of the DrawIt counter, say) still draws; a missing
// font file is logged and skipped, and the next face takes over.
class FontTheme {
public:
    static Font& For(TextRole role);
};
