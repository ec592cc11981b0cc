// The recording drama and the fake data and shop refuse what the game's own
// objects refuse, and say what: a scene the game would report, or a table
// whose effect the game drops, cannot pass its test.
#include "script/kit/SceneKit.h"
#include "tests/script/ScriptFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

using namespace GTav::Kit;

struct RefusalCase
{
    const char* what;
    std::function<void(RecordingDrama&)> call;
    const char* refusal; // null: taken
};

// clang-format off
// columns: what, the call, the refusal logged (null: the game takes it)
const RefusalCase kRefusals[] = {
    { "last flag",          [](RecordingDrama& d) { d.SetFlag(440, 1); },           nullptr },
    { "flag past the last", [](RecordingDrama& d) { d.SetFlag(441, 1); },           "SetFlag(441,1): no flag 441" },
    { "seen mark",          [](RecordingDrama& d) { d.MarkSeen(4899); },            "MarkSeen(4899): no flag 4899" },
    { "negative flag",      [](RecordingDrama& d) { d.GetFlag(-1); },               "GetFlag(-1): no flag -1" },
    { "last variable",      [](RecordingDrama& d) { d.SetVariable(841, 1); },       nullptr },
    { "variable past",      [](RecordingDrama& d) { d.GetVariable(842); },          "GetVariable(842): no variable 842" },
    { "last layer",         [](RecordingDrama& d) { d.SetSprite(13, nullptr); },    nullptr },
    { "layer past",         [](RecordingDrama& d) { d.SetSprite(14, nullptr); },    "SetSprite(14,null): no layer 14" },
    { "a test's own marker", [](RecordingDrama& d) { d.SetSprite(RecordingDrama::kTestMarkerLayer, nullptr); }, nullptr },
    { "text field past",    [](RecordingDrama& d) { d.SetText(20, u"x"); },         "SetText(20,x): no text field 20" },
    { "one option",         [](RecordingDrama& d) { const char16_t* o[] = { u"a" }; d.SelectChoice(o, 1); },
                            "SelectChoice([a]): a choice of 1 options" },
    { "four options",       [](RecordingDrama& d) { const char16_t* o[] = { u"a", u"b", u"c", u"d" }; d.SelectChoice(o, 4); },
                            "SelectChoice([a|b|c|d]): a choice of 4 options" },
    { "common sound past",  [](RecordingDrama& d) { d.PlayCommonSound(4); },        "PlayCommonSound(4): no common sound 4" },
    { "a scene's report",   [](RecordingDrama& d) { d.ReportScriptError(u"scr/4052.txt(142)"); }, nullptr },
    { "a runner's fault",   [](RecordingDrama& d) { d.ReportScriptError(u"Scr1: no label 9"); },
                            "ReportScriptError(Scr1: no label 9): a fault of the scene runner" },
};
// clang-format on

TEST(RecordingDrama, RefusesWhatTheGameRefuses)
{
    for (const RefusalCase& c : kRefusals)
    {
        RecordingDrama drama;
        drama.expectRefusals = true;
        c.call(drama);
        EXPECT_EQ(drama.refusals, c.refusal ? std::vector<std::string> { c.refusal } : std::vector<std::string> {})
            << c.what;
    }
}

// A scene that hands its script number as its seen flag marks nothing: the
// game reports it, and so does the drama of the tests. The kit's SeenFlagId
// refuses such a number at compile time (a registered table on it does not
// compile), so the step is made raw here and run as steps, as a flag read
// from data at run time would reach the drama.
constexpr auto kNumberAsSeenFlag = Steps(GTav::KitRaw::Make(GTav::Op::MarkSeen, 4899), EndScene());

class StrictStandIns : public ScriptFixture
{
};

TEST_F(StrictStandIns, ASceneNumberAsSeenFlagIsRefused)
{
    drama.expectRefusals = true;
    GTav::RunSteps(*script, kNumberAsSeenFlag, u"TestNumberAsSeenFlag");
    EXPECT_EQ(drama.refusals, std::vector<std::string> { "MarkSeen(4899): no flag 4899" });
}

TEST_F(StrictStandIns, UnitAreaAndItemIdsOutOfRangeAreRefused)
{
    data.expectBadIds = true;
    fun.expectBadIds = true;
    data.Unit(GTav::kUnitCount);
    data.Area(GTav::kAreaCount);
    EXPECT_EQ(data.badIds, 2);
    fun.SetItemFlag(GTav::IGTavFun::kItemCount, 1);
    EXPECT_EQ(fun.GetItemFlag(-1), 0);
    EXPECT_EQ(fun.writes, 1);
}

} // namespace
} // namespace GTavTest
