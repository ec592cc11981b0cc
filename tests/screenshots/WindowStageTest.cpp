// Screenshots of the window host as a player sees it without art, on the
// shipped data folder: the stand-in cards with the game's own panels, bars,
// buttons and text styles, composed in the order the screens draw them.
// Each picture is one screen where something used to cover something else:
// two people on stage, an effect over them, a choice over them, a list row's picture under the
// list's heading, the top menu over a place, the strategy map's portrait
// and emblem, and the confirmation's question.
#include "host/window/Placeholder.h"
#include "host/window/WindowHost.h"
#include "host/window/WindowText.h"
#include "platform/Utf16.h"
#include "tests/screenshots/Screenshot.h"
#include "tests/window/WindowTestKit.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

class WindowStage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folders = WindowTest::FoldersIn(folder);
        folders.data = TAV_SOURCE_DIR "/data"; // read only: the host writes under the test's folder
        std::string error;
        // In real time, as the game runs: frames are composed, and the
        // figure cards stand side by side.
        host = WindowTest::MakeHost(folders, &error, true);
        ASSERT_NE(host, nullptr) << error;
    }

    void TearDown() override
    {
        for (IGSystem::ISprite* sprite : sprites)
            sprite->Release();
        for (IGSystem::IText* text : texts)
            text->Release();
    }

    void Show(const char16_t* path, int x = 0, int y = 0)
    {
        IGSystem::ISprite* sprite = host->CreateSprite();
        sprites.push_back(sprite);
        ASSERT_EQ(sprite->Load(path), 1) << tav::ToUtf8(path);
        sprite->SetPosition(x, y);
        sprite->Draw();
    }

    void Write(const char16_t* style, const char16_t* line, int x = -1, int y = -1)
    {
        IGSystem::IText* text = host->CreateText();
        texts.push_back(text);
        ASSERT_EQ(text->LoadStyle(style), 1) << tav::ToUtf8(style);
        if (x >= 0)
            text->SetPosition(x, y);
        text->Append(line);
        text->Draw();
    }

    // A scene page: the courtyard, two people on layers 1 and 2, the text
    // window, the speaker's face, plate and line.
    void ScenePage()
    {
        Show(u"tav/spr/bac/ha090000.spr");
        Show(u"tav/spr/cha/cb010020.spr"); // layer 1
        Show(u"tav/spr/cha/cb020020.spr"); // layer 2
        Show(u"tav/spr/txt.spr");
        Show(u"tav/spr/cha/cb020001.spr"); // layer 11, the speaker's face
        Write(u"tav/tsf/nam.tsf", u"ヴィクトル");
        Write(u"tav/tsf/txt.tsf", u"エルネスト殿、今日の稽古はここまでにいたしましょう。");
    }

    // Where a text box's characters land, as the window host lays them out.
    static std::vector<GHost::PlacedGlyph> LaidOut(IGSystem::IText* text)
    {
        auto* window = dynamic_cast<GHost::WindowText*>(text);
        return window ? window->Layout() : std::vector<GHost::PlacedGlyph> {};
    }

    // The rows of a text box as they are shown.
    static std::vector<std::u16string> Rows(IGSystem::IText* text)
    {
        std::vector<std::u16string> rows;
        int y = -1;
        for (const GHost::PlacedGlyph& glyph : LaidOut(text))
        {
            if (rows.empty() || glyph.y != y)
            {
                rows.emplace_back();
                y = glyph.y;
            }
            rows.back() += static_cast<char16_t>(glyph.character); // the texts here are all in the BMP
        }
        return rows;
    }

    ::testing::AssertionResult Matches(const std::string& name)
    {
        return Screens::MatchesBlessed(host->BackBufferImage(), name);
    }

    TempFolder folder;
    WindowTest::HostFolders folders;
    std::unique_ptr<GHost::WindowHost> host;
    std::vector<IGSystem::ISprite*> sprites;
    std::vector<IGSystem::IText*> texts;
};

// Both people on stage have their card, side by side in the order of their
// layers; the speaker's face stands at the top left, the click-wait
// indicator (a "▼") at the window's lower right.
TEST_F(WindowStage, TwoPeopleOnStageStandSideBySide)
{
    ScenePage();
    Show(u"tav/spr/sys/hak.spr");
    EXPECT_TRUE(Matches("window_two_figures"));
    // Each card shows most of its colour: neither hides the other.
    const GHost::Image& screen = host->BackBufferImage();
    for (const char16_t* code : { u"cb01", u"cb02" })
    {
        const std::uint32_t colour = GHost::PlaceholderColour(code);
        const auto shown = std::count_if(screen.pixels.begin(), screen.pixels.end(),
            [&](std::uint32_t pixel) { return (pixel | 0xFF000000u) == colour; });
        EXPECT_GT(shown, 60000) << tav::ToUtf8(code);
    }
}

