// Small fakes of the host, the data object and the drama facade for the
// shop library's tests: surfaces are memory pictures, sprites record what
// they load, the screen records draws, presents and glyph requests.
#pragma once

#include "tests/common/Stubs.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ShopTest
{

using namespace TavTest;

// Counts of live counted objects, so a test can see that everything made
// was given back.
struct Live
{
    // The constructors of FakeSurface and FakeSprite raise these counts and their destructors
    // lower them, so a count goes down only when the object is actually destroyed.
    int surfaces = 0;
    int sprites = 0;
};

class FakeSurface final : public HeapCounted<IGSystem::ISurface>
{
public:
    // Each row holds width plus padding words, and pitch is in bytes. For example, width 10 and
    // padding 2 give 12 words and a pitch of 48. Every word starts as 0xDEADBEEF, so pixels the
    // code under test never writes keep that value. A height of zero or less leaves the buffer
    // empty.
    FakeSurface(Live& live, int width, int height, int alpha, int padding = 0)
        : _live(live)
        , width(width)
        , height(height)
        , alpha(alpha)
        , pitch((width + padding) * 4)
        , pixels(static_cast<std::size_t>(width + padding) * (height > 0 ? height : 0), 0xDEADBEEFu)
    {
        ++_live.surfaces;
    }

    int GetWidth() override { return width; }
    int GetHeight() override { return height; }
    // Returns null when failLock is set or the buffer is empty, and then leaves outPitch and locks
    // untouched. Otherwise locks counts the Lock calls not yet matched by Unlock.
    std::uint32_t* Lock(int* outPitch, int) override
    {
        if (failLock || pixels.empty())
            return nullptr;
        ++locks;
        *outPitch = pitch;
        return pixels.data();
    }
    // Lowers locks even after a failed Lock, so an unmatched Unlock makes the count negative.
    void Unlock() override { --locks; }
    int HasAlpha() override { return alpha; }

    // Uses pitch / 4 words per row, so the padding columns are skipped. There is no bounds check.
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * (pitch / 4) + x]; }
    // Covers only the visible width; the padding keeps its initial value.
    void Fill(std::uint32_t argb)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                At(x, y) = argb;
    }

    int locks = 0;
    bool failLock = false;

private:
    ~FakeSurface() override { --_live.surfaces; }
    Live& _live;

public:
    int width;
    int height;
    int alpha;
    int pitch;
    std::vector<std::uint32_t> pixels;
};

class FakeSprite final : public HeapCounted<IGSystem::ISprite>
{
public:
    // Keeps a reference to the bounds map, which must outlive the sprite. FakeHost owns both the
    // map and the sprites it creates.
    FakeSprite(Live& live, const std::map<std::u16string, GRect>& bounds)
        : _live(live)
        , _bounds(bounds)
    {
        ++_live.sprites;
    }
    void Show(int) override { }
    int GetFinalFrame() override { return 0; }
    int GetFrame() override { return 0; }
    void SetFrame(int) override { }
    void Advance(int) override { }
    void SetPosition(int, int) override { }
    void SetScale(float x, float y) override
    {
        scaleX = x;
        scaleY = y;
    }
    // Looks up the path last given to Load. A path with no entry in the map yields a default
    // GRect.
    void GetBounds(GPoint* topLeft, GPoint* bottomRight) override
    {
        auto it = _bounds.find(path);
        const GRect r = it == _bounds.end() ? GRect {} : it->second;
        *topLeft = { r.left, r.top };
        *bottomRight = { r.right, r.bottom };
    }
    void Draw() override { }
    int IsEmpty() override { return path.empty(); }
    // A null path clears the sprite, so IsEmpty reports true again.
    int Load(const char16_t* p) override
    {
        path = p ? p : u"";
        return 1;
    }
    ISprite* Clone() override { return nullptr; }
    void SetHold(int) override { }

    std::u16string path;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

private:
    ~FakeSprite() override { --_live.sprites; }
    Live& _live;
    const std::map<std::u16string, GRect>& _bounds;
};

// A picture a fake file stands for.
struct Picture
{
    int width;
    int height;
    int alpha;
    std::uint32_t argb;
};

struct GlyphCall
{
    char16_t character;
    int face;
    int size;
    int outline;
    std::uint32_t fill;
    std::uint32_t outlineColour;
};

