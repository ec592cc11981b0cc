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

} // namespace
