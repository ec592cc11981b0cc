/*
 * Holds the headless host's shared state: a memory back buffer, resource reading from the data
 * root with a fallback to the core file service, and per-path caches keyed by a case-folded path.
 * MemorySurface shares a copy-on-write image and counts writes, so a snapshot is rebuilt only when
 * the pixels may have changed. The loaders read bytes through ReadResource and cache misses as
 * well, so a missing file is looked up only once.
 */
#include "host/headless/World.h"

#include "core/files/FFile.h"
#include "host/common/AtomicFile.h"
#include "host/common/DataPath.h"
#include "host/headless/BoxGlyph.h"
#include "platform/Utf16.h"

namespace GHost
{

namespace
{

// Resources over 64 MiB are refused from either source.
constexpr std::uint32_t kMaxResourceSize = 64u << 20;

} // namespace

Image& MemorySurface::Picture()
{
    // Any request for writable pixels counts as a write; a shared image is copied out first, so
    // its other holders keep their pixels.
    ++_writes;
    if (_shared)
    {
        _image = *_shared;
        _shared.reset();
    }
    return _image;
}

std::uint32_t* MemorySurface::Lock(int* pitch, int mode)
{
    // A lock only to read may see the shared pixels; any other takes a copy.
    const Image& image = mode == kLockRead ? Pixels() : Picture();
    // Stays set until Unlock, so a Snapshot taken while a write lock is open copies afresh.
    _lockedToWrite = _lockedToWrite || mode != kLockRead;
    if (image.IsEmpty())
        return nullptr;
    // Four bytes per pixel, so a width of 800 gives a pitch of 3200.
    if (pitch)
        *pitch = image.width * 4;
    return const_cast<std::uint32_t*>(image.pixels.data());
}

void MemorySurface::Unlock()
{
    // The pixels were written between the lock and now: a snapshot taken
    // in between is not theirs.
    if (_lockedToWrite)
        ++_writes;
    _lockedToWrite = false;
}

std::shared_ptr<const Image> MemorySurface::Snapshot()
{
    // As long as the shared pixels are untouched, they serve as the snapshot.
    if (_shared)
        return _shared;
    // The copy is rebuilt only after a counted write or during an open write lock.
    if (!_snapshot || _snapshotWrites != _writes || _lockedToWrite)
    {
        _snapshot = std::make_shared<const Image>(_image);
        _snapshotWrites = _writes;
    }
    return _snapshot;
}

World::World(const HeadlessOptions& givenOptions)
    : options(givenOptions)
    , _finder(givenOptions.dataRoot)
{
    Image screen;
    // A size MakeImage refuses falls back to 800 by 600, and the options are then set to the size
    // actually used.
    if (!MakeImage(screen, options.width, options.height, false, 0xFF000000u))
        MakeImage(screen, 800, 600, false, 0xFF000000u);
    options.width = screen.width;
    options.height = screen.height;
    backBuffer = new MemorySurface(std::move(screen), u"screen");
}

World::~World()
{
    backBuffer->Release();
}

bool World::ReadResource(std::u16string_view path, std::string& bytes)
{
    std::string file;
    // The data root is tried first; the file service is asked only when that fails and the path is
    // not empty.
    if (_finder.Find(path, file) && ReadWholeFile(file, bytes, kMaxResourceSize))
        return true;
    if (!files || path.empty())
        return false;
    // The copy gives Load a null-terminated string, which a string_view need not be.
    std::u16string terminated(path);
    GCore::IGFile::ILoad::IData* data = files->Load(terminated.c_str());
    if (!data)
        return false;
    std::uint32_t size = data->GetSize();
    bool ok = size <= kMaxResourceSize;
    if (ok)
    {
        bytes.resize(size);
        // An empty resource counts as read without calling Read.
        ok = size == 0 || data->Read(bytes.data(), size, 0) != 0;
    }
    data->Release();
    return ok;
}

const std::string& World::CacheKey(std::u16string_view path)
{
    auto known = _cacheKeys.find(path);
    if (known == _cacheKeys.end())
        known = _cacheKeys.emplace(std::u16string(path), ComputeCacheKey(path)).first;
    return known->second;
}

std::string World::ComputeCacheKey(std::u16string_view path)
{
    // Data paths are matched without regard to ASCII case, so every spelling
    // of a path shares one entry.
    std::string relative;
    if (ToRelativePath(NormalisePath(path), relative))
        return relative;
    // Refused under the data root; only the file service may know it.
    std::string key = "\x01";
    key += tav::ToUtf8(NormalisePath(path));
    return key;
}

// What the cache holds for the path, loaded by load() the first time it is
// asked for (a miss, too, is kept).
template <typename Value, typename Load>
std::shared_ptr<const Value> World::Remembered(
    std::unordered_map<std::string, std::shared_ptr<const Value>>& cache, std::u16string_view path, Load load)
{
    auto [cached, added] = cache.try_emplace(CacheKey(path));
    // try_emplace adds an empty entry first, and load runs only for a new entry; a null result
    // stays cached as a miss.
    if (added)
        cached->second = load();
    return cached->second;
}

const Image* World::PictureFile::Decoded() const
{
    if (!_decoded)
    {
        // Decoding happens once, on first use, and the PNG bytes are freed afterwards whether or
        // not it succeeded.
        _decoded = true;
        _good = DecodePng(_bytes.data(), _bytes.size(), _image);
        std::string().swap(_bytes);
    }
    return _good ? &_image : nullptr;
}

std::shared_ptr<const World::PictureFile> World::LoadPictureFile(std::u16string_view path)
{
    return Remembered(_pictureFiles, path,
        [&]() -> std::shared_ptr<const PictureFile>
        {
            std::string bytes;
            int width = 0;
            int height = 0;
            // Only the PNG's size is read here; the full decode waits for Decoded.
            if (!ReadResource(path, bytes) || !ReadPngSize(bytes.data(), bytes.size(), width, height))
                return nullptr;
            return std::make_shared<const PictureFile>(std::move(bytes), width, height);
        });
}

std::shared_ptr<const Image> World::LoadPicture(std::u16string_view path)
{
    // The entry holds a weak pointer: a picture is reused while some holder keeps it alive and
    // read again once all holders let go, while a failed read is remembered from then on.
    HeldPicture& held = _pictures[CacheKey(path)];
    if (held.missing)
        return nullptr;
    if (std::shared_ptr<const Image> shown = held.image.lock())
        return shown;
    std::string bytes;
    auto image = std::make_shared<Image>();
    if (!ReadResource(path, bytes) || !DecodePng(bytes.data(), bytes.size(), *image))
    {
        held.missing = true;
        return nullptr;
    }
    held.image = image;
    return image;
}

std::shared_ptr<const World::SpriteSource> World::LoadSpriteSource(std::u16string_view path)
{
    return Remembered(_sprites, path,
        [&]
        {
            auto source = std::make_shared<SpriteSource>();
            std::string text;
            source->found = ReadResource(path, text);
            source->parsed = source->found && ParseSpriteDesc(text, source->desc);
            if (source->parsed && !source->desc.image.empty())
                source->picture = LoadPictureFile(FolderOfData(path) + source->desc.image);
            return std::shared_ptr<const SpriteSource>(std::move(source));
        });
}

std::shared_ptr<const World::StyleSource> World::LoadStyleSource(std::u16string_view path)
{
    return Remembered(_styles, path,
        [&]
        {
            auto source = std::make_shared<StyleSource>();
            std::string text;
            source->found = ReadResource(path, text);
            source->parsed = source->found && ParseTextStyle(text, source->style);
            return std::shared_ptr<const StyleSource>(std::move(source));
        });
}

std::u16string World::NormalisePath(std::u16string_view path)
{
    std::u16string out = tav::ToLowerAscii(path);
    FFile::ToSlashPath(out);
    return out;
}

int World::PlayLengthOf(std::u16string_view path) const
{
    // A length set for the normalised path wins; otherwise playLength applies.
    auto found = playLengths.find(NormalisePath(path));
    return found != playLengths.end() ? found->second : playLength;
}

void World::PaintGlyph(const PixelTarget& target, int x, int y, int cell, char16_t character, int outline,
    std::uint32_t fill, std::uint32_t outlineColour) const
{
    // A glyph painter given in the options replaces the built-in box glyphs.
    if (options.glyphs)
        options.glyphs(target, x, y, cell, character, outline, fill, outlineColour);
    else
        PaintBoxGlyph(target, x, y, cell, character, outline, fill, outlineColour);
}

} // namespace GHost
