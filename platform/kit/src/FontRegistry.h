// The device-font registry, the built-in fonts and logical fonts.
#pragma once

#include "platform/kit/src/TextChars.h"

#include "kit/font.h"

#include <memory>
#include <string>

namespace kit {

class CFace;
class CStrike;  // GlyphCache.h

#define KIT_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu/"

// [systemfont] of the configuration.
struct CFontSettings {
    std::string face = KIT_DEJAVU_DIR "DejaVuSans.ttf";
    std::string boldFace = KIT_DEJAVU_DIR "DejaVuSans-Bold.ttf";
    std::string fixedFace = KIT_DEJAVU_DIR "DejaVuSansMono.ttf";
    int height = 15;
    bool antialias = false;
};

// Opens the system and fixed fonts with the given settings (a face that fails
// falls back to the default file). False when no system face can be opened.
// Restarting keeps the system font's address.
bool fontsStart(const CFontSettings& settings);
// With the configuration's [systemfont] values when a configuration is loaded.
bool fontsStart();
// Empties the registry; logical fonts that still exist keep working.
void fontsStop();

// What text code needs of a logical font, held for the length of one call.
struct CFontUse {
    std::shared_ptr<CStrike> strike;
    CCharset charset = CCharset::Utf8;
    explicit operator bool() const { return strike != nullptr; }
};
// Empty for null and for pointers the kit did not hand out.
CFontUse fontUse(const LOGFONT* font);

// Charset of a CHARSETOPS of ours; false for anything else.
bool charsetOf(const CHARSETOPS* ops, CCharset& out);

// The face reference a loaded QPF_INFO holds.
using CFaceRef = std::shared_ptr<CFace>;

}  // namespace kit
