// The save/load screen on the headless host with a fixed clock: the page
// it opens on, the marked slot, saving with its index file, loading, the
// refused index files, and leaving.
#include "engine/save/CSave.h"
#include "tests/save/SaveFixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

using namespace SaveTest;
using GTav::CGTavData;
using Screen = GTav::CGTavData::CSave;

// Rows 10 to 19 are bars one under the other, pages 20 to 29 boxes in a
// line below them, back at the lower right.
std::string ButtonTable()
{
    std::string table = "; the save screen of the tests\r\n#BTNDEF\r\n#DATA\r\n0,700,550,780,590\r\n";
    for (int row = 0; row < 10; ++row)
        table += std::to_string(10 + row) + ",100," + std::to_string(100 + 30 * row) + ",600,"
            + std::to_string(130 + 30 * row) + "\r\n";
    for (int page = 0; page < 10; ++page)
        table += std::to_string(20 + page) + "," + std::to_string(100 + 40 * page) + ",450,"
            + std::to_string(140 + 40 * page) + ",480\r\n";
    return table;
}

GPoint RowPoint(int row)
{
    return GPoint { 350, 115 + 30 * row };
}

GPoint PagePoint(int page)
{
    return GPoint { 120 + 40 * page, 465 };
}

constexpr GPoint kBackPoint { 740, 570 };

class SaveScreen : public SaveFixture
{
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        host->Config().SetText("[Tav]\n"
                               "SavLcl=save/slot%02d.sav\n"
                               "SavIdx=save/slot%02d.idx\n"
                               "SavBtn=tav/btn/sav.btn\n"
                               "SavTsf=tav/tsf/sav%d.tsf\n"
                               "RemSav=セーブしますか？\n"
                               "RemLoa=ロードしますか？\n");
        WriteText("tav/btn/sav.btn", ButtonTable());
        for (int style = 0; style < 3; ++style)
            WriteText("tav/tsf/sav" + std::to_string(style) + ".tsf", "size = 500 300\n");

        // The player's seat is area 1 (lord 1, retainers 21 and 22); area 3
        // supports it, area 5 does too but is out of play.
        GTav::AreaRecord* areas = data->Block().areas;
        areas[1] = GTav::AreaRecord {};
        areas[1].id = 1;
        areas[1].kind = 1;
        areas[1].status = 1;
        areas[1].lord = 1;
        areas[1].faction = 1;
        areas[1].retainerCount = 2;
        areas[1].retainers[0] = 21;
        areas[1].retainers[1] = 22;
        areas[3].status = 1;
        areas[3].lord = 4;
        areas[3].faction = 1;
        areas[5].status = 2;
        areas[5].lord = 6;
        areas[5].faction = 1;
    }

    // Input at a frame counted from now.
    GHost::InputScript& At(int frames) { return host->Input().At(host->Frame() + frames); }

    void ClickAt(int frames, GPoint point, std::uint32_t button = IGSystem::kMouseLeft)
    {
        At(frames).MouseMove(point.x, point.y);
        At(frames + 2).Click(button);
    }

    // An index file for a slot as the game writes it.
    void WriteIndex(int slot, std::uint64_t time, const std::u16string& caption)
    {
        GTav::SaveIndexRecord record {};
        record.time = time;
        record.seat = 1;
        caption.copy(record.caption, caption.size());
        Bytes bytes = Mark(u"TAVLIDX", 16);
        bytes.resize(GTav::kIndexFileSize);
        GTav::EncodeIndexRecord(record, bytes.data() + 20);
        WriteFile(IndexName(slot), bytes);
    }

    static std::string IndexName(int slot)
    {
        char name[32];
        std::snprintf(name, sizeof name, "save/slot%02d.idx", slot);
        return name;
    }

    std::vector<int> CheckedButtons(Screen& screen) const
    {
        std::vector<int> ids;
        for (int id = 0; id < 30; ++id)
        {
            if (screen.Buttons().IsChecked(id))
                ids.push_back(id);
        }
        return ids;
    }

    // The caption text as last drawn.
    std::u16string LastCaptionDraw() const
    {
        const auto& draws = host->Recorded().draws;
        for (auto it = draws.rbegin(); it != draws.rend(); ++it)
        {
            if (it->kind == GHost::DrawKind::Text && it->what.find(u'\n') != std::u16string::npos)
                return it->what;
        }
        return {};
    }
};

