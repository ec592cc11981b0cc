// A scene page drawn by the window host without art, on the game's own
// names table, text window and dialog panel: the cards say who and where,
// the words sit on an opaque window, the dialog hides what is behind it.
#include "host/common/AtomicFile.h"
#include "host/common/Image.h"
#include "host/text/TextRenderer.h"
#include "host/window/Placeholder.h"
#include "tests/window/WindowTestKit.h"

#include <gtest/gtest.h>

namespace
{

class StagePlaceholderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folders = WindowTest::FoldersIn(folder);
        for (const char* file : { "tav/spr/names.txt", "tav/spr/txt.spr", "tav/spr/sys/rem.spr", "tav/tsf/txt.tsf" })
            CopyShipped(file);
        std::string error;
        host = WindowTest::MakeHost(folders, &error);
        ASSERT_NE(host, nullptr) << error;
    }

    void TearDown() override
    {
        for (IGSystem::ISprite* sprite : sprites)
            sprite->Release();
    }

    void CopyShipped(const std::string& file)
    {
        std::string bytes;
        ASSERT_TRUE(GHost::ReadWholeFile(TAV_SOURCE_DIR "/data/" + file, bytes)) << file;
        folder.Write("data/" + file, bytes);
    }

    IGSystem::ISprite* Show(const char16_t* path)
    {
        IGSystem::ISprite* sprite = host->CreateSprite();
        sprites.push_back(sprite);
        EXPECT_EQ(sprite->Load(path), 1);
        sprite->Draw();
        return sprite;
    }

    TempFolder folder;
    WindowTest::HostFolders folders;
    std::unique_ptr<GHost::WindowHost> host;
    std::vector<IGSystem::ISprite*> sprites;
};

TEST_F(StagePlaceholderTest, APageSaysWhoIsOnStageAndWhereAndItsLinesSitOnAnOpaqueWindow)
{
    // Layers in the scenes' order: backdrop, figure, text window, face.
    Show(u"tav/spr/bac/ha090000.spr");
    Show(u"tav/spr/cha/ca010031.spr");
    Show(u"tav/spr/txt.spr");
    Show(u"tav/spr/cha/ce140001.spr");
    const GHost::Image& screen = host->BackBufferImage();

    // The figure card stands where the cards stand and carries the name
    // the game's table gives: painted alone with the same font it is the
    // same picture.
    GHost::PlaceholderNames names;
    std::string bytes;
    ASSERT_TRUE(GHost::ReadWholeFile(TAV_SOURCE_DIR "/data/tav/spr/names.txt", bytes));
    ASSERT_TRUE(GHost::ParsePlaceholderNames(bytes, names));
    GHost::FontFile font;
    GHost::TextRenderer renderer;
    ASSERT_TRUE(GHost::FindJapaneseFont(font));
    ASSERT_TRUE(renderer.Open(font));
    GHost::LabelPainter painter = [&](GHost::Image& image, const GRect& box, std::u16string_view label, int size,
                                      std::uint32_t colour) { renderer.PaintCentred(image, box, label, size, colour); };
    GHost::PlaceholderLabel figure = GHost::DescribePlaceholder(u"tav/spr/cha/ca010031.spr", &names);
    ASSERT_EQ(figure.code, u"侍女");
    GHost::Image card;
    ASSERT_TRUE(GHost::PaintPlaceholder(figure, card, painter));
    int differing = 0;
    for (int y = 100; y < 300; ++y)
    {
        for (int x = 0; x < card.width; ++x)
            differing += screen.At(figure.rect.left + x, figure.rect.top + y) != card.At(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);

    // The place's label is lit high in the middle, over its darker band.
    int placeLit = 0;
    for (int y = 8; y < 72; ++y)
    {
        for (int x = 196; x < 580; ++x)
            placeLit += (screen.At(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    }
    EXPECT_GT(placeLit, 30);

    // Inside the text window only the panel shows: no pixel of the
    // backdrop, the figure card or its frame crosses the lines' box.
    const std::uint32_t hidden[]
        = { GHost::PlaceholderColour(u"ha090000"), GHost::PlaceholderColour(u"ca01"), 0xFFF2F2F2u };
    for (int y = 482; y < 586; ++y)
    {
        for (int x = 72; x < 728; ++x)
        {
            std::uint32_t pixel = screen.At(x, y) | 0xFF000000u;
            for (std::uint32_t colour : hidden)
                ASSERT_NE(pixel, colour) << x << "," << y;
        }
    }

    // The words then stand on the panel.
    IGSystem::IText* text = host->CreateText();
    ASSERT_EQ(text->LoadStyle(u"tav/tsf/txt.tsf"), 1);
    text->Append(u"姫様、中庭の花が咲きました。");
    text->Draw();
    text->Release();
    int lit = 0;
    for (int y = 482; y < 514; ++y)
    {
        for (int x = 72; x < 728; ++x)
            lit += (screen.At(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    }
    EXPECT_GT(lit, 100);
}

TEST_F(StagePlaceholderTest, TheConfirmationPanelHidesTheScreenBehindIt)
{
    Show(u"tav/spr/bac/ha041000.spr");
    Show(u"tav/spr/cha/ca020030.spr");
    Show(u"tav/spr/sys/rem.spr");
    const GHost::Image& screen = host->BackBufferImage();
    const std::uint32_t behind[] = { GHost::PlaceholderColour(u"ha041000"), GHost::PlaceholderColour(u"ca02") };
    for (int y = 200; y < 380; ++y)
    {
        for (int x = 200; x < 600; ++x)
        {
            for (std::uint32_t colour : behind)
                ASSERT_NE(screen.At(x, y) | 0xFF000000u, colour) << x << "," << y;
        }
    }
    // Outside the panel the backdrop is still there.
    EXPECT_EQ(screen.At(100, 300) | 0xFF000000u, GHost::PlaceholderColour(u"ha041000"));
}

} // namespace
