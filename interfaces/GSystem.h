// The host object: everything the game draws, plays, reads and stores goes
// through these interfaces. Two hosts implement them: the headless host
// (tests and the command-line runner) and the window host (the player's
// program). Operation order inside each interface is fixed.
#pragma once

#include "GCore.h"

#include <cstddef>
#include <cstdint>

struct GRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct GPoint
{
    int x = 0;
    int y = 0;
};

struct IGSystem
{
    // Keyboard bits of IKeyboard::GetHeld/GetPressed/GetReleased.
    static constexpr std::uint32_t kKeyPrevA = 0x1;
    static constexpr std::uint32_t kKeyPrevB = 0x2;
    static constexpr std::uint32_t kKeyNextA = 0x4;
    static constexpr std::uint32_t kKeyNextB = 0x8;
    static constexpr std::uint32_t kKeyConfirm = 0x10;
    static constexpr std::uint32_t kKeyCancel = 0x20;
    static constexpr std::uint32_t kKeySkipHeld = 0x40;
    static constexpr std::uint32_t kKeyBacklog = 0x80;
    static constexpr std::uint32_t kKeySkipToggle = 0x100;
    // Mouse button bits.
    static constexpr std::uint32_t kMouseLeft = 0x1;
    static constexpr std::uint32_t kMouseRight = 0x2;
    static constexpr std::uint32_t kMouseMiddle = 0x4;

    // Frame timer. Wait waits for the next frame tick; 0 ends the caller's loop.
    struct ITimer
    {
        virtual int IsFrameDue() = 0;
        virtual void Reset() = 0;
        virtual int Wait() = 0;
        virtual int IsPaced() = 0;
        virtual void SetPaced(int on) = 0;

    protected:
        ~ITimer() = default;
    };

    struct IKeyboard
    {
        virtual std::uint32_t GetHeld(int which) = 0;
        virtual std::uint32_t GetPressed(int which) = 0;
        virtual std::uint32_t GetReleased(int which) = 0;

    protected:
        ~IKeyboard() = default;
    };

    // The pointer in pixels of the 800 x 600 screen.
    struct IMouse
    {
        virtual int GetX() = 0;
        virtual int GetY() = 0;
        virtual int GetWheel() = 0; // this frame's movement, > 0 up
        virtual void SetPosition(int x, int y) = 0;
        virtual std::uint32_t GetHeld() = 0;
        virtual std::uint32_t GetPressed() = 0;
        virtual std::uint32_t GetReleased() = 0;
        virtual std::uint32_t GetExtra() = 0;

    protected:
        ~IMouse() = default;
    };

    // A picture of 32-bit ARGB pixels. Counted: the creator owns one reference.
    struct ISurface : GCore::IGBase
    {
        static constexpr int kLockRead = 1;
        static constexpr int kLockWrite = 2;
        virtual int GetWidth() = 0;
        virtual int GetHeight() = 0;
        // Rows of 32-bit ARGB pixels, pitch in bytes; null when it cannot be locked.
        virtual std::uint32_t* Lock(int* pitch, int mode) = 0;
        virtual void Unlock() = 0;
        virtual int HasAlpha() = 0;
    };

    struct IScreen
    {
        virtual ISurface* LoadSurface(const char16_t* path) = 0; // owned, null when missing
        virtual ISurface* CreateSurface(int width, int height, int alpha) = 0; // owned
        virtual ISurface* GetBackBuffer() = 0; // borrowed, never released
        virtual ISurface* Capture() = 0; // owned copy of the back buffer
        // Draws a surface (or, with no surface, fills with the colour) into the
        // back buffer. Null rectangles mean the whole screen or the whole surface.
        // The colour's alpha scales the source; its RGB tints it.
        virtual void Draw(const GRect* dest, ISurface* surface, const GRect* source, int flags, std::uint32_t argb) = 0;
        virtual void Present() = 0;
        virtual int IsFullScreen() = 0;
        virtual void SetFullScreen(int on) = 0;
        // One rendered character with alpha, or null.
        virtual ISurface* CreateGlyph(
            char16_t character, int face, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour)
            = 0;

