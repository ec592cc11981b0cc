#include "host/window/Placeholder.h"

#include "host/window/TextRenderer.h"

#include <gtest/gtest.h>
#include <set>

namespace
{

using GHost::PlaceholderKind;

struct KindCase
{
    const char16_t* path;
    PlaceholderKind kind;
    const char16_t* code;
    const char16_t* detail;
    GRect rect;
};

TEST(Placeholder, PathsGiveTheirKindLabelAndPlace)
{
    const KindCase cases[] = {
        { u"tav/spr/bac/ha041000.spr", PlaceholderKind::Backdrop, u"ha041000", u"背景", { 0, 0, 800, 600 } },
        { u"TAV\\SPR\\CHA\\CA020030.SPR", PlaceholderKind::Figure, u"ca02", u"ポーズ 0030", { 280, 80, 520, 500 } },
        { u"tav/spr/cha/ca010301.spr", PlaceholderKind::Face, u"ca01", u"顔 0301", { 16, 16, 160, 160 } },
        { u"tav/spr/cha/ce000001.spr", PlaceholderKind::Face, u"ce00", u"顔 0001", { 16, 16, 160, 160 } },
        { u"tav/spr/sys/hak.spr", PlaceholderKind::Tag, u"hak", u"", { 0, 0, 176, 40 } },
        { u"txt.spr", PlaceholderKind::Tag, u"txt", u"", { 0, 0, 176, 40 } },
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

TEST(Placeholder, PaintingIsTheSameEveryTime)
{
    GHost::FontFile font;
    GHost::TextRenderer text;
    ASSERT_TRUE(GHost::FindJapaneseFont(font));
    ASSERT_TRUE(text.Open(font));
    GHost::LabelPainter painter = [&](GHost::Image& image, const GRect& box, std::u16string_view label, int size,
                                      std::uint32_t colour) { text.PaintCentred(image, box, label, size, colour); };

    for (const char16_t* path : { u"tav/spr/bac/hb010000.spr", u"tav/spr/cha/ca020030.spr", u"tav/spr/cha/ca010301.spr",
             u"tav/spr/goo/goo01.spr" })
    {
        GHost::PlaceholderLabel label = GHost::DescribePlaceholder(path);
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

} // namespace
