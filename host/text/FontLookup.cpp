/*
 * Asks fontconfig for every outline face with its family names, file, face index and languages,
 * and picks a readable file that fontconfig says covers Japanese. The preferred families are tried
 * in turn, then, only if none of them gave a face, every listed face. Within a round the smallest
 * path wins, so the choice does not depend on the order fontconfig lists faces in. Each call loads
 * its own configuration and destroys it, with the pattern, object set and font set, before
 * returning.
 */
#include "host/text/FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>
#include <unistd.h>

namespace GHost
{

namespace
{

// Order matters: the first family with any usable face wins, even when a later family has a file
// whose path sorts earlier.
const char* const kPreferredFamilies[] = { "IPAGothic", "IPAPGothic", "Noto Sans CJK JP" };

const FcChar8* Text(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

bool CoversJapanese(FcPattern* font)
{
    FcLangSet* langs = nullptr;
    // A face with no language set counts as not covering Japanese, and only an FcLangEqual answer
    // for "ja" counts.
    return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch && langs
        && FcLangSetHasLang(langs, Text("ja")) == FcLangEqual;
}

bool HasFamily(FcPattern* font, const char* family)
{
    FcChar8* value = nullptr;
    // A face may list several family names; each is compared without regard to case, so
    // "ipagothic" matches the first preferred family.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i)
    {
        if (value && ::strcasecmp(reinterpret_cast<const char*>(value), family) == 0)
            return true;
    }
    return false;
}

// The file of a listed face when it is readable and covers Japanese.
bool TakeFace(FcPattern* font, FontFile& out)
{
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file)
        return false;
    // access with R_OK keeps only files this process can actually open, so a listed but unreadable
    // file falls through to the next candidate.
    if (!CoversJapanese(font) || ::access(reinterpret_cast<const char*>(file), R_OK) != 0)
        return false;
    out.path = reinterpret_cast<const char*>(file);
    out.index = 0;
    // The result is not checked: when the face has no index, out.index keeps the 0 set above.
    FcPatternGetInteger(font, FC_INDEX, 0, &out.index);
    FcChar8* family = nullptr;
    out.family = FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family
        ? reinterpret_cast<const char*>(family)
        : std::string();
    return true;
}

} // namespace

bool FindJapaneseFont(FontFile& font)
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return false;
    bool found = false;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_LANG, FC_OUTLINE, nullptr);
    if (pattern && objects)
    {
        FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
        if (FcFontSet* set = FcFontList(config, pattern, objects))
        {
            // The listed faces come in no fixed order: of the preferred
            // families, then of every Japanese face, the first file by name.
            for (const char* family : kPreferredFamilies)
            {
                for (int i = 0; i < set->nfont; ++i)
                {
                    FontFile candidate;
                    // Example: faces of one family in /b.ttf then /a.ttf are both taken in turn,
                    // and /a.ttf stays because it compares smaller.
                    if (HasFamily(set->fonts[i], family) && TakeFace(set->fonts[i], candidate)
                        && (font.path.empty() || candidate.path < font.path))
                        font = candidate;
                }
                if (!font.path.empty())
                    break;
            }
            // Any preferred face found skips the general round entirely.
            bool preferred = !font.path.empty();
            for (int i = 0; i < set->nfont && !preferred; ++i)
            {
                FontFile candidate;
                if (TakeFace(set->fonts[i], candidate) && (font.path.empty() || candidate.path < font.path))
                    font = candidate;
            }
            found = !font.path.empty();
            FcFontSetDestroy(set);
        }
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

const char* MissingFontMessage()
{
    return "日本語のフォントが見つかりません。Debian パッケージ fonts-ipafont-gothic を入れてください"
           "（sudo apt-get install fonts-ipafont-gothic）。\n"
           "No Japanese font was found through fontconfig. Install the Debian package fonts-ipafont-gothic "
           "(sudo apt-get install fonts-ipafont-gothic) and start the game again.";
}

} // namespace GHost