    protected:
        ~IScreen() = default;
    };

    // A styled text box.
    struct IText : GCore::IGBase
    {
        virtual void Append(const char16_t* text) = 0;
        virtual void NewLine() = 0;
        virtual void Clear() = 0;
        virtual int LoadStyle(const char16_t* path) = 0;
        virtual void SetRunColor(std::uint32_t argb) = 0; // colour of the text appended next
        virtual void SetPosition(int x, int y) = 0;
        virtual void GetPosition(int* x, int* y) = 0;
        virtual void SetColor(std::uint32_t argb) = 0;
        virtual void Show(int on) = 0; // 0: not drawn
        virtual void Draw() = 0;
    };

    struct ISprite : GCore::IGBase
    {
        virtual void Show(int on) = 0; // 0: not drawn
        virtual int GetFinalFrame() = 0; // negative when empty
        virtual int GetFrame() = 0;
        virtual void SetFrame(int frame) = 0;
        virtual void Advance(int frames) = 0;
        virtual void SetPosition(int x, int y) = 0;
        virtual void SetScale(float x, float y) = 0; // (-1, 1) mirrors
        // The current frame's rectangle relative to the origin.
        virtual void GetBounds(GPoint* topLeft, GPoint* bottomRight) = 0;
        virtual void Draw() = 0;
        virtual int IsEmpty() = 0;
        virtual int Load(const char16_t* path) = 0; // null empties; nonzero when loaded
        virtual ISprite* Clone() = 0; // caller owns the copy
        virtual void SetHold(int on) = 0; // 1 holds the animation
    };

    struct IPlayer;

    // Transitions and fades. Parts (ramps, masks, softness, effects) are
    // counted objects; Start takes its own hold on the effect it runs.
    struct IStage : GCore::IGBase
    {
        struct IPart : GCore::IGBase
        {
        };
        virtual void SetLength(int frames) = 0;
        virtual void SetPosition(int frame) = 0;
        virtual void Advance(int frames) = 0;
        virtual int IsDone() = 0;
        virtual void Complete() = 0;
        virtual void DrawEffect() = 0;
        virtual IPart* CreateColourRamp(std::uint32_t fromArgb, std::uint32_t toArgb) = 0;
        virtual IPart* CreateSoftness(float softness) = 0;
        virtual IPart* CreateRamp(float from, float to) = 0;
        virtual IPart* LoadMask(const char16_t* path) = 0;
        virtual IPart* CreateVolumeFade(IPlayer* player, IPart* ramp) = 0;
        virtual IPart* CreateMaskWipe(ISurface* oldPicture, IPart* mask, IPart* ramp, IPart* softness) = 0;
        virtual IPart* CreateDissolve(ISurface* oldPicture, IPart* colourRamp) = 0;
        virtual void Start(IPart* effect) = 0;
        virtual void Clear() = 0;
    };

    struct IPlayer : GCore::IGBase
    {
        virtual const char16_t* GetPath() = 0; // empty text when closed
        virtual int Open(const char16_t* path) = 0; // null closes
        virtual void Play() = 0;
        virtual void Stop() = 0;
        virtual int IsStopped() = 0;
        virtual void SetLoops(int loops) = 0; // -1 forever
        virtual int IsDone() = 0;
        virtual void SetLevel(float level) = 0;
        virtual float GetLevel() = 0;
    };

    // Device and movie volumes run from 0.0 (silent) to 1.0 (full).
    struct IAudioDevice
    {
        virtual void SetVolume(float volume) = 0;
        virtual float GetVolume() = 0;
        virtual IPlayer* CreatePlayer() = 0; // owned

    protected:
        ~IAudioDevice() = default;
    };

    struct IAudio
    {
        virtual IAudioDevice* GetMusic() = 0; // each may be null
        virtual IAudioDevice* GetSound() = 0;
        virtual IAudioDevice* GetVoice() = 0;

    protected:
        ~IAudio() = default;
    };

