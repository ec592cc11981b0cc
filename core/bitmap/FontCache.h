// The process-wide font cache and the filter that picks the faces a
// Japanese text can be set in.
#pragma once

#include "platform/FontList.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Fonts made by the host's text renderer, kept for reuse. Made on demand;
// at unload (GCore::ReleaseServices) every font it holds is given back
// through the function it was put in with.
class CFontCache
{
public:
    using FontHandle = void*;
    using DeleteFont = void (*)(FontHandle);

    // The cache, made at the first call.
    static CFontCache& Get();
    // Deletes every font and the cache; a later Get makes a new one.
    static void Release();

    // By face name and by a number of the caller's choosing (size, style).
    FontHandle FindByName(const std::u16string& name) const;
    FontHandle FindById(std::uint32_t id) const;
    // Keeps the font; one already stored under the key is deleted first.
    void PutByName(const std::u16string& name, FontHandle font, DeleteFont deleter);
    void PutById(std::uint32_t id, FontHandle font, DeleteFont deleter);

    std::u16string& FaceName() { return _faceName; }

private:
    struct Font
    {
        FontHandle handle;
        DeleteFont deleter;
    };

    CFontCache() = default;
    ~CFontCache();

    std::map<std::u16string, Font> _byName;
    std::map<std::uint32_t, Font> _byId;
    std::u16string _faceName;
};

// The face filter of the font enumeration: adds the face name at the end of
// list when the face is TrueType, its script is exactly "日本語", its full
// name does not begin with '@' (a vertically set face) and its pitch is not
// variable. Always answers 1: the enumeration goes on.
int FilterJapaneseFace(const tav::FontFace& face, std::vector<std::u16string>& list);

// The installed faces that pass the filter, in the order fontconfig lists
// them.
std::vector<std::u16string> ListJapaneseFaces();
