// The installed font faces as fontconfig lists them, described with the
// values a font-family enumeration reports for each face.
#pragma once

#include <string>
#include <vector>

namespace tav
{

inline constexpr int kTrueTypeFontType = 4; // the face is a TrueType (or OpenType) outline font
inline constexpr int kDefaultPitch = 0;
inline constexpr int kFixedPitch = 1;
inline constexpr int kVariablePitch = 2;

struct FontFace
{
    std::u16string faceName; // the family name
    std::u16string fullName;
    std::u16string script; // "日本語" for faces that cover Japanese
    int fontType = 0; // kTrueTypeFontType for outline fonts, else 0
    int pitch = kDefaultPitch; // kFixedPitch or kVariablePitch
};

// Every face fontconfig knows; a face that covers Japanese is listed once
// with the script "日本語" and once with the script "欧文". Empty when
// fontconfig cannot be initialised.
std::vector<FontFace> ListFontFaces();

} // namespace tav
