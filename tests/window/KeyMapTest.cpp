#include "host/window/KeyMap.h"

#include "interfaces/GSystem.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <gtest/gtest.h>

namespace
{

struct KeyCase
{
    SDL_Keycode key;
    std::uint32_t bits;
    WParam virtualKey;
};

// clang-format off
// key, game bits, virtual-key number
const KeyCase kKeyCases[] = {
    { SDLK_UP,        IGSystem::kKeyPrevA,      0x26 },
    { SDLK_LEFT,      IGSystem::kKeyPrevB,      0x25 },
    { SDLK_DOWN,      IGSystem::kKeyNextA,      0x28 },
    { SDLK_RIGHT,     IGSystem::kKeyNextB,      0x27 },
    { SDLK_RETURN,    IGSystem::kKeyConfirm,    0x0D },
    { SDLK_KP_ENTER,  IGSystem::kKeyConfirm,    0x0D },
    { SDLK_SPACE,     IGSystem::kKeyConfirm,    0x20 },
    { SDLK_ESCAPE,    IGSystem::kKeyCancel,     VK_ESCAPE },
    { SDLK_LCTRL,     IGSystem::kKeySkipHeld,   0x11 },
    { SDLK_RCTRL,     IGSystem::kKeySkipHeld,   0x11 },
    { SDLK_PAGEUP,    IGSystem::kKeyBacklog,    0x21 },
    { SDLK_TAB,       IGSystem::kKeySkipToggle, 0x09 },
    { SDLK_PAGEDOWN,  IGSystem::kKeySkipToggle, 0x22 },
    { SDLK_BACKSPACE, 0,                        0x08 },
    { SDLK_a,         0,                        'A' },
    { SDLK_z,         0,                        'Z' },
    { SDLK_0,         0,                        '0' },
    { SDLK_F1,        0,                        VK_F1 },
    { SDLK_F12,       0,                        VK_F1 + 11 },
    { SDLK_CAPSLOCK,  0,                        0 },
};
// clang-format on

TEST(KeyMap, KeysGiveTheGameBitsAndTheirVirtualKeys)
{
    for (const KeyCase& row : kKeyCases)
    {
        SCOPED_TRACE(SDL_GetKeyName(row.key));
        EXPECT_EQ(GHost::KeyBitsOf(row.key), row.bits);
        EXPECT_EQ(GHost::VirtualKeyOf(row.key), row.virtualKey);
    }
}

TEST(KeyMap, EveryGameBitHasAKey)
{
    std::uint32_t all = 0;
    for (const KeyCase& row : kKeyCases)
        all |= row.bits;
    EXPECT_EQ(all, 0x1FFu);
}

TEST(KeyMap, MouseButtonsAndSideButtons)
{
    struct Case
    {
        std::uint8_t button;
        std::uint32_t bit;
        std::uint32_t extra;
    };
    const Case cases[] = {
        { SDL_BUTTON_LEFT, IGSystem::kMouseLeft, 0 },
        { SDL_BUTTON_RIGHT, IGSystem::kMouseRight, 0 },
        { SDL_BUTTON_MIDDLE, IGSystem::kMouseMiddle, 0 },
        { SDL_BUTTON_X1, 0, 1 },
        { SDL_BUTTON_X2, 0, 2 },
        { 9, 0, 0 },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(static_cast<int>(row.button));
        EXPECT_EQ(GHost::MouseBitOf(row.button), row.bit);
        EXPECT_EQ(GHost::ExtraBitOf(row.button), row.extra);
    }
}

TEST(KeyMap, FullScreenIsF11OrAltEnter)
{
    EXPECT_TRUE(GHost::IsFullScreenToggle(SDLK_F11, 0));
    EXPECT_TRUE(GHost::IsFullScreenToggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(GHost::IsFullScreenToggle(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(GHost::IsFullScreenToggle(SDLK_RETURN, 0));
    EXPECT_FALSE(GHost::IsFullScreenToggle(SDLK_RETURN, KMOD_LCTRL));
    EXPECT_FALSE(GHost::IsFullScreenToggle(SDLK_F10, KMOD_LALT));
}

} // namespace