TEST_F(SaveScreen, WithoutIndexFilesPageZeroShowsAndNoRowReactsInLoadMode)
{
    Screen screen(*data);
    screen.Open(Screen::kModeLoad);
    EXPECT_EQ(screen.GetPage(), 0);
    EXPECT_EQ(screen.GetMarked(), -1);
    EXPECT_EQ(CheckedButtons(screen), std::vector<int> { 20 });
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(screen.IsEmpty(row), 1);
    EXPECT_EQ(screen.Buttons().Count(), 21u);

    ClickAt(1, RowPoint(4));
    ClickAt(6, kBackPoint);
    EXPECT_EQ(screen.Run(), 0);
    for (const auto& draw : host->Recorded().draws)
        EXPECT_NE(draw.kind, GHost::DrawKind::Text) << tav::ToUtf8(draw.what); // every line is empty
    EXPECT_FALSE(host->Recorded().presents.empty());
    EXPECT_TRUE(drama.questions.empty());
    EXPECT_EQ(drama.sounds, (std::vector<int> { 2, 2, 1 })); // row, back, cancel
    EXPECT_TRUE(debug.reports.empty());
}

TEST_F(SaveScreen, TheNewestSaveChoosesThePageAndMarksItsRow)
{
    WriteIndex(5, 1000, u"older");
    WriteIndex(37, 5000, u"newest");
    WriteIndex(52, 5000, u"as new, found later");
    WriteIndex(80, 4000, u"old");
    Screen screen(*data);
    screen.Open(Screen::kModeLoad);
    EXPECT_EQ(screen.GetMarked(), 37);
    EXPECT_EQ(screen.GetPage(), 3);
    EXPECT_EQ(CheckedButtons(screen), (std::vector<int> { 17, 23 }));
    EXPECT_EQ(screen.IsEmpty(7), 0);
    EXPECT_EQ(screen.IsEmpty(6), 1);

    screen.SetPage(5); // the marked row is not on this page
    EXPECT_EQ(CheckedButtons(screen), std::vector<int> { 25 });
}

// With "SavEmp" set, an empty slot's line names the slot as the player
// counts it; a slot with a save keeps its caption.
TEST_F(SaveScreen, EmptySlotsShowTheirNumberWhenTheLineFormatIsSet)
{
    host->Config().SetText("[Tav]\n"
                           "SavIdx=save/slot%02d.idx\n"
                           "SavBtn=tav/btn/sav.btn\n"
                           "SavTsf=tav/tsf/sav%d.tsf\n"
                           "SavEmp=No.%03d　空き\n");
    WriteIndex(12, 1000, u"saved");
    Screen screen(*data);
    screen.Open(Screen::kModeLoad);
    ClickAt(1, kBackPoint);
    EXPECT_EQ(screen.Run(), 0);
    std::u16string expected = u"No.011　空き\nNo.012　空き\nsaved";
    for (int slot = 14; slot <= 20; ++slot)
        expected += u"\nNo.0" + tav::FromUtf8(std::to_string(slot)) + u"　空き";
    EXPECT_EQ(LastCaptionDraw(), expected);
    EXPECT_TRUE(debug.reports.empty());
}