class FakeScreen final : public IGSystem::IScreen
{
public:
    // The 800 x 600 back buffer has no alpha. It is counted in live like any other surface and
    // released by the destructor.
    explicit FakeScreen(Live& live)
        : live(live)
        , backBuffer(new FakeSurface(live, 800, 600, 0))
    {
    }
    ~FakeScreen() { backBuffer->Release(); }

    // Every request is recorded in loads, including paths with no entry in files. Those return
    // null; a known path yields a surface filled with its picture's colour.
    IGSystem::ISurface* LoadSurface(const char16_t* path) override
    {
        loads.push_back(path);
        auto it = files.find(path);
        if (it == files.end())
            return nullptr;
        auto* s = new FakeSurface(live, it->second.width, it->second.height, it->second.alpha);
        s->Fill(it->second.argb);
        return s;
    }
    IGSystem::ISurface* CreateSurface(int width, int height, int alpha) override
    {
        // Applies padding, so code that ignores the pitch Lock returns would read the wrong
        // pixels.
        return new FakeSurface(live, width, height, alpha, padding);
    }
    IGSystem::ISurface* GetBackBuffer() override { return backBuffer; }
    IGSystem::ISurface* Capture() override { return nullptr; }
    void Draw(const GRect* dest, IGSystem::ISurface* surface, const GRect* source, int, std::uint32_t argb) override
    {
        auto* s = static_cast<FakeSurface*>(surface);
        // Stores the surface's top-left pixel as it is when drawn. A null rectangle is recorded as
        // a default GRect, and a null surface as pixel 0.
        draws.push_back({ dest ? *dest : GRect {}, source ? *source : GRect {}, argb, s ? s->At(0, 0) : 0u });
    }
    // Records 0 when nothing has been drawn yet.
    void Present() override { presents.push_back(draws.empty() ? 0u : draws.back().firstPixel); }
    int IsFullScreen() override { return 0; }
    void SetFullScreen(int) override { }
    IGSystem::ISurface* CreateGlyph(
        char16_t character, int face, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour) override
    {
        // The request is recorded before the noGlyph check, so refused characters still appear in
        // glyphs.
        glyphs.push_back({ character, face, size, outline, fill, outlineColour });
        if (noGlyph.count(character))
            return nullptr;
        // For example, size 22 with outline 2 gives a 48 x 48 surface.
        const int side = glyphSide > 0 ? glyphSide : 2 * (size + outline);
        auto* s = new FakeSurface(live, side, side, 1);
        // Each pixel carries the character code, so 'A' (0x41) fills with 0xFF000041 and a draw's
        // firstPixel shows which glyph was drawn.
        s->Fill(0xFF000000u | character);
        return s;
    }

    struct DrawCall
    {
        GRect dest;
        GRect source;
        std::uint32_t argb;
        std::uint32_t firstPixel; // the drawn surface's top-left pixel at the time
    };

    Live& live;
    FakeSurface* backBuffer;
    std::map<std::u16string, Picture> files;
    std::vector<std::u16string> loads;
    std::vector<DrawCall> draws;
    std::vector<std::uint32_t> presents; // the top-left pixel of the last draw before each present
    std::vector<GlyphCall> glyphs;
    std::set<char16_t> noGlyph;
    int glyphSide = 0; // 0: twice the size and outline asked
    int padding = 0; // extra pixels per row of created surfaces
};

class FakeTimer final : public IGSystem::ITimer
{
public:
    // A frame is always due, and Wait only counts its calls in waits.
    int IsFrameDue() override { return 1; }
    void Reset() override { }
    int Wait() override
    {
        ++waits;
        return 1;
    }
    int IsPaced() override { return 0; }
    void SetPaced(int) override { }
    int waits = 0;
};

class FakeDebug final : public StubDebug
{
public:
    void ErrorV(const char16_t* tag, const GCore::FormatArgs& args) override { errors.push_back(Line(tag, args)); }
    void WarningV(const char16_t* tag, const GCore::FormatArgs& args) override { warnings.push_back(Line(tag, args)); }
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs& args) override
    {
        // Keeps the first argument when it is a string, and an empty text otherwise.
        boxes.push_back(args.count > 0 && args.items[0].kind == GCore::FormatArg::Kind::Str ? args.items[0].s : u"");
    }

    // The tag and the text arguments, joined by spaces.
    static std::u16string Line(const char16_t* tag, const GCore::FormatArgs& args)
    {
        // For example, tag "Load" with the arguments "a", 3 and "b" gives "Load a b"; arguments
        // that are not strings are dropped.
        std::u16string line = tag ? tag : u"";
        for (std::size_t i = 0; i < args.count; ++i)
            if (args.items[i].kind == GCore::FormatArg::Kind::Str)
                line += std::u16string(u" ") + args.items[i].s;
        return line;
    }

    std::vector<std::u16string> errors;
    std::vector<std::u16string> warnings;
    std::vector<std::u16string> boxes;
};

