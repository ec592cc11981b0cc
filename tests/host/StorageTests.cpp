#include "TempFolder.h"
#include "host/headless/HeadlessSystem.h"

#include <cstring>
#include <gtest/gtest.h>

namespace
{

using GHost::HeadlessOptions;
using GHost::HeadlessSystem;
using GHost::WriteStep;

class StorageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HeadlessOptions options;
        options.saveRoot = _saves.Path();
        _host = std::make_unique<HeadlessSystem>(options);
    }

    int SaveText(const char16_t* path, const std::string& text)
    {
        IGSystem::IWriter* writer = _host->GetWriter();
        writer->Clear();
        writer->Write(text.data(), text.size());
        return writer->Save(path);
    }

    TempFolder _saves;
    std::unique_ptr<HeadlessSystem> _host;
};

TEST_F(StorageFixture, SavesLandWholeWithNoTemporaryFileLeft)
{
    EXPECT_EQ(SaveText(u"save\\slot01.sav", "TAVLSAV first"), 1);
    EXPECT_EQ(SaveText(u"save/slot01.sav", "TAVLSAV second"), 1);
    EXPECT_EQ(_saves.Read("save/slot01.sav"), "TAVLSAV second");
    EXPECT_EQ(_saves.Names("save"), std::vector<std::string> { "slot01.sav" });

    const auto& saves = _host->Recorded().saves;
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].path, u"save\\slot01.sav");
    EXPECT_EQ(std::string(saves[1].bytes.begin(), saves[1].bytes.end()), "TAVLSAV second");
    EXPECT_TRUE(saves[1].ok);
}

TEST_F(StorageFixture, AFailingStepLeavesTheOldFileAndNoTemporary)
{
    ASSERT_EQ(SaveText(u"global.sav", "old"), 1);
    for (WriteStep step : { WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename })
    {
        SCOPED_TRACE(static_cast<int>(step));
        _host->FailNextSave(step);
        EXPECT_EQ(SaveText(u"global.sav", "new"), 0);
        EXPECT_EQ(_saves.Read("global.sav"), "old");
        EXPECT_EQ(_saves.Names(), std::vector<std::string> { "global.sav" });
        EXPECT_FALSE(_host->Recorded().saves.back().ok);
    }
    EXPECT_EQ(SaveText(u"global.sav", "new"), 1) << "a fault lasts one save";
    EXPECT_EQ(_saves.Read("global.sav"), "new");
}

// Temporaries of saves killed before their rename are removed when the next
// host starts; other files, and links of that name, stay.
TEST(SaveTemporaries, AreRemovedAtTheNextStart)
{
    TempFolder saves;
    saves.Write("save/slot01.sav.tmp.a1B2c3", "half a save");
    saves.Write("global.sav.tmp.ZZZZZZ", "half a global save");
    saves.Write("save/slot01.sav", "whole");
    saves.Write("save/notes.tmp.txt", "not ours");
    saves.Write("save/slot02.sav.tmp.abc", "not ours either");
    std::filesystem::create_symlink(saves / "save/slot01.sav", saves / "save/link.sav.tmp.Q1w2E3");

    HeadlessOptions options;
    options.saveRoot = saves.Path();
    HeadlessSystem host(options);
    EXPECT_EQ(saves.Names("save"),
        (std::vector<std::string> { "link.sav.tmp.Q1w2E3", "notes.tmp.txt", "slot01.sav", "slot02.sav.tmp.abc" }));
    EXPECT_EQ(saves.Names(), (std::vector<std::string> { "save" }));
}

TEST_F(StorageFixture, PathsOutsideTheSaveFolderAreRefusedAndReported)
{
    for (const char16_t* path : { u"../outside.sav", u"/tmp/abs.sav", u"save/../../x.sav", u"", u"C:\\x.sav" })
    {
        EXPECT_EQ(SaveText(path, "data"), 0);
        EXPECT_EQ(_host->GetReader()->Open(path), 0);
    }
    EXPECT_EQ(SaveText(nullptr, "data"), 0);
    EXPECT_TRUE(_saves.Names().empty());
    int errors = 0;
    for (const auto& log : _host->Recorded().logs)
        errors += log.level == GHost::LogLevel::Error && log.text == u"Error: (../outside.sav) path";
    EXPECT_EQ(errors, 2) << "the writer and the reader each report";
}

TEST_F(StorageFixture, ReservedRoomStaysValidWhileTheImageGrows)
{
    IGSystem::IWriter* writer = _host->GetWriter();
    writer->Clear();
    writer->Write("HEAD", 4);
    auto* count = static_cast<std::uint8_t*>(writer->Reserve(4));
    ASSERT_NE(count, nullptr);
    std::vector<std::uint8_t> block(300000, 0xAB);
    for (int i = 0; i < 10; ++i)
        writer->Write(block.data(), block.size()); // several new blocks
    auto* tail = static_cast<std::uint8_t*>(writer->Reserve(2));
    std::uint32_t value = 0x01020304;
    std::memcpy(count, &value, 4); // filled in after the growth
    tail[0] = 'E';
    tail[1] = 'N';
    ASSERT_EQ(writer->Save(u"big.sav"), 1);

    std::string file = _saves.Read("big.sav");
    ASSERT_EQ(file.size(), 4u + 4u + 3000000u + 2u);
    EXPECT_EQ(file.substr(0, 4), "HEAD");
    EXPECT_EQ(file.substr(4, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(static_cast<unsigned char>(file[8]), 0xAB);
    EXPECT_EQ(static_cast<unsigned char>(file[file.size() - 3]), 0xAB);
    EXPECT_EQ(file.substr(file.size() - 2), "EN");

    writer->Clear();
    writer->Write("x", 1);
    ASSERT_EQ(writer->Save(u"small.sav"), 1);
    EXPECT_EQ(_saves.Read("small.sav"), "x") << "Clear starts a new image";
}

TEST_F(StorageFixture, TheReaderAnswersForACompleteLoad)
{
    _saves.Write("slot.sav", "ABCDEFGH");
    IGSystem::IReader* reader = _host->GetReader();

    ASSERT_EQ(reader->Open(u"slot.sav"), 1);
    char head[3] = {};
    EXPECT_EQ(reader->Read(head, 3), 1);
    EXPECT_EQ(std::string(head, 3), "ABC");
    const void* next = reader->Get(4);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::memcmp(next, "DEFG", 4), 0);
    EXPECT_EQ(reader->Close(), 1);

    ASSERT_EQ(reader->Open(u"slot.sav"), 1);
    char all[9] = {};
    EXPECT_EQ(reader->Read(all, 9), 0) << "past the end";
    EXPECT_NE(reader->Get(8), nullptr) << "a failed read moves nothing";
    EXPECT_EQ(reader->Close(), 0) << "a read failed: the load failed";

    EXPECT_EQ(reader->Open(u"missing.sav"), 0);
    EXPECT_EQ(reader->Read(all, 1), 0);
    EXPECT_EQ(reader->Get(1), nullptr);
    EXPECT_EQ(reader->Close(), 0);
}

} // namespace