TEST_F(SaveScreen, SavingSlot12OnTurn5WritesTheSaveThenItsIndex)
{
    data->SetTurn(5);
    Screen screen(*data);
    screen.Open(Screen::kModeSave);
    EXPECT_EQ(screen.GetSeat(), 1);

    ClickAt(1, PagePoint(1));
    ClickAt(6, RowPoint(2));
    ClickAt(11, PagePoint(1)); // the current page: nothing, not even a sound
    At(16).Click(IGSystem::kMouseRight);
    EXPECT_EQ(screen.Run(), 0);

    // Page (cursor, page), row (cursor, decide), the current page (silent),
    // then the right click's cancel.
    EXPECT_EQ(drama.sounds, (std::vector<int> { 2, 3, 2, 0, 1 }));
    EXPECT_EQ(drama.questions, std::vector<std::u16string> { u"セーブしますか？" });
    EXPECT_EQ(screen.GetMarked(), 12);
    EXPECT_EQ(CheckedButtons(screen), (std::vector<int> { 12, 21 }));

    // The record beside the index, the slot save, then its index.
    const auto& saves = host->Recorded().saves;
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0].path, u"save/slot12.idx.new");
    EXPECT_EQ(saves[1].path, u"save/slot12.sav");
    EXPECT_EQ(saves[2].path, u"save/slot12.idx");
    const Bytes index = ReadFile("save/slot12.idx");
    EXPECT_EQ(saves[0].bytes, index);
    // Once the index holds the record, the record beside it is gone: no
    // stray file per slot.
    EXPECT_FALSE(Exists("save/slot12.idx.new"));
    EXPECT_EQ(FilesIn("save"), (std::vector<std::string> { "slot12.idx", "slot12.sav" }));
    ASSERT_EQ(index.size(), 596u);
    EXPECT_EQ(Slice(index, 0, 16), Mark(u"TAVLIDX", 16));
    EXPECT_EQ(U32At(index, 16), 0u);
    GTav::SaveIndexRecord record {};
    GTav::DecodeIndexRecord(index.data() + 20, record);
    EXPECT_EQ(record.time, tav::ToFileTime(tav::ToLocalTime(FixedClock())));
    EXPECT_EQ(record.seat, 1u);
    EXPECT_EQ(std::vector<std::uint32_t>(record.members, record.members + record.memberCount),
        (std::vector<std::uint32_t> { 1, 4, 21, 22 }));
    const std::u16string caption = record.caption;
    const tav::LocalTime local = tav::ToLocalTime(FixedClock());
    std::u16string clock = tav::FormatTimeOfDay(local);
    clock.insert(0, 8 - clock.size(), u' ');
    EXPECT_EQ(caption, tav::FormatShortDate(local) + u" " + clock + u" N05");
    EXPECT_EQ(std::u16string(record.status), script.status);
    EXPECT_EQ(script.statusAreas, std::vector<int> { 1 });
    const Bytes slot = ReadFile("save/slot12.sav");
    EXPECT_EQ(record.slotSize, slot.size());
    EXPECT_EQ(record.slotHash, GTav::SlotFingerprint(slot));

    // The caption shows on its row of page 1.
    const std::u16string text = LastCaptionDraw();
    EXPECT_NE(text.find(u"\n\n" + caption + u"\n"), std::u16string::npos);
}

TEST_F(SaveScreen, CaptionLetterFollowsTheSetting)
{
    struct Case
    {
        int state;
        int turn;
        const char16_t* ending;
    };
    for (const Case& row : { Case { GTav::kStateHard, 48, u" E48" }, Case { GTav::kStateNormal, 107, u" N07" },
             Case { GTav::kStateTitle, 3, u" A03" } })
    {
        data->SetState(row.state);
        data->SetTurn(row.turn);
        Screen screen(*data);
        screen.Open(Screen::kModeSave);
        ASSERT_EQ(screen.Save(0), 1);
        const std::u16string caption = screen.Record(0).caption;
        EXPECT_EQ(caption.substr(caption.size() - 4), row.ending);
    }
}

