// The player's keys and mouse buttons, pushed as SDL events through the
// window host, and what the game reads of them: the keyboard and mouse bits
// of a frame, and the key messages its main window receives.
#include "core/Window.h"
#include "interfaces/GSystem.h"
#include "interfaces/WinMsg.h"
#include "tests/window/WindowTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

using WindowTest::MakeHost;

class KeyMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folders = WindowTest::FoldersIn(folder);
        std::string error;
        host = MakeHost(folders, &error);
        ASSERT_NE(host, nullptr) << error;
        keyboard = host->GetKeyboard();
        mouse = host->GetMouse();
        proc = new CWindow::TProc<KeyMapTest>(this, &KeyMapTest::Proc);
        host->GetWindow()->AddProc(proc);
    }

    void TearDown() override
    {
        if (proc)
        {
            host->GetWindow()->RemoveProc(proc);
            proc->Release();
        }
    }

    int Proc(HWnd, std::uint32_t message, WParam wParam, LParam)
    {
        if (message == WM_KEYDOWN || message == WM_KEYUP)
            keyMessages.push_back({ message, wParam });
        return 0;
    }

    // One frame of the game: the events pushed so far are read.
    void Frame()
    {
        keyMessages.clear();
        ASSERT_EQ(host->GetTimer()->Wait(), 1);
    }

    // Presses and lets go of a key in one frame; answers the bits the game
    // saw pressed in it.
    std::uint32_t Tap(SDL_Keycode key, std::uint16_t modifiers = 0)
    {
        WindowTest::PushKey(key, true, modifiers);
        WindowTest::PushKey(key, false, modifiers);
        Frame();
        return keyboard->GetPressed(0);
    }

    bool SawKeyDown() const
    {
        for (const KeyMessage& seen : keyMessages)
        {
            if (seen.message == WM_KEYDOWN)
                return true;
        }
        return false;
    }

    struct KeyMessage
    {
        std::uint32_t message;
        WParam virtualKey;
        bool operator==(const KeyMessage&) const = default;
    };

    TempFolder folder;
    WindowTest::HostFolders folders;
    std::unique_ptr<GHost::WindowHost> host;
    IGSystem::IKeyboard* keyboard = nullptr;
    IGSystem::IMouse* mouse = nullptr;
    CWindow::TProc<KeyMapTest>* proc = nullptr;
    std::vector<KeyMessage> keyMessages;
};

TEST_F(KeyMapTest, ArrowsStepBackAndForthAndStayHeldUntilLetGo)
{
    for (SDL_Keycode key : { SDLK_UP, SDLK_LEFT, SDLK_DOWN, SDLK_RIGHT })
        WindowTest::PushKey(key, true);
    Frame();
    constexpr std::uint32_t kArrows
        = IGSystem::kKeyPrevA | IGSystem::kKeyPrevB | IGSystem::kKeyNextA | IGSystem::kKeyNextB;
    EXPECT_EQ(keyboard->GetPressed(0), kArrows);
    EXPECT_EQ(keyboard->GetHeld(0), kArrows);

    // Up and Left go back, Down and Right go on, each with a bit of its own.
    WindowTest::PushKey(SDLK_UP, false);
    Frame();
    EXPECT_EQ(keyboard->GetReleased(0), IGSystem::kKeyPrevA);
    WindowTest::PushKey(SDLK_LEFT, false);
    Frame();
    EXPECT_EQ(keyboard->GetReleased(0), IGSystem::kKeyPrevB);
    WindowTest::PushKey(SDLK_DOWN, false);
    Frame();
    EXPECT_EQ(keyboard->GetReleased(0), IGSystem::kKeyNextA);
    EXPECT_EQ(keyboard->GetHeld(0), IGSystem::kKeyNextB);
    WindowTest::PushKey(SDLK_RIGHT, false);
    Frame();
    EXPECT_EQ(keyboard->GetHeld(0), 0u);
}

TEST_F(KeyMapTest, EnterKeypadEnterAndSpaceConfirmEscCancels)
{
    for (SDL_Keycode key : { SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE })
    {
        SCOPED_TRACE(SDL_GetKeyName(key));
        EXPECT_EQ(Tap(key), IGSystem::kKeyConfirm);
        EXPECT_EQ(keyboard->GetReleased(0), IGSystem::kKeyConfirm);
    }
    EXPECT_EQ(Tap(SDLK_ESCAPE), IGSystem::kKeyCancel);
    // Ctrl+Enter is still a confirm; only Alt makes Enter the host's own.
    EXPECT_EQ(Tap(SDLK_RETURN, KMOD_LCTRL), IGSystem::kKeyConfirm);
}

