// What the player's screens of the strategy phase share: hint texts read
// whole from data files, configuration values of section "Tav", path
// patterns filled with one number, and the click rule of the button
// screens (tax, finance and employment) driven through the drama facade.
#pragma once

#include "core/ButtonClick.h"
#include "interfaces/GSystem.h"

#include <string>

namespace GTav
{

struct IGTavDrama;

// Sets the text empty, then, when the path is not null and the file can be
// read, stores its whole text (UTF-16 after a byte-order mark, else code
// page 932). A missing file leaves the text empty.
void ReadTextFile(const char16_t* path, std::u16string& text);

namespace Screens
{

// The common sounds of the screens.
inline constexpr int kSoundDecide = 0;
inline constexpr int kSoundCancel = 1;
inline constexpr int kSoundCursor = 2;
inline constexpr int kSoundChoice = 3;

// The value of a key of section "Tav"; null when it is missing or empty.
const char16_t* TavString(IGSystem* host, const char16_t* key);

// A path pattern from the configuration filled with one number, at most
// 259 characters. A pattern that is null, or that holds anything but one
// integer conversion, gives the empty path: configuration text never
// reaches the formatter as a format of its own choosing.
std::u16string FormatPattern(const char16_t* pattern, int number);

// The last two characters of a four-character wide number (the screens'
// two-digit fields).
std::u16string LastTwo(const std::u16string& wide);

// Shows a text in a field of the drama, or clears the field for an empty one.
void ShowText(IGTavDrama* drama, int field, const std::u16string& text);

// The opening of a button screen once its buttons are set: an immediate
// transition, the cross-fade from the picture before when effects are on,
// the music (null: unchanged) and a fresh frame timer.
void OpenButtonScreen(IGTavDrama* drama, const char16_t* music);

// The click rule of the button screens. Each frame the screen handles the
// hover, then the frame's left press and release through Frame.
class ClickRule
{
public:
    enum class Outcome
    {
        None,
        Click, // a click on the button given back
        Leave // the player said yes to the leave question
    };

    // One frame over button v (-1 none). A left release with the right
    // button held, or on button 0 after a press on button 0, asks the leave
    // question after the decide sound; after a no the release counts as a
    // click on v. Otherwise a release is a click only when v is the button
    // of the left press it ended (a press in the same frame included).
    Outcome Frame(IGTavDrama* drama, const CButtonClick::Frame& frame);

private:
    CButtonClick _click;
};

} // namespace Screens
} // namespace GTav
