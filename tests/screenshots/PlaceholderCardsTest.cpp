// A screenshot of the window host's stand-in cards with the shipped names
// table: a backdrop several areas share names the kind of place, the face
// and figure of pictures several people wear name what they show, and a
// list picture names its unit. The cards are composed in the order the
// scenes lay them: backdrop, figure, face, then a list tag.
#include "host/common/AtomicFile.h"
#include "host/common/Raster.h"
#include "host/text/FontLookup.h"
#include "host/text/TextRenderer.h"
#include "host/window/Placeholder.h"
#include "tests/screenshots/Screenshot.h"

namespace
{

// Where a list row's picture stands on the screen: the list screen's layer
// 1 at the origin (the card places itself beside the list).
constexpr int kTagX = 0;
constexpr int kTagY = 0;

TEST(PlaceholderCards, SharedPicturesNameWhatTheyShow)
{
    std::string bytes;
    GHost::PlaceholderNames names;
    ASSERT_TRUE(GHost::ReadWholeFile(TAV_SOURCE_DIR "/data/tav/spr/names.txt", bytes));
    ASSERT_TRUE(GHost::ParsePlaceholderNames(bytes, names));
    GHost::FontFile font;
    GHost::TextRenderer renderer;
    ASSERT_TRUE(GHost::FindJapaneseFont(font) && renderer.Open(font)) << GHost::MissingFontMessage();
    GHost::LabelPainter painter = [&](GHost::Image& image, const GRect& box, std::u16string_view label, int size,
                                      std::uint32_t colour) { renderer.PaintCentred(image, box, label, size, colour); };

    GHost::Image screen;
    ASSERT_TRUE(GHost::MakeImage(screen, 800, 600, false, 0xFF000000u));
    GHost::PixelTarget target = GHost::PixelTarget::Of(screen);
    const struct
    {
        const char16_t* path;
        int x;
        int y;
    } cards[] = {
        { u"tav/spr/bac/ha030000.spr", 0, 0 },
        { u"tav/spr/cha/ce410030.spr", 0, 0 },
        { u"tav/spr/cha/ce640001.spr", 0, 0 },
        { u"tav/spr/sel/uni21.spr", kTagX, kTagY },
    };
    for (const auto& card : cards)
    {
        GHost::PlaceholderLabel label = GHost::DescribePlaceholder(card.path, &names);
        GHost::Image image;
        ASSERT_TRUE(GHost::PaintPlaceholder(label, image, painter));
        const GRect dest { card.x + label.rect.left, card.y + label.rect.top, card.x + label.rect.right,
            card.y + label.rect.bottom };
        GHost::DrawPixels(
            target, dest, GHost::PixelSource::Of(image), GRect { 0, 0, image.width, image.height }, 0xFFFFFFFFu);
    }
    EXPECT_TRUE(Screens::MatchesBlessed(screen, "placeholder_cards"));
}

} // namespace
