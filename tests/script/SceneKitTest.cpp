// The scene kit's runner over small scene tables: exact drama calls,
// branches on choices and values, effects behind the replay guard, sub-scene
// calls, the stop at every wait, and the registry's lookups.
#include "script/kit/SceneKit.h"

#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"
#include "script/registry/SceneCatalog.h"
#include "tests/script/ScriptFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav::Kit;
using namespace GTav::KitRaw;
using GTav::Cmp;
using GTav::SceneDef;
using GTav::Step;

// Variables of the test tables: any two the game has, the tables' own here.
constexpr GTav::VarId kDateVariable { 200 };
constexpr GTav::VarId kCounterVariable { 300 };

// Labels of the test tables, by number.
enum class At
{
    L1 = 1,
    L2 = 2,
    L3 = 3,
    L7 = 7,
    L9 = 9,
};

constexpr Step kSubSteps[] = {
    Page(u"\u3000\u3000", u"語り"),
};
constexpr SceneDef kSub = Scene<kSubSteps>(u"TestSub");

// Two pages, a choice whose index goes to SceneChoice, a branch with an
// effect behind the replay guard, a sub-scene, and the end.
constexpr Step kDateSteps[] = {
    ClearScreen(),
    Transition(0),
    Make(GTav::Op::MarkSeen, 172),
    Music(30, u"tav/mus/mus04.mlf"),
    Backdrop(u"tav/spr/bac/ha120000.spr"),
    Wait(30, 30),
    TextWindow(),
    Face(u"tav/spr/cha/ca000001.spr"),
    Page(u"リュシエンヌ", u"よいお天気ね。").In(20),
    VoicePage(u"ユーグ", u"tav/vce/hug/hug_40520101.wav", u"ええ、本当に。", u"散歩日和です。"),
    Say(nullptr, nullptr),
    Transition(0),
    Choose(u"scr/4052.txt(142)", u"花を見に行く", u"城へ戻る").IntoTrace(GTav::CGTavScr::kSceneChoice),
    Branch(At::L1, At::L2),
    Goto(At::L3),
    Label(At::L1),
    Page(u"リュシエンヌ", u"花を見に行きましょう。"),
    ReplayGuard(),
    IfReplay(At::L3),
    AddAffinity(1, 21, 200),
    SetVar(kDateVariable, 1),
    Goto(At::L3),
    Label(At::L2),
    Page(u"リュシエンヌ", u"城へ戻りましょう。"),
    Label(At::L3),
    Call(kSub),
    EndScene(),
};
constexpr SceneDef kDate = Scene<kDateSteps>(u"TestDate");

const Calls kOpening = {
    "ClearScreen()",
    "SetTransition(0,null,0)",
    "MarkSeen(172)",
    "SetMusic(30,tav/mus/mus04.mlf)",
    "SetSprite(0,tav/spr/bac/ha120000.spr)",
    "SetTransition(30,null,0)",
    "WaitFrames(30)",
    "SetSprite(10,tav/spr/txt.spr)",
    "SetSprite(11,tav/spr/cha/ca000001.spr)",
    "SetVoice(null)",
    "SetText(0,リュシエンヌ)",
    "SetText(1,よいお天気ね。)",
    "SetTransition(20,null,0)",
    "WaitClick(180)",
    "SetVoice(tav/vce/hug/hug_40520101.wav)",
    "SetText(0,ユーグ)",
    "SetTextLines(1,[ええ、本当に。|散歩日和です。])",
    "SetTransition(0,null,0)",
    "WaitClick(180)",
    "SetVoice(null)",
    "SetText(0,null)",
    "SetText(1,null)",
    "SetTransition(0,null,0)",
    "SetVoice(null)",
    "SelectChoice([花を見に行く|城へ戻る])",
};

const Calls kClosing = {
    "SetVoice(null)",
    "SetText(0,\u3000\u3000)",
    "SetText(1,語り)",
    "SetTransition(0,null,0)",
    "WaitClick(180)",
    "ClearScreen()",
    "SetSprite(0,tav/spr/bac/hb000100.spr)",
    "IsEffectOn()",
    "SetMusic(20,null)",
    "SetSound(null)",
    "SetTransition(20,null,0)",
    "WaitFrames(20)",
};

