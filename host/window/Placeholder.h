// Stand-in pictures for sprites whose description or picture is missing.
// We ship no art, so this is the normal case: every backdrop, figure and
// face the game shows is drawn as a labelled card that tells the player what
// would be there.
//
//   tav/spr/bac/NAME.spr   a backdrop: the whole screen in a colour taken
//                          from NAME, with NAME written on it;
//   tav/spr/cha/NAME.spr   a character picture: NAME is a four-character
//                          class code and four digits; names ending in "01"
//                          are faces and portraits (a small card at the top
//                          left, clear of the text window), the others
//                          standing figures (a framed card in the middle);
//                          the card's colour comes from the class code, so
//                          one character keeps its colour in every pose;
//   anything else          a small tag with the file name at the sprite's
//                          position.
//
// A description (.spr) whose picture is missing, or that names none, keeps
// its frame: the card takes the frame's place and size, and outside the
// backdrop and character folders it is a see-through box with the name
// (the click-wait indicator, a button, a highlight).
//
// The colour depends only on the name (ASCII case and the folder's
// separators do not matter), so the same picture always looks the same.
#pragma once

#include "host/common/Image.h"
#include "interfaces/GSystem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace GHost
{

enum class PlaceholderKind
{
    Backdrop,
    Figure,
    Face,
    Tag,
    Frame // a see-through box of a description's frame
};

struct PlaceholderLabel
{
    PlaceholderKind kind = PlaceholderKind::Tag;
    std::u16string name; // the file name without folder and extension, lower case
    std::u16string code; // the label's first line
    std::u16string detail; // the label's second line (the pose, or what the picture is)
    std::uint32_t colour = 0xFF000000u; // opaque fill
    GRect rect; // where the card stands, relative to the sprite's position
};

// What the placeholder for a sprite path looks like.
PlaceholderLabel DescribePlaceholder(std::u16string_view path);
// The same for a description with a frame of that size and origin.
PlaceholderLabel DescribePlaceholder(std::u16string_view path, int width, int height, int originX, int originY);

// An opaque, middle-dark colour taken from the text (ASCII case ignored).
std::uint32_t PlaceholderColour(std::u16string_view text);

// Writes one line of text centred in the box. Without a painter the cards
// are drawn without their labels.
using LabelPainter = std::function<void(
    Image& image, const GRect& box, std::u16string_view text, int pixelSize, std::uint32_t colour)>;

// Draws the card: an image of the rectangle's size (with alpha for the
// cards that do not cover the screen). False when the size is refused.
bool PaintPlaceholder(const PlaceholderLabel& label, Image& image, const LabelPainter& painter = {});

} // namespace GHost
