// The middle of the bishop's route: the invitation's answer handed back,
// the desk granted at the end of the hall visit, and the plague's effects
// on the bishop's affinity and on the rivals' territories.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

class AssociationMysteryScenesTest : public CourtFixture
{
protected:
    static constexpr int kChoice = GTav::CGTavScr::kSceneChoice.Index();
    static constexpr int kDesk = 1645;

    void SetArea(int id, int status, int faction, int value)
    {
        GTav::AreaRecord& area = data.block.areas[id];
        area.status = status;
        area.faction = faction;
        for (int k = 0; k < 7; ++k)
            area.stats[k] = value + k;
    }

    int Affinity() const { return data.block.units[13].affinity[1]; }
};

TEST_F(AssociationMysteryScenesTest, TheInvitationsAnswerGoesBackAndOnlyTheVisitGrantsTheDesk)
{
    for (int answer : { 0, 1, 2, 7 })
    {
        Reset();
        fun.items[kDesk] = 0;
        script->EventTrace[kChoice] = -1;
        Play(u"Scr0403AssociationMystery", { 0, answer });
        EXPECT_EQ(script->EventTrace[kChoice], answer);
        EXPECT_EQ(fun.items[kDesk], answer == 2 ? 0 : 1) << answer;
        EXPECT_EQ(Has("SetSprite(11,tav/spr/cha/ce710001.spr)"), answer != 2) << answer;
        EXPECT_EQ(drama.calls.back(), "WaitFrames(20)") << answer;
    }
}

TEST_F(AssociationMysteryScenesTest, AcceptingTheOfferSparesOnlyTheRivalsAreas)
{
    data.block.units[13].affinity[1] = 4000;
    SetArea(1, 1, 1, 1000); // the princess's own
    SetArea(2, 1, 2, 1000); // a rival's, active
    SetArea(3, 1, 3, 2345); // another rival's
    SetArea(4, 2, 2, 1000); // a rival's, out of play
    SetArea(5, 1, 0, 1000); // neutral
    SetArea(19, 1, 2, 1000); // the last area
    Play(u"Scr0400PlagueOutbreak", { 0, 0 });
    EXPECT_EQ(Affinity(), 2500);
    for (int id : { 1, 4, 5 })
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(data.block.areas[id].stats[k], 1000 + k) << id << " " << k;
    const int tenths[] = { 8, 6, 8, 8, 8 };
    for (int id : { 2, 19 })
        for (int k = 2; k < 7; ++k)
            EXPECT_EQ(data.block.areas[id].stats[k], (1000 + k) * tenths[k - 2] / 10) << id << " " << k;
    EXPECT_EQ(data.block.areas[3].stats[3], 2348 * 6 / 10);
    EXPECT_EQ(data.block.areas[3].stats[0], 2345); // stats 0 and 1 stay
    EXPECT_EQ(data.block.areas[3].stats[1], 2346);
}

TEST_F(AssociationMysteryScenesTest, ThePlaguesLastChoiceMovesTheBishopsAffinity)
{
    struct Row
    {
        int start;
        int option;
        int affinity;
    };
    const Row rows[] = {
        { 1000, 0, 2500 }, // accepting can raise it
        { 4900, 0, 2500 }, // or lower it
        { 4900, 1, 5900 }, { 4900, 2, 5900 }, { 9500, 2, 9999 }, { 4900, 7, 4900 }, // a bad index changes nothing
    };
    for (const Row& row : rows)
    {
        Reset();
        data.block.units[13].affinity[1] = row.start;
        SetArea(2, 1, 2, 1000);
        Play(u"Scr0400PlagueOutbreak", { 0, row.option });
        EXPECT_EQ(Affinity(), row.affinity) << row.start << " " << row.option;
        EXPECT_EQ(data.block.areas[2].stats[2], row.option == 0 ? 801 : 1002) << row.option;
    }
}

TEST_F(AssociationMysteryScenesTest, ThePlaguesEffectsComeBeforeTheOptionsFirstPage)
{
    const int affinity[] = { 2500, 5900, 5900 };
    for (int option = 0; option < 3; ++option)
    {
        Reset();
        data.block.units[13].affinity[1] = 4900;
        Play(u"Scr0400PlagueOutbreak", { 0, option });
        // The waits up to the second choice; the next one is the option's first page.
        int waits = 0;
        int choices = 0;
        for (const std::string& call : drama.calls)
        {
            bool choice = call.rfind("SelectChoice", 0) == 0;
            if (choice || call.rfind("WaitFrames", 0) == 0 || call.rfind("WaitClick", 0) == 0)
                ++waits;
            if (choice && ++choices == 2)
                break;
        }
        Reset();
        data.block.units[13].affinity[1] = 4900;
        drama.stopAtWait = waits + 1;
        Play(u"Scr0400PlagueOutbreak", { 0, option });
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)") << option;
        EXPECT_EQ(Affinity(), affinity[option]) << option;
    }
}

} // namespace
} // namespace GTavTest
