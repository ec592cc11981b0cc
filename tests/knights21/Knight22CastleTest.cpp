// Knight 22 at the castle: whose blood he drank is left in SceneChoice for
// the turn-end rules (untouched when she lets him go, who then leaves her
// service in a replay too); the groans and his homeland chapter raise both
// affinities outside a replay; the homeland chapter sets the troubled
// summons greeting always.
#include "script/ScriptIds.h"
#include "tests/retainers34/RouteFixture.h"

namespace GTavTest
{
namespace
{

constexpr int kReset = -1;

struct CastleCase
{
    const char16_t* scene;
    std::vector<int> answers;
    bool replay;
    int choice; // SceneChoice: 0 her blood, 1 the regent's (or unsure), -1 untouched
    int firstAnswer; // SceneChoice2
    bool released;
    int gain; // each way
    const char* report;
};

// clang-format off
// columns: scene, answers, replay, choice, first answer, released, gain, report
const CastleCase kCastle[] = {
    { u"Scr4120SpyReport",     { 0 },       false, kReset, 0,      true,  0,   nullptr },
    { u"Scr4120SpyReport",     { 0 },       true,  kReset, 0,      true,  0,   nullptr },
    { u"Scr4120SpyReport",     { 1, 0 },    false, 0,      1,      false, 0,   nullptr },
    { u"Scr4120SpyReport",     { 1, 1, 0 }, false, 1,      1,      false, 0,   nullptr },
    { u"Scr4120SpyReport",     { 1, 1, 7 }, false, 1,      1,      false, 0,   "ReportScriptError(scr/4120.txt(1078))" },
    { u"Scr4120SpyReport",     { 1, 1, 2 }, true,  0,      1,      false, 0,   nullptr },
    { u"Scr4120SpyReport",     { 1, 7 },    false, 1,      1,      false, 0,   "ReportScriptError(scr/4120.txt(890))" },
    { u"Scr4120SpyReport",     { 7 },       false, kReset, 7,      false, 0,   "ReportScriptError(scr/4120.txt(827))" },
    { u"Scr4120WeepingWoman",  {},          false, kReset, kReset, false, 700, nullptr },
    { u"Scr4120WeepingWoman",  {},          true,  kReset, kReset, false, 0,   nullptr },
    { u"Scr4120HomelandChild", {},          false, kReset, kReset, false, 700, nullptr },
    { u"Scr4120HomelandChild", {},          true,  kReset, kReset, false, 0,   nullptr },
};
// clang-format on

TEST_F(RouteFixture, Knight22CastleAnswersReleaseAndRaises)
{
    for (const CastleCase& c : kCastle)
    {
        data->SetState(c.replay ? 4 : GTav::kStateNormal);
        for (std::int32_t& word : script->EventTrace)
            word = kReset;
        if (data->Area(1)->FindRetainer(22) < 0)
            data->Area(1)->AddRetainer(22);
        U(22).master = 1;
        U(22).contractTerm = 12;
        U(1).affinity[22] = 1000;
        U(22).affinity[1] = 1000;
        drama.variables[GTav::VarSummonGuise22] = 0;
        Play(c.scene, c.answers);
        const std::string name = RecordingDrama::Text(c.scene) + " " + std::to_string(c.answers.size()) + " answers "
            + (c.answers.empty() ? "" : std::to_string(c.answers.back())) + (c.replay ? " replay" : "");
        EXPECT_EQ(script->SceneChoice(), c.choice) << name;
        EXPECT_EQ(script->SceneChoice2(), c.firstAnswer) << name;
        EXPECT_EQ(data->Area(1)->FindRetainer(22) < 0, c.released) << name;
        EXPECT_EQ(static_cast<int>(U(22).master), c.released ? 0 : 1) << name;
        EXPECT_EQ(static_cast<int>(U(22).contractTerm), c.released ? 0 : 12) << name;
        EXPECT_EQ(static_cast<int>(U(1).affinity[22]), 1000 + c.gain) << name;
        EXPECT_EQ(static_cast<int>(U(22).affinity[1]), 1000 + c.gain) << name;
        EXPECT_EQ(drama.variables[GTav::VarSummonGuise22], c.scene == std::u16string(u"Scr4120HomelandChild") ? 1 : 0)
            << name;
        if (c.report)
        {
            EXPECT_EQ(Count(c.report), 1) << name;
        }
    }
}

// Her own drop of blood is recorded before the regent's first page: a
// stop on that page leaves it.
TEST_F(RouteFixture, Knight22DropOfBloodIsRecordedBeforeItsFirstPage)
{
    script->SceneChoice() = kReset;
    drama.stopAtWait = 1;
    Play(u"Scr4120DropOfBlood");
    EXPECT_EQ(script->SceneChoice(), 0);
    EXPECT_EQ(drama.calls.back(), "WaitClick(180)");
}

} // namespace
} // namespace GTavTest
