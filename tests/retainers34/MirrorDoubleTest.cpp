// The mirror double: its arrival takes the princess's values only in a game,
// the lead-in's outcome follows the compared values (or the choice when
// replayed), and the ending tells the coronation narration and its own.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

// The data state these tests use for a replay: with it the joining sets ReplayMode to 1 and the
// lead-in offers its choice.
constexpr int kFunMode = 4;

class MirrorDouble : public CourtFixture
{
protected:
    // Reset follows the base SetUp so the single-play tests start as each looped case in
    // LeadInOutcomes does after its own Reset.
    void SetUp() override
    {
        CourtFixture::SetUp();
        Reset();
    }

    // Status slot 3 is read back as prowess and slot 4 as wisdom, as the joining test shows.
    void SetStatus(int unit, int prowess, int wisdom)
    {
        data.UnitAt(unit).r->status[3] = prowess;
        data.UnitAt(unit).r->status[4] = wisdom;
    }
};

TEST_F(MirrorDouble, JoiningInAGameTakesThePrincessValues)
{
    GTav::UnitRecord& princess = *data.UnitAt(1).r;
    princess.status[0] = 3600;
    princess.status[1] = 2000;
    princess.status[2] = 4900;
    princess.status[3] = 6400;
    princess.status[4] = 40; // below the setters' floor
    data.UnitAt(1).SetContract(1, 3);

    Play(u"Unit45Joins");

    EXPECT_EQ(Pages().size(), 24u);
    EXPECT_TRUE(Has("MarkSeen(422)"));
    EXPECT_TRUE(Has("SetFlag(60,1)"));
    const GTav::IGTavData::IUnit& twin = data.UnitAt(45);
    EXPECT_EQ(twin.GetLife(), 1);
    EXPECT_EQ(twin.GetMaster(), 1);
    EXPECT_EQ(twin.GetLocation(), 1);
    EXPECT_EQ(twin.GetContract(1), 3);
    EXPECT_EQ(twin.GetContractTerm(), 9999);
    EXPECT_EQ(twin.GetConstitution(), 3600);
    EXPECT_EQ(twin.GetHonorMax(), 4900);
    EXPECT_EQ(twin.GetHonor(), 4900); // moved by the ceiling's change, not copied
    EXPECT_EQ(twin.GetProwess(), 6400);
    // The princess's wisdom of 40 comes out as 100, so the twin's wisdom is raised to that floor
    // rather than copied.
    EXPECT_EQ(twin.GetWisdom(), 100);
    EXPECT_EQ(twin.GetStamina(), twin.GetStaminaMax());
    EXPECT_EQ(script->Result(), 40);
    EXPECT_EQ(script->ReplayMode(), 0);
}

// In replay the pages, mark and flag are the same as in a game, but unit 45 stays with life,
// prowess and master at 0 although the princess's prowess is 6400.
TEST_F(MirrorDouble, JoiningReplayedTouchesNoUnit)
{
    data.state = kFunMode;
    data.UnitAt(1).r->status[3] = 6400;

    Play(u"Unit45Joins");

    EXPECT_EQ(Pages().size(), 24u);
    EXPECT_TRUE(Has("MarkSeen(422)"));
    EXPECT_TRUE(Has("SetFlag(60,1)"));
    EXPECT_EQ(script->ReplayMode(), 1);
    EXPECT_EQ(data.UnitAt(45).GetLife(), 0);
    EXPECT_EQ(data.UnitAt(45).GetProwess(), 0);
    EXPECT_EQ(data.UnitAt(45).GetMaster(), 0);
}

TEST_F(MirrorDouble, StoppingBeforeTheLastPageLeavesTheUnitOut)
{
    data.UnitAt(1).r->status[3] = 6400;
    // The flag is already set by the third wait, while the unit is filled in only later, so
    // stopping there leaves its life and prowess at 0.
    drama.stopAtWait = 3;
    Play(u"Unit45Joins");
    EXPECT_TRUE(Has("SetFlag(60,1)"));
    EXPECT_EQ(data.UnitAt(45).GetLife(), 0);
    EXPECT_EQ(data.UnitAt(45).GetProwess(), 0);
}

