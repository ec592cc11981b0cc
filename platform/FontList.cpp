/*
 * Lists the installed font faces through fontconfig and turns each into a FontFace record.
 * ListFontFaces loads the configuration and lists every font with the family, full name, format,
 * spacing, language set and outline properties; PatternString turns each string property into
 * UTF-16. A face whose language set covers Japanese is pushed twice, first with the script "欧文"
 * and then with "日本語". Each fontconfig object created here is destroyed before returning, and an
 * empty list comes back when the configuration cannot be loaded.
 */
#include "platform/FontList.h"

#include "platform/Utf16.h"

#include <fontconfig/fontconfig.h>
#include <string_view>

namespace tav
{

namespace
{

// Answers the first value of a string property, or an empty string when the font lacks it or it is
// null.
std::u16string PatternString(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    return FromUtf8(reinterpret_cast<const char*>(value));
}

} // namespace

std::vector<FontFace> ListFontFaces()
{
    std::vector<FontFace> faces;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return faces;
    // An empty pattern places no constraint, so FcFontList answers every font; the object set
    // limits each result to the properties read below.
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects
        = FcObjectSetBuild(FC_FAMILY, FC_FULLNAME, FC_FONTFORMAT, FC_SPACING, FC_LANG, FC_OUTLINE, nullptr);
    // When either creation fails, set stays null and the list stays empty, but the cleanup below
    // still runs.
    FcFontSet* set = (pattern && objects) ? FcFontList(config, pattern, objects) : nullptr;
    if (set)
    {
        FcLangSet* japanese = FcLangSetCreate();
        if (japanese)
            FcLangSetAdd(japanese, reinterpret_cast<const FcChar8*>("ja"));
        for (int i = 0; i < set->nfont; ++i)
        {
            FcPattern* font = set->fonts[i];
            FontFace face;
            face.faceName = PatternString(font, FC_FAMILY);
            face.fullName = PatternString(font, FC_FULLNAME);
            if (face.fullName.empty())
                face.fullName = face.faceName;
            std::u16string format = PatternString(font, FC_FONTFORMAT);
            FcBool outline = FcFalse;
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
            // Only outline fonts in TrueType or CFF format are marked; bitmap faces keep fontType
            // 0.
            if (outline && (format == u"TrueType" || format == u"CFF"))
                face.fontType = kTrueTypeFontType;
            int spacing = FC_PROPORTIONAL;
            if (FcPatternGetInteger(font, FC_SPACING, 0, &spacing) != FcResultMatch)
                spacing = FC_PROPORTIONAL;
            // A missing spacing counts as proportional; any other spacing value (mono, dual,
            // charcell) counts as fixed pitch.
            face.pitch = spacing == FC_PROPORTIONAL ? kVariablePitch : kFixedPitch;
            FcLangSet* langs = nullptr;
            bool coversJapanese = japanese && FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch && langs
                && FcLangSetContains(langs, japanese);
            // push_back copies the face, so the second entry differs from the first only in its
            // script.
            face.script = u"欧文";
            faces.push_back(face);
            if (coversJapanese)
            {
                face.script = u"日本語";
                faces.push_back(face);
            }
        }
        if (japanese)
            FcLangSetDestroy(japanese);
        FcFontSetDestroy(set);
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return faces;
}

} // namespace tav
