// The host reads each data file once a run: path lookups, sprite
// descriptions, text styles and pictures are remembered by their data path,
// misses included, and shared pictures stay as decoded.
#include "TempFolder.h"
#include "host/common/DataPath.h"
#include "host/common/Image.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using GHost::DataFileFinder;
using GHost::HeadlessOptions;
using GHost::HeadlessSystem;

// clang-format off
// Columns: the data path asked for; the file found under the root ("": none).
struct LookupCase
{
    const char16_t* path;
    const char* file;
};
const LookupCase kLookups[] = {
    { u"tav/spr/Anim.spr",   "tav/spr/Anim.spr" },
    { u"TAV\\SPR\\anim.SPR", "tav/spr/Anim.spr" },
    { u"tav/./x/../spr/Anim.spr", "tav/spr/Anim.spr" },
    { u"tav/spr/late.spr",   "" },
    { u"tav/none/late.spr",  "" },
    { u"tav/spr",            "" }, // a folder, not a file
    { u"../escape.spr",      "" },
    { u"/etc/passwd",        "" },
};
// clang-format on

// The finder answers as FindDataFile does, and keeps its answers when the
// folder changes afterwards: a file that appears later stays missing, one
// that goes away stays found.
TEST(DataFileFinder, AnswersAsTheFolderWasWhenFirstAsked)
{
    TempFolder data;
    data.Write("tav/spr/Anim.spr", "frame = 1 1\n");
    DataFileFinder finder(data.Path());
    for (const LookupCase& lookup : kLookups)
    {
        std::string found;
        std::string plain;
        bool known = GHost::FindDataFile(data.Path(), lookup.path, plain);
        EXPECT_EQ(finder.Find(lookup.path, found), known);
        EXPECT_EQ(known, *lookup.file != 0) << lookup.file;
        if (known)
        {
            EXPECT_EQ(found, data / lookup.file);
            EXPECT_EQ(found, plain);
        }
    }

    std::filesystem::remove(data / "tav/spr/Anim.spr");
    data.Write("tav/spr/late.spr", "frame = 1 1\n");
    data.Write("tav/none/late.spr", "frame = 1 1\n");
    for (const LookupCase& lookup : kLookups)
    {
        std::string found;
        EXPECT_EQ(finder.Find(lookup.path, found), *lookup.file != 0) << "remembered";
    }
    std::string plain;
    EXPECT_TRUE(GHost::FindDataFile(data.Path(), u"tav/spr/late.spr", plain)) << "the plain lookup sees the change";
}

// A folder asked for often is listed once and its files found in the
// listing: the answers stay those of a lookup on its own, links (to a file
// or a folder) included.
TEST(DataFileFinder, AnswersTheSameOnceAFolderIsListed)
{
    TempFolder data;
    data.Write("tav/spr/Anim.spr", "frame = 1 1\n");
    data.Write("tav/other/far.spr", "frame = 1 1\n");
    std::filesystem::create_symlink(data / "tav/spr/Anim.spr", data / "tav/spr/link.spr");
    std::filesystem::create_directory_symlink(data / "tav/other", data / "tav/spr/linked");
    for (int i = 0; i < 40; ++i)
        data.Write("tav/spr/f" + std::to_string(i) + ".spr", "frame = 1 1\n");
    DataFileFinder finder(data.Path());
    std::string found;
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(finder.Find(u"tav/spr/F" + tav::FromUtf8(std::to_string(i)) + u".SPR", found));
    const char16_t* paths[] = { u"tav/spr/Anim.spr", u"TAV/spr/anim.spr", u"tav/spr/link.spr", u"tav/spr/LINK.spr",
        u"tav/spr/linked/far.spr", u"tav/spr/Linked/FAR.spr", u"tav/spr/linked", u"tav/spr/none.spr", u"tav/spr" };
    for (const char16_t* path : paths)
    {
        std::string plain;
        const bool known = GHost::FindDataFile(data.Path(), path, plain);
        found.clear();
        EXPECT_EQ(finder.Find(path, found), known) << tav::ToUtf8(path);
        EXPECT_EQ(found, known ? plain : std::string()) << tav::ToUtf8(path);
    }
}

class CachedDataTest : public ::testing::Test
{
protected:
    static constexpr std::uint32_t kRed = 0xFFFF0000;
    static constexpr std::uint32_t kBlue = 0xFF0000FF;

    void SetUp() override
    {
        WritePicture(kRed);
        _data.Write("tav/spr/one.spr", "image = one.png\nframe = 2 2\nframes = 1\n");
        _data.Write("tav/tsf/box.tsf", "position = 4 6\nsize = 10 8\n");
        HeadlessOptions options;
        options.dataRoot = _data.Path();
        options.width = 8;
        options.height = 8;
        options.services = false;
        _host = std::make_unique<HeadlessSystem>(options);
    }

    void WritePicture(std::uint32_t colour)
    {
        GHost::Image picture;
        ASSERT_TRUE(GHost::MakeImage(picture, 2, 2, false, colour));
        std::filesystem::create_directories(_data / "tav/spr");
        ASSERT_TRUE(GHost::SavePngFile(_data / "tav/spr/one.png", picture));
    }

