#include "host/window/Placeholder.h"

#include "host/common/AtomicFile.h"
#include "host/text/TextRenderer.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace
{

using GHost::PlaceholderKind;

// The names table the game ships.
GHost::PlaceholderNames ShippedNames()
{
    std::string bytes;
    GHost::PlaceholderNames names;
    EXPECT_TRUE(GHost::ReadWholeFile(TAV_SOURCE_DIR "/data/tav/spr/names.txt", bytes));
    EXPECT_TRUE(GHost::ParsePlaceholderNames(bytes, names));
    return names;
}

// The boxes and texts a card's labels are written in.
struct LabelRecorder
{
    std::vector<GRect> boxes;
    std::vector<std::u16string> texts;

    GHost::LabelPainter Painter()
    {
        return [this](GHost::Image&, const GRect& box, std::u16string_view text, int, std::uint32_t)
        {
            boxes.push_back(box);
            texts.emplace_back(text);
        };
    }
};

bool Overlap(const GRect& a, const GRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct KindCase
{
    const char16_t* path;
    PlaceholderKind kind;
    const char16_t* code;
    const char16_t* detail;
    GRect rect;
};

// Without the names table a card knows its kind and place but no name, and
// shows no code in its stead: a backdrop is its colour, a figure or a tag an
// empty frame.
TEST(Placeholder, PathsGiveTheirKindLabelAndPlace)
{
    const KindCase cases[] = {
        { u"tav/spr/bac/ha041000.spr", PlaceholderKind::Backdrop, u"", u"", { 0, 0, 800, 600 } },
        { u"TAV\\SPR\\CHA\\CA020030.SPR", PlaceholderKind::Figure, u"", u"", { 280, 80, 520, 500 } },
        { u"tav/spr/cha/ca010301.spr", PlaceholderKind::Face, u"", u"", { 16, 16, 160, 160 } },
        { u"tav/spr/cha/ce000001.spr", PlaceholderKind::Face, u"", u"", { 16, 16, 160, 160 } },
        { u"tav/spr/sys/hak.spr", PlaceholderKind::Tag, u"▼", u"", { 0, 0, 176, 40 } },
        { u"txt.spr", PlaceholderKind::Tag, u"", u"", { 0, 0, 176, 40 } },
        // A list row's picture stands right of the list, clear of its heading.
        { u"tav/spr/goo/goo1210.spr", PlaceholderKind::Tag, u"", u"", { 440, 76, 760, 472 } },
        { u"tav/spr/fun/wlk/wlk03.spr", PlaceholderKind::Tag, u"", u"", { 440, 76, 760, 472 } },
    };
    for (const KindCase& row : cases)
    {
        GHost::PlaceholderLabel label = GHost::DescribePlaceholder(row.path);
        EXPECT_EQ(label.kind, row.kind);
        EXPECT_EQ(label.code, row.code);
        EXPECT_EQ(label.detail, row.detail);
        EXPECT_EQ(label.rect.left, row.rect.left);
        EXPECT_EQ(label.rect.top, row.rect.top);
        EXPECT_EQ(label.rect.right, row.rect.right);
        EXPECT_EQ(label.rect.bottom, row.rect.bottom);
    }
}

TEST(Placeholder, NamedCardsSayWhoAndWhereWithTheCodeSmall)
{
    const GHost::PlaceholderNames names = ShippedNames();
    const KindCase cases[] = {
        { u"tav/spr/cha/ca010031.spr", PlaceholderKind::Figure, u"侍女", u"ca01 ポーズ 0031", { 280, 80, 520, 500 } },
        { u"tav/spr/cha/CA000001.spr", PlaceholderKind::Face, u"リュシエンヌ", u"ca00 顔 0001", { 16, 16, 160, 160 } },
        { u"tav/spr/cha/ce140001.spr", PlaceholderKind::Face, u"礼装の男", u"ce14 顔 0001", { 16, 16, 160, 160 } },
        // A character picture the table leaves out has no card at all: the
        // narration face, whose plate names nobody.
        { u"tav/spr/cha/ce000001.spr", PlaceholderKind::Blank, u"", u"", { 0, 0, 1, 1 } },
        { u"tav/spr/cha/zz990030.spr", PlaceholderKind::Blank, u"", u"", { 0, 0, 1, 1 } },
        { u"tav/spr/bac/ha090000.spr", PlaceholderKind::Backdrop, u"中庭", u"ha090000", { 0, 0, 800, 600 } },
        // A backdrop several areas share names the kind of place, a
        // picture several people wear what it shows.
        { u"tav/spr/bac/ha030000.spr", PlaceholderKind::Backdrop, u"町の通り", u"ha030000", { 0, 0, 800, 600 } },
        { u"tav/spr/cha/ce410001.spr", PlaceholderKind::Face, u"男", u"ce41 顔 0001", { 16, 16, 160, 160 } },
        // A picture with a card of its own beside its class's: the ghost's
        // face, and himself alive in his tale.
        { u"tav/spr/cha/ce400001.spr", PlaceholderKind::Face, u"霊", u"ce40 顔 0001", { 16, 16, 160, 160 } },
        { u"tav/spr/cha/ce400002.spr", PlaceholderKind::Figure, u"騎士", u"ce40 ポーズ 0002", { 280, 80, 520, 500 } },
        { u"tav/spr/bac/title.spr", PlaceholderKind::Backdrop, u"王女の試練", u"title", { 0, 0, 800, 600 } },
        // A list picture names its unit, or the room of the castle stroll.
        { u"tav/spr/sel/uni21.spr", PlaceholderKind::Tag, u"ユーグ", u"", { 440, 76, 760, 472 } },
        { u"tav/spr/fun/wlk/wlk03.spr", PlaceholderKind::Tag, u"中庭", u"", { 440, 76, 760, 472 } },
        // The strategy map's portrait and emblem by unit id; an id without a
        // name, and a backdrop without one, show no code.
        { u"tav/spr/str/face05.spr", PlaceholderKind::Tag, u"エルネスト", u"肖像", { 0, 0, 176, 40 } },
        { u"tav/spr/str/emb05.spr", PlaceholderKind::Tag, u"エルネスト", u"紋章", { 0, 0, 176, 40 } },
        { u"tav/spr/str/face99.spr", PlaceholderKind::Tag, u"", u"", { 0, 0, 176, 40 } },
        { u"tav/spr/bac/hb990000.spr", PlaceholderKind::Backdrop, u"", u"", { 0, 0, 800, 600 } },
        { u"tav/spr/txt.spr", PlaceholderKind::Panel, u"", u"", { 60, 474, 740, 594 } },
        { u"tav/spr/sys/rem.spr", PlaceholderKind::Panel, u"", u"", { 200, 200, 600, 380 } },
    };
    for (const KindCase& row : cases)
    {
        GHost::PlaceholderLabel label = GHost::DescribePlaceholder(row.path, &names);
        EXPECT_EQ(label.kind, row.kind);
        EXPECT_EQ(label.code, row.code);
        EXPECT_EQ(label.detail, row.detail);
        EXPECT_EQ(label.rect.left, row.rect.left);
        EXPECT_EQ(label.rect.top, row.rect.top);
        EXPECT_EQ(label.rect.right, row.rect.right);
        EXPECT_EQ(label.rect.bottom, row.rect.bottom);
    }
    // A named figure keeps the colour of its code.
    EXPECT_EQ(
        GHost::DescribePlaceholder(u"tav/spr/cha/ca010031.spr", &names).colour, GHost::PlaceholderColour(u"ca01"));
    // A panel with a description keeps the description's frame and stays a panel.
    GHost::PlaceholderLabel panel = GHost::DescribePlaceholder(u"tav/spr/sys/rem.spr", 400, 180, -200, -200, &names);
    EXPECT_EQ(panel.kind, PlaceholderKind::Panel);
    EXPECT_EQ(panel.rect.left, 200);
    EXPECT_EQ(panel.rect.bottom, 380);
}

TEST(Placeholder, TheNamesTableIsReadOnlyWhenWellFormed)
{
    auto utf16 = [](std::u16string_view text)
    {
        std::string bytes = "\xFF\xFE";
        for (char16_t c : text)
        {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        return bytes;
    };
    GHost::PlaceholderNames names;
    ASSERT_TRUE(GHost::ParsePlaceholderNames(utf16(u"; comment\r\nCA01\t侍女\r\n\r\nha090000\t中庭"), names));
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names[u"ca01"], u"侍女");
    EXPECT_EQ(names[u"ha090000"], u"中庭");

    // No byte-order mark, an odd size, a line without its name: nothing is taken.
    for (const std::string& bad :
        { std::string("ca01\tx\r\n"), utf16(u"ce14\t紋章官") + "x", utf16(u"ce14\t紋章官\r\nce15"), utf16(u"ce14\t") })
    {
        GHost::PlaceholderNames kept { { u"ca01", u"侍女" } };
        EXPECT_FALSE(GHost::ParsePlaceholderNames(bad, kept));
        EXPECT_EQ(kept.size(), 1u);
    }
}

TEST(Placeholder, ABackdropsPlaceStandsClearOfFiguresFaceAndTextWindow)
{
    const GHost::PlaceholderNames names = ShippedNames();
    LabelRecorder labels;
    const std::vector<GRect>& boxes = labels.boxes;
    const std::vector<std::u16string>& texts = labels.texts;
    const GHost::LabelPainter recorder = labels.Painter();
    GHost::Image image;
    ASSERT_TRUE(
        GHost::PaintPlaceholder(GHost::DescribePlaceholder(u"tav/spr/bac/ha090000.spr", &names), image, recorder));
    ASSERT_EQ(texts, (std::vector<std::u16string> { u"中庭", u"ha090000" }));
    const GRect figure = GHost::DescribePlaceholder(u"tav/spr/cha/ca010031.spr").rect;
    const GRect face = GHost::DescribePlaceholder(u"tav/spr/cha/ca010001.spr").rect;
    const GRect window = GHost::DescribePlaceholder(u"tav/spr/txt.spr").rect;
    for (const GRect& box : boxes)
    {
        EXPECT_FALSE(Overlap(box, figure));
        EXPECT_FALSE(Overlap(box, face));
        EXPECT_FALSE(Overlap(box, window));
    }
    // The code is the smaller line.
    EXPECT_LT(boxes[1].bottom - boxes[1].top, boxes[0].bottom - boxes[0].top);
}

TEST(Placeholder, PanelsBehindTextAreOpaqueAndUnlabelled)
{
    int painted = 0;
    GHost::LabelPainter counter
        = [&](GHost::Image&, const GRect&, std::u16string_view, int, std::uint32_t) { ++painted; };
    for (const char16_t* path : { u"tav/spr/txt.spr", u"tav/spr/sys/rem.spr" })
    {
        GHost::Image image;
        ASSERT_TRUE(GHost::PaintPlaceholder(GHost::DescribePlaceholder(path), image, counter));
        for (std::uint32_t pixel : image.pixels)
            ASSERT_EQ(pixel >> 24, 0xFFu) << std::hex << pixel;
    }
    EXPECT_EQ(painted, 0);
}

TEST(Placeholder, TheColourDependsOnlyOnTheName)
{
    // Same name, any case or separator: same colour; a figure keeps its
    // class code's colour in every pose.
    EXPECT_EQ(GHost::DescribePlaceholder(u"tav/spr/bac/ha041000.spr").colour,
        GHost::DescribePlaceholder(u"TAV\\spr\\BAC\\HA041000.SPR").colour);
    EXPECT_EQ(GHost::DescribePlaceholder(u"tav/spr/cha/cb030030.spr").colour,
        GHost::DescribePlaceholder(u"tav/spr/cha/cb031020.spr").colour);
    EXPECT_EQ(GHost::PlaceholderColour(u"ha041000"), GHost::PlaceholderColour(u"HA041000"));

    // Neighbouring names look different, and every colour is opaque and
    // dark enough for the white label.
    std::set<std::uint32_t> colours;
    for (int i = 0; i < 40; ++i)
    {
        std::u16string name = u"ha0" + std::u16string(1, static_cast<char16_t>(u'0' + i / 10))
            + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u"000";
        std::uint32_t colour = GHost::PlaceholderColour(name);
        colours.insert(colour);
        EXPECT_EQ(colour >> 24, 0xFFu);
        for (int shift : { 0, 8, 16 })
            EXPECT_LE((colour >> shift) & 0xFF, 150u) << std::hex << colour;
    }
    EXPECT_GE(colours.size(), 38u);
}

// Movies we cannot play say what they would show, the file name small.
TEST(Placeholder, MovieCardsSayWhatTheyShow)
{
    const struct
    {
        const char16_t* path;
        const char16_t* code;
        const char16_t* detail;
    } cases[] = {
        { u"tav/mov/opening.mpg", u"オープニング", u"ムービー（映像ファイルなし） opening" },
        { u"Quendelmoor.mpg", u"物語のはじまり", u"ムービー（映像ファイルなし） quendelmoor" },
        { u"grandfinale.mpg", u"グランドフィナーレ", u"ムービー（映像ファイルなし） grandfinale" },
        // A movie nothing names shows no file name as its title.
        { u"tav/mov/other.mpg", u"", u"ムービー（映像ファイルなし）" },
    };
    for (const auto& row : cases)
    {
        GHost::PlaceholderLabel label = GHost::DescribeMovieCard(row.path);
        EXPECT_EQ(label.kind, PlaceholderKind::Movie);
        EXPECT_EQ(label.code, row.code);
        EXPECT_EQ(label.detail, row.detail);
    }
}

// Figure cards drawn in one frame stand side by side in the order of their
// layers, none over another; one alone stays where its layer puts it.
TEST(Placeholder, FigureCardsOnStageStandSideBySide)
{
    const GRect card = GHost::DescribePlaceholder(u"tav/spr/cha/ca020030.spr").rect;
    const GRect alone = GHost::PlaceFigureCard(card, 0, 1);
    EXPECT_EQ(alone.left, card.left);
    EXPECT_EQ(alone.right, card.right);
    for (int count : { 2, 3 })
    {
        std::vector<GRect> placed;
        for (int i = 0; i < count; ++i)
            placed.push_back(GHost::PlaceFigureCard(card, i, count));
        for (int i = 0; i < count; ++i)
        {
            EXPECT_EQ(placed[i].top, card.top);
            EXPECT_EQ(placed[i].right - placed[i].left, card.right - card.left);
            EXPECT_GE(placed[i].left, 0);
            EXPECT_LE(placed[i].right, 800);
            if (i > 0)
            {
                EXPECT_LT(placed[i - 1].left, placed[i].left) << count;
                EXPECT_FALSE(Overlap(placed[i - 1], placed[i])) << count;
            }
        }
    }
}

TEST(Placeholder, PaintingIsTheSameEveryTime)
{
    GHost::FontFile font;
    GHost::TextRenderer text;
    ASSERT_TRUE(GHost::FindJapaneseFont(font));
    ASSERT_TRUE(text.Open(font));
    GHost::LabelPainter painter = [&](GHost::Image& image, const GRect& box, std::u16string_view label, int size,
                                      std::uint32_t colour) { text.PaintCentred(image, box, label, size, colour); };

    const GHost::PlaceholderNames names = ShippedNames();
    for (const char16_t* path : { u"tav/spr/bac/hb010000.spr", u"tav/spr/cha/ca020030.spr", u"tav/spr/cha/ca010301.spr",
             u"tav/spr/sel/uni21.spr" })
    {
        GHost::PlaceholderLabel label = GHost::DescribePlaceholder(path, &names);
        GHost::Image first;
        GHost::Image second;
        GHost::Image unlabelled;
        ASSERT_TRUE(GHost::PaintPlaceholder(label, first, painter));
        ASSERT_TRUE(GHost::PaintPlaceholder(label, second, painter));
        ASSERT_TRUE(GHost::PaintPlaceholder(label, unlabelled));
        EXPECT_EQ(first.width, label.rect.right - label.rect.left);
        EXPECT_EQ(first.height, label.rect.bottom - label.rect.top);
        EXPECT_TRUE(first.pixels == second.pixels);
        // The label is there: the painted card differs from a bare one.
        EXPECT_FALSE(first.pixels == unlabelled.pixels);
    }

    // A backdrop covers the screen in its colour.
    GHost::PlaceholderLabel backdrop = GHost::DescribePlaceholder(u"tav/spr/bac/hb010000.spr");
    GHost::Image image;
    ASSERT_TRUE(GHost::PaintPlaceholder(backdrop, image, painter));
    EXPECT_FALSE(image.alpha);
    EXPECT_EQ(image.At(3, 3), backdrop.colour);
    EXPECT_EQ(image.At(796, 596), backdrop.colour);
}

// A backdrop picture laid over the stage (an effect above the backdrop) is
// a see-through tint of its colour with its name on a small tag: the place
// and the people beneath stay visible. Nothing else has such a look.
TEST(Placeholder, AnEffectOverTheStageIsATintWithItsName)
{
    const GHost::PlaceholderNames names = ShippedNames();
    LabelRecorder labels;
    const std::vector<GRect>& boxes = labels.boxes;
    const std::vector<std::u16string>& texts = labels.texts;
    const GHost::LabelPainter recorder = labels.Painter();
    const GHost::PlaceholderLabel effect = GHost::DescribePlaceholder(u"tav/spr/bac/hb000202.spr", &names);
    GHost::Image image;
    ASSERT_TRUE(GHost::PaintOverlayPlaceholder(effect, image, recorder));
    EXPECT_TRUE(image.alpha);
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 600);
    ASSERT_EQ(texts, (std::vector<std::u16string> { effect.code }));
    // See-through everywhere but its tag, which stands clear of the place's
    // band, the face, the figures' names and the text window.
    const GRect tag = boxes.front();
    std::size_t seeThrough = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            seeThrough += (image.At(x, y) >> 24) < 0x80 ? 1 : 0;
    EXPECT_GE(seeThrough, static_cast<std::size_t>(800 * 600 - (tag.right - tag.left) * (tag.bottom - tag.top)));
    const GHost::PlaceholderLabel place = GHost::DescribePlaceholder(u"tav/spr/bac/ha080000.spr", &names);
    LabelRecorder placeLabels;
    GHost::Image placeImage;
    ASSERT_TRUE(GHost::PaintPlaceholder(place, placeImage, placeLabels.Painter()));
    for (const GRect& other : { placeLabels.boxes.front(), GHost::DescribePlaceholder(u"tav/spr/cha/ca010001.spr").rect,
             GHost::DescribePlaceholder(u"tav/spr/cha/ca010031.spr").rect,
             GHost::DescribePlaceholder(u"tav/spr/txt.spr").rect })
        EXPECT_FALSE(Overlap(tag, other));

    GHost::Image figure;
    EXPECT_FALSE(GHost::PaintOverlayPlaceholder(
        GHost::DescribePlaceholder(u"tav/spr/cha/ca010031.spr", &names), figure, recorder));
}

} // namespace
