/*
 * Maps SDL keys and mouse buttons to the game's input bits and virtual-key numbers. A single table
 * gives the game bits and the virtual key for the keys it lists, and VirtualKeyOf adds letters,
 * digits and function keys by arithmetic.
 */
#include "host/window/KeyMap.h"

#include "interfaces/GSystem.h"

#include <SDL_mouse.h>

namespace GHost
{

namespace
{

// One key's game bits and virtual-key number; several keys may share the same bits or number.
struct KeyRow
{
    SDL_Keycode key;
    std::uint32_t bits;
    WParam virtualKey;
};

// clang-format off
// key, game bits, virtual-key number
constexpr KeyRow kKeys[] = {
    { SDLK_UP,       IGSystem::kKeyPrevA,      0x26 },
    { SDLK_LEFT,     IGSystem::kKeyPrevB,      0x25 },
    { SDLK_DOWN,     IGSystem::kKeyNextA,      0x28 },
    { SDLK_RIGHT,    IGSystem::kKeyNextB,      0x27 },
    { SDLK_RETURN,   IGSystem::kKeyConfirm,    0x0D },
    { SDLK_KP_ENTER, IGSystem::kKeyConfirm,    0x0D },
    { SDLK_SPACE,    IGSystem::kKeyConfirm,    0x20 },
    { SDLK_ESCAPE,   IGSystem::kKeyCancel,     VK_ESCAPE },
    { SDLK_LCTRL,    IGSystem::kKeySkipHeld,   0x11 },
    { SDLK_RCTRL,    IGSystem::kKeySkipHeld,   0x11 },
    { SDLK_PAGEUP,   IGSystem::kKeyBacklog,    0x21 },
    { SDLK_TAB,      IGSystem::kKeySkipToggle, 0x09 },
    { SDLK_PAGEDOWN, IGSystem::kKeySkipToggle, 0x22 },
    { SDLK_BACKSPACE, 0,                       0x08 },
    { SDLK_LSHIFT,   0,                        0x10 },
    { SDLK_RSHIFT,   0,                        0x10 },
    { SDLK_LALT,     0,                        0x12 },
    { SDLK_RALT,     0,                        0x12 },
    { SDLK_HOME,     0,                        0x24 },
    { SDLK_END,      0,                        0x23 },
    { SDLK_INSERT,   0,                        0x2D },
    { SDLK_DELETE,   0,                        0x2E },
};
// clang-format on

const KeyRow* Find(SDL_Keycode key)
{
    // A linear search of the table; the first row for the key wins.
    for (const KeyRow& row : kKeys)
    {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

} // namespace

std::uint32_t KeyBitsOf(SDL_Keycode key)
{
    const KeyRow* row = Find(key);
    return row ? row->bits : 0;
}

std::uint32_t MouseBitOf(std::uint8_t button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return IGSystem::kMouseLeft;
    case SDL_BUTTON_RIGHT:
        return IGSystem::kMouseRight;
    case SDL_BUTTON_MIDDLE:
        return IGSystem::kMouseMiddle;
    default:
        return 0;
    }
}

std::uint32_t ExtraBitOf(std::uint8_t button)
{
    switch (button)
    {
    case SDL_BUTTON_X1:
        return 1;
    case SDL_BUTTON_X2:
        return 2;
    default:
        return 0;
    }
}

WParam VirtualKeyOf(SDL_Keycode key)
{
    if (const KeyRow* row = Find(key))
        return row->virtualKey;
    // Letters give the upper-case code; for example SDLK_c gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<WParam>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<WParam>('0' + (key - SDLK_0));
    // For example F3 gives VK_F1 + 2, and F11 also gets its own number here.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + static_cast<WParam>(key - SDLK_F1);
    return 0;
}

bool IsFullScreenToggle(SDL_Keycode key, std::uint16_t modifiers)
{
    if (key == SDLK_F11)
        return true;
    // F11 toggles with any modifiers; Enter toggles only with either Alt held.
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

} // namespace GHost
