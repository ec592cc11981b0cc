// Where the hosts' text boxes break a line into rows: between words, never
// inside one, with closing punctuation hanging at the edge as far as the
// box's margin shows it, and carried down with the phrase before it beyond.
#include "host/common/RowLayout.h"
#include "platform/Utf16.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

constexpr int kCell = 18;
// A margin wider than any run of closing marks: they hang however far they go.
constexpr int kEndlessMargin = 1 << 20;
// Where the closing marks of these texts are drawn in their cells: a
// full stop and a comma in the left half ("。"), the rest across the cell.
int ReachOf(char16_t c)
{
    return c == u'。' || c == u'、' ? kCell / 2 : c < 0x80 ? kCell / 2 : kCell;
}

// The rows of a text laid in a box `cells` wide, each character one cell
// (half a cell for ASCII), as the descriptions of the lists are; the box
// shows `margin` pixels past its right edge.
std::vector<std::u16string> RowsOf(std::u16string_view text, int cells, int margin = kEndlessMargin)
{
    GHost::RowLayout layout(40, 100, cells * kCell, 24, margin);
    for (char16_t c : text)
    {
        if (c == u'\n')
            layout.NewLine();
        else
            layout.Add(c, GHost::GlyphSpan { c < 0x80 ? kCell / 2 : kCell, ReachOf(c) }, 0xFFFFFFFFu);
    }
    std::vector<std::u16string> rows;
    int y = -1;
    for (const GHost::PlacedGlyph& glyph : layout.Glyphs())
    {
        if (glyph.y != y)
        {
            EXPECT_EQ(glyph.x, 40) << "a row starts at the box's left edge";
            rows.emplace_back();
            y = glyph.y;
        }
        rows.back().push_back(static_cast<char16_t>(glyph.character));
    }
    return rows;
}

struct BreakCase
{
    const char16_t* text;
    int cells;
    std::vector<std::u16string> rows;
    int margin = kEndlessMargin;
};

class RowBreaks : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(RowBreaks, RowsBreakBetweenWords)
{
    const BreakCase& c = GetParam();
    const std::vector<std::u16string> rows = RowsOf(c.text, c.cells, c.margin);
    EXPECT_EQ(rows, c.rows) << tav::ToUtf8(c.text) << " in " << c.cells << " cells, margin " << c.margin;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, RowBreaks, ::testing::Values(
    // The list descriptions (tav/tsf/cat.tsf holds 14 cells a row): the
    // phrase moves down whole, not "多く／を語らない" or "傾け／る。".
    BreakCase { u"寡黙な騎士。過去について多くを語らない。", 14,
        { u"寡黙な騎士。過去について", u"多くを語らない。" } },
    BreakCase { u"絵筆を愛する騎士。剣と同じほど芸術に情熱を傾ける。", 14,
        { u"絵筆を愛する騎士。", u"剣と同じほど芸術に情熱を", u"傾ける。" } },
    BreakCase { u"王国に仕える若き騎士。まっすぐな気性で、摂政の推挙を受けている。", 14,
        { u"王国に仕える若き騎士。", u"まっすぐな気性で、", u"摂政の推挙を受けている。" } },
    // A sentence that ends in the row's second half ends the row, as the
    // confirmation's question does.
    BreakCase { u"このスロットにセーブします。よろしいですか？", 20,
        { u"このスロットにセーブします。", u"よろしいですか？" } },
    // Closing punctuation and small kana hang past the edge rather than
    // start a row, while the box shows them: a full stop drawn in its
    // cell's left half hangs into a margin of half a cell, ...
    BreakCase { u"よろしいですか。", 7, { u"よろしいですか。" } },
    BreakCase { u"あいうえおかきっ", 7, { u"あいうえおかきっ" } },
    BreakCase { u"よろしいですか。", 7, { u"よろしいですか。" }, kCell / 2 },
    // ... one drawn across its cell does not: its phrase goes down with it
    // ("貶められるなんて……。"), and in a row that is one word the
    // character before it does.
    BreakCase { u"あいうえおかきっ", 7, { u"あいうえおか", u"きっ" }, kCell / 2 },
    BreakCase { u"よろしいですか。", 7, { u"よろしいです", u"か。" }, 0 },
    BreakCase { u"私は貶められるなんて……。」", 12, { u"私は", u"貶められるなんて……。」" }, 1 },
    BreakCase { u"カタカナカタ」", 6, { u"カタカナカ", u"タ」" }, 1 },
    // A run of closing marks that the margin shows only in part goes down
    // whole with its phrase.
    BreakCase { u"はい、そうです。」", 7, { u"はい、", u"そうです。」" }, kCell / 2 },
    // A word wider than the row breaks where the row is full.
    BreakCase { u"カタカナカタカナ", 3, { u"カタカ", u"ナカタ", u"カナ" } },
    // An opening bracket goes down with its word; a line ends its row.
    BreakCase { u"姫は「はい」と", 4, { u"姫は", u"「はい」", u"と" } },
    BreakCase { u"一行目\n二行目", 14, { u"一行目", u"二行目" } },
    // A path breaks after one of its '/', never inside a file name or a
    // number: a box read "global.／sav）".
    BreakCase { u"引き継ぎデータ（/home/player/xdg_data_home/tav/save/global.sav）を保存できませんでした。", 30,
        { u"引き継ぎデータ（/home/player/xdg_data_home/tav/save/", u"global.sav）を保存できませんでした。" } },
    BreakCase { u"残り1.5秒", 3, { u"残り", u"1.5秒" } }));
// clang-format on

} // namespace