TEST_F(SaveScreen, AFailedSlotSaveWritesNoIndex)
{
    WriteIndex(3, 777, u"kept");
    Screen screen(*data);
    screen.Open(Screen::kModeSave);
    std::filesystem::create_directories(PathOf("save/slot03.sav")); // the slot cannot be written
    EXPECT_EQ(screen.Save(3), 0);
    ASSERT_EQ(host->Recorded().saves.size(), 2u); // the record beside the index, the slot
    EXPECT_FALSE(host->Recorded().saves[1].ok);
    EXPECT_EQ(screen.Record(3).time, 777u);
    EXPECT_EQ(screen.GetMarked(), 3);
    EXPECT_EQ(ReadFile("save/slot03.idx").size(), 596u);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("save/slot03.sav")));

    data->SetState(GTav::kStateNone); // refused before anything is written
    EXPECT_EQ(screen.Save(4), 0);
    EXPECT_FALSE(Exists("save/slot04.idx"));
}

TEST_F(SaveScreen, AFailedSaveAnswersWithTheCancelSound)
{
    std::filesystem::create_directories(PathOf("save/slot02.sav/inside")); // the slot cannot be written
    ClickAt(1, RowPoint(2));
    At(6).Click(IGSystem::kMouseRight);
    EXPECT_EQ(data->OpenSaveScreen(), 0);
    EXPECT_EQ(drama.sounds, (std::vector<int> { 2, 0, 1, 1 })); // cursor, decide, failed, back
    EXPECT_FALSE(Exists("save/slot02.idx"));
}

// A disk that takes small files and no more, as a full one does: the
// system refuses a write past the limit (EFBIG; the signal it would send is
// ignored, as the game does). The limit goes with the object.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        struct sigaction ignore
        {
        };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &_signalBefore);
        const rlimit limit { bytes, _before.rlim_max };
        _set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        ::sigaction(SIGXFSZ, &_signalBefore, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool IsSet() const { return _set; }

private:
    rlimit _before {};
    struct sigaction _signalBefore
    {
    };
    bool _set = false;
};

// A slot save the system refuses, tapped as a player does (the row, yes to
// the question, then back): the player used to see nothing but the cancel
// sound, with the row unchanged and the record of the save that never came
// left beside the index. The box now tells that the save failed, where, and
// what to look at; the slot's save and index keep their bytes, the row its
// caption, and nothing is left beside them.
TEST_F(SaveScreen, AFailedSlotSaveIsToldAndTheSlotKeepsItsSave)
{
    struct Refusal
    {
        const char* name;
        bool folderAtTheSlot; // else the disk is full
        const char* told;
    };
    for (const Refusal& row : { Refusal { "a full disk", false, "を保存できませんでした。" },
             Refusal { "a folder at the slot's place", true, "（フォルダなど）があるため保存できませんでした。" } })
    {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(PathOf("save"));
        data->SetTurn(5);
        {
            Screen first(*data);
            first.Open(Screen::kModeSave);
            ASSERT_EQ(first.Save(3), 1);
        }
        const std::u16string oldCaption = [this]
        {
            Screen screen(*data);
            screen.Open(Screen::kModeLoad);
            return std::u16string(screen.Record(3).caption);
        }();
        if (row.folderAtTheSlot)
        {
            std::filesystem::remove(PathOf("save/slot03.sav"));
            std::filesystem::create_directories(PathOf("save/slot03.sav/inside"));
        }
        const Bytes oldSave = row.folderAtTheSlot ? Bytes() : ReadFile("save/slot03.sav");
        const Bytes oldIndex = ReadFile("save/slot03.idx");
        data->SetTurn(6);
        debug.boxes.clear();
        debug.reports.clear();
        drama.sounds.clear();

        ClickAt(1, RowPoint(3));
        At(6).Click(IGSystem::kMouseRight);
        {
            // The record beside the index (596 bytes) fits, the slot save
            // (some 47 KB) does not.
            const FileSizeLimit full(row.folderAtTheSlot ? RLIM_INFINITY : 8192);
            ASSERT_TRUE(full.IsSet());
            EXPECT_EQ(data->OpenSaveScreen(), 0);
        }

        const std::string place = std::filesystem::canonical(root).string() + "/save/slot03.sav";
        ASSERT_EQ(debug.boxes.size(), 1u) << ::testing::PrintToString(Reports());
        EXPECT_NE(debug.boxes[0].find("セーブデータ（" + place + "）"), std::string::npos) << debug.boxes[0];
        EXPECT_NE(debug.boxes[0].find(row.told), std::string::npos) << debug.boxes[0];
        EXPECT_NE(debug.boxes[0].find("このスロットは前の内容のままです。"), std::string::npos) << debug.boxes[0];
        EXPECT_EQ(drama.sounds, (std::vector<int> { 2, 0, 1, 1 })); // cursor, decide, failed, back
        EXPECT_EQ(ReadFile("save/slot03.idx"), oldIndex);
        if (row.folderAtTheSlot)
            EXPECT_TRUE(std::filesystem::is_directory(PathOf("save/slot03.sav/inside")));
        else
            EXPECT_EQ(ReadFile("save/slot03.sav"), oldSave);
        EXPECT_EQ(FilesIn("save"), (std::vector<std::string> { "slot03.idx", "slot03.sav" }));
        // The row still shows the save the slot holds.
        const std::u16string caption = LastCaptionDraw();
        EXPECT_NE(caption.find(u"\n\n\n" + oldCaption + u"\n"), std::u16string::npos) << tav::ToUtf8(caption);
        EXPECT_EQ(oldCaption.substr(oldCaption.size() - 3), u"N05");
    }
}

