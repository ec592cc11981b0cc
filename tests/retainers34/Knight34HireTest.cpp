// Knight 34's arrival: the seat's values and his affinity by welcome, in
// play and in a gallery replay alike, and the report of a bad answer that
// ends the scene before his last pages.
#include "tests/retainers34/Knight34Speakers.h"

namespace GTavTest
{
namespace
{

using Knight34Hire = SpeakerFixture;

constexpr int kStart = 1000;

TEST_F(Knight34Hire, WelcomeWritesTheSeatAndHisAffinity)
{
    const struct
    {
        const char16_t* scene;
        int answer;
        bool replay;
        int stat0, stat1, affinity34To1;
        int pages;
        const char* report;
    } cases[] = {
        { u"Scr6610FirstHire", 0, false, 1200, 800, 0, 24, nullptr },
        { u"Scr6610FirstHire", 1, false, 1100, 900, 0, 24, nullptr },
        { u"Scr6610FirstHire", 2, false, 1100, 900, 500, 24, nullptr },
        // Nothing is guarded: a replay of the contract writes the same.
        { u"Scr6610Contract", 0, true, 1200, 800, 0, 24, nullptr },
        { u"Scr6610Contract", 2, true, 1100, 900, 500, 24, nullptr },
        // A bad answer ends at once; the change before the choice stays.
        { u"Scr6610FirstHire", 3, false, 1100, 900, 0, 21, "ReportScriptError(scr/6610.txt(3125))" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " " << c.answer);
        Reset();
        data.state = c.replay ? 4 : GTav::kStateNormal;
        data.AreaAt(1).r->stats[0] = kStart;
        data.AreaAt(1).r->stats[1] = kStart;
        data.UnitAt(34).r->affinity[1] = 0;
        data.UnitAt(1).r->affinity[34] = 0;
        Play(c.scene, { c.answer });
        EXPECT_EQ(data.AreaAt(1).r->stats[0], c.stat0);
        EXPECT_EQ(data.AreaAt(1).r->stats[1], c.stat1);
        EXPECT_EQ(data.UnitAt(34).r->affinity[1], c.affinity34To1);
        EXPECT_EQ(data.UnitAt(1).r->affinity[34], 0);
        EXPECT_EQ(static_cast<int>(Pages().size()), c.pages);
        EXPECT_EQ(Only("ReportScriptError"), c.report ? Calls { c.report } : Calls {});
        EXPECT_TRUE(Has("MarkSeen(196)"));
    }
}

TEST_F(Knight34Hire, PagesBySpeaker)
{
    Reset();
    Play(u"Scr6610FirstHire", { 2 });
    EXPECT_EQ(SpokenOrder(),
        Order({ { "摂政", 1 }, { "侍女", 1 }, { "摂政", 2 }, { "侍女", 3 }, { "？？？", 1 }, { "侍女", 2 },
            { "？？？", 1 }, { "侍女", 1 }, { "？？？", 1 }, { "侍女", 3 }, { "マティアス", 1 }, { "侍女", 1 },
            { "マティアス", 3 }, { "リュシエンヌ", 1 }, { "マティアス", 2 } }));
}

} // namespace
} // namespace GTavTest
