// A holder of one host surface: the shop's screens compose their pictures
// in memory with these copies and blends, then draw the result to the
// screen. Glyphs are rendered by the host, one surface per character, and
// laid side by side into one-line text surfaces.
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>

namespace GTav
{

class CGSurface
{
public:
    explicit CGSurface(IGSystem* host);
    ~CGSurface();

    CGSurface(const CGSurface&) = delete;
    CGSurface& operator=(const CGSurface&) = delete;

    // Gives the surface back to the host; size and alpha flag stay.
    void Release();

    // A new surface of that size, cleared to transparent black. Used on
    // empty holders.
    void Create(int width, int height, int alpha);

    // 1 when the picture was loaded (the size is then the picture's); 0
    // leaves the holder empty with its size unchanged.
    int Load(const char16_t* path);

    // Takes the surface without adding a reference (the holder releases it
    // later unless it is detached first).
    void Attach(IGSystem::ISurface* surface);

    // Hands the surface back without releasing it: for borrowed surfaces
    // such as the back buffer.
    IGSystem::ISurface* Detach();

    // A pixel copy of the other holder's surface (or an empty holder).
    void CopyFrom(const CGSurface* other);

    // Draws the whole holder into the back buffer at (x, y).
    void Draw(int x, int y);
    // Draws a part of the holder (clipped to it) with its top-left at (x, y).
    void DrawPart(int x, int y, const GRect& source);

    // Copies of a source rectangle (0, 0, 0, 0 = the whole source) to (x, y):
    // straight, weighted by the source's alpha, weighted by the source's
    // alpha and a constant 0 to 255.
    void Blit(const CGSurface& source, int x, int y, const GRect& rect);
    void BlendBlit(const CGSurface& source, int x, int y, const GRect& rect, int copy);
    void FadeBlit(const CGSurface& source, int x, int y, int alpha, const GRect& rect);

    // Renders one line of text into a new surface with alpha: double-byte
    // characters of code page 932 take a cell of size + outline pixels,
    // the others half of it. Answers 1 when a surface was made.
    int CreateText(const char16_t* text, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour);

    IGSystem::ISurface* GetSurface() const { return _surface; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    int GetAlpha() const { return _alpha; }

private:
    struct Span;
    bool ClipTo(const CGSurface& source, int& x, int& y, const GRect& rect, Span& span) const;
    void CopyRows(const CGSurface& source, int x, int y, const GRect& rect, bool forceOpaque);
    static void ShowBox(IGSystem* host, const char16_t* text);

    IGSystem* _host;
    IGSystem::ISurface* _surface = nullptr;
    int _alpha = 1;
    int _width = 0;
    int _height = 0;
};

} // namespace GTav
