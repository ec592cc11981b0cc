/*
 * Keeps one heap-allocated cache of renderer fonts, keyed by face name and by a caller-chosen
 * number, each stored with the function that frees it. The cache is made lazily and torn down
 * through a release hook registered with GCore. ListJapaneseFaces runs the platform's face list
 * through FilterJapaneseFace.
 */
#include "core/bitmap/FontCache.h"

#include "core/Services.h"

namespace
{

CFontCache* gCache = nullptr;

} // namespace

CFontCache& CFontCache::Get()
{
    if (!gCache)
    {
        gCache = new CFontCache;
        // The hook is registered each time a cache is made, so a Get after Release arms it again
        // for the new cache.
        GCore::SetFontCacheRelease(&CFontCache::Release);
    }
    return *gCache;
}

void CFontCache::Release()
{
    delete gCache;
    // Resetting the pointer makes the next Get build a fresh cache instead of returning the
    // deleted one.
    gCache = nullptr;
}

CFontCache::~CFontCache()
{
    for (auto& [name, font] : _byName)
    {
        // An entry put with a null deleter is left to whoever owns it.
        if (font.deleter)
            font.deleter(font.handle);
    }
    for (auto& [id, font] : _byId)
    {
        if (font.deleter)
            font.deleter(font.handle);
    }
}

CFontCache::FontHandle CFontCache::FindByName(const std::u16string& name) const
{
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second.handle;
}

CFontCache::FontHandle CFontCache::FindById(std::uint32_t id) const
{
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second.handle;
}

void CFontCache::PutByName(const std::u16string& name, FontHandle font, DeleteFont deleter)
{
    auto found = _byName.find(name);
    // Putting the handle already stored under the key does not free it; only a different handle
    // frees the old one before replacing it.
    if (found != _byName.end() && found->second.deleter && found->second.handle != font)
        found->second.deleter(found->second.handle);
    _byName[name] = { font, deleter };
}

void CFontCache::PutById(std::uint32_t id, FontHandle font, DeleteFont deleter)
{
    auto found = _byId.find(id);
    if (found != _byId.end() && found->second.deleter && found->second.handle != font)
        found->second.deleter(found->second.handle);
    _byId[id] = { font, deleter };
}

int FilterJapaneseFace(const tav::FontFace& face, std::vector<std::u16string>& list)
{
    // Only the low two bits of pitch are compared with the variable-pitch value.
    if (face.fontType == tav::kTrueTypeFontType && face.script == u"日本語"
        && (face.fullName.empty() || face.fullName[0] != u'@') && (face.pitch & 3) != tav::kVariablePitch)
        list.push_back(face.faceName);
    return 1;
}

std::vector<std::u16string> ListJapaneseFaces()
{
    std::vector<std::u16string> list;
    // Faces are taken in enumeration order, and a name listed twice is added twice.
    for (const tav::FontFace& face : tav::ListFontFaces())
        FilterJapaneseFace(face, list);
    return list;
}