TEST_F(KeyMapTest, EitherCtrlSkipsWhileHeldTabAndPageDownToggleSkippingPageUpOpensTheBacklog)
{
    for (SDL_Keycode ctrl : { SDLK_LCTRL, SDLK_RCTRL })
    {
        SCOPED_TRACE(SDL_GetKeyName(ctrl));
        WindowTest::PushKey(ctrl, true);
        Frame();
        Frame();
        EXPECT_EQ(keyboard->GetHeld(0), IGSystem::kKeySkipHeld) << "held over frames";
        EXPECT_EQ(keyboard->GetPressed(0), 0u) << "pressed once";
        WindowTest::PushKey(ctrl, false);
        Frame();
        EXPECT_EQ(keyboard->GetReleased(0), IGSystem::kKeySkipHeld);
    }
    EXPECT_EQ(Tap(SDLK_TAB), IGSystem::kKeySkipToggle);
    EXPECT_EQ(Tap(SDLK_PAGEDOWN), IGSystem::kKeySkipToggle);
    EXPECT_EQ(Tap(SDLK_PAGEUP), IGSystem::kKeyBacklog);
}

TEST_F(KeyMapTest, EveryGameBitHasAKey)
{
    std::uint32_t seen = 0;
    for (SDL_Keycode key :
        { SDLK_UP, SDLK_LEFT, SDLK_DOWN, SDLK_RIGHT, SDLK_RETURN, SDLK_ESCAPE, SDLK_LCTRL, SDLK_PAGEUP, SDLK_TAB })
        seen |= Tap(key);
    EXPECT_EQ(seen, 0x1FFu);
}

// Window procedures read keys as the virtual-key numbers they know, the
// game's own keys as well as the rest; keys without a number stay away.
TEST_F(KeyMapTest, KeysReachTheMainWindowAsTheirVirtualKeys)
{
    struct Case
    {
        SDL_Keycode key;
        WParam virtualKey;
        std::uint32_t gameBits;
    };
    const Case cases[] = {
        { SDLK_ESCAPE, VK_ESCAPE, IGSystem::kKeyCancel },
        { SDLK_RETURN, 0x0D, IGSystem::kKeyConfirm },
        { SDLK_UP, 0x26, IGSystem::kKeyPrevA },
        { SDLK_a, 'A', 0 },
        { SDLK_z, 'Z', 0 },
        { SDLK_0, '0', 0 },
        { SDLK_9, '9', 0 },
        { SDLK_F1, VK_F1, 0 },
        { SDLK_F12, VK_F1 + 11, 0 },
        { SDLK_BACKSPACE, 0x08, 0 },
        { SDLK_LSHIFT, 0x10, 0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(Tap(c.key), c.gameBits);
        const std::vector<KeyMessage> expected { { WM_KEYDOWN, c.virtualKey }, { WM_KEYUP, c.virtualKey } };
        EXPECT_EQ(keyMessages, expected);
    }

    EXPECT_EQ(Tap(SDLK_CAPSLOCK), 0u);
    EXPECT_TRUE(keyMessages.empty());
}

// F11 and Alt+Enter switch between window and full screen; the game sees
// no press of them (no confirm, no key-down message).
TEST_F(KeyMapTest, F11AndAltEnterSwitchTheScreenModeAndNothingElse)
{
    IGSystem::IScreen* screen = host->GetScreen();
    ASSERT_EQ(screen->IsFullScreen(), 0);
    EXPECT_EQ(Tap(SDLK_F11), 0u);
    EXPECT_FALSE(SawKeyDown());
    EXPECT_EQ(screen->IsFullScreen(), 1);
    EXPECT_EQ(Tap(SDLK_RETURN, KMOD_LALT), 0u);
    EXPECT_FALSE(SawKeyDown());
    EXPECT_EQ(screen->IsFullScreen(), 0);
    EXPECT_EQ(Tap(SDLK_KP_ENTER, KMOD_RALT), 0u);
    EXPECT_EQ(screen->IsFullScreen(), 1);
    // Alt with another key is no switch.
    Tap(SDLK_F10, KMOD_LALT);
    EXPECT_EQ(screen->IsFullScreen(), 1);
}

TEST_F(KeyMapTest, MouseButtonsAndTheSideButtons)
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
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.button));
        WindowTest::PushMouseButton(c.button, true, 200, 150);
        Frame();
        EXPECT_EQ(mouse->GetPressed(), c.bit);
        EXPECT_EQ(mouse->GetHeld(), c.bit);
        EXPECT_EQ(mouse->GetExtra(), c.extra);
        WindowTest::PushMouseButton(c.button, false, 200, 150);
        Frame();
        EXPECT_EQ(mouse->GetReleased(), c.bit);
        EXPECT_EQ(mouse->GetExtra(), 0u);
    }
}

} // namespace