Calls Join(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Calls kFlowersPage = { "SetVoice(null)", "SetText(0,リュシエンヌ)", "SetText(1,花を見に行きましょう。)",
    "SetTransition(0,null,0)", "WaitClick(180)" };
const Calls kCastlePage = { "SetVoice(null)", "SetText(0,リュシエンヌ)", "SetText(1,城へ戻りましょう。)",
    "SetTransition(0,null,0)", "WaitClick(180)" };

std::span<const GTav::SceneGroup> KitTestGroups();

class SceneKitTest : public OwnScenesFixture
{
protected:
    SceneKitTest()
        : OwnScenesFixture(KitTestGroups())
    {
    }

    void SetUp() override
    {
        OwnScenesFixture::SetUp();
        drama.flags[172] = 0;
        drama.variables[kDateVariable] = 0;
        data.block.units[1].affinity[21] = 1000;
    }
};

TEST_F(SceneKitTest, FirstBranchPlaysWithItsEffects)
{
    drama.choices = { 0 };
    EXPECT_EQ(GTav::RunScene(*script, kDate), 1);
    EXPECT_EQ(drama.Presentation(), Join({ kOpening, kFlowersPage, kClosing }));
    EXPECT_EQ(script->SceneChoice(), 0);
    EXPECT_EQ(data.block.units[1].affinity[21], 1200);
    EXPECT_EQ(drama.variables[kDateVariable], 1);
    EXPECT_EQ(drama.flags[172], 1);
}

TEST_F(SceneKitTest, SecondBranchAndReplayWithoutEffects)
{
    drama.choices = { 1 };
    GTav::RunScene(*script, kDate);
    EXPECT_EQ(drama.Presentation(), Join({ kOpening, kCastlePage, kClosing }));
    EXPECT_EQ(script->SceneChoice(), 1);

    // A replay from the collection shows the same pages and changes nothing.
    drama.calls.clear();
    data.state = GTav::kStateFun;
    drama.choices = { 0 };
    GTav::RunScene(*script, kDate);
    EXPECT_EQ(drama.Presentation(), Join({ kOpening, kFlowersPage, kClosing }));
    EXPECT_EQ(script->ReplayMode(), 1);
    EXPECT_EQ(data.block.units[1].affinity[21], 1000);
    EXPECT_EQ(drama.variables[kDateVariable], 0);
}

TEST_F(SceneKitTest, ChoiceOutsideTheOptionsIsReportedAndNoBranchRuns)
{
    drama.choices = { 5 };
    GTav::RunScene(*script, kDate);
    Calls expected = Join({ kOpening, { "ReportScriptError(scr/4052.txt(142))" }, kClosing });
    EXPECT_EQ(drama.Presentation(), expected);
    EXPECT_EQ(script->SceneChoice(), 5); // kept as the choice returned it
    EXPECT_EQ(drama.variables[kDateVariable], 0);
}

TEST_F(SceneKitTest, StoppingAtEachWaitEndsTheSceneAtOnce)
{
    const Calls full = Join({ kOpening, kFlowersPage, kClosing });
    auto isWait = [](const std::string& call) {
        return call.rfind("WaitClick", 0) == 0 || call.rfind("WaitFrames", 0) == 0
            || call.rfind("SelectChoice", 0) == 0;
    };
    int waits = 0;
    for (const std::string& call : full)
        waits += isWait(call) ? 1 : 0;
    ASSERT_EQ(waits, 7);
    // The sub-scene's page (wait 6) is followed by the caller's own end, as
    // the frame fixes: the caller does not test a sub-scene. Every other
    // wait ends the scene with no further call and no effect.
    for (int n = 1; n <= waits; ++n)
    {
        RecordingDrama stopped;
        stopped.stopAtWait = n;
        stopped.choices = { 0 };
        stopped.variables[kDateVariable] = 0;
        FakeData stoppedData(&stopped.host);
        GTav::CGTavScr* s = GTav::CGTavScr::Create(&stoppedData, &stopped, &fun);
        ASSERT_NE(s, nullptr);
        stopped.calls.clear();
        int answer = GTav::RunScene(*s, kDate);
        Calls prefix;
        int seen = 0;
        for (const std::string& call : full)
        {
            prefix.push_back(call);
            if (isWait(call) && ++seen == n)
                break;
        }
        if (n == 6)
        {
            // The caller's end still runs its own steps up to its check.
            Calls withEnd = prefix;
            withEnd.insert(withEnd.end(),
                { "ClearScreen()", "SetSprite(0,tav/spr/bac/hb000100.spr)", "IsEffectOn()", "SetMusic(20,null)",
                    "SetSound(null)", "SetTransition(20,null,0)", "WaitFrames(20)" });
            EXPECT_EQ(stopped.Presentation(), withEnd) << "stopped at wait " << n;
        }
        else
        {
            EXPECT_EQ(stopped.Presentation(), prefix) << "stopped at wait " << n;
        }
        EXPECT_EQ(answer, n < 6 ? 0 : 1) << n;
        EXPECT_EQ(stopped.variables[kDateVariable], n < 6 ? 0 : 1) << n;
        s->Release();
    }
}

constexpr Step kValueSteps[] = {
    IfVar(kCounterVariable, Cmp::Ge, 2, At::L1), IfWork(GTav::WorkId(5), Cmp::Eq, 7, At::L2),
    IfFlag(GTav::FlagId(70), Cmp::Ne, 0, At::L3), SetWork(GTav::WorkId(0), 10), Return(), Label(At::L1),
    SetWork(GTav::WorkId(0), 11), AddVar(kCounterVariable, 1), Return(), Label(At::L2), SetWork(GTav::WorkId(0), 12),
    Return(), Label(At::L3), SetWork(GTav::WorkId(0), 13), GiveItem(1203),
    MutualAffinity(kSubject, GTav::VarId(7), 100), SetCondition(kTarget, 2), AddHomeAreaValue1(50), AddUnit1Value(100),
    SetFlag(GTav::FlagId(71), 1), Return(), SetWork(GTav::WorkId(0), 99), // never reached
};
constexpr SceneDef kValues = Scene<kValueSteps>(u"TestValues");

TEST_F(SceneKitTest, BranchesOnValuesAndEffects)
{
    drama.variables[kCounterVariable] = 2;
    GTav::RunScene(*script, kValues);
    EXPECT_EQ(script->Result(), 11);
    EXPECT_EQ(drama.variables[kCounterVariable], 3);

    drama.variables[kCounterVariable] = 1;
    script->Work[5] = 7;
    GTav::RunScene(*script, kValues);
    EXPECT_EQ(script->Result(), 12);

    script->Work[5] = 0;
    drama.flags[70] = 0;
    GTav::RunScene(*script, kValues);
    EXPECT_EQ(script->Result(), 10);

    drama.flags[70] = 1;
    drama.variables[GTav::VarStoryActive21] = 1; // the knight's story runs: both directions rise
    script->Subject = 21;
    script->Target = 22;
    data.block.units[21].affinity[1] = 500;
    data.block.areas[1].stats[1] = 1000;
    data.block.units[1].status[2] = 400;
    EXPECT_EQ(GTav::RunScene(*script, kValues), 1);
    EXPECT_EQ(script->Result(), 13);
    EXPECT_EQ(fun.items[1203], 1);
    EXPECT_EQ(data.block.units[1].affinity[21], 1100);
    EXPECT_EQ(data.block.units[21].affinity[1], 600);
    EXPECT_EQ(data.block.units[22].condition, 2);
    EXPECT_EQ(data.block.areas[1].stats[1], 1050);
    EXPECT_EQ(data.block.units[1].status[2], 500);
    EXPECT_EQ(drama.flags[71], 1);

    drama.variables[GTav::VarStoryActive21] = 2; // the story has ended: only the princess's rises
    GTav::RunScene(*script, kValues);
    EXPECT_EQ(data.block.units[1].affinity[21], 1200);
    EXPECT_EQ(data.block.units[21].affinity[1], 600);
}

constexpr Step kBrokenSteps[] = {
    Goto(At::L9),
    SetWork(GTav::WorkId(0), 1),
};
constexpr SceneDef kBroken = Scene<kBrokenSteps>(u"TestBroken");

constexpr Step kPicturesSteps[] = {
    UnitFace(kSubject),
    UnitPortrait(kTarget),
    UnitDefeat(30),
    HideTextWindow(),
    CloseTextWindow(),
    ClearUpperLayers(),
    Caption(),
    Message(u"報告"),
    MessageScreen(),
    Sound(u"tav/snd/snd010.wav"),
    Pause(30),
    Overlay(u"tav/spr/bac/hb020003.spr"),
    Wait(20, 20, u"tav/trs/trs6.dds"),
    Movie(u"grandfinale.mpg"),
    Say(u"名", u"一", u"二", u"三"),
    ShowPage(),
    WaitPage(30),
    FadeOutScene(),
};
constexpr SceneDef kPictures = Scene<kPicturesSteps>(u"TestPictures");

TEST_F(SceneKitTest, PicturesLayersAndScreens)
{
    script->Subject = 4;
    script->Target = 13;
    script->SubjectArea = 0;
    data.block.units[30].master = 0;
    GTav::RunScene(*script, kPictures);
    Calls expected = {
        "SetSprite(11,tav/spr/cha/cb000001.spr)",
        "SetSprite(11,tav/spr/cha/ca040301.spr)",
        "SetSprite(11,tav/spr/cha/cd020501.spr)",
        "SetSprite(10,null)",
        "SetVoice(null)",
        "SetText(0,null)",
        "SetText(1,null)",
        "SetSprite(11,null)",
        "SetSprite(12,null)",
        "SetSprite(13,null)",
        "SetSprite(10,null)",
        "SetVoice(null)",
        "SetText(0,null)",
        "SetText(1,null)",
        "SetSprite(11,null)",
        "SetSprite(12,null)",
        "SetSprite(13,null)",
        "SetText(1,報告)",
        "SetTransition(0,null,0)",
        "WaitClick(90)",
        "ClearScreen()",
        "SetSprite(0,tav/spr/bac/hb010000.spr)",
        "SetSprite(10,tav/spr/txt.spr)",
        "SetTransition(0,null,0)",
        "SetSound(tav/snd/snd010.wav)",
        "WaitFrames(30)",
        "SetSprite(9,tav/spr/bac/hb020003.spr)",
        "SetTransition(20,tav/trs/trs6.dds,1)",
        "WaitFrames(20)",
        "PlayMovie(grandfinale.mpg)",
        "SetVoice(null)",
        "SetText(0,名)",
        "SetTextLines(1,[一|二|三])",
        "SetTransition(0,null,0)",
        "WaitClick(180)",
        "SetTransition(30,null,0)",
        "WaitClick(180)",
        "ClearScreen()",
        "SetSprite(0,tav/spr/bac/hb000100.spr)",
        "IsEffectOn()",
        "SetTransition(20,null,0)",
        "WaitFrames(20)",
    };
    EXPECT_EQ(drama.Presentation(), expected);
}

// A character picture as a value: a table's Show and Face steps and a scene
// function's Show and ClearLayer make the same drama calls, by a cast row's
// code or a unit's, and no picture clears the layer.
constexpr const GTav::CastMember& kPictureRow = GTav::Cast::kHugues;
constexpr Step kPictureSteps[] = {
    Show(Layer::Figure1, PictureOf<kPictureRow, 1041>()),
    Face(PictureOfUnit<21, 1>()),
    Face(CastPicture()),
};
constexpr SceneDef kPictureTable = Scene<kPictureSteps>(u"TestPictureTable");

int ShowPicturesAtOnce(GTav::SceneScript& s)
{
    Show(s, Layer::Figure1, PictureOf<kPictureRow, 1041>());
    Show(s, Layer::Face, PictureOfUnit<21, 1>());
    ClearLayer(s, Layer::Face);
    return 1;
}

TEST_F(SceneKitTest, PicturesAsValuesShowAlikeInTablesAndFunctions)
{
    GTav::RunScene(*script, kPictureTable);
    GTav::RunScene(*script, SceneFunction(u"TestPictureFunction", &ShowPicturesAtOnce));
    const Calls once
        = { "SetSprite(1,tav/spr/cha/cc001041.spr)", "SetSprite(11,tav/spr/cha/cc000001.spr)", "SetSprite(11,null)" };
    EXPECT_EQ(drama.Presentation(), Join({ once, once }));
}

// The opening and prompt fragments in their variants: figures come up with
// the backdrop under the opening's one transition; the plain opening shows
// the plain backdrop before the seen mark and the music; an opening in the
// scene's own order sets the mark before or after its steps; a prompt shows
// the face or the figures given between the emptied text and its transition.
// A table marks one seen flag, its scene's own.
constexpr GTav::SeenFlagId kOwnFlag { 301 };
constexpr auto kFragmentSteps = Steps(
    SceneOpening(kOwnFlag, 30, u"tav/mus/mus08.mlf", u"tav/spr/bac/ha160000.spr", 10,
        Sprite(Layer::Figure1, u"tav/spr/cha/ca010301.spr"), Sprite(Layer::Figure2, u"tav/spr/cha/ca030200.spr")),
    SceneOpeningOnPlain(kOwnFlag, 20, u"tav/mus/mus06.mlf"), ChoicePrompt(Face(u"tav/spr/cha/ca000201.spr")),
    Choose(u"scr/0301.txt(1)", u"はい", u"いいえ"),
    ChoicePrompt(
        Sprite(Layer::Figure1, u"tav/spr/cha/ca010401.spr"), Sprite(Layer::Figure2, u"tav/spr/cha/ca030300.spr")),
    Choose(u"scr/0301.txt(2)", u"はい", u"いいえ"),
    SceneOpening(SeenMark::First, kOwnFlag, Music(0, u"tav/mus/mus02.mlf"), ClearScreen(), Wait(10, 20)),
    SceneOpening(SeenMark::Last, kOwnFlag, ClearScreen(), Transition(0), Music(30, nullptr)), Return());
constexpr SceneDef kFragments = Scene<kFragmentSteps>(u"TestFragments");

TEST_F(SceneKitTest, OpeningAndPromptVariantsPlayInTheirOrder)
{
    drama.choices = { 0, 1 };
    GTav::RunScene(*script, kFragments);
    const Calls prompt = { "SetVoice(null)", "SetText(0,null)", "SetText(1,null)" };
    const Calls choice = { "SetTransition(0,null,0)", "SetVoice(null)", "SelectChoice([はい|いいえ])" };
    Calls expected = Join({
        { "ClearScreen()", "SetTransition(0,null,0)", "MarkSeen(301)", "SetMusic(30,tav/mus/mus08.mlf)",
            "SetSprite(0,tav/spr/bac/ha160000.spr)", "SetSprite(1,tav/spr/cha/ca010301.spr)",
            "SetSprite(2,tav/spr/cha/ca030200.spr)", "SetTransition(10,null,0)", "WaitFrames(10)" },
        { "ClearScreen()", "SetSprite(10,null)", "SetVoice(null)", "SetText(0,null)", "SetText(1,null)",
            "SetSprite(11,null)", "SetSprite(12,null)", "SetSprite(13,null)", "SetSprite(0,tav/spr/bac/hb000100.spr)",
            "SetTransition(0,null,0)", "WaitFrames(0)", "MarkSeen(301)", "SetMusic(20,tav/mus/mus06.mlf)" },
        prompt,
        { "SetSprite(11,tav/spr/cha/ca000201.spr)" },
        choice,
        prompt,
        { "SetSprite(1,tav/spr/cha/ca010401.spr)", "SetSprite(2,tav/spr/cha/ca030300.spr)" },
        choice,
        { "MarkSeen(301)", "SetMusic(0,tav/mus/mus02.mlf)", "ClearScreen()", "SetTransition(10,null,0)",
            "WaitFrames(20)" },
        { "ClearScreen()", "SetTransition(0,null,0)", "SetMusic(30,null)", "MarkSeen(301)" },
    });
    EXPECT_EQ(drama.Presentation(), expected);
}

// The same openings with no flag, in a table a scene function runs: each
// marks the function's own flag, the one its registration names, where the
// flag would stand; a function registered without one marks nothing and is
// reported.
constexpr auto kFunctionsTable
    = Steps(SceneOpeningOnOwnFlag(), SceneOpeningOnOwnFlag(30, u"tav/mus/mus08.mlf", u"tav/spr/bac/ha160000.spr", 10),
        SceneOpeningOnOwnFlag(SeenMark::Last, ClearScreen()), Return());
int RunFunctionsTable(GTav::SceneScript& s)
{
    return GTav::RunSteps(s, kFunctionsTable, u"TestFunctionsTable");
}
constexpr SceneDef kWithOwnFlag = SceneFunction(u"TestWithOwnFlag", &RunFunctionsTable, GTav::SeenFlagId { 305 });
constexpr SceneDef kWithoutFlag = SceneFunction(u"TestWithoutFlag", &RunFunctionsTable);

TEST_F(SceneKitTest, AFunctionsTableMarksTheFunctionsOwnFlag)
{
    const auto marks = [this]
    {
        Calls out;
        for (const std::string& call : drama.calls)
            if (call.starts_with("MarkSeen(") || call.starts_with("ReportScriptError("))
                out.push_back(call);
        return out;
    };
    GTav::RunScene(*script, kWithOwnFlag);
    EXPECT_EQ(marks(), (Calls { "MarkSeen(305)", "MarkSeen(305)", "MarkSeen(305)" }));
    EXPECT_EQ(drama.calls.at(2), "MarkSeen(305)");
    EXPECT_EQ(kFragments.seen, kOwnFlag);

    drama.calls.clear();
    drama.expectRefusals = true;
    GTav::RunScene(*script, kWithoutFlag);
    EXPECT_EQ(marks(),
        Calls(3, "ReportScriptError(TestWithoutFlag: MarkSceneSeen in a scene registered without a seen flag)"));
}

TEST_F(SceneKitTest, FaultyTablesAreReportedAndStop)
{
    drama.expectRefusals = true;
    EXPECT_EQ(GTav::RunScene(*script, kBroken), 0);
    Calls expected = { "ReportScriptError(TestBroken: no label 9)" };
    EXPECT_EQ(drama.calls, expected);
    EXPECT_EQ(drama.refusals.size(), 1u);
    EXPECT_EQ(script->Result(), 0);
}

extern const SceneDef kLoop;
constexpr Step kLoopSteps[] = {
    Call(kLoop),
};
constexpr SceneDef kLoop = Scene<kLoopSteps>(u"TestLoop");

TEST_F(SceneKitTest, ScenesCallingThemselvesAreStopped)
{
    drama.expectRefusals = true;
    EXPECT_EQ(GTav::RunScene(*script, kLoop), 1);
    Calls expected = { "ReportScriptError(TestLoop: scenes call each other without end)" };
    EXPECT_EQ(drama.calls, expected);
    EXPECT_EQ(drama.refusals.size(), 1u);
    EXPECT_EQ(GTav::RunScene(*script, kDate), 1); // the depth is back to 0
}

int PlainScene(GTav::SceneScript& s)
{
    s.Result() = 42;
    return 7;
}

TEST_F(SceneKitTest, FunctionScenesRunThemselves)
{
    constexpr SceneDef plain = SceneFunction(u"TestPlain", &PlainScene);
    EXPECT_EQ(GTav::RunScene(*script, plain), 7);
    EXPECT_EQ(script->Result(), 42);
}

// Looks up a name nothing registers, and every registered scene of no unit.
int LooksUpScenes(GTav::SceneScript&)
{
    const bool found = GTav::FindScene(u"NoSuchScene") != nullptr;
    for (const SceneDef* scene : GTav::AllScenes())
        if (scene->unit == 0)
            GTav::FindScene(scene->name);
    return found ? 2 : 1;
}

TEST_F(SceneKitTest, NamesNothingRegistersAreReportedWhileAScenePlays)
{
    drama.expectRefusals = true;
    constexpr SceneDef looker = SceneFunction(u"TestLooker", &LooksUpScenes);
    EXPECT_EQ(GTav::RunScene(*script, looker), 1);
    EXPECT_EQ(GTav::PlayRoot(*script, u"NoSuchRoot"), 0);
    Calls expected = { "ReportScriptError(NoSuchScene: no scene is registered under that name)",
        "ReportScriptError(NoSuchRoot: no scene is registered under that name)" };
    EXPECT_EQ(drama.calls, expected);
    EXPECT_EQ(drama.refusals.size(), 2u);
    // Outside a scene a lookup only asks: there is no scene to report to.
    EXPECT_EQ(GTav::PlayingScript(), nullptr);
    EXPECT_EQ(GTav::FindScene(u"NoSuchScene"), nullptr);
    EXPECT_EQ(drama.calls.size(), 2u);
}

TEST(SceneRegistryTest, UnknownNamesAndMembersAnswerNull)
{
    EXPECT_EQ(GTav::FindScene(u"NoSuchScene"), nullptr);
    EXPECT_EQ(GTav::FindMember(u"ExplorationLine", 99), nullptr);
    // Every registered scene is found under its own name and unit.
    for (const SceneDef* scene : GTav::AllScenes())
    {
        ASSERT_NE(scene->name, nullptr);
        EXPECT_EQ(GTav::FindMember(scene->name, scene->unit), scene);
    }
}

constexpr Step kAnswerWordSteps[] = {
    SetTrace(GTav::CGTavScr::kSceneChoice, 0),
    SetTrace(GTav::TraceId(12), 1),
    []
    {
        Step past = SetTrace(GTav::CGTavScr::kSceneChoice, 1);
        past.a = 15; // past the last word (the id type refuses it): reported, the scene stops
        return past;
    }(),
    SetTrace(GTav::CGTavScr::kSceneChoice, 7),
};
constexpr SceneDef kAnswerWords = Scene<kAnswerWordSteps>(u"TestAnswerWords");

TEST_F(SceneKitTest, AnswerWordsAreWrittenInRangeOnly)
{
    drama.expectRefusals = true;
    script->EventTrace[12] = -1;
    EXPECT_EQ(GTav::RunScene(*script, kAnswerWords), 0);
    EXPECT_EQ(script->SceneChoice(), 0);
    EXPECT_EQ(script->EventTrace[12], 1);
    Calls expected = { "ReportScriptError(TestAnswerWords: no answer word 15)" };
    EXPECT_EQ(drama.calls, expected);
    EXPECT_EQ(drama.refusals.size(), 1u);
}

// A registered table is kept packed; read back, every step is the one
// written: integer fields, texts by content (an absent text stays absent, a
// path the kit built at compile time is kept), called scenes (an empty call
// stays empty).
constexpr Step kPackedSteps[] = {
    Sound(nullptr),
    Sprite(Layer::Figure1, CharaPath<21, 1, 2, 1>()),
    VoicePage(u"ユーグ", u"tav/vce/hug/hug_40520101.wav", u"一行目", u"二行目", u"三行目"),
    Choose(u"scr/4052.txt(142)", u"はい", u"いいえ", u"").IntoWork(GTav::WorkId(3)),
    IfVar(kDateVariable, Cmp::Ge, -2, At::L7),
    Call(kSub),
    Make(GTav::Op::Call),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face), true),
};