// The blend of a card's colour under an effect's see-through tint, within a
// step of rounding.
bool UnderTint(std::uint32_t pixel, std::uint32_t card, std::uint32_t tint)
{
    const std::uint32_t alpha = tint >> 24;
    for (int shift : { 0, 8, 16 })
    {
        const int below = static_cast<int>(card >> shift & 0xFF);
        const int over = static_cast<int>(tint >> shift & 0xFF);
        const int expected = (over * static_cast<int>(alpha) + below * static_cast<int>(255 - alpha)) / 255;
        if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - expected) > 3)
            return false;
    }
    return true;
}

// The closing page of a lost duel: the defeat's effect stays on its layer
// above the office, the maid and the regent, and leaves all three visible
// under its tint, its name on a tag at the top right.
TEST_F(WindowStage, AnEffectLeavesThePlaceAndThePeopleVisible)
{
    Show(u"tav/spr/bac/ha080000.spr"); // layer 0, the office
    Show(u"tav/spr/cha/ca010441.spr"); // layer 1, the maid
    Show(u"tav/spr/cha/ca020020.spr"); // layer 2, the regent
    Show(u"tav/spr/bac/hb000202.spr"); // layer 9, the defeat's effect
    Show(u"tav/spr/txt.spr");
    Write(u"tav/tsf/nam.tsf", u"侍女");
    Write(u"tav/tsf/txt.tsf", u"そんな……姫様のお城が……");
    EXPECT_TRUE(Matches("window_effect_over_stage"));
    const GHost::Image& screen = host->BackBufferImage();
    const std::uint32_t tint = (GHost::PlaceholderColour(u"hb000202") & 0x00FFFFFFu) | 0x48000000u;
    for (const char16_t* card : { u"ha080000", u"ca01", u"ca02" })
    {
        const std::uint32_t colour = GHost::PlaceholderColour(card);
        const auto shown = std::count_if(screen.pixels.begin(), screen.pixels.end(),
            [&](std::uint32_t pixel) { return UnderTint(pixel, colour, tint); });
        EXPECT_GT(shown, 60000) << tav::ToUtf8(card);
    }
    const std::uint32_t effect = GHost::PlaceholderColour(u"hb000202");
    EXPECT_EQ(std::count_if(screen.pixels.begin(), screen.pixels.end(),
                  [&](std::uint32_t pixel) { return (pixel | 0xFF000000u) == effect; }),
        0);
}

// The choice bars lie over the figure cards' middle; the cards' names stand
// below the last bar and above the name plate.
TEST_F(WindowStage, AChoiceLeavesTheNamesOfThePeopleReadable)
{
    ScenePage();
    for (int y : { 180, 240 })
        Show(u"tav/spr/sys/sel.spr", 184, y);
    Write(u"tav/tsf/sel.tsf", u"稽古を続ける", 184, 180);
    Write(u"tav/tsf/sel.tsf", u"休ませる", 184, 240);
    EXPECT_TRUE(Matches("window_choice"));
}

// A list row's picture (layer 1 of the list screen) stands right of the
// list, clear of the heading above the rows. On the hire list the funds
// and the cost stand under the picture, clear of its frame, and the row's
// description under them breaks between words.
TEST_F(WindowStage, AListRowsPictureStandsBesideTheList)
{
    Show(u"tav/btn/cat_panel_12.spr");
    Show(u"tav/spr/sel/uni24.spr");
    Write(u"tav/tsf/cat/title.tsf", u"雇う騎士");
    Write(u"tav/tsf/cat/list00.tsf", u"ユーグ");
    Write(u"tav/tsf/cat/list01.tsf", u"マルセル");
    Write(u"tav/tsf/pri.tsf", u"資金\u3000２０００\u3000\u3000\u3000\u3000費用\u3000\u3000９６");
    Write(u"tav/tsf/cat.tsf", u"絵筆を愛する騎士。剣と同じほど芸術に情熱を傾ける。");
    EXPECT_TRUE(Matches("window_list_picture"));

    const GHost::PlaceholderLabel card = GHost::DescribePlaceholder(u"tav/spr/sel/uni24.spr");
    for (const GHost::PlacedGlyph& glyph : LaidOut(texts[3]))
        EXPECT_GE(glyph.y, card.rect.bottom) << "the funds and cost line stands on the picture";
    EXPECT_EQ(Rows(texts[4]),
        (std::vector<std::u16string> { u"絵筆を愛する騎士。", u"剣と同じほど芸術に情熱を", u"傾ける。" }));
}

