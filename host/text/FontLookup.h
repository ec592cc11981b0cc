// Finding the Japanese font through fontconfig. The game's text needs a
// face that covers Japanese; we ask for the IPA Gothic faces of the Debian
// package fonts-ipafont-gothic first, then Noto Sans CJK JP, then any
// installed face that fontconfig says covers Japanese.
#pragma once

#include <string>

namespace GHost
{

struct FontFile
{
    std::string path; // the font file
    int index = 0; // the face inside it
    std::string family;
};

// False when fontconfig knows no face that covers Japanese. A fresh
// fontconfig configuration is read on every call (FONTCONFIG_FILE and the
// other fontconfig variables apply).
bool FindJapaneseFont(FontFile& font);

// What the player is told when no Japanese font is installed (Japanese,
// then English; names the package and how to install it).
const char* MissingFontMessage();

} // namespace GHost