class FakeHost final : public StubSystem
{
public:
    // live is declared before screen, so it exists when screen's constructor counts the back
    // buffer, and it is destroyed after screen releases it.
    FakeHost()
        : screen(live)
    {
    }

    int IsRunning() override { return 1; }
    GCore::IGDebug* GetDebug() override { return &debug; }
    ITimer* GetTimer() override { return &timer; }
    IScreen* GetScreen() override { return &screen; }
    ISprite* CreateSprite() override
    {
        // The host keeps only a raw pointer and takes no reference of its own.
        auto* sprite = new FakeSprite(live, spriteBounds);
        sprites.push_back(sprite);
        return sprite;
    }

    // The sprites made so far (possibly released since: compare paths only
    // while the shop still holds them).
    std::vector<FakeSprite*> sprites;
    std::map<std::u16string, GRect> spriteBounds;
    Live live;
    FakeScreen screen;
    FakeTimer timer;
    FakeDebug debug;
};

// The save writer and reader over one byte image.
class FakeWriter final : public IGSystem::IWriter
{
public:
    // Every Write appends to bytes. Reserve yields no memory and Save reports success without
    // storing anything.
    void Clear() override { bytes.clear(); }
    void Write(const void* data, std::size_t count) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), b, b + count);
    }
    void* Reserve(std::size_t) override { return nullptr; }
    int Save(const char16_t*) override { return 1; }
    std::vector<std::uint8_t> bytes;
};

class FakeReader final : public IGSystem::IReader
{
public:
    explicit FakeReader(std::vector<std::uint8_t> image)
        : bytes(std::move(image))
    {
    }
    int Open(const char16_t*) override { return 1; }
    int Read(void* destination, std::size_t count) override
    {
        // When fewer than count bytes remain, at moves to the end and nothing is copied. For
        // example, with 10 bytes and at = 8, reading 4 sets at to 10 and returns 0, so every later
        // read of a nonzero count also fails.
        if (at + count > bytes.size())
        {
            at = bytes.size();
            return 0;
        }
        std::copy(bytes.begin() + at, bytes.begin() + at + count, static_cast<std::uint8_t*>(destination));
        at += count;
        return 1;
    }
    const void* Get(std::size_t) override { return nullptr; }
    int Close() override { return 1; }
    int Exists(const char16_t*) override { return 1; }
    std::vector<std::uint8_t> bytes;
    std::size_t at = 0;
};

// GetHost returns the host given at construction, GameBegin reports success and IsEnded always
// returns 1.
class FakeData : public StubData
{
public:
    explicit FakeData(IGSystem* host)
        : _host(host)
    {
    }
    IGSystem* GetHost() const override { return _host; }
    int GameBegin(GTav::IGTavScript*) override { return 1; }
    int IsEnded() const override { return 1; }

private:
    IGSystem* _host;
};

class FakeDrama : public Saving<StubDrama>
{
public:
    // Initialisation, waits, updates and Confirm all return 1. The current button and both
    // catalogue selections return -1.
    int InitVariables(const char16_t*, const char16_t* const*, int, const char16_t* const*, int) override { return 1; }
    int WaitFrames(int) override { return 1; }
    int WaitClick(int) override { return 1; }
    int IsEffectOn() override { return effectOn; }
    int Update() override { return 1; }
    int Confirm(const char16_t*, int) override { return 1; }
    int GetCurrentButton() override { return -1; }
    int SelectCatalog(const int*, const char16_t* const*, const char16_t* const*, const char16_t* const*,
        const char16_t* const*, int, const char16_t*, const char16_t*, int, int) override
    {
        return -1;
    }
    int SelectCatalogFile(
        const char16_t*, const int*, const char16_t* const*, const char16_t* const*, int, int, int) override
    {
        return -1;
    }

    // IsEffectOn returns this value, so a test can change it between calls.
    int effectOn = 1;
};

} // namespace ShopTest