TEST(SceneKitPackingTest, PackedTableYieldsTheStepsAsWritten)
{
    constexpr GTav::StepTable packed = GTav::PackedSteps<kPackedSteps>();
    ASSERT_EQ(packed.size(), std::size(kPackedSteps));
    for (std::size_t i = 0; i < packed.size(); ++i)
    {
        const Step step = packed[i];
        const Step& written = kPackedSteps[i];
        EXPECT_EQ(step.op, written.op) << i;
        EXPECT_EQ(step.k, written.k) << i;
        EXPECT_EQ(step.store, written.store) << i;
        EXPECT_EQ(step.storeAt, written.storeAt) << i;
        EXPECT_EQ(step.a, written.a) << i;
        EXPECT_EQ(step.b, written.b) << i;
        EXPECT_EQ(step.c, written.c) << i;
        EXPECT_EQ(step.scene, written.scene) << i;
        for (std::size_t t = 0; t < 5; ++t)
        {
            ASSERT_EQ(step.text[t] == nullptr, written.text[t] == nullptr) << i << " text " << t;
            if (written.text[t])
            {
                EXPECT_TRUE(std::u16string_view(step.text[t]) == std::u16string_view(written.text[t]))
                    << i << " text " << t;
            }
        }
    }
    EXPECT_EQ(Scene<kPackedSteps>(u"TestPacked").steps.Storage(), packed.Storage());
}