    // The colour a sprite of the path paints at the screen's corner.
    std::uint32_t PaintedBy(const char16_t* path)
    {
        IGSystem::ISprite* sprite = _host->CreateSprite();
        EXPECT_EQ(sprite->Load(path), 1);
        _host->GetScreen()->Draw(nullptr, nullptr, nullptr, 0, 0xFF000000);
        sprite->Draw();
        sprite->Release();
        return _host->BackBufferImage().At(0, 0);
    }

    TempFolder _data;
    std::unique_ptr<HeadlessSystem> _host;
};

// A description, picture or style changed on disk after its first load still
// answers what was read first, under any spelling of its path; one missing
// at first stays missing, and each load is still recorded.
TEST_F(CachedDataTest, LoadsAnswerWhatWasReadFirst)
{
    EXPECT_EQ(PaintedBy(u"tav/spr/one.spr"), kRed);
    IGSystem::ISprite* missing = _host->CreateSprite();
    EXPECT_EQ(missing->Load(u"tav/spr/late.spr"), 0);
    IGSystem::IText* text = _host->CreateText();
    ASSERT_EQ(text->LoadStyle(u"tav/tsf/box.tsf"), 1);

    WritePicture(kBlue);
    _data.Write("tav/spr/one.spr", "image = one.png\nframe = 1 1\nframes = 4\n");
    _data.Write("tav/spr/late.spr", "frame = 1 1\n");
    _data.Write("tav/tsf/box.tsf", "position = 4 6\nsize = 10 0\n"); // a bad size now

    EXPECT_EQ(PaintedBy(u"TAV\\SPR\\one.spr"), kRed);
    IGSystem::ISprite* again = _host->CreateSprite();
    ASSERT_EQ(again->Load(u"tav/spr/one.spr"), 1);
    EXPECT_EQ(again->GetFinalFrame(), 0) << "one frame, as first read";
    EXPECT_EQ(missing->Load(u"tav/spr/late.spr"), 0) << "a miss is remembered";
    EXPECT_EQ(text->LoadStyle(u"tav/tsf/box.tsf"), 1);

    const auto& loads = _host->Recorded().loads;
    std::size_t lateLoads = 0;
    for (const auto& load : loads)
    {
        if (load.path == u"tav/spr/late.spr")
        {
            ++lateLoads;
            EXPECT_FALSE(load.found);
        }
    }
    EXPECT_EQ(lateLoads, 2u);
    again->Release();
    missing->Release();
    text->Release();
}

// Surfaces are drawn on; the picture they were loaded from is shared with
// sprites and later surfaces, which must keep seeing it as decoded.
TEST_F(CachedDataTest, DrawingOnALoadedSurfaceLeavesTheSharedPictureAlone)
{
    IGSystem::IScreen* screen = _host->GetScreen();
    IGSystem::ISurface* first = screen->LoadSurface(u"tav/spr/one.png");
    ASSERT_NE(first, nullptr);
    int pitch = 0;
    std::uint32_t* pixels = first->Lock(&pitch, 0);
    ASSERT_NE(pixels, nullptr);
    std::fill(pixels, pixels + 4, kBlue);
    first->Unlock();

    IGSystem::ISurface* second = screen->LoadSurface(u"tav/spr/one.png");
    ASSERT_NE(second, nullptr);
    std::uint32_t* secondPixels = second->Lock(&pitch, 0);
    ASSERT_NE(secondPixels, nullptr);
    EXPECT_EQ(secondPixels[3], kRed);
    second->Unlock();
    EXPECT_EQ(PaintedBy(u"tav/spr/one.spr"), kRed);
    EXPECT_EQ(first->Lock(&pitch, 0)[0], kBlue) << "each surface keeps its own drawing";
    first->Unlock();
    second->Release();
    first->Release();
}

// A surface's picture is held only while a surface shows it: while one
// does, a later surface shares it (a rewritten file is not seen); once the
// last is released it is let go, and the next load reads the file again.
TEST_F(CachedDataTest, ASurfacePictureIsLetGoWithTheLastSurfaceThatShowsIt)
{
    IGSystem::IScreen* screen = _host->GetScreen();
    auto firstPixel = [](IGSystem::ISurface* surface)
    {
        int pitch = 0;
        std::uint32_t pixel = surface->Lock(&pitch, 0)[0];
        surface->Unlock();
        return pixel;
    };
    IGSystem::ISurface* held = screen->LoadSurface(u"tav/spr/one.png");
    ASSERT_NE(held, nullptr);
    WritePicture(kBlue);
    IGSystem::ISurface* shared = screen->LoadSurface(u"tav/spr/one.png");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(firstPixel(shared), kRed) << "shared while shown";
    shared->Release();
    held->Release();

    IGSystem::ISurface* reread = screen->LoadSurface(u"tav/spr/one.png");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(firstPixel(reread), kBlue) << "let go with the last surface";
    reread->Release();
    EXPECT_EQ(screen->LoadSurface(u"tav/spr/none.png"), nullptr);
}

} // namespace
