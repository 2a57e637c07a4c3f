#include "app/scenes/FontTheme.h"

#include "engine/render/Font.h"

Font& FontTheme::For(TextRole role) {
    // Where Debian's font packages put them; the game's package depends on their owners.
    static Font display({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                         "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"});
    return role == TextRole::Display ? display : Font::Default();
}
