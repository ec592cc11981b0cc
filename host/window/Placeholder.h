// Stand-in pictures for sprites whose description or picture is missing.
// We ship no art, so this is the normal case: every backdrop, figure and
// face the game shows is drawn as a labelled card that tells the player what
// would be there.
//
//   tav/spr/bac/NAME.spr   a backdrop: the whole screen in a colour taken
//                          from NAME; laid over the stage (an effect on a
//                          layer above the backdrop) only a see-through
//                          tint with a small tag, so that the place and the
//                          people beneath stay visible
//                          (PaintOverlayPlaceholder);
//   tav/spr/cha/NAME.spr   a character picture: NAME is a four-character
//                          class code and four digits; names ending in "01"
//                          are faces and portraits (a small card at the top
//                          left, clear of the text window), the others
//                          standing figures (a framed card in the middle;
//                          several on stage at once stand side by side,
//                          PlaceFigureCard);
//                          the card's colour comes from the class code, so
//                          one character keeps its colour in every pose;
//   tav/spr/sel, goo, wlk  a list row's picture: a card right of the list;
//   anything else          a small tag at the sprite's position (a few
//                          system pictures say what they are: the
//                          click-wait indicator a "▼", the strategy map's
//                          portraits and emblems the unit's name, a movie
//                          what it shows).
//
// With the names table (data tav/spr/names.txt, written by tools/placenames
// from the cast rows, the unit names and its table of what each picture
// shows) a card says what it stands for: a figure or face card the person's
// name (or, for a picture several people wear, what it shows: the name
// plate beside it names the speaker), with the code and pose small beneath;
// a backdrop the kind of place, or an event picture its moment, high in
// the middle, clear of the figure cards, the face card, the top menu's
// buttons and the text window, with the code small beneath; the title picture its name large in
// the middle; a tag (a list picture) the person or thing it stands for.
// A code is never a card's text: without a name a card is an empty frame or
// a plain colour, and a character picture the table leaves out on purpose
// (the narration face, whose plate names nobody) has no card at all.
//
// A description (.spr) whose picture is missing, or that names none, keeps
// its frame: the card takes the frame's place and size, and outside the
// backdrop and character folders it is a see-through box with the name
// (the click-wait indicator, a button, a highlight). The panels behind text
// (the text window tav/spr/txt.spr, the confirmation dialog's
// tav/spr/sys/rem.spr) are opaque and carry no label, so that neither the
// scene nor a list behind them shows through the words.
//
// The colour depends only on the name (ASCII case and the folder's
// separators do not matter), so the same picture always looks the same.
#pragma once

#include "host/common/Image.h"
#include "interfaces/GSystem.h"

#include <cstdint>
#include <functional>
#include <map>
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
    Frame, // a see-through box of a description's frame
    Panel, // an opaque panel behind text
    Movie, // the whole screen for a movie that cannot be played
    Blank // no card: a picture the names table leaves out on purpose
};

// Names by code: a figure or face code ("ca01"), a single character
// picture's file name where it has a card of its own ("ce400002"), a
// backdrop's file name
// ("ha090000") or another picture's file name ("uni21"), lower case.
using PlaceholderNames = std::map<std::u16string, std::u16string, std::less<>>;

// Where the names table lies in the data folder.
inline constexpr const char16_t* kPlaceholderNamesPath = u"tav/spr/names.txt";

// Reads the names table (UTF-16LE with a byte-order mark, "CODE<TAB>NAME"
// lines, ';' comments). False, with nothing added, when it is not such a
// text.
bool ParsePlaceholderNames(std::string_view bytes, PlaceholderNames& names);

struct PlaceholderLabel
{
    PlaceholderKind kind = PlaceholderKind::Tag;
    std::u16string name; // the file name without folder and extension, lower case
    std::u16string code; // the label's first line: the name; empty when no name is known (a code is never shown)
    std::u16string detail; // the label's second line (the code and pose, or what the picture is)
    std::uint32_t colour = 0xFF000000u; // opaque fill
    GRect rect; // where the card stands, relative to the sprite's position
};

// What the placeholder for a sprite path looks like; names may be null.
PlaceholderLabel DescribePlaceholder(std::u16string_view path, const PlaceholderNames* names = nullptr);
// The same for a description with a frame of that size and origin.
PlaceholderLabel DescribePlaceholder(
    std::u16string_view path, int width, int height, int originX, int originY, const PlaceholderNames* names = nullptr);

// The card that stands for a movie file we cannot play: the whole screen,
// the movie's name large in the middle and what the card is beneath.
PlaceholderLabel DescribeMovieCard(std::u16string_view path);

// Where the index-th of count figure cards drawn in one frame stands (dest:
// where its sprite puts it). One alone stays in the middle; several stand
// side by side in the order they are drawn, which is the order of their
// layers, from left to right, so that no card hides another.
GRect PlaceFigureCard(const GRect& dest, int index, int count);

// An opaque, middle-dark colour taken from the text (ASCII case ignored).
std::uint32_t PlaceholderColour(std::u16string_view text);

// Writes one line of text centred in the box. Without a painter the cards
// are drawn without their labels.
using LabelPainter = std::function<void(
    Image& image, const GRect& box, std::u16string_view text, int pixelSize, std::uint32_t colour)>;

// Draws the card: an image of the rectangle's size (with alpha for the
// cards that do not cover the screen). False when the size is refused.
bool PaintPlaceholder(const PlaceholderLabel& label, Image& image, const LabelPainter& painter = {});

// Draws a backdrop card as it looks laid over the stage (an effect or
// overlay on a layer above the backdrop): a see-through tint of its colour
// over the whole screen and its name on a small tag, so that the place and
// the people beneath stay visible. False for other cards.
bool PaintOverlayPlaceholder(const PlaceholderLabel& label, Image& image, const LabelPainter& painter = {});

} // namespace GHost
