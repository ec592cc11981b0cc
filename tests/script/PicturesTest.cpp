// Character pictures by class code, variant and pose, and the backdrops and
// lord figures chosen by area, unit and call.
#include "script/scene/Pictures.h"

#include "script/ScriptIds.h"
#include "tests/script/ScriptFixture.h"

namespace GTavTest
{
namespace
{

class PicturesTest : public ScriptFixture
{
protected:
    // Calling back() on an empty vector is undefined, so an empty string stands in when nothing
    // was logged and the comparison fails readably.
    std::string Last() const { return drama.calls.empty() ? std::string() : drama.calls.back(); }
};

struct PictureCase
{
    int unit;
    int master;
    int uniform; // variable 740
    const char* face;
    const char* portrait;
    const char* defeat;
};

// Each row gives a unit, its master, the uniform variable and the three file stems expected from
// it. Most stems differ only in the pose digits (0001 face, 0301 portrait, 0501 defeat). Unit 21
// shows the master choosing the variant digit: master 1 gives cc001001, master 4 gives cc000001.
// Unit 26 takes variant 1 only when the uniform is 1 and the master is 1.
TEST_F(PicturesTest, UnitPicturesByCodeVariantAndPose)
{
    const PictureCase cases[] = {
        { 1, 1, 0, "ca010001", "ca010301", "ca010501" },
        { 4, 4, 0, "cb000001", "cb000301", "cb000501" },
        { 13, 13, 0, "ca040001", "ca040301", "ca040501" },
        { 21, 1, 0, "cc001001", "cc001301", "cc001501" },
        { 21, 4, 0, "cc000001", "cc000301", "cc000501" },
        { 26, 1, 0, "cc050001", "cc050301", "cc050501" }, // serves the princess, no uniform
        { 26, 1, 1, "cc051001", "cc051301", "cc051501" },
        { 26, 4, 1, "cc050001", "cc050301", "cc050501" },
        { 28, 0, 0, "cd002001", "cd002301", "cd002501" }, // always variant 2
        { 28, 1, 0, "cd002001", "cd002301", "cd002501" },
        { 30, 1, 0, "cd020001", "cd020301", "cd021501" }, // a second picture only when downcast
        { 36, 1, 0, "cd080001", "cd080301", "cd080501" },
        { 41, 1, 0, "cd130001", "cd130001", "cd130001" }, // one picture whatever the helper
        { 45, 1, 0, "cd170001", "cd170001", "cd170001" },
    };
    for (const PictureCase& c : cases)
    {
        // Master and uniform are written before every row because the picture functions read them
        // at call time and the fixture carries them over from the previous row.
        data.block.units[c.unit].master = c.master;
        drama.variables[GTav::VarUniform26] = c.uniform;
        const std::string prefix = "SetSprite(11,tav/spr/cha/";
        // Only the newest call is compared, so whatever earlier rows logged does not matter; each
        // of the three functions must end with a SetSprite on layer 11.
        GTav::UnitFaceSprite(*script, c.unit);
        EXPECT_EQ(Last(), prefix + c.face + ".spr)") << c.unit;
        GTav::UnitPortraitSprite(*script, c.unit);
        EXPECT_EQ(Last(), prefix + c.portrait + ".spr)") << c.unit;
        GTav::UnitDefeatSprite(*script, c.unit);
        EXPECT_EQ(Last(), prefix + c.defeat + ".spr)") << c.unit;
        if (c.unit == 26)
        {
            // After the calls the script's copy of the uniform must match the variable the row
            // set.
            EXPECT_EQ(script->Uniform26Copy(), c.uniform);
        }
    }
}

TEST_F(PicturesTest, UnitsWithoutPicturesReportAndSetNothing)
{
    for (int unit : { 0, 14, 15, 19, 20, 46, 59, -1 })
    {
        // The log is cleared per unit so the expected list covers only this unit's three calls.
        // Each function reports its own script location and sets no sprite, including for the
        // negative unit.
        drama.calls.clear();
        GTav::UnitFaceSprite(*script, unit);
        GTav::UnitPortraitSprite(*script, unit);
        GTav::UnitDefeatSprite(*script, unit);
        Calls expected = { "ReportScriptError(scr/9300.txt(213))", "ReportScriptError(scr/9300.txt(424))",
            "ReportScriptError(scr/9300.txt(632))" };
        EXPECT_EQ(drama.calls, expected) << unit;
    }
}

// Area figures end in 0030 and target figures in 0020. Area 1 and target 1 also touch layer 11:
// the area call empties it, the target call puts ca000001 there. Area 14 and target 0 only report
// an error, each at its own location.
TEST_F(PicturesTest, LordFiguresOfTheAreaAndOfTheTarget)
{
    script->SubjectArea = 1;
    GTav::ShowAreaLordFigure(*script);
    script->SubjectArea = 7;
    GTav::ShowAreaLordFigure(*script);
    script->SubjectArea = 13;
    GTav::ShowAreaLordFigure(*script);
    script->SubjectArea = 14;
    GTav::ShowAreaLordFigure(*script);
    script->Target = 1;
    GTav::ShowTargetLordFigure(*script);
    script->Target = 12;
    GTav::ShowTargetLordFigure(*script);
    script->Target = 0;
    GTav::ShowTargetLordFigure(*script);
    Calls expected = {
        "SetSprite(1,tav/spr/cha/ca020030.spr)",
        "SetSprite(11,null)",
        "SetSprite(1,tav/spr/cha/cb030030.spr)",
        "SetSprite(1,tav/spr/cha/ca040030.spr)",
        "ReportScriptError(scr/9200.txt(179))",
        "SetSprite(1,tav/spr/cha/ca020020.spr)",
        "SetSprite(11,tav/spr/cha/ca000001.spr)",
        "SetSprite(1,tav/spr/cha/cb080020.spr)",
        "ReportScriptError(scr/9200.txt(130))",
    };
    EXPECT_EQ(drama.calls, expected);
}

// The same field number 3 gives three backdrops by call kind: ib010000 in a labyrinth, ha051000 in
// exploration, ha060000 in a duel. Domains 15 and 0 both fall to ha310000. The first fifteen lines
// come from the calls before SetAreaBackdrop, and the two area calls together log the last two.
TEST_F(PicturesTest, Backdrops)
{
    GTav::SetDomainBackdrop(*script, 1);
    GTav::SetDomainBackdrop(*script, 6);
    GTav::SetDomainBackdrop(*script, 14);
    GTav::SetDomainBackdrop(*script, 15);
    GTav::SetDomainBackdrop(*script, 0);
    script->CallKind = GTav::CallLabyrinth;
    GTav::SetFieldBackdrop(*script, 3);
    script->CallKind = GTav::CallExploration;
    GTav::SetFieldBackdrop(*script, 9);
    GTav::SetFieldBackdrop(*script, 3);
    script->CallKind = GTav::CallDuel;
    GTav::SetFieldBackdrop(*script, 3);
    GTav::SetFieldBackdrop(*script, 4);
    GTav::SetFieldBackdrop(*script, 25);
    GTav::SetLordHomeBackdrop(*script, 14);
    GTav::SetLordHomeBackdrop(*script, 2);
    data.state = GTav::kStateHard;
    GTav::SetPeriodBackdrop(*script);
    data.state = GTav::kStateFun;
    GTav::SetPeriodBackdrop(*script);
    script->SubjectArea = 1;
    GTav::SetAreaBackdrop(*script);
    script->SubjectArea = 2;
    GTav::SetAreaBackdrop(*script);
    Calls expected = {
        "SetSprite(0,tav/spr/bac/ha020000.spr)",
        "SetSprite(0,tav/spr/bac/ha120000.spr)",
        "SetSprite(0,tav/spr/bac/ha160000.spr)",
        "SetSprite(0,tav/spr/bac/ha310000.spr)",
        "SetSprite(0,tav/spr/bac/ha310000.spr)",
        "SetSprite(0,tav/spr/bac/ib010000.spr)",
        "SetSprite(0,tav/spr/bac/ha040000.spr)",
        "SetSprite(0,tav/spr/bac/ha051000.spr)",
        "SetSprite(0,tav/spr/bac/ha060000.spr)",
        "SetSprite(0,tav/spr/bac/ha050000.spr)",
        "SetSprite(0,tav/spr/bac/ha140000.spr)",
        "SetSprite(0,tav/spr/bac/ha100000.spr)",
        "SetSprite(0,tav/spr/bac/ha080000.spr)",
        "SetSprite(0,tav/spr/bac/ha100000.spr)",
        "SetSprite(0,tav/spr/bac/ha070000.spr)",
        "SetSprite(11,tav/spr/cha/ca000001.spr)",
        "SetSprite(0,tav/spr/bac/ha100000.spr)",
    };
    // Presentation drops flag and variable accesses, so the state the helpers read does not enter
    // the comparison.
    EXPECT_EQ(drama.Presentation(), expected);
}

} // namespace
} // namespace GTavTest