// Each outcome's value is also the number of pages the double speaks, so a case's total is 7 pages
// plus this value: 6 by the maid and 1 joint page.
enum Outcome
{
    kCleverer = 3,
    kStronger = 4,
    kFarewell = 5,
};

struct LeadInCase
{
    bool replay;
    int choice; // replay only
    int princessProwess, princessWisdom, twinProwess, twinWisdom;
    Outcome outcome;
};

// In a game wisdom decides first: 4000/4000 against 3000/3000 gives kCleverer, equal wisdom with
// prowess 4000 against 3000 gives kStronger, and equal or lower values give kFarewell. In replay
// choices 0, 1 and 2 give outcomes 3, 4 and 5, and 7 also gives kFarewell.
const LeadInCase kLeadIns[] = {
    { false, 0, 3000, 3000, 4000, 4000, kCleverer }, // wisdom is tested first
    { false, 0, 3000, 3000, 4000, 3000, kStronger }, { false, 0, 3000, 3000, 3000, 3000, kFarewell }, // equal values
    { false, 0, 5000, 5000, 3000, 3000, kFarewell }, { true, 0, 3000, 3000, 9000, 9000, kCleverer },
    { true, 1, 3000, 3000, 9000, 9000, kStronger },
    { true, 2, 3000, 3000, 9000, 9000, kFarewell }, // the values count for nothing in replay
    { true, 7, 3000, 3000, 9000, 9000, kFarewell }, // a value outside the options
};

TEST_F(MirrorDouble, LeadInOutcomes)
{
    for (const LeadInCase& c : kLeadIns)
    {
        SCOPED_TRACE(testing::Message() << "replay " << c.replay << " choice " << c.choice << " outcome " << c.outcome);
        Reset();
        data.state = c.replay ? kFunMode : GTav::kStateNormal;
        SetStatus(1, c.princessProwess, c.princessWisdom);
        SetStatus(45, c.twinProwess, c.twinWisdom);

        Play(u"Unit45EndingLeadIn", { c.choice });

        EXPECT_TRUE(Has("MarkSeen(424)"));
        EXPECT_EQ(PagesOf("もう一人のリュシエンヌ"), static_cast<int>(c.outcome));
        EXPECT_EQ(PagesOf("侍女"), 6);
        EXPECT_EQ(PagesOf("リュシエンヌ＆もう一人のリュシエンヌ"), 1);
        EXPECT_EQ(Pages().size(), 7u + c.outcome);
        // Only a replay shows a choice, of three options.
        EXPECT_EQ(ChoiceSizes(), c.replay ? std::vector<int> { 3 } : std::vector<int> {});
        EXPECT_EQ(Has("SetMusic(30,tav/mus/mus13.mlf)"), c.outcome != kFarewell);
        EXPECT_TRUE(Only("ReportScriptError").empty());
        if (c.replay)
        {
            // A replay leaves Result, Band, Work[2] and Work[3] at -1; a game holds the compared
            // values there in the order princess prowess, princess wisdom, double prowess, double
            // wisdom.
            EXPECT_EQ(script->Result(), -1);
            EXPECT_EQ(script->Band(), -1);
            EXPECT_EQ(script->Work[2], -1);
            EXPECT_EQ(script->Work[3], -1);
        }
        else
        {
            EXPECT_EQ(script->Result(), c.princessProwess);
            EXPECT_EQ(script->Band(), c.princessWisdom);
            EXPECT_EQ(script->Work[2], c.twinProwess);
            EXPECT_EQ(script->Work[3], c.twinWisdom);
        }
    }
}

TEST_F(MirrorDouble, EndingTellsTheCoronationThenItsOwnNarration)
{
    Play(u"Unit45Ending");
    EXPECT_TRUE(Has("MarkSeen(423)"));
    EXPECT_TRUE(Has("SetMusic(30,tav/mus/mus02.mlf)"));
    const int coronation = 5; // the coronation epilogue's narration pages
    // The two full-width spaces name the narration speaker: 5 coronation pages plus 4 of the
    // double's own give 9.
    EXPECT_EQ(PagesOf("\u3000\u3000"), coronation + 4);
    EXPECT_EQ(Pages().back().lines, 2);
}

} // namespace
} // namespace GTavTest
