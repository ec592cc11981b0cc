// The question of the save and load screens after a tap: the pointer rests
// on slot 3, then taps slot 5 (moved, pressed and released in one frame).
// The question stands over slot 5 lit, with slot 5's faction pictures and
// status beside the rows, in both modes. A tap from slot 3 onto the empty
// slot 4 asks the save question over slot 4 with no status and no faction
// pictures at all: nothing of slot 3's shows under it. The screens run as a
// player opens them, with the shipped data and the real question box.
#include "engine/save/SaveFormat.h"
#include "tests/common/ShippedGame.h"
#include "tests/screenshots/Screenshot.h"

namespace
{

// Slot 1 holds the newest save (its row is the marked one), slots 3 and 5
// two games of different factions.
struct IndexedSave
{
    int slot; // 0 to 99
    std::uint64_t time;
    std::uint32_t seat;
    std::vector<std::uint32_t> members;
    const char16_t* caption;
    const char16_t* status;
};

// clang-format off
const IndexedSave kSaves[] = {
    { 0, 3000, 1, { 21, 22 }, u"2024/05/03 21:40:12 N12",
        u"\u3000Ⅲ・すみれの月\u3000風の週\r\n党首：ロラン\r\n支持：１人\r\n配下：１人" },
    { 2, 1000, 1, { 21, 4, 22, 23 }, u"2024/05/01 20:05:07 N05",
        u"\u3000Ⅱ・雛菊の月\u3000地の週\r\n党首：ロラン\r\n支持：２人\r\n配下：２人" },
    { 4, 2000, 7, { 3, 9, 30, 31, 32 }, u"2024/05/02 22:17:45 N09",
        u"\u3000Ⅲ・すみれの月\u3000地の週\r\n党首：ゴドフロワ\r\n支持：２人\r\n配下：３人" },
};
// clang-format on

// Rows of the shipped save screen (slot 3 is row 2, slot 5 row 4) and the
// frames of the rest and the tap, well after the screen's fade in.
constexpr GPoint kSlot3 { 400, 194 };
constexpr GPoint kSlot4 { 400, 230 };
constexpr GPoint kSlot5 { 400, 266 };
constexpr int kRestAfter = 60;
constexpr int kTapAfter = 90;
// The question is taken a few frames after it opened; the host then stops,
// which answers it with no.
constexpr int kTakeAfterTap = 5;

struct QuestionMode
{
    int (GTav::IGTavData::*open)();
    const char16_t* questionKey;
    const char* blessed;
};

class SaveScreen : public TavTest::ShippedGameTest
{
protected:
    void SetUp() override
    {
        GHost::GlyphPainter glyphs = Screens::JapaneseGlyphs();
        ASSERT_TRUE(glyphs) << GHost::MissingFontMessage();
        ASSERT_NO_FATAL_FAILURE(OpenShipped("tav_screenshots_save_question.ini", 2000, std::move(glyphs)));
        for (const IndexedSave& save : kSaves)
            ASSERT_TRUE(WriteIndex(save)) << save.slot;
    }

    // The index file as the game writes it, through the host's save writer.
    bool WriteIndex(const IndexedSave& save)
    {
        GTav::SaveIndexRecord record {};
        record.time = save.time;
        record.seat = save.seat;
        record.memberCount = static_cast<std::uint32_t>(save.members.size());
        std::copy(save.members.begin(), save.members.end(), record.members);
        tav::CopyTruncated(record.caption, GTav::kCaptionLength, save.caption);
        tav::CopyTruncated(record.status, GTav::kStatusLength, save.status);
        std::uint8_t bytes[GTav::kIndexRecordSize];
        GTav::EncodeIndexRecord(record, bytes);
        IGSystem::IWriter* writer = host->GetWriter();
        writer->Clear();
        GTav::WriteMark(writer, GTav::kIndexMagic, GTav::kMagicBytes);
        GTav::WriteU32(writer, GTav::kSaveVersion);
        writer->Write(bytes, sizeof bytes);
        char path[32];
        std::snprintf(path, sizeof path, "save/tav%02d.idx", save.slot);
        return writer->Save(tav::FromUtf8(path).c_str()) != 0;
    }

    // Rests the pointer on slot 3, then taps the slot at the point; the
    // frame under the question is taken.
    void RestThenTap(GPoint tapped, Screens::FrameTaker& taker)
    {
        const int start = host->Frame();
        host->Input().At(start + kRestAfter).MouseMove(kSlot3.x, kSlot3.y);
        host->Input().At(start + kTapAfter).MouseMove(tapped.x, tapped.y).MouseTap(IGSystem::kMouseLeft);
        taker.TakeAt(*host, start + kTapAfter + kTakeAfterTap);
    }
};

class SaveQuestion : public SaveScreen, public ::testing::WithParamInterface<QuestionMode>
{
};

TEST_P(SaveQuestion, AfterATapStandsOverTheTappedRowAndItsStatus)
{
    Screens::FrameTaker taker;
    RestThenTap(kSlot5, taker);

    EXPECT_EQ((data->*GetParam().open)(), 0);
    EXPECT_TRUE(DrewText(host->GetConfig()->GetString(u"Tav", GetParam().questionKey)));
    EXPECT_TRUE(Screens::MatchesBlessed(taker.Taken(), GetParam().blessed));
}

// Where a used slot shows its faction pictures (left and right of the rows)
// and its status (under them); an empty slot leaves them plain panel.
// Columns: left, top, right, bottom.
// clang-format off
const GRect kStatusAreas[] = {
    { 4, 100, 106, 330 },   // the lords' plates, left of the rows
    { 694, 100, 796, 330 }, // the retainers' plates, right of the rows
    { 110, 470, 650, 590 }, // the status lines
};
// clang-format on
// A point of plain panel, away from every row, plate and button.
constexpr GPoint kPlainPanel { 60, 420 };

TEST_F(SaveScreen, ATapOntoAnEmptySlotShowsNoStatusUnderTheQuestion)
{
    Screens::FrameTaker taker;
    RestThenTap(kSlot4, taker);

    EXPECT_EQ(data->OpenSaveScreen(), 0);
    EXPECT_TRUE(DrewText(host->GetConfig()->GetString(u"Tav", u"RemSav")));
    const GHost::Image& frame = taker.Taken();
    ASSERT_FALSE(frame.IsEmpty());
    const std::uint32_t plain = frame.At(kPlainPanel.x, kPlainPanel.y) & 0x00FFFFFFu;
    for (const GRect& area : kStatusAreas)
    {
        int marked = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                marked += (frame.At(x, y) & 0x00FFFFFFu) != plain ? 1 : 0;
        EXPECT_EQ(marked, 0) << "pixels other than the panel in (" << area.left << ", " << area.top << ") - ("
                             << area.right << ", " << area.bottom << ")";
    }
    EXPECT_TRUE(Screens::MatchesBlessed(frame, "save_question_empty_slot"));
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveQuestion,
    ::testing::Values(QuestionMode { &GTav::IGTavData::OpenSaveScreen, u"RemSav", "save_question" },
        QuestionMode { &GTav::IGTavData::OpenLoadScreen, u"RemLoa", "load_question" }),
    [](const ::testing::TestParamInfo<QuestionMode>& info) { return std::string(info.param.blessed); });

} // namespace
