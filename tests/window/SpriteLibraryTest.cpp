// The window host's pictures: read when a sprite loads, decoded when first
// drawn, shared by the sprites that show them and let go with the last one,
// so memory follows what the screens hold.
#include "host/window/SpriteLibrary.h"

#include "host/common/AtomicFile.h"
#include "host/common/Image.h"
#include "host/window/WindowSprite.h"
#include "tests/host/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

class SpriteLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GHost::Image picture;
        ASSERT_TRUE(GHost::MakeImage(picture, 64, 32, true, 0xFF336699u));
        folder.Write("data/tav/btn/x.spr", "image = x.png\nframe = 32 32\nframes = 2\n");
        std::filesystem::create_directories(folder / "data/tav/btn");
        ASSERT_TRUE(GHost::SavePngFile(folder / "data/tav/btn/x.png", picture));
        // A picture whose header reads but whose pixels do not.
        std::string bytes;
        ASSERT_TRUE(GHost::ReadWholeFile(folder / "data/tav/btn/x.png", bytes));
        folder.Write("data/tav/btn/bad.png", bytes.substr(0, 40));
        folder.Write("data/tav/btn/bad.spr", "image = bad.png\nframe = 32 32\nframes = 2\n");

        GHost::HeadlessOptions options;
        options.dataRoot = folder / "data";
        library = std::make_shared<GHost::SpriteLibrary>(std::make_shared<GHost::World>(options), nullptr);
    }

    IGSystem::ISprite* Sprite(const char16_t* path)
    {
        auto* sprite = new GHost::WindowSprite(library);
        EXPECT_EQ(sprite->Load(path), 1);
        return sprite;
    }

    TempFolder folder;
    std::shared_ptr<GHost::SpriteLibrary> library;
};

TEST_F(SpriteLibraryTest, APictureIsSharedWhileShownAndLetGoAfterwards)
{
    IGSystem::ISprite* first = Sprite(u"tav/btn/x.spr");
    IGSystem::ISprite* second = Sprite(u"TAV\\BTN\\X.SPR");
    const GHost::SpriteArt* art = static_cast<GHost::WindowSprite*>(first)->Art();
    ASSERT_NE(art, nullptr);
    EXPECT_FALSE(art->placeholder);
    // The frames come from the picture's header.
    EXPECT_EQ(first->GetFinalFrame(), 1);
    std::weak_ptr<const GHost::World::PictureFile> picture = art->picture;
    EXPECT_EQ(static_cast<GHost::WindowSprite*>(second)->Art()->picture, art->picture);

    std::shared_ptr<const GHost::Image> pixels = art->Pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->At(40, 10), 0xFF336699u);
    first->Release();
    EXPECT_FALSE(picture.expired()); // the second sprite still shows it
    second->Release();
    pixels.reset();
    EXPECT_TRUE(picture.expired());
}

TEST_F(SpriteLibraryTest, DamagedPixelsDrawNothing)
{
    IGSystem::ISprite* sprite = Sprite(u"tav/btn/bad.spr");
    const GHost::SpriteArt* art = static_cast<GHost::WindowSprite*>(sprite)->Art();
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->Pixels(), nullptr);
    sprite->Draw(); // nothing to draw, no fault
    sprite->Release();
}

} // namespace
