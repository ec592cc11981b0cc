// The game's own message box, on SDL's dummy video driver: what answers it
// (OK, Enter, Escape, closing it, the session's end), what does not, and
// which of the game window's events it hands back to the game.
#include "host/window/MessageBox.h"

#include "host/text/FontLookup.h"
#include "host/text/TextRenderer.h"
#include "tests/window/WindowTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// The game's window under the box, as SDL numbers it (the box's own is
// asked from the box).
constexpr std::uint32_t kGameWindow = 1000;

enum class Target
{
    Box,
    Game
};

struct Step
{
    Uint32 type;
    Target target;
    SDL_Keycode key; // key events
    int at; // mouse buttons: 0 on OK, 1 beside it
    std::uint8_t what; // window events
};

struct BoxCase
{
    const char* name;
    std::vector<Step> steps;
    bool answered; // by the last step, and by none before it
    std::vector<Uint32> kept; // the types handed back to the game
};

void PrintTo(const BoxCase& row, std::ostream* out)
{
    *out << row.name;
}

Step Key(Uint32 type, SDL_Keycode key, Target target = Target::Box)
{
    return Step { type, target, key, 0, 0 };
}

Step Button(Uint32 type, int at, Target target = Target::Box)
{
    return Step { type, target, 0, at, 0 };
}

Step Window(std::uint8_t what, Target target = Target::Box)
{
    return Step { SDL_WINDOWEVENT, target, 0, 0, what };
}

SDL_Event EventOf(const Step& step, const GHost::MessageBoxWindow& box)
{
    const std::uint32_t window = step.target == Target::Box ? box.WindowId() : kGameWindow;
    const GRect& ok = box.Picture().button;
    SDL_Event event {};
    event.type = step.type;
    switch (step.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        event.key.windowID = window;
        event.key.keysym.sym = step.key;
        event.key.state = step.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.button.windowID = window;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = step.at == 0 ? (ok.left + ok.right) / 2 : ok.right + 4;
        event.button.y = (ok.top + ok.bottom) / 2;
        break;
    case SDL_WINDOWEVENT:
        event.window.windowID = window;
        event.window.event = step.what;
        break;
    default:
        break;
    }
    return event;
}

// clang-format off
const BoxCase kBoxCases[] = {
    { "Enter", { Key(SDL_KEYDOWN, SDLK_RETURN) }, true, {} },
    { "KeypadEnter", { Key(SDL_KEYDOWN, SDLK_KP_ENTER) }, true, {} },
    { "Escape", { Key(SDL_KEYDOWN, SDLK_ESCAPE) }, true, {} },
    { "EnterInTheGameWindow", { Key(SDL_KEYDOWN, SDLK_RETURN, Target::Game) }, true, {} },
    { "OtherKeysDoNot", { Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYUP, SDLK_RETURN) },
        false, {} },
    { "ClickOnOk", { Button(SDL_MOUSEBUTTONDOWN, 0), Button(SDL_MOUSEBUTTONUP, 0) }, true, {} },
    { "PressOnOkLetGoBeside", { Button(SDL_MOUSEBUTTONDOWN, 0), Button(SDL_MOUSEBUTTONUP, 1) }, false, {} },
    { "PressBesideLetGoOnOk", { Button(SDL_MOUSEBUTTONDOWN, 1), Button(SDL_MOUSEBUTTONUP, 0) }, false, {} },
    { "ClosingTheBox", { Window(SDL_WINDOWEVENT_CLOSE) }, true, {} },
    { "SessionEnds", { Step { SDL_QUIT, Target::Box, 0, 0, 0 } }, true, { SDL_QUIT } },
    // The game's window takes no presses while the box is up, and gets back
    // what it must see: its keys and buttons let go, its window events.
    { "GameWindowsEventsHandedBack",
        { Key(SDL_KEYDOWN, SDLK_LCTRL, Target::Game), Key(SDL_KEYUP, SDLK_LCTRL, Target::Game),
          Button(SDL_MOUSEBUTTONDOWN, 0, Target::Game), Button(SDL_MOUSEBUTTONUP, 0, Target::Game),
          Window(SDL_WINDOWEVENT_FOCUS_LOST, Target::Game), Window(SDL_WINDOWEVENT_CLOSE, Target::Game) },
        false, { SDL_KEYUP, SDL_MOUSEBUTTONUP, SDL_WINDOWEVENT, SDL_WINDOWEVENT } },
};
// clang-format on

class MessageBoxOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GHost::FindJapaneseFont(_font) && _text.Open(_font)) << GHost::MissingFontMessage();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    GHost::FontFile _font;
    GHost::TextRenderer _text;
};

class MessageBoxAnswer : public MessageBoxOnScreen, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(MessageBoxAnswer, AnsweredOnlyAsAPlayerAnswersIt)
{
    const BoxCase& row = GetParam();
    std::unique_ptr<GHost::MessageBoxWindow> box = GHost::MessageBoxWindow::Open(_text, "tav", u"本文", nullptr);
    ASSERT_NE(box, nullptr) << SDL_GetError();
    for (std::size_t i = 0; i < row.steps.size(); ++i)
    {
        const bool last = i + 1 == row.steps.size();
        EXPECT_EQ(box->Take(EventOf(row.steps[i], *box)), last && row.answered) << "step " << i;
    }
    std::vector<Uint32> kept;
    for (const SDL_Event& event : box->KeptForTheGame())
        kept.push_back(event.type);
    EXPECT_EQ(kept, row.kept);
}

// With a window manager a click on the game's window raised it over the
// box and gave it the focus: the box, behind it, took no click (openbox).
// The box comes back on top after each press in or focus to the game's
// window; its own presses and the game's other events leave it be.
TEST_F(MessageBoxOnScreen, APressOrTheFocusInTheGameWindowRaisesTheBoxAgain)
{
    std::unique_ptr<GHost::MessageBoxWindow> box = GHost::MessageBoxWindow::Open(_text, "tav", u"本文", nullptr);
    ASSERT_NE(box, nullptr) << SDL_GetError();
    EXPECT_EQ(box->RaisedCount(), 1) << "raised when it opens";
    const std::vector<std::pair<Step, int>> steps = {
        { Button(SDL_MOUSEBUTTONDOWN, 1, Target::Game), 2 },
        { Window(SDL_WINDOWEVENT_TAKE_FOCUS, Target::Game), 3 },
        { Window(SDL_WINDOWEVENT_FOCUS_GAINED, Target::Game), 4 },
        { Window(SDL_WINDOWEVENT_FOCUS_LOST, Target::Game), 4 },
        { Button(SDL_MOUSEBUTTONUP, 1, Target::Game), 4 },
        { Button(SDL_MOUSEBUTTONDOWN, 1, Target::Box), 4 },
        { Window(SDL_WINDOWEVENT_FOCUS_GAINED, Target::Box), 4 },
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        EXPECT_FALSE(box->Take(EventOf(steps[i].first, *box))) << "step " << i;
        EXPECT_EQ(box->RaisedCount(), steps[i].second) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Events, MessageBoxAnswer, ::testing::ValuesIn(kBoxCases),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// Where no display a player can see is there (here SDL's dummy driver, as
// on a machine without one), the box is not shown and does not wait: the
// report on stderr is all there is.
TEST(MessageBox, WithoutADisplayItIsNotShownAndDoesNotWait)
{
    GHost::FontFile font;
    GHost::TextRenderer text;
    ASSERT_TRUE(GHost::FindJapaneseFont(font) && text.Open(font)) << GHost::MissingFontMessage();
    const Uint32 videoBefore = SDL_WasInit(SDL_INIT_VIDEO);
    EXPECT_FALSE(GHost::ShowMessageBox(text, "tav", u"本文", nullptr));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), videoBefore) << "SDL's video is left as it was";
}

// A box's title says whose it is and what it is, by its icon; a caption
// other than the game's name follows.
TEST(MessageBox, TheTitleNamesTheGameAndWhatTheBoxIs)
{
    EXPECT_EQ(GHost::MessageBoxTitle(GCore::MB_ICONHAND), "tav — エラー");
    EXPECT_EQ(GHost::MessageBoxTitle(GCore::MB_ICONWARNING + 0x12000, "tav"), "tav — 警告");
    EXPECT_EQ(GHost::MessageBoxTitle(0, ""), "tav — お知らせ");
    EXPECT_EQ(GHost::MessageBoxTitle(GCore::MB_ICONHAND, "SaveFiles"), "tav — エラー（SaveFiles）");
}

} // namespace
