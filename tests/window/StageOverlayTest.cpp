// A backdrop card laid over the stage (an effect on a layer above the
// backdrop) is drawn as a see-through look of the card, a screen-sized
// picture. It is painted the first time a frame needs it: a plain page
// makes none, and an effect then shows the stage beneath as if the look
// had been there from the start.
#include "host/common/AtomicFile.h"
#include "host/common/Image.h"
#include "host/common/Raster.h"
#include "host/text/TextRenderer.h"
#include "host/window/Placeholder.h"
#include "tests/window/WindowTestKit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct Release
{
    void operator()(IGSystem::ISprite* sprite) const { sprite->Release(); }
};

class StageOverlayTest : public ::testing::Test
{
protected:
    IGSystem::ISprite* Load(const char16_t* path)
    {
        sprites.emplace_back(host->CreateSprite());
        EXPECT_EQ(sprites.back()->Load(path), 1);
        return sprites.back().get();
    }

    // One frame of the game: the sprites drawn in their layers' order, then
    // presented; the picture as it was shown.
    GHost::Image Frame(const std::vector<IGSystem::ISprite*>& layers)
    {
        for (IGSystem::ISprite* sprite : layers)
            sprite->Draw();
        host->GetScreen()->Present();
        return host->BackBufferImage();
    }

    TempFolder folder;
    std::string error;
    std::unique_ptr<GHost::WindowHost> host = WindowTest::MakeShippedHost(folder, &error);
    std::vector<std::unique_ptr<IGSystem::ISprite, Release>> sprites;
};

// The card of the defeat's effect is first a page's backdrop, then lies
// over the office, the maid and the regent, as on a lost duel's last page.
TEST_F(StageOverlayTest, OnlyAnEffectOverTheStagePaintsTheCardsSeeThroughLook)
{
    ASSERT_NE(host, nullptr) << error;
    const char16_t* const effectPath = u"tav/spr/bac/hb000202.spr";
    IGSystem::ISprite* asBackdrop = Load(effectPath);
    const std::uint32_t effectColour = GHost::PlaceholderColour(u"hb000202");
    EXPECT_EQ(Frame({ asBackdrop }).At(400, 300) | 0xFF000000u, effectColour);
    EXPECT_EQ(host->SeeThroughCopies(), 0);

    const std::vector<IGSystem::ISprite*> stage
        = { Load(u"tav/spr/bac/ha080000.spr"), Load(u"tav/spr/cha/ca010441.spr"), Load(u"tav/spr/cha/ca020020.spr") };
    const GHost::Image page = Frame(stage);
    EXPECT_EQ(host->SeeThroughCopies(), 0) << "a plain page";

    std::vector<IGSystem::ISprite*> withEffect = stage;
    withEffect.push_back(Load(effectPath));
    const GHost::Image shown = Frame(withEffect);
    EXPECT_EQ(host->SeeThroughCopies(), 1);

    // What is shown is the page under the card's look, painted alone with
    // the same font: the stage stays visible, the card's own colour is
    // nowhere.
    GHost::FontFile font;
    GHost::TextRenderer renderer;
    ASSERT_TRUE(GHost::FindJapaneseFont(font));
    ASSERT_TRUE(renderer.Open(font));
    GHost::PlaceholderNames names;
    std::string bytes;
    ASSERT_TRUE(GHost::ReadWholeFile(TAV_SOURCE_DIR "/data/tav/spr/names.txt", bytes));
    ASSERT_TRUE(GHost::ParsePlaceholderNames(bytes, names));
    GHost::Image look;
    ASSERT_TRUE(GHost::PaintOverlayPlaceholder(GHost::DescribePlaceholder(effectPath, &names), look,
        [&](GHost::Image& image, const GRect& box, std::u16string_view label, int size, std::uint32_t colour)
        { renderer.PaintCentred(image, box, label, size, colour); }));
    GHost::Image expected = page;
    const GRect whole { 0, 0, look.width, look.height };
    GHost::DrawPixels(GHost::PixelTarget::Of(expected), whole, GHost::PixelSource::Of(look), whole, 0xFFFFFFFFu);
    EXPECT_TRUE(shown.pixels == expected.pixels);
    EXPECT_EQ(std::count_if(shown.pixels.begin(), shown.pixels.end(),
                  [&](std::uint32_t pixel) { return (pixel | 0xFF000000u) == effectColour; }),
        0);
}

} // namespace
