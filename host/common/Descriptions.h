// The host's small text descriptions of sprites (.spr) and text styles
// (.tsf). Both are UTF-8 text, one "key = value" a line; blank lines and
// lines starting with ';' or '#' are ignored, as is anything after a ';'
// on a value line. Keys are matched without regard to case; numbers are
// decimal, colours are ARGB in hexadecimal (with or without "0x"). Unknown
// keys are ignored, so later hosts may add their own.
//
// Sprite (.spr): a picture cut into frames of one size, shown one after
// another. Example:
//
//   ; the click-wait indicator: eight frames of 32 x 32 in one row
//   image  = hak.png      ; PNG beside this file (optional: without it the
//                         ; sprite has frames and bounds but draws nothing)
//   frame  = 32 32        ; frame width and height (default: the picture's
//                         ; size divided by the columns and rows)
//   frames = 8            ; number of frames (default 1)
//   columns = 8           ; frames in one row of the picture (default: frames)
//   rate   = 4            ; screen frames each frame stays (default 1)
//   origin = 16 16        ; the point placed at the sprite's position (default 0 0)
//   loop   = 1            ; 1: after the last frame start again (default 0:
//                         ; stay on the last frame)
//
// Frames lie left to right, then top to bottom. "frames" and "frame" must be
// at least 1; a frame must fit in 16384 x 16384, and the origin lies within
// 16384 of the frame's corner either way (kDescriptionReach), so no sum of
// an origin, a frame size and a screen position can overflow.
//
// Text style (.tsf): where and how a text box draws. Example:
//
//   position = 40 460     ; top-left corner of the box on the screen
//   size     = 720 120    ; box width and height (text wraps at the width)
//   font     = 24         ; character height in pixels (default 24)
//   line     = 30         ; distance between lines (default font * 5 / 4)
//   color    = FFFFFFFF   ; text colour (default opaque white)
//   outline  = FF000000   ; outline colour (default 0: none)
//   face     = 0          ; font face index (0 the host's default face)
//
// The position lies within -16384 to 16384 on both axes and the size from 1
// to 16384 (kDescriptionReach): a box anywhere near the screen, never one
// whose corners overflow when drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GHost
{

// The largest magnitude of a coordinate or size in a description.
inline constexpr int kDescriptionReach = 16384;

struct SpriteDesc
{
    std::u16string image; // as written, relative to the description's folder; empty: none
    int frameWidth = 0; // 0: from the picture
    int frameHeight = 0;
    int frames = 1;
    int columns = 0; // 0: all frames in one row
    int rate = 1;
    int originX = 0;
    int originY = 0;
    bool loop = false;
};

struct TextStyle
{
    int x = 0;
    int y = 0;
    int width = 800;
    int height = 600;
    int font = 24;
    int line = 30;
    std::uint32_t colour = 0xFFFFFFFF;
    std::uint32_t outline = 0;
    int face = 0;
};

// Reads a description; false with a short reason ("frames", "frame", ...)
// when a value is out of range or not a number.
bool ParseSpriteDesc(std::string_view text, SpriteDesc& desc, std::string* reason = nullptr);
bool ParseTextStyle(std::string_view text, TextStyle& style, std::string* reason = nullptr);

} // namespace GHost
