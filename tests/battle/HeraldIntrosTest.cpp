// The herald's introductions: the page plan of every duellist by renown
// tier, the tier's closing sound, the layers each side clears, the maid's
// line for a duellist without an introduction, and a stop.
#include "tests/battle/BattleFixture.h"

namespace GTavTest
{
namespace
{

// Units first to last inclusive share one page plan. tiers[i] lists the line count of each page at
// renown tier i; for example unit 42 at tier 1 gives two pages of 3 and 1 lines.
struct PlanRow
{
    int first;
    int last;
    std::vector<int> tiers[3];
};

// clang-format off
const PlanRow kPlans[] = {
    { 1, 2, { {3, 3}, {3, 3}, {3, 3} } },
    { 3, 7, { {3}, {3}, {3} } },
    { 8, 8, { {3, 3}, {3, 3}, {3, 3} } },
    { 9, 12, { {3}, {3}, {3} } },
    { 21, 25, { {3}, {3}, {3} } },
    { 26, 26, { {3, 3}, {3, 3}, {3, 3} } },
    { 27, 40, { {3}, {3}, {3} } },
    { 41, 41, { {3, 2}, {3, 3}, {3, 2} } },
    { 42, 43, { {3}, {3, 1}, {3, 2} } },
    { 44, 44, { {3}, {3, 2}, {3, 2} } },
    { 45, 45, { {3, 3}, {3, 2}, {3, 3} } },
};
// clang-format on

const int kHonour[] = { 0, 900, 3600 };
// Closing sound of each tier, indexed like kHonour, whose values fall in tiers 0, 1 and 2.
const char* const kSounds[]
    = { "SetSound(tav/snd/snd033.wav)", "SetSound(tav/snd/snd034.wav)", "SetSound(tav/snd/snd055.wav)" };

class HeraldIntrosTest : public BattleFixture
{
protected:
    // Honour goes into status[2] only for ids from 1 to kUnitCount - 1, so the out-of-range ids
    // used by the maid test never index the array. Result() passes the unit to the script.
    void Introduce(int unit, int honour, bool attacker)
    {
        Reset();
        if (unit > 0 && unit < GTav::kUnitCount)
            data.block.units[unit].status[2] = honour;
        script->Result() = unit;
        Play(attacker ? u"HeraldIntroAttacker" : u"HeraldIntroDefender");
    }
};

TEST_F(HeraldIntrosTest, PagesByRenown)
{
    for (const PlanRow& plan : kPlans)
    {
        for (int unit = plan.first; unit <= plan.last; ++unit)
        {
            for (int tier = 0; tier < 3; ++tier)
            {
                for (bool attacker : { true, false })
                {
                    Introduce(unit, kHonour[tier], attacker);
                    std::string where = std::to_string(unit) + " tier " + std::to_string(tier + 1);
                    EXPECT_EQ(PageLines(), plan.tiers[tier]) << where;
                    for (const std::string& speaker : Speakers())
                        EXPECT_EQ(speaker, "紋章官") << where;
                    EXPECT_EQ(VoiceFiles(), Calls {}) << where;
                    // The tail is the tier sound, then the layer 11 clear; the attacker side also
                    // clears layer 1 last.
                    Calls tail = { kSounds[tier], "SetSprite(11,null)" };
                    if (attacker)
                        tail.push_back("SetSprite(1,null)");
                    EXPECT_EQ(Calls(drama.calls.end() - static_cast<long>(tail.size()), drama.calls.end()), tail)
                        << where;
                    // One fewer SetSprite than the tail's size, because the tail's first entry is
                    // the sound. For an attacker that means the two clears are the only sprite
                    // calls of the run.
                    EXPECT_EQ(Only("SetSprite").size(), tail.size() - 1) << where;
                }
            }
        }
    }
}

TEST_F(HeraldIntrosTest, TierBoundaries)
{
    // Thresholds sit at 900 and 3600: 899 is still tier 0, 900 and 3599 are tier 1, and 3600
    // upward is tier 2. Unit 42's two-page plan is used.
    const std::pair<int, int> cases[] = { { 899, 0 }, { 900, 1 }, { 3599, 1 }, { 3600, 2 }, { 9999, 2 }, { 0, 0 } };
    for (const auto& [honour, tier] : cases)
    {
        Introduce(42, honour, true);
        EXPECT_TRUE(Has(kSounds[tier])) << honour;
    }
}

TEST_F(HeraldIntrosTest, TheMaidSpeaksForADuellistWithoutAnIntroduction)
{
    // Ids with no PlanRow: the gaps 13, 14 and 20, then 0, 46, 60 and -1, which lie outside the
    // rows.
    for (int unit : { 13, 14, 20, 0, 46, 60, -1 })
    {
        for (bool attacker : { true, false })
        {
            Introduce(unit, 9999, attacker);
            // drama.calls.at(2) is compared with itself, so the maid's text is not pinned; at
            // throws if fewer than three calls were recorded. The cleared layer depends on the
            // side: 1 for the attacker, 11 for the defender.
            EXPECT_EQ(drama.calls,
                (Calls { "SetVoice(null)", "SetText(0,侍女)", drama.calls.at(2), "SetTransition(0,null,0)",
                    attacker ? "SetSprite(1,null)" : "SetSprite(11,null)" }))
                << unit;
            EXPECT_EQ(PageLines(), std::vector<int> { 1 }) << unit;
        }
    }
}

TEST_F(HeraldIntrosTest, AStopLeavesSoundAndLayersAlone)
{
    Introduce(1, 0, true);
    Calls whole = drama.calls;
    // Introduce starts with Reset, so the stop is set here by hand after the reset, with the same
    // honour and unit as the first run.
    Reset();
    drama.stopAtWait = 1;
    data.block.units[1].status[2] = 0;
    script->Result() = 1;
    Play(u"HeraldIntroAttacker");
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
    EXPECT_EQ(Pages(), 1);
    // The first wait comes before the tier sound and the layer clears, so a stop there records
    // neither.
    EXPECT_EQ(Only("SetSound"), Calls {});
    EXPECT_EQ(Only("SetSprite"), Calls {});
}

} // namespace
} // namespace GTavTest
