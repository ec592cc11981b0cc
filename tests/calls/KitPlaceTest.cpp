// The kit's places chosen at run time (home, domain and period backdrops,
// the area opener) and the knight figure chosen by service.
#include "script/ScriptIds.h"
#include "script/kit/AreaScene.h"
#include "script/kit/SceneKit.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav::Kit;
using namespace GTav::KitRaw;

class KitPlaceTest : public CallsFixture
{
protected:
    // Takes the step array by reference so N is deduced, and runs it on the fixture's script under
    // the label KitPlaceTest.
    template <std::size_t N> void Run(const Step (&steps)[N]) { GTav::RunSteps(*script, steps, u"KitPlaceTest"); }
};

TEST_F(KitPlaceTest, OpenAreaSceneRecordsTheOpenerAndKeepsTheId)
{
    // Area 6 records the opener: a cleared screen, the generic hb000100 backdrop, a 10-frame
    // transition, a 30-frame music change, and only then the area's own backdrop.
    GTav::OpenAreaScene(*script, 6);
    EXPECT_EQ(drama.calls,
        (Calls { "ClearScreen()", "SetSprite(0,tav/spr/bac/hb000100.spr)", "SetTransition(10,null,0)",
            "SetMusic(30,tav/mus/mus03.mlf)", "SetSprite(0,tav/spr/bac/ha120000.spr)" }));
    // The script's result holds the id given to the opener (6), not anything derived from the
    // backdrop.
    EXPECT_EQ(script->Result(), 6);
}

TEST_F(KitPlaceTest, AreaBackdropTableSharesAndDefaults)
{
    // Areas 4 and 12, 5 and 13, and 9 and 11 share one backdrop each; 0, 15, 25, 255 and -1 all
    // fall to ha310000, so both out-of-range and negative ids take the default.
    const std::pair<int, const char16_t*> rows[] = {
        { 1, u"tav/spr/bac/ha020000.spr" },
        { 2, u"tav/spr/bac/ha120000.spr" },
        { 4, u"tav/spr/bac/ha040000.spr" },
        { 12, u"tav/spr/bac/ha040000.spr" },
        { 5, u"tav/spr/bac/ha130000.spr" },
        { 13, u"tav/spr/bac/ha130000.spr" },
        { 9, u"tav/spr/bac/ha170000.spr" },
        { 11, u"tav/spr/bac/ha170000.spr" },
        { 14, u"tav/spr/bac/ha160000.spr" },
        { 0, u"tav/spr/bac/ha310000.spr" },
        { 15, u"tav/spr/bac/ha310000.spr" },
        { 25, u"tav/spr/bac/ha310000.spr" },
        { 255, u"tav/spr/bac/ha310000.spr" },
        { -1, u"tav/spr/bac/ha310000.spr" },
    };
    // The area is streamed into the failure message so a wrong row names itself.
    for (const auto& [area, path] : rows)
        EXPECT_EQ(std::u16string(GTav::AreaBackdropTable(area)), path) << area;
}

TEST_F(KitPlaceTest, PlacesResolveTheCallsSelectors)
{
    // Each selector reads a different field: kSubject gives 10, kTarget gives 11 and kSubjectArea
    // gives 3.
    script->Subject = 10;
    script->Target = 11;
    script->SubjectArea = 3;
    data.state = GTav::kStateNormal;
    // Five steps yield six backdrop calls, because AreaScene puts up the opener hb000100 before
    // the area's backdrop.
    constexpr Step steps[] = {
        HomeBackdrop(kSubject),
        HomeBackdrop(kTarget),
        HomeBackdrop(kSubjectArea),
        DomainBackdrop(kSubjectArea),
        AreaScene(kSubject),
    };
    Run(steps);
    // Traced in order: subject 10 gives ha210000, target 11 gives ha200000, area 3 as a home gives
    // hb000100, area 3 as a domain gives ha041000, and the area scene gives hb000100 then
    // ha030000.
    EXPECT_EQ(Only("SetSprite(0"),
        (Calls { "SetSprite(0,tav/spr/bac/ha210000.spr)", "SetSprite(0,tav/spr/bac/ha200000.spr)",
            "SetSprite(0,tav/spr/bac/hb000100.spr)", "SetSprite(0,tav/spr/bac/ha041000.spr)",
            "SetSprite(0,tav/spr/bac/hb000100.spr)", "SetSprite(0,tav/spr/bac/ha030000.spr)" }));
    // The area scene leaves the resolved subject (10) as the result.
    EXPECT_EQ(script->Result(), 10);
}

// One case of the figure choice: the unit's master, the value placed in VarUniform26, and the
// single sprite call expected.
struct FigureCase
{
    int master;
    int uniform;
    const char* expected;
    int copy; // Uniform26Copy afterwards (-7: untouched)
};

TEST_F(KitPlaceTest, ServiceFigureFollowsTheMasterAndTheUniform)
{
    // Unit 30 on the first figure layer, with a plain form and a form for master 1; layer 1 shows
    // up in the calls.
    constexpr Step twoForms[]
        = { ServiceFigure(Layer::Figure1, 30, u"tav/spr/cha/cd020031.spr", u"tav/spr/cha/cd021031.spr") };
    // The three-form variant resolves its unit through kSubject and draws on layer 2: plain,
    // serving, and serving in uniform.
    constexpr Step threeForms[] = { ServiceFigureKeepingUniform(Layer::Figure2, kSubject, u"tav/spr/cha/cc050021.spr",
        u"tav/spr/cha/cc050221.spr", u"tav/spr/cha/cc051221.spr") };
    // Only master 1 picks the second form; masters 3 and 0 both keep the plain one, and the copy
    // is never written.
    const FigureCase plain[] = {
        { 1, 0, "SetSprite(1,tav/spr/cha/cd021031.spr)", -7 },
        { 3, 0, "SetSprite(1,tav/spr/cha/cd020031.spr)", -7 },
        { 0, 0, "SetSprite(1,tav/spr/cha/cd020031.spr)", -7 },
    };
    for (const FigureCase& c : plain)
    {
        drama.calls.clear();
        // -7 is a sentinel, so a value still at -7 afterwards proves the step left the copy alone.
        script->Uniform26Copy() = -7;
        data.block.units[30].master = c.master;
        Run(twoForms);
        EXPECT_EQ(drama.calls, Calls { c.expected }) << c.master;
    }
    // Master 1 with uniform 1 picks the third form and copies 1; master 1 with uniform 0 picks the
    // second and copies 0; master 4 keeps the plain form and leaves the copy at -7.
    const FigureCase uniform[] = {
        { 1, 1, "SetSprite(2,tav/spr/cha/cc051221.spr)", 1 },
        { 1, 0, "SetSprite(2,tav/spr/cha/cc050221.spr)", 0 },
        { 4, 1, "SetSprite(2,tav/spr/cha/cc050021.spr)", -7 },
    };
    // Subject 26 makes kSubject resolve to the unit whose uniform variable and copy are involved.
    script->Subject = 26;
    for (const FigureCase& c : uniform)
    {
        drama.calls.clear();
        script->Uniform26Copy() = -7;
        data.block.units[26].master = c.master;
        drama.variables[GTav::VarUniform26] = c.uniform;
        Run(threeForms);
        EXPECT_EQ(Only("SetSprite"), Calls { c.expected }) << c.master << "/" << c.uniform;
        // Variable 740 is read only when the master is 1, so other masters never consult the
        // uniform.
        EXPECT_EQ(Has("GetVariable(740)"), c.master == 1);
        EXPECT_EQ(script->Uniform26Copy(), c.copy);
    }
}

} // namespace
} // namespace GTavTest
