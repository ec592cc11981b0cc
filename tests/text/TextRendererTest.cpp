// The Japanese font is found and its glyphs are drawn at their sizes.
#include "host/text/TextRenderer.h"

#include "host/text/FontLookup.h"

#include <gtest/gtest.h>

namespace
{

TEST(Font, TheJapaneseFontIsFoundAndDrawsKana)
{
    GHost::FontFile font;
    ASSERT_TRUE(GHost::FindJapaneseFont(font)) << GHost::MissingFontMessage();
    EXPECT_FALSE(font.path.empty());
    GHost::TextRenderer text;
    std::string error;
    ASSERT_TRUE(text.Open(font, &error)) << error;
    const GHost::TextRenderer::Glyph* glyph = text.GetGlyph(U'あ', 24);
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(glyph->image.IsEmpty());
    EXPECT_EQ(glyph->advance, 24); // a full-width character
    EXPECT_EQ(text.Measure(u"あいう", 24), 72);
    const GHost::TextRenderer::Glyph* blank = text.GetGlyph(U'\u3000', 24);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->image.IsEmpty());
}

// Every character the font draws leaves ink in its picture, at every size
// the game uses: the underscore's picture came out empty at many sizes from
// 8 to 37, and a path in a box read "xdg data home".
TEST(Font, EveryPrintableCharacterLeavesInkAtEverySize)
{
    GHost::FontFile font;
    GHost::TextRenderer text;
    ASSERT_TRUE(GHost::FindJapaneseFont(font) && text.Open(font)) << GHost::MissingFontMessage();
    std::string blank;
    for (int size = 8; size <= 40; ++size)
    {
        for (char32_t c = U'!'; c <= U'~'; ++c)
        {
            const GHost::TextRenderer::Glyph* glyph = text.GetGlyph(c, size);
            if (!glyph || glyph->image.IsEmpty() || glyph->inkRight == 0)
                blank += " '" + std::string(1, static_cast<char>(c)) + "' at " + std::to_string(size);
        }
    }
    EXPECT_EQ(blank, "") << "characters drawn without ink";
}

} // namespace
