// The scene kit's vocabulary: tables composed from steps, tables and named
// fragments; named labels; figures built from a cast row or a unit in the
// form the unit's service calls for; and the check of every table when the
// registry is built.
#include "scenario/SceneGroups.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneRegistry.h"
#include "script/kit/UnitStage.h"
#include "tests/script/ScriptFixture.h"

#include <string_view>

namespace GTavTest
{
namespace
{

using namespace GTav::Kit;
using namespace GTav::KitRaw;
using GTav::CastMember;
using GTav::kPlainBackdrop;
using GTav::Layer;
using GTav::SceneDef;
using GTav::SceneTableFault;
using GTav::Step;

// Flattens every field of a step into one slash-separated string, so two steps describe alike only
// if op, k, a, b, c, store, storeAt and every text slot match. A null text prints "null", which
// keeps it apart from an empty text.
std::string Describe(const Step& step)
{
    std::string out = std::to_string(static_cast<int>(step.op)) + "/" + std::to_string(step.k) + "/"
        + std::to_string(step.a) + "/" + std::to_string(step.b) + "/" + std::to_string(step.c) + "/"
        + std::to_string(static_cast<int>(step.store)) + "/" + std::to_string(step.storeAt);
    for (const char16_t* text : step.text)
        out += "/" + (text ? RecordingDrama::Text(text) : std::string("null"));
    // Only whether a scene is called is recorded, not which one, so a call step compares equal to
    // any other call step with the same fields.
    return out + (step.scene ? "/call" : "");
}

// The tests compare DescribeAll(actual, expected) with DescribeAll(expected, expected), so gtest
// prints both lists on failure. The comparison holds only when a matches b step for step.
template <class A, class B> std::vector<std::string> DescribeAll(const A& a, const B& b)
{
    std::vector<std::string> out;
    for (const Step& step : a)
        out.push_back(Describe(step));
    // The separator can never equal a step's description, because every description contains
    // slashes; a length difference in a cannot be hidden by steps of b.
    out.push_back("--");
    for (const Step& step : b)
        out.push_back(Describe(step));
    return out;
}

// ---------------------------------------------------------------- composing

// Labels of the test tables, by number.
enum class At
{
    // Each value is the label number the tables carry. The table check's expected messages name
    // labels 1, 2, 7, 8, 9 and 10, so these numbers must stay as they are.
    L1 = 1,
    L2 = 2,
    L3 = 3,
    L4 = 4,
    L7 = 7,
    L8 = 8,
    L9 = 9,
    L10 = 10,
};

// Flowers and Castle must be 1 and 2: the composed table uses them where the written one uses
// At::L1 and At::L2, and Describe compares the numbers.
enum class DateLabel
{
    Flowers = 1,
    Castle,
    End,
};

// Shared by the written and the composed tables, so both hold the same text pointers for the same
// paths.
constexpr const char16_t* kMusic = u"tav/mus/mus04.mlf";
constexpr const char16_t* kPark = u"tav/spr/bac/ha120000.spr";
constexpr const char16_t* kNotice = u"tav/spr/bac/hb020003.spr";
constexpr const char16_t* kChime = u"tav/snd/snd068.wav";

// A table of one step, given to Steps to show that a whole table can be a part of another.
constexpr Step kAskPage[] = {
    Page(u"リュシエンヌ", u"どうしましょう。"),
};

// The same scene twice: once in the frame's runs written out, once from
// fragments, single steps, a table and named labels.
constexpr Step kWrittenOut[] = {
    ClearScreen(),
    Transition(0),
    Make(GTav::Op::MarkSeen, 172),
    Music(30, kMusic),
    Backdrop(kPark),
    Wait(30, 30),
    TextWindow(),
    Face(kPrincessFace),
    Page(u"リュシエンヌ", u"どうしましょう。"),
    Say(nullptr, nullptr),
    Face(kPrincessFace),
    Transition(0),
    Choose(u"scr/4052.txt(142)", u"花を見に行く", u"城へ戻る"),
    Branch(At::L1, At::L2),
    Label(At::L1),
    ReplayGuard(),
    IfReplay(At::L3),
    AddAffinity(1, 21, 200),
    SetVar(GTav::VarId(200), 1),
    Label(At::L3),
    Sound(kChime),
    GiveItem(1204),
    Face(kNotice),
    GoodsPage(1204),
    Goto(At::L4),
    Label(At::L2),
    ClearScreen(),
    Backdrop(kPlainBackdrop),
    Wait(20, 20),
    Backdrop(kPark),
    Wait(20, 20),
    ClearScreen(),
    CloseTextWindow(),
    ClearUpperLayers(),
    Backdrop(kPark),
    Label(At::L4),
    EndScene(),
};

// Skip must be 3, because OutsideReplay's label stands where the written table has At::L3.
enum class RewardLabel
{
    Skip = 3,
};

// Reading the two tables side by side: SceneOpening gives the six opening steps, WindowWithFace
// gives TextWindow and Face, and ChoicePrompt gives Say, Face and Transition. OutsideReplay gives
// ReplayGuard, IfReplay, its steps and the label. GoodsNotice gives Sound, GiveItem, Face and
// GoodsPage. CutTo gives five steps, and ChangeBackdrop gives four. Together they make 37 steps.
constexpr auto kComposed = Steps(SceneOpening(GTav::SeenFlagId { 172 }, 30, kMusic, kPark, 30), WindowWithFace(),
    kAskPage, ChoicePrompt(), Choose(u"scr/4052.txt(142)", u"花を見に行く", u"城へ戻る"),
    Branch(DateLabel::Flowers, DateLabel::Castle), Label(DateLabel::Flowers),
    OutsideReplay(RewardLabel::Skip, AddAffinity(1, 21, 200), SetVar(GTav::VarId(200), 1)),
    GoodsNotice(1204, kChime, kNotice), Goto(At::L4), Label(DateLabel::Castle), CutTo(kPark), ChangeBackdrop(kPark),
    Label(At::L4), EndScene());

TEST(SceneVocabularyTest, ComposedTablesEqualTheRunsTheyName)
{
    // The count is checked first, so a part that adds or drops a step shows up plainly before the
    // per-step list is compared.
    EXPECT_EQ(StepsOf(kComposed).size(), std::size(kWrittenOut));
    std::vector<std::string> written, composed;
    for (const Step& step : kWrittenOut)
        written.push_back(Describe(step));
    for (const Step& step : StepsOf(kComposed))
        composed.push_back(Describe(step));
    EXPECT_EQ(composed, written);

    // Join of parts, a part of one step, a part of none.
    constexpr auto kJoined
        = Join(SceneOpening(GTav::SeenFlagId { 5 }), Steps(ClearText()), Steps(), ChoicePromptKeepingFace());
    // SceneOpening with only a flag gives just its first three steps. The empty Steps() adds
    // nothing. ChoicePromptKeepingFace is ChoicePrompt without its Face step.
    constexpr Step kJoinedOut[] = { ClearScreen(), Transition(0), Make(GTav::Op::MarkSeen, 5), Say(nullptr, nullptr),
        Say(nullptr, nullptr), Transition(0) };
    EXPECT_EQ(DescribeAll(StepsOf(kJoined), kJoinedOut), DescribeAll(kJoinedOut, kJoinedOut));
}

// A speaker takes plate, figure and voice folder from the cast row: the
// same steps as the plate, the figure and the voice written out.
constexpr const CastMember& kSpeaker = GTav::Cast::kVincent;

TEST(SceneVocabularyTest, SpeaksTakesPlateFigureAndVoiceFromTheRow)
{
    // The plate name comes from the row. Voice's three numbers are zero-padded to four, two and
    // two digits after the row's voice folder: 4801, 2, 3 becomes vin_48010203. Speaks' number is
    // the pose: 2 gives cd002021 and 4 gives cd002041, both ending in 1.
    constexpr auto kSpoken
        = Steps(Speaks<kSpeaker>(u"一行"), Speaks<kSpeaker>(Voice<kSpeaker, 4801, 2, 3>(), u"一", u"二"),
            Speaks<kSpeaker, 2>(Layer::Figure1, u"一", u"二", u"三"),
            Speaks<kSpeaker, 4>(Layer::Figure2, Voice<kSpeaker, 12, 0, 7>(), u"声"));
    constexpr Step kWritten[] = {
        Page(u"ヴァンサン", u"一行"),
        VoicePage(u"ヴァンサン", u"tav/vce/vin/vin_48010203.wav", u"一", u"二"),
        Sprite(Layer::Figure1, u"tav/spr/cha/cd002021.spr"),
        Page(u"ヴァンサン", u"一", u"二", u"三"),
        Sprite(Layer::Figure2, u"tav/spr/cha/cd002041.spr"),
        VoicePage(u"ヴァンサン", u"tav/vce/vin/vin_00120007.wav", u"声"),
    };
    EXPECT_EQ(DescribeAll(kSpoken, kWritten), DescribeAll(kWritten, kWritten));
}

// A speaker in a form the scene keeps, a step between the figure and the
// page, a line without a wait, a face in another form and a choice's index
// without a branch: the steps they stand for.
TEST(SceneVocabularyTest, FixedFormSpeakersLinesAndFacesAreTheStepsWrittenOut)
{
    // SpeaksByCode uses the code whole, so form 1 (cd001041) replaces the row's own form 2. A step
    // passed to Speaks lands between the Sprite and the Page. Line gives a Say rather than a Page.
    // kNoBranch becomes kNoLabel in the Branch step.
    constexpr auto kSpoken = Steps(SpeaksByCode<kSpeaker, 1041>(Layer::Figure2, u"一"),
        SpeaksByCode<kSpeaker, 30>(Layer::Figure1, CastFace<kSpeaker, 0, 1>(), Voice<kSpeaker, 1, 2, 3>(), u"一", u""),
        Speaks<kSpeaker, 2>(Layer::Figure1, Face(kPrincessFace), u"一", u"", u""), Line<kSpeaker>(u"一", u"二"),
        FaceByCode<kSpeaker, 1001>(), Branch(At::L1, kNoBranch, At::L3));
    constexpr Step kWritten[] = {
        Sprite(Layer::Figure2, u"tav/spr/cha/cd001041.spr"),
        Page(u"ヴァンサン", u"一"),
        Sprite(Layer::Figure1, u"tav/spr/cha/cd000030.spr"),
        Face(u"tav/spr/cha/cd000001.spr"),
        VoicePage(u"ヴァンサン", u"tav/vce/vin/vin_00010203.wav", u"一", u""),
        Sprite(Layer::Figure1, u"tav/spr/cha/cd002021.spr"), // unit 28 always wears form 2
        Face(kPrincessFace),
        Page(u"ヴァンサン", u"一", u"", u""),
        Say(u"ヴァンサン", u"一", u"二"),
        Face(u"tav/spr/cha/cd001001.spr"),
        Make(GTav::Op::Branch, 1, GTav::kNoLabel, 3),
    };
    EXPECT_EQ(DescribeAll(kSpoken, kWritten), DescribeAll(kWritten, kWritten));
}

// Two on stage (the speaker lit, the other at rest, either side speaking),
// a voiced line without a wait, a flash and the affinity fragments: the
// steps they stand for, in the order written out.
constexpr const CastMember& kPartner = GTav::Cast::kBalthazar;

TEST(SceneVocabularyTest, PairsVoicedLinesFlashesAndAffinitiesAreTheStepsWrittenOut)
{
    // Both figures are drawn from their codes, with the last digit set to 1 for whoever speaks and
    // 0 for the other. For example, 1020 becomes cd001021 while speaking and cd001020 at rest. The
    // first-named unit goes to Figure1. SkippedInReplay gives IfReplay without the ReplayGuard
    // that OutsideReplay adds.
    constexpr auto kSpoken = Steps(PairSpeaks<kSpeaker, 1020, kPartner, 40, kSpeaker>(u"左"),
        PairSpeaks<kSpeaker, 1020, kPartner, 40, kPartner>(u"右", u"二"),
        PairSpeaks<kPartner, 130, kSpeaker, 2220, kSpeaker>(Voice<kSpeaker, 7, 8, 9>(), u"声"),
        Line<kSpeaker>(Voice<kSpeaker, 4151, 27, 28>(), u"一"),
        Line<kSpeaker>(Voice<kSpeaker, 1, 0, 2>(), u"一", u"二"), Flash(kNotice, kChime, 20),
        SkippedInReplay(At::L7, AffinityBothWays(23, 700), AddAffinity(1, 37, 5)));
    constexpr Step kWritten[] = {
        Sprite(Layer::Figure1, u"tav/spr/cha/cd001021.spr"),
        Sprite(Layer::Figure2, u"tav/spr/cha/cb000040.spr"),
        Page(u"ヴァンサン", u"左"),
        Sprite(Layer::Figure1, u"tav/spr/cha/cd001020.spr"),
        Sprite(Layer::Figure2, u"tav/spr/cha/cb000041.spr"),
        Page(u"バルタザール", u"右", u"二"),
        Sprite(Layer::Figure1, u"tav/spr/cha/cb000130.spr"),
        Sprite(Layer::Figure2, u"tav/spr/cha/cd002221.spr"),
        VoicePage(u"ヴァンサン", u"tav/vce/vin/vin_00070809.wav", u"声"),
        WithText(Make(GTav::Op::Say, 1), u"ヴァンサン", u"tav/vce/vin/vin_41512728.wav", u"一"),
        WithText(Make(GTav::Op::Say, 2), u"ヴァンサン", u"tav/vce/vin/vin_00010002.wav", u"一", u"二"),
        Overlay(kNotice),
        Sound(kChime),
        Wait(0, 20),
        IfReplay(At::L7),
        AddAffinity(1, 23, 700),
        AddAffinity(23, 1, 700),
        AddAffinity(1, 37, 5),
        Label(At::L7),
    };
    EXPECT_EQ(DescribeAll(kSpoken, kWritten), DescribeAll(kWritten, kWritten));
}

// A unit of the call scenes: knights stand in the form their service calls
// for (unit 26 by the rule given), lords in their one form, units 41 to 45
// speak through their face; each shape in the order the scenes play it.
TEST(SceneVocabularyTest, UnitsOfTheCallScenesStandOrSpeakThroughTheirFace)
{
    constexpr Step kPage = Page(u"ユーグ", u"一");
    // Knight 21 gets a ServiceFigure step with one path per form, speaking before the page and
    // resting after it. Units 41 to 45 show a face whose path does not carry the pose given. Unit
    // 28 gets a plain Sprite. Lord 2 speaks at pose 43 and rests at pose 3.
    constexpr auto kSpoken = Steps(UnitSpeaks<21, 3>(Layer::Figure1, kPage), UnitSpeaks<42, 4>(Layer::Figure1, kPage),
        UnitComesUp<45, 2>(Layer::Figure2), UnitComesUp<28, 3>(Layer::Figure2),
        UnitSpeaksThenLeaves<28, 3>(Layer::Figure2, kPage), UnitSpeaksThenLeaves<41, 23>(Layer::Figure2, kPage),
        UnitSpeaks<2, 43, 3>(Layer::Figure1, Uniform26::Fixed, kPage),
        UnitSpeaks<26, 43, 3>(Layer::Figure1, Uniform26::Read, kPage));
    // UnitComesUp gives no page and clears nothing. UnitSpeaksThenLeaves clears the layer it drew
    // on. Only unit 26 read through Uniform26::Read gets a third path in its ServiceFigure.
    constexpr Step kWritten[] = {
        ServiceFigure(Layer::Figure1, 21, u"tav/spr/cha/cc000031.spr", u"tav/spr/cha/cc001031.spr"),
        TextWindow(),
        kPage,
        ServiceFigure(Layer::Figure1, 21, u"tav/spr/cha/cc000030.spr", u"tav/spr/cha/cc001030.spr"),
        Face(u"tav/spr/cha/cd140001.spr"),
        TextWindow(),
        kPage,
        ClearLayer(Layer::Face),
        Face(u"tav/spr/cha/cd170001.spr"),
        TextWindow(),
        Sprite(Layer::Figure2, u"tav/spr/cha/cd002031.spr"), // unit 28 always wears form 2
        Sprite(Layer::Figure2, u"tav/spr/cha/cd002031.spr"),
        kPage,
        ClearLayer(Layer::Figure2),
        Face(u"tav/spr/cha/cd130001.spr"),
        TextWindow(),
        kPage,
        ClearLayer(Layer::Face),
        Sprite(Layer::Figure1, u"tav/spr/cha/ca030431.spr"), // a faction head falls at one pose, stands at another
        TextWindow(),
        kPage,
        Sprite(Layer::Figure1, u"tav/spr/cha/ca030030.spr"),
        ServiceFigure(
            Layer::Figure1, 26, u"tav/spr/cha/cc050431.spr", u"tav/spr/cha/cc050431.spr", u"tav/spr/cha/cc051431.spr"),
        TextWindow(),
        kPage,
        ServiceFigure(
            Layer::Figure1, 26, u"tav/spr/cha/cc050030.spr", u"tav/spr/cha/cc050030.spr", u"tav/spr/cha/cc051030.spr"),
    };
    EXPECT_EQ(DescribeAll(kSpoken, kWritten), DescribeAll(kWritten, kWritten));
}

// Wraps the composed table as the scene named TestComposed. It is played by the run test, called
// by the faulty table, and looked up by name in the registry test.
constexpr SceneDef kComposedScene = Scene<kComposed>(u"TestComposed");

std::span<const GTav::SceneGroup> ComposedSceneGroups()
{
    // Both arrays are static constexpr, so the spans handed out point at storage that outlives the
    // call.
    static constexpr SceneDef kScenes[] = { kComposedScene };
    static constexpr GTav::SceneGroup kGroups[] = { [] { return std::span<const SceneDef>(kScenes); } };
    return kGroups;
}

class SceneVocabularyRunTest : public OwnScenesFixture
{
protected:
    SceneVocabularyRunTest()
        : OwnScenesFixture(ComposedSceneGroups())
    {
    }
};

TEST_F(SceneVocabularyRunTest, ComposedScenePlaysItsNamedBranches)
{
    // Answer 1 takes Branch's second label (Castle), so the cut plays and the goods notice does
    // not.
    drama.choices = { 1 };
    EXPECT_EQ(GTav::RunScene(*script, kComposedScene), 1);
    Calls presentation = drama.Presentation();
    auto has = [&](const std::string& call)
    { return std::find(presentation.begin(), presentation.end(), call) != presentation.end(); };
    EXPECT_TRUE(has("SetSprite(0,tav/spr/bac/hb000100.spr)")); // the cut of the second branch
    EXPECT_FALSE(has("SetSprite(11,tav/spr/bac/hb020003.spr)")); // not the first branch's notice
    // Every named label resolves: Flowers, Castle, Skip and L4 are 1 to 4, and each is given once.
    EXPECT_TRUE(GTav::CheckSceneTable(kComposedScene).empty());
}

// ---------------------------------------------------------------- figures

// Rows of the cast: a knight, a retainer and a lord (only the rows make a row).
constexpr const CastMember& kKnightRow = GTav::Cast::kHugues;
constexpr const CastMember& kRetainerRow = GTav::Cast::kVincent;
constexpr const CastMember& kLordRow = GTav::Cast::kGodefroy;

// Compares the characters, not the pointers, and stays constexpr so the static_asserts below can
// use it.
constexpr bool Same(const char16_t* a, std::u16string_view b)
{
    return std::u16string_view(a) == b;
}

// Fixed forms need no run: the path is the step's own text.
static_assert(Same(Speaking<kLordRow, 2>(Layer::Figure1).text[0], u"tav/spr/cha/ca030021.spr"));
// The layer is held in field a: Figure2 gives 2, matching the SetSprite(2,…) calls of the run
// test.
static_assert(Silent<kLordRow, 62>(Layer::Figure2).a == 2);
static_assert(Same(Silent<kLordRow, 62>(Layer::Figure2).text[0], u"tav/spr/cha/ca030620.spr"));
static_assert(Same(Speaking<kRetainerRow, 43>(Layer::Figure1).text[0], u"tav/spr/cha/cd002431.spr"));
static_assert(Same(FigureInForm<kKnightRow, 1, 3, 0>(Layer::Figure2).text[0], u"tav/spr/cha/cc001030.spr"));
static_assert(Same(CastFace<kLordRow, 0, 1>().text[0], u"tav/spr/cha/ca030001.spr"));
// The scenes' four-digit codes: form, two pose digits, state.
static_assert(Same(PathByCode<kKnightRow, 1041>(), u"tav/spr/cha/cc001041.spr"));
// Code 1 is padded to 0001, which is form 0, pose 00 and state 1.
static_assert(Same(PathByCode<kLordRow, 1>(), u"tav/spr/cha/ca030001.spr"));
// 2150 splits into form 2, pose 15 and state 0, which is the same path RowPath builds from those
// three numbers.
static_assert(Same(PathByCode<kRetainerRow, 2150>(), RowPath<kRetainerRow, 2, 15, 0>()));
static_assert(FigureByCode<kKnightRow, 1030>(Layer::Figure2).a == 2);
static_assert(Same(FigureByCode<kKnightRow, 1030>(Layer::Figure2).text[0], u"tav/spr/cha/cc001030.spr"));
// CharaPath takes a unit number instead of a cast row and yields the same kind of path.
static_assert(Same(CharaPath<45, 0, 0, 1>(), u"tav/spr/cha/cd170001.spr"));
static_assert(Same(CharaPath<13, 0, 20, 0>(), u"tav/spr/cha/ca040200.spr"));

// Six figures whose SetSprite calls the next test expects in this order. Their forms are chosen at
// run time from the units' masters and VarUniform26.
constexpr Step kFigureSteps[] = {
    Speaking<kKnightRow, 2>(Layer::Figure1),
    KnightFigure<22, 2, 1>(Layer::Figure1),
    KnightFigure<35, 3, 0>(Layer::Figure2),
    KnightFigure<26, 2, 1>(Layer::Figure1, Uniform26::Read),
    KnightFigure<26, 2, 1>(Layer::Figure1, Uniform26::Fixed),
    KnightFigure<36, 2, 1>(Layer::Figure1),
};
constexpr SceneDef kFigures = Scene<kFigureSteps>(u"TestFigures");

// Master 1 raises the form digit for units 21, 22 and 35 (cc000021 to cc001021, cd070030 to
// cd072030), while unit 36 stays the same. Unit 26 read through Read gets form 1 only when master
// is 1 and the uniform variable is 1. Fixed always gives form 0.
TEST_F(SceneVocabularyRunTest, KnightsWearTheFormTheirServiceCallsFor)
{
    struct Case
    {
        int master; // of units 21, 22, 26, 35 and 36
        int uniform; // VarUniform26
        Calls sprites;
    };
    // clang-format off
    // master, uniform, the sprites of kFigureSteps
    const Case cases[] = {
        { 1, 1, { "SetSprite(1,tav/spr/cha/cc001021.spr)", "SetSprite(1,tav/spr/cha/cc011021.spr)",
                  "SetSprite(2,tav/spr/cha/cd072030.spr)", "SetSprite(1,tav/spr/cha/cc051021.spr)",
                  "SetSprite(1,tav/spr/cha/cc050021.spr)", "SetSprite(1,tav/spr/cha/cd080021.spr)" } },
        { 1, 0, { "SetSprite(1,tav/spr/cha/cc001021.spr)", "SetSprite(1,tav/spr/cha/cc011021.spr)",
                  "SetSprite(2,tav/spr/cha/cd072030.spr)", "SetSprite(1,tav/spr/cha/cc050021.spr)",
                  "SetSprite(1,tav/spr/cha/cc050021.spr)", "SetSprite(1,tav/spr/cha/cd080021.spr)" } },
        { 4, 1, { "SetSprite(1,tav/spr/cha/cc000021.spr)", "SetSprite(1,tav/spr/cha/cc010021.spr)",
                  "SetSprite(2,tav/spr/cha/cd070030.spr)", "SetSprite(1,tav/spr/cha/cc050021.spr)",
                  "SetSprite(1,tav/spr/cha/cc050021.spr)", "SetSprite(1,tav/spr/cha/cd080021.spr)" } },
    };
    // clang-format on
    for (const Case& c : cases)
    {
        // Cleared so that each case's presentation holds only its own run.
        drama.calls.clear();
        for (int unit : { 21, 22, 26, 35, 36 })
            data.block.units[unit].master = c.master;
        drama.variables[GTav::VarUniform26] = c.uniform;
        GTav::RunScene(*script, kFigures);
        EXPECT_EQ(drama.Presentation(), c.sprites) << c.master << "/" << c.uniform;
    }
}

// ---------------------------------------------------------------- table check

constexpr Step kCall(const SceneDef* scene)
{
    // A constexpr function rather than a constant, so a null scene can be passed to produce the
    // "calls no scene" fault.
    Step s = Make(GTav::Op::Call);
    s.scene = scene;
    return s;
}

// Steps are counted from 0. Step 5 jumps to a label that exists, step 9 calls a real scene, and
// kNoBranch is no jump, so none of these yield a fault.
constexpr Step kFaultySteps[] = {
    Label(At::L1),
    Branch(At::L1, At::L2, kNoBranch), // 2 is missing; no label is no branch
    Label(At::L1), // twice
    Goto(At::L7),
    IfVar(GTav::VarId(200), GTav::Cmp::Eq, 1, At::L8),
    IfWork(GTav::WorkId(3), GTav::Cmp::Ne, 0, At::L1),
    IfFlag(GTav::FlagId(172), GTav::Cmp::Ge, 1, At::L9),
    IfReplay(At::L10),
    kCall(nullptr),
    kCall(&kComposedScene),
    EndScene(),
};
// Built with Member and unit 21, which is why every message reads "TestFaulty (unit 21)".
constexpr SceneDef kFaulty = Member<kFaultySteps>(u"TestFaulty", 21);

TEST(SceneTableCheckTest, FaultsAreFoundAndNamedWithTheScene)
{
    std::vector<std::string> found;
    for (const SceneTableFault& fault : GTav::CheckSceneTable(kFaulty))
        found.push_back(RecordingDrama::Text(GTav::DescribeFault(fault).c_str()));
    // The duplicate label comes first, then the missing labels in step order, then the empty call.
    std::vector<std::string> expected = {
        "TestFaulty (unit 21): step 2 gives label 1 a second time",
        "TestFaulty (unit 21): step 1 jumps to label 2, which the table lacks",
        "TestFaulty (unit 21): step 3 jumps to label 7, which the table lacks",
        "TestFaulty (unit 21): step 4 jumps to label 8, which the table lacks",
        "TestFaulty (unit 21): step 6 jumps to label 9, which the table lacks",
        "TestFaulty (unit 21): step 7 jumps to label 10, which the table lacks",
        "TestFaulty (unit 21): step 8 calls no scene",
    };
    EXPECT_EQ(found, expected);
    // A scene built by SceneFunction with a null second argument yields no faults.
    EXPECT_TRUE(GTav::CheckSceneTable(SceneFunction(u"TestFn", nullptr)).empty());
}

std::span<const SceneDef> TestGroup()
{
    // Static, so the span returned to the registry stays valid after the call.
    static constexpr SceneDef kScenes[] = { kComposedScene, kFaulty };
    return kScenes;
}

TEST(SceneTableCheckTest, TheRegistryChecksTheGroupsItIsHanded)
{
    ASSERT_FALSE(GTav::AllScenes().empty());
    // Taken before the swap, so the test can show that this scene is gone and later comes back.
    const SceneDef* scenarioScene = GTav::AllScenes().front();
    static constexpr GTav::SceneGroup kGroups[] = { &TestGroup };
    // After this, the registry holds only the handed group: the test scenes are found and the
    // scenario's first scene is not.
    GTav::UseSceneGroups(kGroups);
    EXPECT_NE(GTav::FindScene(u"TestComposed"), nullptr);
    EXPECT_NE(GTav::FindMember(u"TestFaulty", 21), nullptr);
    EXPECT_EQ(GTav::FindMember(scenarioScene->name, scenarioScene->unit), nullptr);
    // All seven faults come from TestFaulty; TestComposed contributes none.
    ASSERT_EQ(GTav::SceneTableFaults().size(), 7u);
    EXPECT_EQ(GTav::SceneTableFaults()[0].scene, GTav::FindMember(u"TestFaulty", 21));

    // Puts the scenario scenes back, so tests run after this one see the scenario registry again
    // and no longer see the test scenes.
    GTav::InstallScenarioScenes();
    EXPECT_EQ(GTav::FindScene(u"TestComposed"), nullptr);
    EXPECT_EQ(GTav::FindMember(scenarioScene->name, scenarioScene->unit), scenarioScene);
}

TEST(SceneTableCheckTest, EveryRegisteredTableIsSound)
{
    // Each fault found in the installed registry is reported as its own failure, named by
    // DescribeFault.
    for (const SceneTableFault& fault : GTav::SceneTableFaults())
        ADD_FAILURE() << RecordingDrama::Text(GTav::DescribeFault(fault).c_str());
}

} // namespace
} // namespace GTavTest