// A scene that marks a seen flag plays only as the registry knows it: one
// registered nowhere, or under a registered name with another flag or
// another function, is refused with a report naming it and its flag, marks
// nothing and shows nothing, played directly, from a scene function or by a
// side table's Call; the caller goes on.
constexpr auto kPlantedSteps
    = Steps(SceneOpening(GTav::SeenFlagId { 172 }), Speaks<GTav::Cast::kMaid>(u"姫様……"), EndScene());
int PlantedFunction(GTav::SceneScript& s)
{
    GTav::Kit::MarkSceneSeen(s);
    return 1;
}
constexpr SceneDef kPlanted = Scene<kPlantedSteps>(u"TestPlanted");
constexpr SceneDef kPlantedFunction = SceneFunction(u"TestPlantedFunction", &PlantedFunction, GTav::SeenFlagId { 305 });
constexpr SceneDef kOtherFlagUnderAName = Scene<kPlantedSteps>(u"TestFragments");
constexpr SceneDef kOtherFunctionUnderAName
    = SceneFunction(u"TestWithOwnFlag", &PlantedFunction, GTav::SeenFlagId { 305 });

const SceneDef* gPlanted = nullptr; // what the callers below play
int PlaysPlanted(GTav::SceneScript& s)
{
    GTav::Kit::MarkSceneSeen(s);
    return GTav::RunScene(s, *gPlanted) && CanContinue(s);
}
constexpr SceneDef kPlaysPlanted = SceneFunction(u"TestPlaysPlanted", &PlaysPlanted, GTav::SeenFlagId { 306 });
constexpr auto kSideTable
    = Steps(SceneOpeningOnOwnFlag(), Call(kPlanted), Speaks<GTav::Cast::kMaid>(u"はい。"), Return());
