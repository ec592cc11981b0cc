// State shared by the headless host and the objects it hands out. Objects
// the game owns (sprites, texts, stages, players, surfaces) keep the world
// alive with a shared pointer, so releasing one after the host is gone is
// harmless.
#pragma once

#include "host/common/DataPath.h"
#include "host/common/Descriptions.h"
#include "host/common/Image.h"
#include "host/headless/HeadlessSystem.h"
#include "host/headless/Records.h"
#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GHost
{

// Reference counting for the host's counted objects.
template <class Interface> class Counted : public Interface
{
public:
    int AddRef() override { return ++_count; }
    int Release() override
    {
        int count = --_count;
        if (count == 0)
            delete this;
        return count;
    }

protected:
    ~Counted() override = default;

private:
    int _count = 1;
};

// A picture in memory behind ISurface.
class MemorySurface final : public Counted<IGSystem::ISurface>
{
public:
    MemorySurface(Image image, std::u16string name)
        : _image(std::move(image))
        , _name(std::move(name))
    {
    }
    // A surface over a loaded picture that others share: it reads the shared
    // pixels and takes its own copy only when it is first written (a screen
    // of pixels copied at every load cost a fresh 1.9 MB each time).
    MemorySurface(std::shared_ptr<const Image> shared, std::u16string name)
        : _shared(std::move(shared))
        , _name(std::move(name))
    {
    }

    // The pixels to read.
    const Image& Pixels() const { return _shared ? *_shared : _image; }
    // The pixels to write: the surface's own from here on.
    Image& Picture();
    const std::u16string& Name() const { return _name; }
    // The pixels as they stand, kept: the same picture while the surface is
    // not written (through Picture or a lock to write), a new one after.
    std::shared_ptr<const Image> Snapshot();

    int GetWidth() override { return Pixels().width; }
    int GetHeight() override { return Pixels().height; }
    std::uint32_t* Lock(int* pitch, int mode) override;
    void Unlock() override;
    int HasAlpha() override { return Pixels().alpha ? 1 : 0; }

private:
    Image _image;
    std::shared_ptr<const Image> _shared; // until first written
    std::u16string _name;
    unsigned _writes = 0; // counts the times the pixels were handed out to write
    bool _lockedToWrite = false;
    std::shared_ptr<const Image> _snapshot;
    unsigned _snapshotWrites = 0;
};

class HeadlessPlayer;

struct World
{
    explicit World(const HeadlessOptions& options);
    ~World();

    HeadlessOptions options;
    Records records;
    bool recording = true;
    int frame = 0;

    MemorySurface* backBuffer = nullptr; // one reference held here

    // Borrowed from the registry while the host lives; null after.
    GCore::IGFile::ILoad* files = nullptr;
    GCore::IGDebug* debug = nullptr;

    std::vector<HeadlessPlayer*> players; // live players, advanced each frame
    int playLength = 30;
    int nextPlayer = 0;
    int movieLength = 0;
    std::map<std::u16string, int> playLengths; // by normalised path

    // A picture file as read: its size from its header, its pixels decoded
    // the first time they are drawn. A screen loads pictures it may never
    // show (the shop loads its room and backgrounds with a new game), and
    // without painting none is decoded at all.
    class PictureFile
    {
    public:
        PictureFile(std::string bytes, int width, int height)
            : width(width)
            , height(height)
            , _bytes(std::move(bytes))
        {
        }
        const int width;
        const int height;
        // The pixels, decoded once; null when they are damaged.
        const Image* Decoded() const;

    private:
        mutable std::string _bytes; // let go once decoded
        mutable Image _image;
        mutable bool _decoded = false;
        mutable bool _good = false;
    };
    // A sprite description as read and parsed, with its picture.
    struct SpriteSource
    {
        bool found = false; // the description exists
        bool parsed = false; // and reads without fault
        SpriteDesc desc;
        std::shared_ptr<const PictureFile> picture; // null: none named, missing or not a picture
    };
    // A text style as read and parsed.
    struct StyleSource
    {
        bool found = false;
        bool parsed = false;
        TextStyle style;
    };

    // Reads a data file: the plain file under the data root, else the file
    // service (packages). False when neither has it.
    bool ReadResource(std::u16string_view path, std::string& bytes);
    // The data the game shows does not change while it runs, so each of
    // these is read once, by its data path in lower case with '/'
    // separators, and kept for the world's life, misses included. Pictures
    // are shared and never changed: a surface that may be drawn on takes a
    // copy.
    // A decoded picture (a surface's or a mask's); null when missing or not
    // a picture. Unlike the rest it is kept only while a surface or a mask
    // holds it, so a whole game does not keep every screen and wipe it has
    // shown; a miss is kept.
    std::shared_ptr<const Image> LoadPicture(std::u16string_view path);
    // A picture file whose header is read; null when missing or not a
    // picture.
    std::shared_ptr<const PictureFile> LoadPictureFile(std::u16string_view path);
    std::shared_ptr<const SpriteSource> LoadSpriteSource(std::u16string_view path);
    std::shared_ptr<const StyleSource> LoadStyleSource(std::u16string_view path);

    int PlayLengthOf(std::u16string_view path) const;
    static std::u16string NormalisePath(std::u16string_view path);

    void RecordDraw(DrawKind kind, const std::u16string& what, const GRect& dest, const GRect& source,
        std::uint32_t argb, int frameOrFlags)
    {
        if (recording)
            records.draws.push_back(DrawRecord { kind, what, dest, source, argb, frameOrFlags, frame });
    }
    void RecordLoad(LoadKind kind, std::u16string_view path, bool found)
    {
        if (recording)
            records.loads.push_back(LoadRecord { kind, std::u16string(path), found, frame });
    }
    void RecordPlay(AudioDevice device, int player, PlayAction action, const std::u16string& path)
    {
        if (recording)
            records.plays.push_back(PlayRecord { device, player, action, path, frame });
    }
    void RecordMovie(MovieAction action, std::u16string_view path)
    {
        if (recording)
            records.movies.push_back(MovieRecord { action, std::u16string(path), frame });
    }

    Image& Screen() { return backBuffer->Picture(); }
    // One character of a text or of the screen's glyphs: the options'
    // painter, else a box glyph.
    void PaintGlyph(const PixelTarget& target, int x, int y, int cell, char16_t character, int outline,
        std::uint32_t fill, std::uint32_t outlineColour) const;

private:
    // The key of a data path in the caches below, remembered per spelling:
    // the same few paths are asked for every frame.
    const std::string& CacheKey(std::u16string_view path);
    static std::string ComputeCacheKey(std::u16string_view path);
    template <typename Value, typename Load>
    std::shared_ptr<const Value> Remembered(
        std::unordered_map<std::string, std::shared_ptr<const Value>>& cache, std::u16string_view path, Load load);

    struct SpellingHash
    {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view> {}(text); }
    };

    DataFileFinder _finder;
    std::unordered_map<std::u16string, std::string, SpellingHash, std::equal_to<>> _cacheKeys;
    std::unordered_map<std::string, std::shared_ptr<const PictureFile>> _pictureFiles;
    struct HeldPicture
    {
        std::weak_ptr<const Image> image; // while a surface or a mask holds it
        bool missing = false;
    };
    std::unordered_map<std::string, HeldPicture> _pictures;
    std::unordered_map<std::string, std::shared_ptr<const SpriteSource>> _sprites;
    std::unordered_map<std::string, std::shared_ptr<const StyleSource>> _styles;
};

// The text of a possibly null UTF-16 pointer.
inline std::u16string_view TextOf(const char16_t* text)
{
    return text ? std::u16string_view(text) : std::u16string_view();
}

} // namespace GHost
