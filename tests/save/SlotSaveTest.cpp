// Slot saves: the file's layout, the round trip, and every refusal of a
// load leaving the running game as it was.
#include "tests/save/SaveFixture.h"

#include <functional>

namespace
{

using namespace SaveTest;
using GTav::kStateBlockSize;

constexpr const char16_t* kSlot = u"save/slot01.sav";
// The file's layout up to the drama tag is a 16-byte magic, the version word, an 8-byte DAT mark,
// its version word, its size word, the state word, then the state block. So 16+4+8+4+4+4 = 40
// bytes come before the block, and the block is 46692 − 40 = 46652 bytes.
constexpr std::size_t kDramaTag = 46692; // magic, version, tag, version, size, state word, block
// A 4-byte leading word, then eight 4-byte values: 36 bytes.
constexpr std::size_t kDramaChunk = 4 + 4 * 8; // the fake's eight variables
// A 4-byte leading word, then sixteen 4-byte values: 68 bytes.
constexpr std::size_t kFunChunk = 4 + 4 * 16; // the fake's sixteen goods

using SlotSave = SaveFixture;

TEST_F(SlotSave, LayoutIsTheTaggedChunkFile)
{
    data->SetState(GTav::kStateHard);
    // GameSave answers 1 on success, and the host records each save's bytes, which must match the
    // file on disk.
    ASSERT_EQ(data->GameSave(kSlot), 1);
    const Bytes file = ReadFile("save/slot01.sav");
    ASSERT_EQ(host->Recorded().saves.size(), 1u);
    EXPECT_EQ(host->Recorded().saves[0].bytes, file);

    Bytes block(kStateBlockSize);
    GTav::EncodeStateBlock(data->Block(), block.data());
    // The drama chunk's bytes begin right after its 8-byte mark, at 46692 + 8 = 46700.
    std::size_t at = kDramaTag + 8;
    EXPECT_EQ(Slice(file, 0, 16), Mark(u"TAVLSAV", 16));
    EXPECT_EQ(U32At(file, 16), 0u);
    EXPECT_EQ(Slice(file, 20, 8), Mark(u"DAT", 8));
    EXPECT_EQ(U32At(file, 28), 0u);
    // The DAT size word counts the 4-byte state word plus the 46652-byte block: 46656.
    EXPECT_EQ(U32At(file, 32), 46656u);
    // kStateHard, set above, is stored as the word 24.
    EXPECT_EQ(U32At(file, 36), 24u);
    EXPECT_EQ(Slice(file, 40, kStateBlockSize), block);
    EXPECT_EQ(Slice(file, kDramaTag, 8), Mark(u"DRM", 8));
    EXPECT_EQ(Slice(file, at, kDramaChunk), TableChunk(drama.variables));
    at += kDramaChunk;
    EXPECT_EQ(Slice(file, at, 8), Mark(u"FUN", 8));
    EXPECT_EQ(Slice(file, at + 8, kFunChunk), TableChunk(fun.goods));
    at += 8 + kFunChunk;
    EXPECT_EQ(Slice(file, at, 8), Mark(u"SCR", 8)); // the script's chunk is empty
    EXPECT_EQ(Slice(file, at + 8, 8), Mark(u"STG", 8)); // and so is the strategy's
    // The drama table ends at 46736, the shop's mark and table at 46736 + 8 + 68 = 46812, and two
    // empty 8-byte marks make 46828 bytes.
    EXPECT_EQ(file.size(), at + 16);
    EXPECT_TRUE(debug.reports.empty());
}

TEST_F(SlotSave, MissingPartnersLeaveOutTheirTagsButNotTheDramas)
{
    // With all three partners unlinked, the DAT part and the drama chunk are still written, and
    // nothing follows them.
    data->Link(nullptr, nullptr, nullptr);
    ASSERT_EQ(data->GameSave(kSlot), 1);
    const Bytes file = ReadFile("save/slot01.sav");
    EXPECT_EQ(Slice(file, kDramaTag, 8), Mark(u"DRM", 8));
    EXPECT_EQ(file.size(), kDramaTag + 8 + kDramaChunk);
}

TEST_F(SlotSave, RoundTripRestoresEverythingAndSavesTheSameBytes)
{
    ASSERT_EQ(data->GameSave(kSlot), 1);
    const Bytes first = ReadFile("save/slot01.sav");
    const GameImage saved = Image();

    FillGame(2);
    data->SetState(GTav::kStateHard);
    // Makes sure the load has something to undo before it is trusted to restore the saved image.
    ASSERT_NE(Image().Slot(), saved.Slot());
    ASSERT_EQ(data->GameLoad(kSlot), 1);
    EXPECT_EQ(Image().Slot(), saved.Slot());
    // The fixture's game is saved in the normal state, so the load must bring that back over
    // kStateHard.
    EXPECT_EQ(data->GetState(), GTav::kStateNormal);

    ASSERT_EQ(data->GameSave(u"save/slot02.sav"), 1);
    // A restored game must save byte for byte as the file it came from.
    EXPECT_EQ(ReadFile("save/slot02.sav"), first);
    EXPECT_TRUE(debug.reports.empty());
}

TEST_F(SlotSave, AnyNonzeroStateWordIsTaken)
{
    data->SetState(GTav::kStateHard);
    ASSERT_EQ(data->GameSave(kSlot), 1);
    data->SetState(GTav::kStateNormal);
    ASSERT_EQ(data->GameLoad(kSlot), 1);
    EXPECT_EQ(data->IsState24(), 1);
}

TEST_F(SlotSave, WithoutAGameNothingIsWritten)
{
    data->SetState(GTav::kStateNone);
    EXPECT_EQ(data->GameSave(kSlot), 0);
    EXPECT_TRUE(host->Recorded().saves.empty());
    EXPECT_FALSE(Exists("save/slot01.sav"));
    // With no game state, the save is refused before any write and reports the DAT mode.
    EXPECT_EQ(Reports(), std::vector<std::string> { "error CGTavData::GameSave: Error: (save/slot01.sav) DAT mode" });
}

TEST_F(SlotSave, AFailedWriteIsAnsweredAndReported)
{
    // Failing at the sync step must leave no partial file behind.
    host->FailNextSave(GHost::WriteStep::Sync);
    EXPECT_EQ(data->GameSave(kSlot), 0);
    EXPECT_FALSE(Exists("save/slot01.sav"));
    EXPECT_EQ(Reports(), std::vector<std::string> { "error CGTavData::GameSave: Error: (save/slot01.sav)" });
}

TEST_F(SlotSave, OnlyPartnersThatTookTheirChunkArePutBack)
{
    ASSERT_EQ(data->GameSave(kSlot), 1);
    Bytes file = ReadFile("save/slot01.sav");
    // Offset 46736 is the first byte of the FUN mark.
    file[kDramaTag + 8 + kDramaChunk] = 'X'; // the shop's tag
    WriteFile("save/slot01.sav", file);
    EXPECT_EQ(data->GameLoad(kSlot), 0);
    // The drama partner took its chunk, and when the shop's mark failed it was given back its own
    // earlier state, so it was loaded twice; the shop was never loaded.
    EXPECT_EQ(drama.gameLoads, 2); // the file's chunk, then its own again
    EXPECT_EQ(fun.gameLoads, 0);

    // Spoiling the DRM mark refuses the load before any partner is touched, so the count stays at
    // 2.
    file[kDramaTag] = 'X';
    WriteFile("save/slot01.sav", file);
    EXPECT_EQ(data->GameLoad(kSlot), 0);
    EXPECT_EQ(drama.gameLoads, 2);
}

// A damaged or foreign file: how it is made from a good one, and the one
// report it gives ("" when the refusing owner reports for itself).
struct DamagedSlot
{
    const char* name;
    // Null means the load finds no file at all.
    std::function<void(Bytes&, SaveFixture&)> damage;
    // Appended to the GameLoad error line, which is expected even for NoFile, where this is "".
    const char* report;
};

std::ostream& operator<<(std::ostream& out, const DamagedSlot& row)
{
    return out << row.name;
}

std::size_t FunTag()
{
    // 46692 + 8 + 36 = 46736.
    return kDramaTag + 8 + kDramaChunk;
}

std::size_t ScriptTag()
{
    // 46736 + 8 + 68 = 46812.
    return FunTag() + 8 + kFunChunk;
}

void Cut(Bytes& file, std::size_t size)
{
    file.resize(size);
}

void Erase(Bytes& file, std::size_t offset, std::size_t count)
{
    file.erase(
        file.begin() + static_cast<std::ptrdiff_t>(offset), file.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// clang-format off
const DamagedSlot kDamagedSlots[] = {
    // name             damage                                                          report
    { "NoFile",         nullptr,                                                        "" },
    { "Magic",          [](Bytes& f, SaveFixture&) { f[2] = 'X'; },                      " sign" },
    { "ShortMagic",     [](Bytes& f, SaveFixture&) { Cut(f, 10); },                      " sign" },
    { "Version",        [](Bytes& f, SaveFixture&) { PutU32At(f, 16, 1); },              " version" },
    { "DataTag",        [](Bytes& f, SaveFixture&) { f[20] = 'd'; },                     " DAT sign" },
    { "DataVersion",    [](Bytes& f, SaveFixture&) { PutU32At(f, 28, 2); },              " DAT version" },
    { "DataSize",       [](Bytes& f, SaveFixture&) { PutU32At(f, 32, 46652); },          " DAT size" },
    { "NoStateWord",    [](Bytes& f, SaveFixture&) { Cut(f, 38); },                      " DAT mode" },
    { "StateWordZero",  [](Bytes& f, SaveFixture&) { PutU32At(f, 36, 0); },              " DAT mode" },
    { "ShortBlock",     [](Bytes& f, SaveFixture&) { Cut(f, 40 + 1000); },               " DAT" },
    { "BlockSizeWord",  [](Bytes& f, SaveFixture&) { PutU32At(f, 40, 46000); },          " DAT size" },
    { "DramaTag",       [](Bytes& f, SaveFixture&) { f[kDramaTag] = 'd'; },              " DRM sign" },
    { "DramaRefuses",   [](Bytes& f, SaveFixture&) { PutU32At(f, kDramaTag + 8, 9); },   "" },
    { "DramaShort",     [](Bytes& f, SaveFixture&) { Cut(f, kDramaTag + 8 + 20); },      "" },
    { "FunTag",         [](Bytes& f, SaveFixture&) { f[FunTag() + 2] = 'X'; },           " FUN sign" },
    { "WrittenNoShop",  [](Bytes& f, SaveFixture&) { Erase(f, FunTag(), 8 + kFunChunk); }, " FUN sign" },
    { "FunShort",       [](Bytes& f, SaveFixture&) { Cut(f, FunTag() + 8 + 40); },       "" },
    { "ScriptTag",      [](Bytes& f, SaveFixture&) { f[ScriptTag()] = 's'; },            " SCR sign" },
    { "StrategyTag",    [](Bytes& f, SaveFixture&) { Cut(f, ScriptTag() + 8 + 4); },     " STG sign" },
    { "TrailingByte",   [](Bytes& f, SaveFixture&) { f.push_back(0); },                  " size" },
};
// clang-format on

class RefusedSlot : public SaveFixture, public ::testing::WithParamInterface<DamagedSlot>
{
};

TEST_P(RefusedSlot, LeavesTheRunningGameUnchanged)
{
    const DamagedSlot& row = GetParam();
    ASSERT_EQ(data->GameSave(kSlot), 1);
    Bytes file = ReadFile("save/slot01.sav");
    // The good file is removed, so that rows without damage leave no file, and damaged rows write
    // their own.
    std::filesystem::remove(PathOf("save/slot01.sav"));
    if (row.damage)
    {
        row.damage(file, *this);
        WriteFile("save/slot01.sav", file);
    }
    // The running game differs from the file in every part.
    FillGame(3);
    const GameImage running = Image();

    EXPECT_EQ(data->GameLoad(kSlot), 0);
    EXPECT_EQ(Image(), running);
    // A refusing owner reports on its own, so GameLoad adds nothing. A row without damage still
    // reports, because the load finds no file.
    if (std::string(row.report).empty() && row.damage)
    {
        EXPECT_EQ(Reports(), std::vector<std::string> {});
    }
    else
    {
        EXPECT_EQ(Reports(),
            std::vector<std::string> {
                "error CGTavData::GameLoad: Error: (save/slot01.sav)" + std::string(row.report) });
    }
}

// Each case is named by its row's name.
INSTANTIATE_TEST_SUITE_P(Words, RefusedSlot, ::testing::ValuesIn(kDamagedSlots),
    [](const ::testing::TestParamInfo<DamagedSlot>& info) { return info.param.name; });

} // namespace