// A FIFO named like an index or its pending record never holds the screen
// up: the slot shows as empty.
TEST_F(SaveScreen, AFifoNamedLikeAnIndexIsPassedOver)
{
    std::filesystem::create_directories(PathOf("save"));
    ASSERT_EQ(::mkfifo(PathOf("save/slot04.idx").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(PathOf("save/slot05.idx.new").c_str(), 0644), 0);
    Screen screen(*data);
    screen.Open(Screen::kModeLoad);
    EXPECT_EQ(screen.IsEmpty(4), 1);
    EXPECT_EQ(screen.IsEmpty(5), 1);
}

// A game killed between two of the three writes of a save: the screen
// shows the record of the save the slot holds.
TEST_F(SaveScreen, AfterAKillTheCaptionMatchesTheSlot)
{
    struct Kill
    {
        const char* between;
        bool slotWritten;
    };
    for (const Kill kill : { Kill { "slot and index", true }, Kill { "record and slot", false } })
    {
        data->SetTurn(5);
        {
            Screen first(*data);
            first.Open(Screen::kModeSave);
            ASSERT_EQ(first.Save(3), 1);
        }
        const Bytes oldSlot = ReadFile("save/slot03.sav");
        const Bytes oldIndex = ReadFile("save/slot03.idx");
        data->SetTurn(6);
        {
            Screen second(*data);
            second.Open(Screen::kModeSave);
            ASSERT_EQ(second.Save(3), 1);
        }
        // The kill leaves the record beside the index (the index would have
        // retired it) and the old index.
        const Bytes newIndex = ReadFile("save/slot03.idx");
        WriteFile("save/slot03.idx.new", newIndex);
        WriteFile("save/slot03.idx", oldIndex);
        if (!kill.slotWritten)
            WriteFile("save/slot03.sav", oldSlot);

        Screen screen(*data);
        screen.Open(Screen::kModeLoad);
        const std::u16string caption = screen.Record(3).caption;
        EXPECT_EQ(caption.substr(caption.size() - 3), kill.slotWritten ? u"N06" : u"N05") << kill.between;
        EXPECT_EQ(ReadFile("save/slot03.idx"), kill.slotWritten ? newIndex : oldIndex) << kill.between;
        // The index written again from the record retires it.
        EXPECT_EQ(Exists("save/slot03.idx.new"), !kill.slotWritten) << kill.between;
        EXPECT_TRUE(debug.reports.empty()) << kill.between;
    }
}

// A pending record is believed only up to a slot save's sane size: one that
// claims more (a crafted file) is refused with "size" and its slot is not
// read, so ten of them cannot hold the screen up; the slot's own index
// still shows.
TEST_F(SaveScreen, APendingRecordClaimingAHugeSlotIsRefused)
{
    struct Row
    {
        std::uint32_t claimed;
        bool refused;
    };
    for (const Row row : { Row { (1u << 20) + 1, true }, Row { 64u << 20, true }, Row { 0xFFFFFFFFu, true } })
    {
        debug.reports.clear();
        WriteIndex(3, 777, u"kept");
        GTav::SaveIndexRecord pending {};
        pending.time = 999;
        pending.slotSize = row.claimed;
        pending.slotHash = 1;
        Bytes bytes = Mark(u"TAVLIDX", 16);
        bytes.resize(GTav::kIndexFileSize);
        GTav::EncodeIndexRecord(pending, bytes.data() + 20);
        WriteFile("save/slot03.idx.new", bytes);
        WriteFile("save/slot03.sav", Bytes(2u << 20, 0x5A));
        host->Recorded().loads.clear();

        Screen screen(*data);
        screen.Open(Screen::kModeLoad);
        EXPECT_EQ(screen.Record(3).time, 777u) << row.claimed;
        EXPECT_EQ(
            Reports(), std::vector<std::string> { "error CGTavData::CSave::Main: Error: (save/slot03.idx.new) size" })
            << row.claimed;
        for (const auto& load : host->Recorded().loads)
            EXPECT_EQ(load.path.find(u"slot03.sav"), std::u16string::npos) << "the slot was read";
    }
}

TEST_F(SaveScreen, ARightClickAnywhereLeavesWithTheCancelSound)
{
    drama.effects = true; // the screen fades in first
    At(3).MouseMove(RowPoint(1).x, RowPoint(1).y);
    At(5).Click(IGSystem::kMouseRight);
    EXPECT_EQ(data->OpenSaveScreen(), 0);
    EXPECT_EQ(drama.fades, 3);
    EXPECT_EQ(drama.sounds, (std::vector<int> { 2, 1 }));
    EXPECT_TRUE(host->Recorded().saves.empty());
}

TEST_F(SaveScreen, LoadModeLoadsTheClickedSlotAfterTheQuestion)
{
    data->SetTurn(9);
    {
        Screen screen(*data);
        screen.Open(Screen::kModeSave);
        ASSERT_EQ(screen.Save(6), 1);
    }
    const GameImage saved = Image();
    FillGame(2);
    data->SetState(GTav::kStateTitle);

    drama.answers = { 0, 1 }; // the first question is declined
    ClickAt(1, RowPoint(6));
    ClickAt(6, RowPoint(6));
    EXPECT_EQ(data->OpenLoadScreen(), 1);
    EXPECT_EQ(Image().Slot(), saved.Slot());
    EXPECT_EQ(drama.questions, (std::vector<std::u16string> { u"ロードしますか？", u"ロードしますか？" }));
    EXPECT_EQ(drama.sounds, (std::vector<int> { 2, 0, 0 }));
}

TEST_F(SaveScreen, EndsAtOnceWhenTheGameHasEndedOrTheHostStops)
{
    drama.running = false;
    EXPECT_EQ(data->OpenSaveScreen(), 0);
    EXPECT_TRUE(host->Recorded().presents.empty());

    drama.running = true;
    At(4).Quit();
    EXPECT_EQ(data->OpenSaveScreen(), 0);
    EXPECT_TRUE(drama.sounds.empty());
}

// A damaged index file: the word it is reported with.
struct DamagedIndex
{
    const char* name;
    void (*damage)(Bytes&);
    const char* word;
};

std::ostream& operator<<(std::ostream& out, const DamagedIndex& row)
{
    return out << row.name;
}

// clang-format off
const DamagedIndex kDamagedIndexes[] = {
    // name              damage                                                  word
    { "Magic",           [](Bytes& f) { f[4] = 'X'; },                           "sign" },
    { "Empty",           [](Bytes& f) { f.clear(); },                            "sign" },
    { "Version",         [](Bytes& f) { PutU32At(f, 16, 1); },                   "version" },
    { "ShortRecord",     [](Bytes& f) { f.resize(595); },                        "size" },
    { "TrailingByte",    [](Bytes& f) { f.push_back(0); },                       "size" },
    { "MemberCount",     [](Bytes& f) { PutU32At(f, 20 + 12, 57); },             "size" },
    { "Unterminated",    [](Bytes& f) { for (int i = 0; i < 64; ++i) f[20 + 256 + i] = 'x'; }, "size" },
};
// clang-format on

class RefusedIndex : public SaveScreen, public ::testing::WithParamInterface<DamagedIndex>
{
};

TEST_P(RefusedIndex, IsReportedOnceAndShowsAsAnEmptySlot)
{
    WriteIndex(14, 9000, u"damaged");
    Bytes file = ReadFile("save/slot14.idx");
    GetParam().damage(file);
    WriteFile("save/slot14.idx", file);
    WriteIndex(2, 100, u"good");

    Screen screen(*data);
    screen.Open(Screen::kModeLoad);
    EXPECT_EQ(screen.GetMarked(), 2);
    EXPECT_EQ(screen.Record(14).time, 0u);
    EXPECT_EQ(Reports(),
        std::vector<std::string> {
            "error CGTavData::CSave::Main: Error: (save/slot14.idx) " + std::string(GetParam().word) });

    // Its save can still be written over.
    screen.SetPage(1);
    ASSERT_EQ(screen.Save(4), 1);
    EXPECT_EQ(screen.GetMarked(), 14);
}

INSTANTIATE_TEST_SUITE_P(Words, RefusedIndex, ::testing::ValuesIn(kDamagedIndexes),
    [](const ::testing::TestParamInfo<DamagedIndex>& info) { return info.param.name; });

// The game's own configuration and data folder: the screen's table, styles
// and questions are in place.
TEST(ShippedSaveScreen, OpensWithTheGamesDefaultData)
{
    RecordingDebug debug;
    DebugBinding binding(debug);
    const std::string dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
    tav::SetDataRoot(tav::FromUtf8(dataRoot));
    GHost::HeadlessOptions options;
    options.dataRoot = dataRoot;
    options.saveRoot = ::testing::TempDir() + "tav-save-shipped";
    // A copy: nothing here may write the game's own configuration.
    options.configPath = ::testing::TempDir() + "tav_save_shipped.ini";
    std::filesystem::copy_file(
        dataRoot + "/tav.ini", options.configPath, std::filesystem::copy_options::overwrite_existing);
    options.services = false;
    options.pixels = false;
    GHost::HeadlessSystem host(options);
    FakeDrama drama;
    drama.host = &host;
    CGTavData* data = CGTavData::Create(&drama);
    ASSERT_NE(data, nullptr);
    {
        Screen screen(*data);
        screen.Open(Screen::kModeLoad);
        EXPECT_EQ(screen.Buttons().Count(), 21u);
        for (int id : { 0, 10, 19, 20, 29 })
            EXPECT_NE(screen.Buttons().Find(id), nullptr) << id;
    }
    // Styles, the backdrop and every button picture are in the data folder.
    int pictures = 0;
    for (const auto& load : host.Recorded().loads)
    {
        const bool ours = load.kind == GHost::LoadKind::Style || load.path.find(u"/btn/") != std::u16string::npos
            || load.path.find(u"/bac/sav") != std::u16string::npos;
        if (ours)
        {
            EXPECT_TRUE(load.found) << tav::ToUtf8(load.path);
            ++pictures;
        }
    }
    EXPECT_EQ(pictures, 2 + 1 + 2 + 10 * 4 + 10 * 4);
    const char16_t* question = host.GetConfig()->GetString(u"Tav", u"RemSav");
    EXPECT_TRUE(question && *question);
    EXPECT_TRUE(host.GetConfig()->GetString(u"Tav", u"SavGbl"));
    for (const auto& report : debug.reports)
        EXPECT_NE(report.kind, "error") << report.tag << ": " << report.text;
    data->Release();
    tav::SetDataRoot(u"");
}

} // namespace