// The descriptions of the lists break between words, as the dialogs do.
TEST_F(WindowStage, ListDescriptionsBreakBetweenWords)
{
    struct Description
    {
        const char16_t* text;
        std::vector<std::u16string> rows;
    };
    const Description descriptions[] = {
        { u"寡黙な騎士。過去について多くを語らない。", { u"寡黙な騎士。過去について", u"多くを語らない。" } },
        { u"王国に仕える若き騎士。まっすぐな気性で、摂政の推挙を受けている。",
            { u"王国に仕える若き騎士。", u"まっすぐな気性で、", u"摂政の推挙を受けている。" } },
    };
    for (const Description& description : descriptions)
    {
        Write(u"tav/tsf/cat.tsf", description.text);
        EXPECT_EQ(Rows(texts.back()), description.rows) << tav::ToUtf8(description.text);
    }
}

// The top menu's column of buttons at the right of the room; the room's
// name stands high in the middle, clear of 政務を始める.
TEST_F(WindowStage, TheTopMenuLeavesThePlaceReadable)
{
    Show(u"tav/spr/bac/ha080000.spr");
    Show(u"tav/spr/cha/ca010020.spr");
    const char16_t* const buttons[] = { u"tav/btn/top_affairs_12.spr", u"tav/btn/top_stroll_12.spr",
        u"tav/btn/top_collection_12.spr", u"tav/btn/top_shop_12.spr", u"tav/btn/top_save_12.spr" };
    int y = 40;
    for (const char16_t* button : buttons)
    {
        Show(button, 600, y);
        y += 50;
    }
    EXPECT_TRUE(Matches("window_top_menu"));
}

// The strategy map's portrait and emblem of a listed unit say whose they
// are: the emblem of the princess's seat shows her whole name.
TEST_F(WindowStage, TheMapsPortraitAndEmblemNameTheirUnit)
{
    Show(u"tav/btn/str_panel_12.spr");
    Show(u"tav/spr/str/face05.spr");
    Show(u"tav/spr/str/emb01.spr");
    EXPECT_TRUE(Matches("window_map_cards"));
}

// Every emblem is wide enough for its lord's whole name at the smallest
// size a card's label takes (8 pixels a wide character, 2 of margin each
// side), and stays clear of the area's name right of it (from x 430).
TEST_F(WindowStage, EveryEmblemHoldsItsLordsWholeName)
{
    std::ifstream file(TAV_SOURCE_DIR "/data/tav/spr/names.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    GHost::PlaceholderNames names;
    ASSERT_TRUE(GHost::ParsePlaceholderNames(bytes, names));
    for (int seat = 1; seat <= 19; ++seat)
    {
        char16_t digits[3] = { static_cast<char16_t>(u'0' + seat / 10), static_cast<char16_t>(u'0' + seat % 10), 0 };
        const std::u16string path = std::u16string(u"tav/spr/str/emb") + digits + u".spr";
        Show(path.c_str());
        GPoint topLeft {};
        GPoint bottomRight {};
        sprites.back()->GetBounds(&topLeft, &bottomRight);
        const std::u16string& name = names.at(std::u16string(u"uni") + digits);
        EXPECT_LE(static_cast<int>(name.size()) * 8 + 4, bottomRight.x - topLeft.x) << tav::ToUtf8(name);
        EXPECT_LE(bottomRight.x, 430) << tav::ToUtf8(path);
    }
}

// The confirmation's question breaks after its sentence, not inside a word.
TEST_F(WindowStage, TheConfirmationBreaksAfterItsSentence)
{
    Show(u"tav/btn/opt_panel_12.spr");
    Show(u"tav/spr/sys/rem.spr");
    Write(u"tav/tsf/rem.tsf", u"このスロットにセーブします。よろしいですか？");
    EXPECT_TRUE(Matches("window_confirm"));
}

} // namespace
