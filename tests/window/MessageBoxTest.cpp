// The game's own message box, on SDL's dummy video driver: what answers it
// (OK, Enter, Escape, closing it, the session's end), what does not, and
// which of the game window's events it hands back to the game.
#include "host/window/MessageBox.h"

#include "host/text/FontLookup.h"
#include "host/text/TextRenderer.h"
#include "platform/Utf16.h"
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
    // A press in the game's window and the focus going there (a window
    // manager raises the game's window then) leave the box the one that
    // answers: it raises itself again, which the rows with a window manager
    // on a real X server see (DisplayLossTest, ClickOnTheGameThenOk...).
    { "OkAnswersAfterAPressAndTheFocusInTheGameWindow",
        { Button(SDL_MOUSEBUTTONDOWN, 1, Target::Game), Window(SDL_WINDOWEVENT_TAKE_FOCUS, Target::Game),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED, Target::Game), Button(SDL_MOUSEBUTTONUP, 1, Target::Game),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED), Button(SDL_MOUSEBUTTONDOWN, 0), Button(SDL_MOUSEBUTTONUP, 0) },
        true, { SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_MOUSEBUTTONUP } },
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

// The failed global save's box, naming the file where it lies (a folder
// with underscores, as XDG_DATA_HOME may be): every character is drawn
// whole inside the picture and inside its row (the underscores were lost,
// and a player copying the path copied it wrong), and the path breaks
// between its folders, not inside the file's name ("global.／sav）").
TEST(MessageBox, APathInTheBoxReadsAsItIsWritten)
{
    GHost::FontFile font;
    GHost::TextRenderer text;
    ASSERT_TRUE(GHost::FindJapaneseFont(font) && text.Open(font)) << GHost::MissingFontMessage();
    const std::u16string message
        = u"引き継ぎデータ（/tmp/tav-check/xdg_data_home/tav/save/global.sav）を保存できませんでした。\n"
          u"このままでは今回の解放状況が失われます。"
          u"空き容量や書き込み権限を確かめてください（理由はログにあります）。";
    GHost::MessageBoxPicture picture;
    ASSERT_TRUE(GHost::PaintMessageBox(text, message, false, picture));
    const GHost::Image& shown = picture.image;
    const std::uint32_t background = shown.At(2, 2);

    std::vector<std::u16string> rows;
    std::vector<int> rowTops;
    for (const GHost::PlacedGlyph& place : picture.glyphs)
    {
        if (rowTops.empty() || place.y != rowTops.back())
        {
            rowTops.push_back(place.y);
            rows.emplace_back();
        }
        rows.back() += static_cast<char16_t>(place.character);
    }
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], u"引き継ぎデータ（/tmp/tav-check/xdg_data_home/tav/save/");
    EXPECT_EQ(rows[1], u"global.sav）を保存できませんでした。");

    const int rowHeight = rowTops[1] - rowTops[0];
    std::string unseen;
    for (const GHost::PlacedGlyph& place : picture.glyphs)
    {
        const GHost::TextRenderer::Glyph* glyph = text.GetGlyph(place.character, 16);
        ASSERT_NE(glyph, nullptr);
        const bool blank = place.character == U' ' || place.character == U'\u3000';
        const std::string name = tav::ToUtf8(std::u16string(1, static_cast<char16_t>(place.character)));
        if (!blank && glyph->inkRight == 0)
            unseen += " " + name + " (no ink)";
        for (int y = 0; y < glyph->image.height; ++y)
        {
            for (int x = 0; x < glyph->image.width; ++x)
            {
                if ((glyph->image.At(x, y) >> 24) == 0)
                    continue;
                const int px = place.x + x;
                const int py = place.y + y;
                const bool inItsRow = py >= place.y && py < place.y + rowHeight;
                if (!inItsRow || px < 0 || py < 0 || px >= shown.width || py >= shown.height
                    || shown.At(px, py) == background)
                {
                    unseen += " " + name + " (" + std::to_string(x) + "," + std::to_string(y) + ")";
                    y = glyph->image.height;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(unseen, "") << "characters not drawn whole in their rows";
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