    struct IMovie
    {
        virtual int Open(const char16_t* path) = 0; // null closes
        virtual void Play() = 0; // returns at the movie's end
        virtual void Stop() = 0;
        virtual int IsDone() = 0;
        virtual void SetVolume(float volume) = 0;

    protected:
        ~IMovie() = default;
    };

    struct IConfig
    {
        // The value text; null or empty counts as missing.
        virtual const char16_t* GetString(const char16_t* section, const char16_t* key) = 0;
        virtual int GetInt(const char16_t* section, const char16_t* key, int defaultValue) = 0;
        virtual std::uint32_t GetHex(const char16_t* section, const char16_t* key, std::uint32_t defaultValue) = 0;
        virtual void SetInt(const char16_t* section, const char16_t* key, int value) = 0;
        virtual void Flush() = 0;

    protected:
        ~IConfig() = default;
    };

    struct IRegistry
    {
        // Nonzero when the service is known; the registry keeps its own
        // reference, the caller adds one when it keeps the object.
        virtual int Query(const GCore::Guid& guid, void** object) = 0;

    protected:
        ~IRegistry() = default;
    };

    struct IFileSystem
    {
        virtual GCore::IGFile::ILoad* GetLoader() = 0; // borrowed

    protected:
        ~IFileSystem() = default;
    };

    // One save image at a time.
    struct IWriter
    {
        virtual void Clear() = 0;
        virtual void Write(const void* bytes, std::size_t count) = 0;
        // Appends room for count bytes and answers where to fill them in; the
        // room stays valid while the image grows, until Save or Clear.
        virtual void* Reserve(std::size_t count) = 0;
        // Written atomically. A file at the path that the reader cannot open
        // is never replaced: the host keeps it aside under a backup name.
        // Once the path holds the image, the record of what it was about to
        // hold ("<path>.new", a regular file) is removed.
        virtual int Save(const char16_t* path) = 0;
        // Removes the record of what the path was about to hold ("<path>.new",
        // a regular file only) when the save it announced was not stored;
        // nothing where saves are kept nowhere on disk.
        virtual void DropPending(const char16_t* path) { (void)path; }

    protected:
        ~IWriter() = default;
    };

    struct IReader
    {
        virtual int Open(const char16_t* path) = 0;
        virtual int Read(void* destination, std::size_t count) = 0; // nonzero when all was read
        virtual const void* Get(std::size_t count) = 0; // null past the end
        virtual int Close() = 0;
        // Nonzero when anything stands at the path where saves are kept, also
        // a file that cannot be opened: tells "no file yet" from "a file that
        // cannot be read". kFolder for a folder, which no save replaces and
        // the host cannot keep aside.
        virtual int Exists(const char16_t* path) = 0;
        static constexpr int kFolder = 2;
        // Where the path lies on this system, as a player looks for it: an
        // absolute path, valid until the next call; null where saves are
        // kept nowhere a player can look (in memory).
        virtual const char16_t* Locate(const char16_t* path)
        {
            (void)path;
            return nullptr;
        }

    protected:
        ~IReader() = default;
    };

    virtual int IsRunning() = 0;
    virtual GCore::IGDebug* GetDebug() = 0;
    virtual IFileSystem* GetFileSystem() = 0;
    virtual IConfig* GetConfig() = 0;
    virtual GCore::IGWindow* GetWindow() = 0;
    virtual ITimer* GetTimer() = 0;
    virtual IKeyboard* GetKeyboard() = 0;
    virtual IMouse* GetMouse() = 0;
    virtual IRegistry* GetRegistry() = 0;
    virtual IScreen* GetScreen() = 0;
    virtual IAudio* GetAudio() = 0; // may be null
    virtual IMovie* GetMovie() = 0; // may be null
    virtual IWriter* GetWriter() = 0;
    virtual IReader* GetReader() = 0;
    virtual IText* CreateText() = 0; // owned
    virtual ISprite* CreateSprite() = 0; // owned
    virtual IStage* CreateStage() = 0; // owned

protected:
    ~IGSystem() = default;
};