int RunsSideTable(GTav::SceneScript& s)
{
    return GTav::RunSteps<kSideTable>(s, u"TestSideTable");
}
constexpr SceneDef kRunsSideTable = SceneFunction(u"TestRunsSideTable", &RunsSideTable, GTav::SeenFlagId { 306 });

TEST_F(SceneKitTest, ASceneOnASeenFlagTheRegistryDoesNotKnowIsRefused)
{
    struct Case
    {
        const char* what;
        const SceneDef* planted;
        const SceneDef* played; // the planted scene, or its caller
        Calls calls;
    };
    const auto refusal = [](const char* name, int flag)
    {
        return "ReportScriptError(" + std::string(name) + ": not played: it marks seen flag " + std::to_string(flag)
            + ", which the registry does not know as its own)";
    };
    const Case cases[] = {
        { "a table registered nowhere", &kPlanted, &kPlanted, { refusal("TestPlanted", 172) } },
        { "a function registered nowhere", &kPlantedFunction, &kPlantedFunction,
            { refusal("TestPlantedFunction", 305) } },
        { "a registered name on another flag", &kOtherFlagUnderAName, &kOtherFlagUnderAName,
            { refusal("TestFragments", 172) } },
        { "a registered name with another function", &kOtherFunctionUnderAName, &kOtherFunctionUnderAName,
            { refusal("TestWithOwnFlag", 305) } },
        { "played from a registered function", &kPlanted, &kPlaysPlanted,
            { "MarkSeen(306)", refusal("TestPlanted", 172) } },
        { "called by a registered function's side table", &kPlanted, &kRunsSideTable,
            { "ClearScreen()", "SetTransition(0,null,0)", "MarkSeen(306)", refusal("TestPlanted", 172),
                "SetVoice(null)", "SetText(0,侍女)", "SetText(1,はい。)", "SetTransition(0,null,0)",
                "WaitClick(180)" } },
    };
    for (const Case& c : cases)
    {
        drama.calls.clear();
        drama.expectRefusals = true;
        gPlanted = c.planted;
        EXPECT_EQ(GTav::RunScene(*script, *c.played), 1) << c.what;
        EXPECT_EQ(drama.calls, c.calls) << c.what;
    }
}

std::span<const GTav::SceneGroup> KitTestGroups()
{
    static constexpr SceneDef kScenes[] = { kDate, kFragments, kWithOwnFlag, kPlaysPlanted, kRunsSideTable };
    static constexpr GTav::SceneGroup kGroups[] = { [] { return std::span<const SceneDef>(kScenes); } };
    return kGroups;
}

} // namespace
} // namespace GTavTest
