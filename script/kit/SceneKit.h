// The scene kit: scenes written as tables of steps, run by one small
// interpreter over the scene helpers.
//
// A scene is a SceneDef: its name, the unit it belongs to when it is a member
// of a per-character family, and either a table of steps or a plain function
// (for the few scenes that fit no step). A step is {op, operands}; the ops
// are closed: one per helper of a scene (page, choice, message, transition,
// pictures, music, sound, scene ends), a few effects (variables, flags,
// affinities, goods) and a few control ops (labels, branches on a choice or
// a value, calls of other scenes).
//
// After every wait and choice the runner asks CanContinue and returns at
// once on 0: nothing after that point runs, no drama call and no effect.
// Scene ends and sub-scene calls are the exceptions the scene frame fixes:
// their own continue check is not acted on, the next wait's is.
//
// The vocabulary (inside `using namespace GTav::Kit;`):
// - steps: the builders below (Page, VoicePage, Choose, Branch, Wait, ...);
// - parts: Steps(...) / Join(...) put single steps, tables and parts one
//   after another; Scene and Member register a composed table kept in a
//   namespace-scope constant;
// - fragments, one per run the scene frame repeats: SceneOpening (the
//   cleared screen and the seen mark, optionally music and backdrop, and
//   figures that come up with it), SceneOpeningOnPlain (the seen mark and
//   music on the plain backdrop), SceneOpening(SeenMark::First or Last,
//   seen, steps...) (an opening in the scene's own order, the seen mark
//   before or after its steps); each takes the scene's seen flag and opens
//   the scene's own table (SeenSteps: only Scene and Member take one);
//   SceneOpeningOnOwnFlag, the same with no flag, opens a table a scene
//   function runs and marks the function's own flag, the one its
//   registration names; WindowWithFace, ClearText,
//   ChoicePrompt
//   (with the princess's face, or another face or figures given),
//   ChoicePromptKeepingFace, CutTo
//   (through the plain backdrop), ChangeBackdrop, Flash (an effect picture
//   with its sound), GoodsNotice<Row, Code>,
//   GoodsNoticeOpeningWindow<Row, Code> (the notice with a row's picture),
//   OutsideReplay (effects a replay skips), SkippedInReplay (the same after
//   the scene's own replay guard), AffinityBothWays;
// - layers: Layer::Backdrop, Figure1, Figure2, Effect, TextWindow, Face, ...;
// - named labels: an enum of the table's own wherever a label goes
//   (kNoBranch for a choice's index that runs no branch);
// - figures by cast row and pose: Speaking<Row, Pose>(layer),
//   Silent<Row, Pose>(layer), Figure<Row, Pose, State>(layer),
//   FigureInForm<Row, Form, Pose, State>(layer) for a variant, the same by
//   the scenes' four-digit code FigureByCode<Row, 1041>(layer); faces
//   CastFace<Row, Pose, State>() and FaceByCode<Row, 1001>();
//   a knight's form follows its service when the step runs. Rows are the
//   cast table (cast/); KnightFigure and UnitSpeaks (UnitStage.h) take a unit.
// - pictures as values (a data row's face, a figure a scene function
//   shows): CastPicture, made only by PictureOf<Row, 1041>() or
//   PictureOfUnit<21, 1041>(), shown by the steps Show(layer, picture) and
//   Face(picture), or at once by Show(s, layer, picture) and
//   ClearLayer(s, layer) in a scene function.
// - speakers: Speaks<Row>(lines...) and Speaks<Row, Pose>(layer, lines...),
//   SpeaksByCode<Row, 1041>(layer, lines...) for a form the scene keeps,
//   each with one step between the figure and the page when the scene
//   needs it (a listener's figure, a face); two on stage
//   PairSpeaks<Left, 1020, Right, 40, Speaker>(lines...); voiced with
//   Voice<Row, bank, scene, line>(): plate, figure and voice folder from the
//   cast row. Line<Row>(lines...) and Line<Row>(Voice<...>(), lines...)
//   write a line without a wait of its own.
//   A page's line count is its own: a three-line page with empty lines is
//   written with its empty lines (u"").
//
// One spelling for each thing, the one every scene uses:
//   figure          Speaking / Silent / Figure / FigureByCode of a cast row
//   plate           the cast row (Speaks<Row>, Line<Row>, or Row.plate where
//                   a step needs the plate itself), never a local alias
//   label           an enum of the table's own
//   layer           Layer::...
//   opening         SceneOpening / SceneOpeningOnPlain /
//                   SceneOpening(SeenMark::..., seen, steps...), and in a
//                   table a scene function runs SceneOpeningOnOwnFlag; the bare
//                   seen mark is KitRaw's, out of a scene's reach
//   choice lead-in  ChoicePrompt / ChoicePrompt(face or figures) /
//                   ChoicePromptKeepingFace
//   face            CastFace<Row, Pose, State>() / FaceByCode<Row, Code>()
//                   (CastFace<Cast::kPrincess, 0, 1>() and
//                   CastFace<Cast::kNarration, 0, 1>() too; WindowWithFace for
//                   the princess's, WindowWithFace<Row, Code>() for a row's);
//                   ClearLayer(Layer::Face) clears it
//   speaker         Speaks<Row> / Speaks<Row, Pose> / SpeaksByCode<Row, Code>
//                   / PairSpeaks<Left, Code, Right, Code, Speaker>
//   line, no wait   Line<Row>, shown by the next wait
// Page, VoicePage, Say, Sprite and Face with a path, the picture paths and
// the princess's and the narration's faces by path are the steps these are
// built from; they live in the namespace KitRaw (for the kit and for tables
// outside the scenario, without cast rows), which scenario/ may not name.
// tests/style/scene_vocabulary.sh refuses the spellings the compiler takes
// but a scene must not use (a picture typed as a path, a plate alias, a
// picture alias, a local speaker helper).
// The registry checks every table (SceneTableFaults, asked for by the tests):
// no label given twice, no jump to a missing label, no call of no scene.
//
//     enum class Walk { Flowers = 1, Castle, Rewarded, End };
//     constexpr auto kScr4052Date1 = Steps(
//         SceneOpening(SeenScr4052Date1, 30, u"tav/mus/mus04.mlf", u"tav/spr/bac/ha120000.spr", 30),
//         WindowWithFace(),
//         Speaks<Cast::kHugues, 2>(Layer::Figure1, Voice<Cast::kHugues, 4052, 1, 1>(), u"よいお天気ですね。"),
//         ChoicePrompt(), Choose(u"scr/4052.txt(142)", u"花を見に行く", u"城へ戻る"),
//         Branch(Walk::Flowers, Walk::Castle),
//         Label(Walk::Flowers), Speaks<Cast::kPrincess>(u"花を見に行きましょう。"),
//         OutsideReplay(Walk::Rewarded, AddAffinity(1, 21, 200)), Goto(Walk::End),
//         Label(Walk::Castle), CutTo(u"tav/spr/bac/ha080000.spr"),
//         Label(Walk::End), EndScene());
//     constexpr SceneDef kScenes[] = { Scene<kScr4052Date1>(u"Scr4052Date1") };
//
// A branch runs when the last choice's index has a label; an index outside
// the options is reported with the choice's script position and no branch
// runs. Units may be given as kSubject or kTarget to take the call's (and
// areas as kSubjectArea).
#pragma once

#include "cast/Cast.h"
#include "script/CGTavScr.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GTav
{

struct SceneDef;

namespace KitRaw
{
template <class Kind> struct PathAccess;
struct SeenStepsAccess;
} // namespace KitRaw

namespace Kit
{

// A file the kit shows or plays, as a value: only the kit makes one, from a
// cast row (a picture, a voice), so a scene never holds a path as text; a
// default one is none.
template <class Kind> class KitPath
{
public:
    constexpr KitPath() = default;
    constexpr explicit operator bool() const { return _path != nullptr; }

private:
    friend struct GTav::KitRaw::PathAccess<Kind>;
    constexpr explicit KitPath(const char16_t* path)
        : _path(path)
    {
    }
    const char16_t* _path = nullptr;
};

} // namespace Kit

namespace KitRaw
{

// The path behind a picture or a voice, for the kit's own steps and runtime
// helpers.
template <class Kind> struct PathAccess
{
    static constexpr Kit::KitPath<Kind> Make(const char16_t* path) { return Kit::KitPath<Kind>(path); }
    static constexpr const char16_t* Path(Kit::KitPath<Kind> file) { return file._path; }
};

} // namespace KitRaw

enum class Op : std::uint8_t
{
    // Presentation
    ClearScreen, // IGTavDrama::ClearScreen
    Sprite, // a layer, text[0] path (null clears)
    ClearLayers, // a layer bit mask, ascending; b nonzero empties both text fields where layer 10 stands
    Transition, // a frames, text[0] mask or null: recorded, shown by the next wait
    Wait, // a transition frames, b frames waited, text[0] mask or null; continue check
    Pause, // a frames waited, no transition (a sound beat); continue check
    Say, // a line count 1 to 3, text[0] name, text[1] voice or null, text[2..4] lines
    Page, // as Say, then transition of b frames, click wait of 180; continue check
    ClickWait, // a transition frames, click wait of 180, no text change; continue check
    Message, // text[0]: a system message, click wait of 90; continue check
    MessageScreen, // the plain message screen
    Choose, // a option count 2 or 3, text[0..2] options, text[3] script position of a bad index; continue check
    Branch, // a, b, c: label of choice index 0, 1, 2 (kNoLabel: none)
    Music, // a fade frames, text[0] path or null
    Sound, // text[0] path or null
    Movie, // text[0] the movie file
    MarkSeen, // a flag: the seen flag of the table's own scene (its opening)
    Picture, // k PictureKind, a unit (or kSubject, kTarget)
    Caption, // the area caption of SubjectArea; continue check
    End, // k EndKind: a scene end; its continue check is not acted on
         // Effects
    ReplayGuard, // ReplayMode = IGTavData::IsFunMode
    SetFlag, // a flag, b value
    SetVar, // a variable, b value
    AddVar, // a variable, b delta
    SetWork, // a register, b value
    SetTrace, // a EventTrace entry, b value: an answer word the caller reads
    AddAffinity, // a unit, b toward unit, c delta
    MutualAffinity, // a knight, b its story-state variable, c delta: the princess toward the knight, and back
                    // while the story runs (variable is 1)
    GiveItem, // a goods or event id marked with TestAndSetEventFired(id, 1)
    AddHomeArea, // a stat 0 or 1 of area 1, b delta
    AddUnit1Value, // a delta of the princess's honour ceiling
    SetCondition, // a unit, b condition
    GoodsPage, // a goods id: the narration page of its acquisition notice (label, 『name』,
               // "を手に入れた！"); continue check
               // Control
    Label, // a label id
    Goto, // a label id
    IfVar, // k Cmp, a variable, b value, c label
    IfWork, // k Cmp, a register, b value, c label
    IfFlag, // k Cmp, a flag, b value, c label
    IfReplay, // a label: jumps while ReplayMode is nonzero
    Call, // scene: runs another scene; its result is not tested
    Check, // CanContinue: ends the scene on 0 (after a scene end whose wait is not acted on)
    Return, // ends the scene
            // Places and figures chosen at run time
    Place, // k PlaceKind, a unit or area (or kSubject, kTarget, kSubjectArea)
    ServiceFigure, // a layer, b unit, c nonzero keeps VarUniform26 in Uniform26Copy when read;
                   // text[0] plain, text[1] serving the princess, text[2] serving in uniform (unit 26) or null
    MarkSceneSeen, // the seen flag of the scene playing, the one its registration names (Kit::MarkSceneSeen)
};

// Backdrops and openers chosen by a unit or an area of the call.
enum class PlaceKind : std::uint8_t
{
    LordHome, // SetLordHomeBackdrop
    Domain, // SetDomainBackdrop
    Period, // SetPeriodBackdrop (no operand)
    AreaScene, // OpenAreaScene
};

enum class PictureKind : std::uint8_t
{
    Face,
    Portrait,
    Defeat,
};

enum class EndKind : std::uint8_t
{
    EndScene,
    FadeOut,
    FadeOutAlt,
    FadeTrs9,
    FadeTrs6,
    ClearFigures,
};

enum class Cmp : std::uint8_t
{
    Eq,
    Ne,
    Lt,
    Ge,
};

// Where a choice's index is kept for the caller.
enum class Store : std::uint8_t
{
    None,
    Work, // a work register
    Trace, // an EventTrace entry (SceneChoice is entry 10)
};

// The layers of the stage, back to front.
enum class Layer : std::uint8_t
{
    Backdrop = kLayerBackdrop,
    Figure1 = kLayerFigure1,
    Figure2 = kLayerFigure2,
    Figure3 = 3, // a third standing figure, between the two and the effects
    Effect = kLayerEffect,
    TextWindow = kLayerTextWindow,
    Face = kLayerFace,
    Effect12 = kLayerEffect12,
    Effect13 = kLayerEffect13,
};

constexpr int LayerIndex(Layer layer)
{
    return static_cast<int>(layer);
}

inline constexpr int kNoLabel = -1;
inline constexpr int kSubject = -1; // the call's Subject
inline constexpr int kTarget = -2; // the call's Target
inline constexpr int kSubjectArea = -3; // the call's SubjectArea

struct Step
{
    Op op = Op::Return;
    std::uint8_t k = 0;
    Store store = Store::None;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t storeAt = 0;
    const char16_t* text[5] = {};
    const SceneDef* scene = nullptr;

    // Page: shows through a transition of that many frames instead of a cut.
    constexpr Step In(int frames) const
    {
        Step s = *this;
        s.b = frames;
        return s;
    }
    // Choose: keeps the index in a work register or an EventTrace entry.
    constexpr Step IntoWork(WorkId reg) const
    {
        Step s = *this;
        s.store = Store::Work;
        s.storeAt = reg.Index();
        return s;
    }
    constexpr Step IntoTrace(TraceId entry) const
    {
        Step s = *this;
        s.store = Store::Trace;
        s.storeAt = entry.Index();
        return s;
    }
};

// The steps of an opening that marks a seen flag (SceneOpening with the
// scene's Seen<Name>), and every part joined from one: a registered scene's
// own table. Scene and Member take one; RunSteps refuses it, so a table a
// scene function runs opens on no flag and marks the function's own, the
// flag its registration names. Every flag a scene can mark is thus its
// registration's, and the registry knows it (SceneDef::seen).
template <std::size_t N> class SeenSteps
{
private:
    friend struct KitRaw::SeenStepsAccess;
    constexpr explicit SeenSteps(const std::array<Step, N>& steps)
        : _steps(steps)
    {
    }
    std::array<Step, N> _steps;
};

template <class T> inline constexpr bool kIsSeenSteps = false;
template <std::size_t N> inline constexpr bool kIsSeenSteps<SeenSteps<N>> = true;

namespace KitRaw
{

// The steps behind a scene's own table, for the kit's packing and composing.
struct SeenStepsAccess
{
    template <std::size_t N> static constexpr SeenSteps<N> Make(const std::array<Step, N>& steps)
    {
        return SeenSteps<N>(steps);
    }
    template <std::size_t N> static constexpr const std::array<Step, N>& Steps(const SeenSteps<N>& table)
    {
        return table._steps;
    }
};

// A table's steps: a scene's own table's, or the table itself.
template <class Table> constexpr const auto& StepsOf(const Table& table)
{
    if constexpr (kIsSeenSteps<Table>)
        return SeenStepsAccess::Steps(table);
    else
        return table;
}

} // namespace KitRaw

// A step as a registered table keeps it in the library. A Step holds six
// pointers, and a library full of them is a library the loader must patch
// page by page at every start (each page copied on write). The packed form
// holds none: its texts are offsets into the table's text pool and a called
// scene is an index into the table's short list of callees, so the steps stay
// in read-only pages that are read from the file only when a scene runs.
inline constexpr std::uint32_t kNoEntry = 0xFFFFFFFF; // no text, no callee

struct PackedStep
{
    Op op = Op::Return;
    std::uint8_t k = 0;
    Store store = Store::None;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t storeAt = 0;
    std::uint32_t text[5] = { kNoEntry, kNoEntry, kNoEntry, kNoEntry, kNoEntry };
    std::uint32_t scene = kNoEntry;
};

// A scene's table as the runner reads it: packed steps with their pool and
// callees, or plain Steps (a table run directly, or built by a tool).
// Indexing yields the plain Step either way.
class StepTable
{
public:
    constexpr StepTable() = default;
    constexpr StepTable(std::span<const Step> plain)
        : _plain(plain.data())
        , _count(plain.size())
    {
    }
    constexpr StepTable(
        const PackedStep* packed, std::size_t count, const char16_t* pool, const SceneDef* const* callees)
        : _packed(packed)
        , _pool(pool)
        , _callees(callees)
        , _count(count)
    {
    }

    constexpr std::size_t size() const { return _count; }
    constexpr bool empty() const { return _count == 0; }
    constexpr explicit operator bool() const { return _count != 0; }
    // Where the steps are kept: the same for every scene registered with
    // the same table.
    constexpr const void* Storage() const
    {
        return _plain ? static_cast<const void*>(_plain) : static_cast<const void*>(_packed);
    }

    constexpr Step operator[](std::size_t i) const
    {
        if (_plain)
            return _plain[i];
        const PackedStep& packed = _packed[i];
        Step step;
        step.op = packed.op;
        step.k = packed.k;
        step.store = packed.store;
        step.a = packed.a;
        step.b = packed.b;
        step.c = packed.c;
        step.storeAt = packed.storeAt;
        for (std::size_t t = 0; t < 5; ++t)
            step.text[t] = packed.text[t] == kNoEntry ? nullptr : _pool + packed.text[t];
        step.scene = packed.scene == kNoEntry ? nullptr : _callees[packed.scene];
        return step;
    }

private:
    const Step* _plain = nullptr;
    const PackedStep* _packed = nullptr;
    const char16_t* _pool = nullptr;
    const SceneDef* const* _callees = nullptr;
    std::size_t _count = 0;
};

// A scene function plays on the script object as SceneScript holds it:
// no text call of the drama, a page only under a cast row.
using SceneFn = int (*)(SceneScript&);

struct SceneDef
{
    const char16_t* name = nullptr; // the scene's own name
    int unit = 0; // the unit of a family member, 0 for other scenes
    StepTable steps; // empty for a scene function
    SceneFn fn = nullptr; // a scene that fits no step
    // The scene's own seen flag, the one flag it marks: its table's opening's
    // (read from the table when it is registered), or the one a scene
    // function's registration names, which it marks with MarkSceneSeen or
    // the opening of a table it runs; none: the scene marks no flag.
    std::optional<SeenFlagId> seen = std::nullopt;
};

// The packing of a table, done at compile time. Only the packed arrays are
// kept in the library; the table of Steps itself is never stored. Every pass
// is one walk over the table's steps and texts.
namespace Packing
{

template <const auto& Table> inline constexpr std::size_t kStepCount = std::size(KitRaw::StepsOf(Table));

// Whether a step has a text (or a callee) there. Under the null-pointer
// sanitizer the compiler does not fold the address of an inline variable (a
// path built at compile time) or of a scene defined elsewhere against null,
// though such an address is never null: a comparison it cannot fold is one.
template <class T> constexpr bool IsSet(const T* pointer)
{
    if (__builtin_constant_p(pointer == nullptr))
        return pointer != nullptr;
    return true;
}

constexpr std::size_t TextLength(const char16_t* text)
{
    std::size_t length = 0;
    while (text[length])
        ++length;
    return length;
}

template <const auto& Table> constexpr std::size_t PoolSize()
{
    std::size_t size = 0;
    for (const Step& step : KitRaw::StepsOf(Table))
        for (const char16_t* text : step.text)
            size += IsSet(text) ? TextLength(text) + 1 : 0;
    return size;
}

template <const auto& Table> constexpr std::size_t CalleeCount()
{
    std::size_t count = 0;
    for (const Step& step : KitRaw::StepsOf(Table))
        count += IsSet(step.scene) ? 1 : 0;
    return count;
}

// The steps with their texts as pool offsets (in the order of the steps and
// their text fields) and their callees numbered in order.
template <const auto& Table> constexpr std::array<PackedStep, kStepCount<Table>> PackSteps()
{
    std::array<PackedStep, kStepCount<Table>> packed {};
    std::uint32_t poolAt = 0;
    std::uint32_t callee = 0;
    for (std::size_t i = 0; i < packed.size(); ++i)
    {
        const Step& step = KitRaw::StepsOf(Table)[i];
        PackedStep& out = packed[i];
        out.op = step.op;
        out.k = step.k;
        out.store = step.store;
        out.a = step.a;
        out.b = step.b;
        out.c = step.c;
        out.storeAt = step.storeAt;
        for (std::size_t t = 0; t < 5; ++t)
        {
            if (!IsSet(step.text[t]))
                continue;
            out.text[t] = poolAt;
            poolAt += static_cast<std::uint32_t>(TextLength(step.text[t]) + 1);
        }
        if (IsSet(step.scene))
            out.scene = callee++;
    }
    return packed;
}

template <const auto& Table> constexpr std::array<char16_t, PoolSize<Table>()> PackPool()
{
    std::array<char16_t, PoolSize<Table>()> pool {};
    std::size_t at = 0;
    for (const Step& step : KitRaw::StepsOf(Table))
        for (const char16_t* text : step.text)
        {
            if (!IsSet(text))
                continue;
            for (std::size_t i = 0; text[i]; ++i)
                pool[at++] = text[i];
            pool[at++] = 0;
        }
    return pool;
}

template <const auto& Table> constexpr std::array<const SceneDef*, CalleeCount<Table>()> PackCallees()
{
    std::array<const SceneDef*, CalleeCount<Table>()> callees {};
    std::size_t at = 0;
    for (const Step& step : KitRaw::StepsOf(Table))
        if (IsSet(step.scene))
            callees[at++] = step.scene;
    return callees;
}

// Kept apart: the steps and the pool hold no pointer, so they stay read-only;
// only the few callees are patched at load.
template <const auto& Table> inline constexpr auto kSteps = PackSteps<Table>();
template <const auto& Table> inline constexpr auto kPool = PackPool<Table>();
template <const auto& Table> inline constexpr auto kCallees = PackCallees<Table>();

inline void MarksTwoSeenFlags() { } // not constexpr: a table marking two seen flags does not compile

// The seen flag a table's opening marks, or none.
template <const auto& Table> constexpr std::optional<SeenFlagId> SeenFlagOf()
{
    std::optional<SeenFlagId> seen = std::nullopt;
    for (const Step& step : KitRaw::StepsOf(Table))
        if (step.op == Op::MarkSeen)
        {
            if (seen && *seen != SeenFlagId(step.a))
                MarksTwoSeenFlags();
            seen = SeenFlagId(step.a);
        }
    return seen;
}

// Whether a table marks the seen flag of whatever scene plays it.
template <const auto& Table> constexpr bool MarksPlayingScenesFlag()
{
    for (const Step& step : KitRaw::StepsOf(Table))
        if (step.op == Op::MarkSceneSeen)
            return true;
    return false;
}

} // namespace Packing

// The packed form of a namespace-scope table of Steps (a `Step[]` or a
// composed `std::array<Step, N>`).
template <const auto& Table> constexpr StepTable PackedSteps()
{
    using namespace Packing;
    return StepTable(kSteps<Table>.data(), kStepCount<Table>, kPool<Table>.empty() ? nullptr : kPool<Table>.data(),
        kCallees<Table>.empty() ? nullptr : kCallees<Table>.data());
}

// Runs a scene: its function, or its steps. Answers 0 when it stopped at a
// failed continue check, else 1 (a function answers for itself). A scene
// with a seen flag plays only as the registry knows it (KnowsOnItsSeenFlag,
// SceneRegistry.h); any other is reported ("<name>: not played: it marks
// seen flag N, ...") and not played, and 1 is answered.
int RunScene(CGTavScr& s, const SceneDef& scene);

// Hears every scene that another scene plays through RunScene (tools that
// check every registered scene has a caller set it); null: nobody listens.
using NestedSceneListener = void (*)(const SceneDef& scene, void* context);
void SetNestedSceneListener(NestedSceneListener listener, void* context);

// Hears every scene RunScene plays, from any caller (tools that count the
// scenes a whole game plays); null: nobody listens.
void SetSceneListener(NestedSceneListener listener, void* context);

namespace KitRaw
{
// Runs a table of steps as the kit keeps it (a registered scene's, packed).
int RunTable(CGTavScr& s, StepTable steps, const char16_t* name);
} // namespace KitRaw

// Runs a table of steps; `name` is used in reports of a faulty table. A
// scene's own table (one that opens on a seen flag) is played as its scene
// (RunScene), never run as steps: the overload below refuses it.
int RunSteps(CGTavScr& s, std::span<const Step> steps, const char16_t* name);
template <std::size_t N> int RunSteps(CGTavScr&, const SeenSteps<N>&, const char16_t*)
{
    static_assert(N == 0 && N != 0,
        "a table that opens on a seen flag is its scene's own, played as the scene: a table a scene function runs "
        "opens with SceneOpeningOnOwnFlag and marks the function's own, the flag its registration names "
        "(SceneFunction(name, fn, Seen<Name>))");
    return 0;
}
// The same for a namespace-scope table, packed as a registered one is.
template <const auto& Table> int RunSteps(CGTavScr& s, const char16_t* name)
{
    static_assert(!kIsSeenSteps<std::remove_cvref_t<decltype(Table)>>,
        "a table that opens on a seen flag is its scene's own, played as the scene: a table a scene function runs "
        "opens with SceneOpeningOnOwnFlag and marks the function's own, the flag its registration names "
        "(SceneFunction(name, fn, Seen<Name>))");
    return KitRaw::RunTable(s, PackedSteps<Table>(), name);
}

// The prompt before a choice a scene function asks itself (Choose2,
// Choose3): the steps of Kit::ChoicePrompt().
void PromptChoice(CGTavScr& s);

namespace Kit
{

// What a table source needs besides the builders below.
using GTav::CastForms;
using GTav::CastMember;
using GTav::Cmp;
using GTav::Dress;
using GTav::FormRule;
using GTav::kSubject;
using GTav::kSubjectArea;
using GTav::kTarget;
using GTav::Layer;
using GTav::SceneDef;
using GTav::Step;

// Scene definitions: Scene<kTable>(u"Name"), Member<kTable>(u"Family", unit)
// for a table kept in a namespace-scope constant (a Step[] or one composed
// with Steps); the table is packed at compile time, and its opening's seen
// flag is the scene's.
template <const auto& Table> constexpr SceneDef Member(const char16_t* name, int unit)
{
    static_assert(!Packing::MarksPlayingScenesFlag<Table>(),
        "a registered table opens on its own seen flag (SceneOpening(Seen<Name>, ...)); SceneOpeningOnOwnFlag is "
        "for a table a scene function runs");
    return SceneDef { name, unit, PackedSteps<Table>(), nullptr, Packing::SeenFlagOf<Table>() };
}
template <const auto& Table> constexpr SceneDef Scene(const char16_t* name)
{
    return Member<Table>(name, 0);
}
constexpr SceneDef SceneFunction(const char16_t* name, SceneFn fn, int unit = 0)
{
    return SceneDef { name, unit, {}, fn };
}
// A scene function with a seen flag of its own: the one flag the function
// marks (MarkSceneSeen, or the opening of a table it runs), named here,
// where the registry reads it.
constexpr SceneDef SceneFunction(const char16_t* name, SceneFn fn, SeenFlagId seen)
{
    return SceneDef { name, 0, {}, fn, seen };
}

// A bit mask of stage layers for ClearLayers.
template <std::same_as<Layer>... L> constexpr std::int32_t Layers(L... layers)
{
    return ((std::int32_t { 1 } << LayerIndex(layers)) | ... | 0);
}

} // namespace Kit

// The raw steps and paths the kit's vocabulary is built from: a picture by
// its path, a page or a line under a plate given as text, the paths of
// character pictures and the princess's and the narration's faces. Tables
// outside the scenario (without cast rows) name them by this namespace; a
// scene never does (tests/style/include_direction.sh refuses the name under
// scenario/), and `using namespace GTav::Kit` does not bring them in.
namespace KitRaw
{

using namespace Kit;

// A step of any op with bare operands, and its texts: what every builder of
// the vocabulary is made of. A scene names the builders, never these, so no
// table puts a plate, a path or a bare number where the vocabulary puts a
// cast row, a picture or a typed id.
constexpr Step Make(Op op, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0)
{
    Step s;
    s.op = op;
    s.a = a;
    s.b = b;
    s.c = c;
    return s;
}

constexpr Step WithText(Step s, const char16_t* t0, const char16_t* t1 = nullptr, const char16_t* t2 = nullptr,
    const char16_t* t3 = nullptr, const char16_t* t4 = nullptr)
{
    s.text[0] = t0;
    s.text[1] = t1;
    s.text[2] = t2;
    s.text[3] = t3;
    s.text[4] = t4;
    return s;
}

// A comparison step (IfVar, IfWork, IfFlag) with bare operands.
constexpr Step Compare(Op op, Cmp cmp, int what, int value, int label)
{
    Step s = Make(op, what, value, label);
    s.k = static_cast<std::uint8_t>(cmp);
    return s;
}

constexpr Step Sprite(Layer layer, const char16_t* path)
{
    return WithText(Make(Op::Sprite, LayerIndex(layer)), path);
}
constexpr Step Face(const char16_t* path)
{
    return Sprite(Layer::Face, path);
}
constexpr Step Say(const char16_t* name, const char16_t* line)
{
    return WithText(Make(Op::Say, 1), name, nullptr, line);
}
constexpr Step Say(const char16_t* name, const char16_t* line1, const char16_t* line2)
{
    return WithText(Make(Op::Say, 2), name, nullptr, line1, line2);
}
constexpr Step Say(const char16_t* name, const char16_t* line1, const char16_t* line2, const char16_t* line3)
{
    return WithText(Make(Op::Say, 3), name, nullptr, line1, line2, line3);
}
constexpr Step Page(const char16_t* name, const char16_t* line)
{
    return WithText(Make(Op::Page, 1), name, nullptr, line);
}
constexpr Step Page(const char16_t* name, const char16_t* line1, const char16_t* line2)
{
    return WithText(Make(Op::Page, 2), name, nullptr, line1, line2);
}
constexpr Step Page(const char16_t* name, const char16_t* line1, const char16_t* line2, const char16_t* line3)
{
    return WithText(Make(Op::Page, 3), name, nullptr, line1, line2, line3);
}
constexpr Step VoicePage(const char16_t* name, const char16_t* voice, const char16_t* line)
{
    return WithText(Make(Op::Page, 1), name, voice, line);
}
constexpr Step VoicePage(const char16_t* name, const char16_t* voice, const char16_t* line1, const char16_t* line2)
{
    return WithText(Make(Op::Page, 2), name, voice, line1, line2);
}
constexpr Step VoicePage(
    const char16_t* name, const char16_t* voice, const char16_t* line1, const char16_t* line2, const char16_t* line3)
{
    return WithText(Make(Op::Page, 3), name, voice, line1, line2, line3);
}

} // namespace KitRaw

namespace Kit
{

// Presentation
constexpr Step ClearScreen()
{
    return KitRaw::Make(Op::ClearScreen);
}
constexpr Step Backdrop(const char16_t* path)
{
    return KitRaw::Sprite(Layer::Backdrop, path);
}
constexpr Step Overlay(const char16_t* path)
{
    return KitRaw::Sprite(Layer::Effect, path);
}
constexpr Step TextWindow()
{
    return KitRaw::Sprite(Layer::TextWindow, kTextWindowPath);
}
constexpr Step ClearLayer(Layer layer)
{
    return KitRaw::Sprite(layer, nullptr);
}
constexpr Step ClearLayers(std::int32_t mask, bool withText = false)
{
    return KitRaw::Make(Op::ClearLayers, mask, withText ? 1 : 0);
}
// Text window, text, face and effect layers go; figures and backdrop stay.
constexpr Step HideTextWindow()
{
    return ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true);
}
constexpr Step CloseTextWindow()
{
    return ClearLayers(Layers(Layer::TextWindow), true);
}
constexpr Step ClearUpperLayers()
{
    return ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13));
}
constexpr Step Transition(int frames, const char16_t* mask = nullptr)
{
    return KitRaw::WithText(KitRaw::Make(Op::Transition, frames), mask);
}
constexpr Step Wait(int frames, int wait, const char16_t* mask = nullptr)
{
    return KitRaw::WithText(KitRaw::Make(Op::Wait, frames, wait), mask);
}
constexpr Step Pause(int frames)
{
    return KitRaw::Make(Op::Pause, frames);
}
// Shows what was recorded through a transition of that many frames and
// waits for a click: a picture shown alone, or a page written with Say.
constexpr Step WaitPage(int frames)
{
    return KitRaw::Make(Op::ClickWait, frames);
}
// The page just written, shown as a cut.
constexpr Step ShowPage()
{
    return WaitPage(0);
}
constexpr Step Message(const char16_t* text)
{
    return KitRaw::WithText(KitRaw::Make(Op::Message), text);
}
constexpr Step MessageScreen()
{
    return KitRaw::Make(Op::MessageScreen);
}
constexpr Step Choose(const char16_t* report, const char16_t* option0, const char16_t* option1)
{
    return KitRaw::WithText(KitRaw::Make(Op::Choose, 2), option0, option1, nullptr, report);
}
constexpr Step Choose(const char16_t* report, const char16_t* option0, const char16_t* option1, const char16_t* option2)
{
    return KitRaw::WithText(KitRaw::Make(Op::Choose, 3), option0, option1, option2, report);
}
constexpr Step Music(int fade, const char16_t* path)
{
    return KitRaw::WithText(KitRaw::Make(Op::Music, fade), path);
}
constexpr Step Sound(const char16_t* path)
{
    return KitRaw::WithText(KitRaw::Make(Op::Sound), path);
}
constexpr Step Movie(const char16_t* file)
{
    return KitRaw::WithText(KitRaw::Make(Op::Movie), file);
}
constexpr Step UnitPicture(PictureKind kind, int unit)
{
    Step s = KitRaw::Make(Op::Picture, unit);
    s.k = static_cast<std::uint8_t>(kind);
    return s;
}
constexpr Step UnitFace(int unit)
{
    return UnitPicture(PictureKind::Face, unit);
}
constexpr Step UnitPortrait(int unit)
{
    return UnitPicture(PictureKind::Portrait, unit);
}
constexpr Step UnitDefeat(int unit)
{
    return UnitPicture(PictureKind::Defeat, unit);
}
constexpr Step Caption()
{
    return KitRaw::Make(Op::Caption);
}
constexpr Step End(EndKind kind)
{
    Step s = KitRaw::Make(Op::End);
    s.k = static_cast<std::uint8_t>(kind);
    return s;
}
constexpr Step EndScene()
{
    return End(EndKind::EndScene);
}
constexpr Step FadeOutScene()
{
    return End(EndKind::FadeOut);
}
constexpr Step FadeOutSceneAlt()
{
    return End(EndKind::FadeOutAlt);
}
constexpr Step FadeToPlainTrs9()
{
    return End(EndKind::FadeTrs9);
}
constexpr Step FadeToPlainTrs6()
{
    return End(EndKind::FadeTrs6);
}
constexpr Step ClearSceneFigures()
{
    return End(EndKind::ClearFigures);
}

// Effects
constexpr Step ReplayGuard()
{
    return KitRaw::Make(Op::ReplayGuard);
}
constexpr Step SetFlag(FlagId flag, int value)
{
    return KitRaw::Make(Op::SetFlag, flag.Index(), value);
}
constexpr Step SetVar(VarId variable, int value)
{
    return KitRaw::Make(Op::SetVar, variable.Index(), value);
}
constexpr Step AddVar(VarId variable, int delta)
{
    return KitRaw::Make(Op::AddVar, variable.Index(), delta);
}
constexpr Step SetWork(WorkId reg, int value)
{
    return KitRaw::Make(Op::SetWork, reg.Index(), value);
}
// Writes an answer word of EventTrace (SceneChoice is entry 10).
constexpr Step SetTrace(TraceId entry, int value)
{
    return KitRaw::Make(Op::SetTrace, entry.Index(), value);
}
constexpr Step AddAffinity(int unit, int toward, int delta)
{
    return KitRaw::Make(Op::AddAffinity, unit, toward, delta);
}
constexpr Step MutualAffinity(int knight, VarId storyVariable, int delta)
{
    return KitRaw::Make(Op::MutualAffinity, knight, storyVariable.Index(), delta);
}
// The princess toward a unit and the unit toward her, by the same delta.
constexpr std::array<Step, 2> AffinityBothWays(int unit, int delta)
{
    return { AddAffinity(1, unit, delta), AddAffinity(unit, 1, delta) };
}
constexpr Step GiveItem(int id)
{
    return KitRaw::Make(Op::GiveItem, id);
}
constexpr Step AddHomeAreaValue0(int delta)
{
    return KitRaw::Make(Op::AddHomeArea, 0, delta);
}
constexpr Step AddHomeAreaValue1(int delta)
{
    return KitRaw::Make(Op::AddHomeArea, 1, delta);
}
constexpr Step AddUnit1Value(int delta)
{
    return KitRaw::Make(Op::AddUnit1Value, delta);
}
constexpr Step SetCondition(int unit, int condition)
{
    return KitRaw::Make(Op::SetCondition, unit, condition);
}
// The page of an acquisition notice, under the narration plate: the goods'
// category label, its name in corner brackets and "を手に入れた！". The
// grant (GiveItem), the sound and the notice picture are the scene's own
// steps, in the order its scene gives them.
constexpr Step GoodsPage(int id)
{
    return KitRaw::Make(Op::GoodsPage, id);
}

// Control. Labels are named by an enum of the table's own, given wherever a
// label goes.
template <class E>
concept LabelName = std::is_enum_v<E>;

template <LabelName E> constexpr int LabelId(E name)
{
    return static_cast<int>(name);
}
template <LabelName E> constexpr Step Label(E name)
{
    return KitRaw::Make(Op::Label, LabelId(name));
}
template <LabelName E> constexpr Step Goto(E name)
{
    return KitRaw::Make(Op::Goto, LabelId(name));
}
// An index of a choice that runs no branch: Branch(Walk::Flowers, kNoBranch).
struct NoBranch
{
};
inline constexpr NoBranch kNoBranch {};
template <class T>
concept BranchTarget = LabelName<T> || std::same_as<T, NoBranch>;
constexpr int BranchLabelId(NoBranch)
{
    return kNoLabel;
}
template <LabelName E> constexpr int BranchLabelId(E name)
{
    return LabelId(name);
}
template <BranchTarget A, BranchTarget B, BranchTarget C = NoBranch>
constexpr Step Branch(A label0, B label1, C label2 = {})
{
    return KitRaw::Make(Op::Branch, BranchLabelId(label0), BranchLabelId(label1), BranchLabelId(label2));
}
template <LabelName E> constexpr Step IfVar(VarId variable, Cmp cmp, int value, E label)
{
    return KitRaw::Compare(Op::IfVar, cmp, variable.Index(), value, LabelId(label));
}
template <LabelName E> constexpr Step IfWork(WorkId reg, Cmp cmp, int value, E label)
{
    return KitRaw::Compare(Op::IfWork, cmp, reg.Index(), value, LabelId(label));
}
// Jumps to `label` when the register holds the label's own number (labels
// named after the values a scene function leaves in the register).
template <LabelName E> constexpr Step IfWorkIs(WorkId reg, E label)
{
    return IfWork(reg, Cmp::Eq, LabelId(label), label);
}
template <LabelName E> constexpr Step IfFlag(FlagId flag, Cmp cmp, int value, E label)
{
    return KitRaw::Compare(Op::IfFlag, cmp, flag.Index(), value, LabelId(label));
}
template <LabelName E> constexpr Step IfReplay(E label)
{
    return KitRaw::Make(Op::IfReplay, LabelId(label));
}
constexpr Step Call(const SceneDef& scene)
{
    Step s = KitRaw::Make(Op::Call);
    s.scene = &scene;
    return s;
}
constexpr Step Return()
{
    return KitRaw::Make(Op::Return);
}
// Ends the scene when the game no longer goes on: the check that follows a
// scene end (FadeOutScene and the like) or a sub-scene when the scene goes
// on after it.
constexpr Step Check()
{
    return KitRaw::Make(Op::Check);
}

// Places chosen at run time
constexpr Step Place(PlaceKind kind, int unitOrArea = 0)
{
    Step s = KitRaw::Make(Op::Place, unitOrArea);
    s.k = static_cast<std::uint8_t>(kind);
    return s;
}
// Layer 0: the home of a lord (a unit id, or kSubject, kTarget, kSubjectArea).
constexpr Step HomeBackdrop(int unit)
{
    return Place(PlaceKind::LordHome, unit);
}
// Layer 0: the backdrop of an area.
constexpr Step DomainBackdrop(int area)
{
    return Place(PlaceKind::Domain, area);
}
// Layer 0: the palace in a running game, else the evening hall.
constexpr Step PeriodBackdrop()
{
    return Place(PlaceKind::Period);
}
// The area opener: cleared screen, scene music, the area's backdrop.
constexpr Step AreaScene(int area)
{
    return Place(PlaceKind::AreaScene, area);
}

// A knight's figure in the form its service calls for: `serving` while the
// unit's master is the princess (unit 1), else `plain`. With `uniform` the
// serving form further depends on VarUniform26: `uniform` when it is 1,
// `serving` otherwise; the variable is read only for a unit serving the
// princess.
} // namespace Kit

namespace KitRaw
{

constexpr Step ServiceFigure(
    Layer layer, int unit, const char16_t* plain, const char16_t* serving, const char16_t* uniform = nullptr)
{
    return WithText(Make(Op::ServiceFigure, LayerIndex(layer), unit), plain, serving, uniform);
}
// The same, keeping the value of VarUniform26 it read in Uniform26Copy.
constexpr Step ServiceFigureKeepingUniform(
    Layer layer, int unit, const char16_t* plain, const char16_t* serving, const char16_t* uniform)
{
    return WithText(Make(Op::ServiceFigure, LayerIndex(layer), unit, 1), plain, serving, uniform);
}

} // namespace KitRaw

namespace Kit
{

// ---------------------------------------------------------------- composing

// A part of a table: a single step, a table (Step[N]) or a composed part
// (std::array<Step, N>).
template <class T> inline constexpr bool kIsComposedPart = false;
template <std::size_t N> inline constexpr bool kIsComposedPart<std::array<Step, N>> = true;
template <class T> inline constexpr bool kIsTable = false;
template <std::size_t N> inline constexpr bool kIsTable<Step[N]> = true;

template <class T>
concept StepPart = std::same_as<T, Step> || kIsComposedPart<T> || kIsTable<T> || kIsSeenSteps<T>;

template <StepPart T> constexpr std::size_t StepCount()
{
    if constexpr (std::same_as<T, Step>)
        return 1;
    else if constexpr (std::is_array_v<T>)
        return std::extent_v<T>;
    else if constexpr (kIsSeenSteps<T>)
        return std::tuple_size_v<std::remove_cvref_t<decltype(KitRaw::StepsOf(std::declval<T>()))>>;
    else
        return std::tuple_size_v<T>;
}

// Puts steps and parts one after another into one part. A scene table
// composed this way is kept in a namespace-scope constant and registered
// with Scene or Member like a plain table. Joined with an opening on a seen
// flag, the part is a scene's own table (SeenSteps).
template <StepPart... Parts> constexpr auto Steps(const Parts&... parts)
{
    std::array<Step, (StepCount<Parts>() + ... + 0)> out {};
    std::size_t i = 0;
    [[maybe_unused]] auto put = [&]<class P>(const P& part)
    {
        if constexpr (std::same_as<P, Step>)
            out[i++] = part;
        else
            for (const Step& step : KitRaw::StepsOf(part))
                out[i++] = step;
    };
    (put(parts), ...);
    if constexpr ((kIsSeenSteps<Parts> || ...))
        return KitRaw::SeenStepsAccess::Make(out);
    else
        return out;
}

// The same as Steps, read as "these parts joined".
template <StepPart... Parts> constexpr auto Join(const Parts&... parts)
{
    return Steps(parts...);
}

} // namespace Kit

namespace KitRaw
{

// The seen mark as a bare step, a scene's own table of one step. A scene
// sets its seen mark only through an opening below (SceneOpening and its
// variants), so the mark stays where the scene opens; tables outside the
// scenario qualify it.
constexpr SeenSteps<1> MarkSeen(SeenFlagId seen)
{
    return SeenStepsAccess::Make(std::array<Step, 1> { Make(Op::MarkSeen, SeenFlagAccess::Number(seen)) });
}

// The mark of the seen flag of the scene playing (a table a scene function
// runs): the flag the function's registration names.
constexpr Step MarkPlayingSceneSeen()
{
    return Make(Op::MarkSceneSeen);
}

} // namespace KitRaw

namespace Kit
{

// ---------------------------------------------------------------- fragments
// The runs of steps the scene frame repeats, each under one name.

// The text emptied (no plate, no line): the lead-in of a choice.
constexpr Step ClearText()
{
    return KitRaw::Say(nullptr, nullptr);
}

// Where an opening written in the scene's own order sets the seen mark.
enum class SeenMark : std::uint8_t
{
    First, // before the opening's steps: the scene counts as seen before anything changes
    Last, // after them: the screen is cleared, the music started or a sub-scene played first
};

} // namespace Kit

namespace KitRaw
{

// The openings' steps with their seen mark: the scene's own flag (MarkSeen)
// or the flag of the scene playing (MarkPlayingSceneSeen).
template <class Mark> constexpr auto OpeningSteps(const Mark& mark)
{
    return Steps(ClearScreen(), Transition(0), mark);
}
template <class Mark, StepPart... Figures>
constexpr auto OpeningSteps(const Mark& mark, int musicFade, const char16_t* music, const char16_t* backdrop,
    int frames, const Figures&... figures)
{
    return Steps(ClearScreen(), Transition(0), mark, Music(musicFade, music), Backdrop(backdrop), figures...,
        Wait(frames, frames));
}
template <class Mark> constexpr auto OpeningOnPlainSteps(const Mark& mark, int musicFade, const char16_t* music)
{
    return Steps(ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(0, 0), mark, Music(musicFade, music));
}
template <class Mark, StepPart Part, StepPart... Parts>
constexpr auto OpeningInOrder(SeenMark order, const Mark& mark, const Part& part, const Parts&... parts)
{
    return order == SeenMark::First ? Steps(mark, part, parts...) : Steps(part, parts..., mark);
}
} // namespace KitRaw

namespace Kit
{

// Each opening below comes in two forms. SceneOpening, with the scene's
// seen flag (Seen<Name>), opens a registered scene's own table (a
// SeenSteps, which only Scene and Member take). SceneOpeningOnOwnFlag, with
// no flag, opens a table a scene function runs, and marks the function's
// own flag, the one its registration names (SceneFunction(name, fn,
// Seen<Name>)), where the flag would stand.

// A scene's first steps: the screen cleared at once and its seen mark set.
constexpr auto SceneOpening(SeenFlagId seenFlag)
{
    return KitRaw::OpeningSteps(KitRaw::MarkSeen(seenFlag));
}
constexpr auto SceneOpeningOnOwnFlag()
{
    return KitRaw::OpeningSteps(KitRaw::MarkPlayingSceneSeen());
}

// The same, then its music and backdrop (and the figures given, which come
// up with the backdrop), shown through a transition of `frames` frames.
template <StepPart... Figures>
constexpr auto SceneOpening(SeenFlagId seenFlag, int musicFade, const char16_t* music, const char16_t* backdrop,
    int frames, const Figures&... figures)
{
    return KitRaw::OpeningSteps(KitRaw::MarkSeen(seenFlag), musicFade, music, backdrop, frames, figures...);
}
template <StepPart... Figures>
constexpr auto SceneOpeningOnOwnFlag(
    int musicFade, const char16_t* music, const char16_t* backdrop, int frames, const Figures&... figures)
{
    return KitRaw::OpeningSteps(KitRaw::MarkPlayingSceneSeen(), musicFade, music, backdrop, frames, figures...);
}

// A scene that opens on the plain backdrop: the screen cleared with the text
// window hidden, the plain backdrop shown at once, then the seen mark and
// the scene's music.
constexpr auto SceneOpeningOnPlain(SeenFlagId seenFlag, int musicFade, const char16_t* music)
{
    return KitRaw::OpeningOnPlainSteps(KitRaw::MarkSeen(seenFlag), musicFade, music);
}

// An opening in the scene's own order: its steps with the seen mark first
// or last. With SeenMark::First the steps run up to the first screen the
// scene shows; with SeenMark::Last they are what the scene does before the
// mark, and its first screen follows in the table.
template <StepPart Part, StepPart... Parts>
constexpr auto SceneOpening(SeenMark order, SeenFlagId seenFlag, const Part& part, const Parts&... parts)
{
    return KitRaw::OpeningInOrder(order, KitRaw::MarkSeen(seenFlag), part, parts...);
}
template <StepPart Part, StepPart... Parts>
constexpr auto SceneOpeningOnOwnFlag(SeenMark order, const Part& part, const Parts&... parts)
{
    return KitRaw::OpeningInOrder(order, KitRaw::MarkPlayingSceneSeen(), part, parts...);
}

// The text window opened with the princess's face beside it.
constexpr std::array<Step, 2> WindowWithFace()
{
    return { TextWindow(), KitRaw::Face(KitRaw::kPrincessFace) };
}

// The prompt before a choice: the text emptied, the princess's face, an
// instant transition. The Choose step follows.
constexpr std::array<Step, 3> ChoicePrompt()
{
    return { ClearText(), KitRaw::Face(KitRaw::kPrincessFace), Transition(0) };
}

// The prompt before a choice when the face stays as it is.
constexpr std::array<Step, 2> ChoicePromptKeepingFace()
{
    return { ClearText(), Transition(0) };
}

// The prompt with what the choice shows instead: another face of the
// princess (CastFace<Cast::kPrincess, 20, 1>()), or the figures that change
// for it while the face stays.
template <StepPart First, StepPart... Rest> constexpr auto ChoicePrompt(const First& first, const Rest&... rest)
{
    return Steps(ClearText(), first, rest..., Transition(0));
}

// A cut to another backdrop through the plain one: the screen cleared, the
// plain backdrop shown, then the new one, each through `frames` frames.
constexpr std::array<Step, 5> CutTo(const char16_t* backdrop, int frames = 20)
{
    return { ClearScreen(), Backdrop(kPlainBackdrop), Wait(frames, frames), Backdrop(backdrop), Wait(frames, frames) };
}

// A change of place recorded for the next wait: the screen cleared, the
// text window closed, the face and effects gone, the new backdrop set.
constexpr std::array<Step, 4> ChangeBackdrop(const char16_t* backdrop)
{
    return { ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(backdrop) };
}

// A flash on the effect layer with its sound, shown at once and held for
// `wait` frames (a blow, a spell, a memory).
constexpr std::array<Step, 3> Flash(const char16_t* picture, const char16_t* sound, int wait)
{
    return { Overlay(picture), Sound(sound), Wait(0, wait) };
}
} // namespace Kit

namespace KitRaw
{

// The acquisition notice of goods in an open text window: the sound, the
// grant, the notice picture in the face slot and the notice page.
constexpr std::array<Step, 4> GoodsNotice(int id, const char16_t* sound, const char16_t* face)
{
    return { Sound(sound), GiveItem(id), Face(face), GoodsPage(id) };
}

// The same when the text window must be opened for it.
constexpr std::array<Step, 5> GoodsNoticeOpeningWindow(int id, const char16_t* sound, const char16_t* face)
{
    return { Sound(sound), GiveItem(id), Face(face), TextWindow(), GoodsPage(id) };
}

} // namespace KitRaw

namespace Kit
{

// Effects that a replay of the scene must not repeat: the replay guard, a
// jump past them in replay, the effects, and the label `skip` after them.
template <class L, class... Effects> constexpr auto OutsideReplay(L skip, const Effects&... effects)
{
    return Steps(ReplayGuard(), IfReplay(skip), effects..., Label(skip));
}

// The same where the scene has already run its replay guard: a jump past the
// effects in replay, the effects, and the label `skip` after them.
template <class L, class... Effects> constexpr auto SkippedInReplay(L skip, const Effects&... effects)
{
    return Steps(IfReplay(skip), effects..., Label(skip));
}

// ---------------------------------------------------------------- figures
// A character picture is tav/spr/cha/ + a four-character code + a form digit
// + a two-digit pose + a state digit + .spr. The state is 1 while the
// character speaks and 0 once it has finished. Codes: the princess ca00,
// the maid ca01, the faction heads ca03 (2), ca05 (3), ca04 (13), the
// lords cb00 to cb08 (4 to 12), the knights cc00 to cc06 (21 to 27) and
// cd00 to cd17 (28 to 45). A cast row carries its own code.

inline constexpr int kSilent = 0;
inline constexpr int kSpeaking = 1;

using FigureCode = std::array<char16_t, 4>;

// The code of a unit's pictures; units without pictures give "xx00".
constexpr FigureCode UnitFigureCode(int unit)
{
    auto code = [](char16_t a, char16_t b, int n) -> FigureCode {
        return { a, b, static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10) };
    };
    if (unit == 2)
        return code(u'c', u'a', 3);
    if (unit == 3)
        return code(u'c', u'a', 5);
    if (unit == 13)
        return code(u'c', u'a', 4);
    if (unit >= 4 && unit <= 12)
        return code(u'c', u'b', unit - 4);
    if (unit >= 21 && unit <= 27)
        return code(u'c', u'c', unit - 21);
    if (unit >= 28 && unit <= 45)
        return code(u'c', u'd', unit - 28);
    return code(u'x', u'x', 0);
}

// The code of a cast row's pictures ("xx00" for a row without pictures).
constexpr FigureCode RowFigureCode(const CastMember& row)
{
    if (!row.figureCode)
        return { u'x', u'x', u'0', u'0' };
    return { row.figureCode[0], row.figureCode[1], row.figureCode[2], row.figureCode[3] };
}

inline constexpr std::size_t kFigurePathLength = 24; // "tav/spr/cha/" + 8 + ".spr"
using FigurePath = std::array<char16_t, kFigurePathLength + 1>;

constexpr FigurePath MakeFigurePath(FigureCode code, int form, int pose, int state)
{
    FigurePath path {};
    constexpr std::u16string_view kHead = u"tav/spr/cha/";
    constexpr std::u16string_view kTail = u".spr";
    std::size_t i = 0;
    for (char16_t c : kHead)
        path[i++] = c;
    for (char16_t c : code)
        path[i++] = c;
    path[i++] = static_cast<char16_t>(u'0' + form);
    path[i++] = static_cast<char16_t>(u'0' + pose / 10);
    path[i++] = static_cast<char16_t>(u'0' + pose % 10);
    path[i++] = static_cast<char16_t>(u'0' + state);
    for (char16_t c : kTail)
        path[i++] = c;
    path[i] = 0;
    return path;
}

} // namespace Kit

namespace KitRaw
{

// The paths, built at compile time and kept for the program's lifetime.
template <int Unit, int Form, int Pose, int State>
inline constexpr FigurePath kUnitFigurePath = MakeFigurePath(UnitFigureCode(Unit), Form, Pose, State);
template <const CastMember& Row, int Form, int Pose, int State>
inline constexpr FigurePath kRowFigurePath = MakeFigurePath(RowFigureCode(Row), Form, Pose, State);

// The picture of a unit at a form, pose and state.
template <int Unit, int Form, int Pose, int State> constexpr const char16_t* CharaPath()
{
    return kUnitFigurePath<Unit, Form, Pose, State>.data();
}

// The picture of a cast row at a form, pose and state.
template <const CastMember& Row, int Form, int Pose, int State> constexpr const char16_t* RowPath()
{
    return kRowFigurePath<Row, Form, Pose, State>.data();
}

} // namespace KitRaw

namespace Kit
{

// How unit 26's form follows VarUniform26.
enum class Uniform26
{
    Keep, // the value read is kept in Uniform26Copy
    Read, // read only
    Fixed, // unit 26 always in its plain form
};

// A unit's figure in the form the cast's rule gives it (WornDress,
// cast/CastForms.h): one form, the second always, or the second while it
// serves the princess (unit 26 only in uniform as well). The service is
// decided when the step runs.
template <int Unit, const char16_t* (*Path)(int form)> constexpr Step FormFigure(Layer layer, Uniform26 uniform)
{
    constexpr CastForms kForms = Cast::UnitForms(Unit);
    if constexpr (kForms.rule == FormRule::One)
        return KitRaw::Sprite(layer, Path(0));
    else if constexpr (kForms.rule == FormRule::Always)
        return KitRaw::Sprite(layer, Path(FigureForm(kForms, Dress::Serving)));
    else if constexpr (kForms.rule == FormRule::Service)
        return KitRaw::ServiceFigure(layer, Unit, Path(0), Path(FigureForm(kForms, Dress::Serving)));
    else
    {
        const char16_t* inUniform = Path(FigureForm(kForms, Dress::Uniform));
        if (uniform == Uniform26::Fixed)
            return KitRaw::Sprite(layer, Path(0));
        if (uniform == Uniform26::Keep)
            return KitRaw::ServiceFigureKeepingUniform(
                layer, Unit, Path(0), Path(FigureForm(kForms, Dress::Serving)), inUniform);
        return KitRaw::ServiceFigure(layer, Unit, Path(0), Path(FigureForm(kForms, Dress::Serving)), inUniform);
    }
}

} // namespace Kit

namespace KitRaw
{

template <int Unit, int Pose, int State> constexpr const char16_t* UnitFormPath(int form)
{
    switch (form)
    {
    case 1:
        return CharaPath<Unit, 1, Pose, State>();
    case 2:
        return CharaPath<Unit, 2, Pose, State>();
    default:
        return CharaPath<Unit, 0, Pose, State>();
    }
}

template <const CastMember& Row, int Pose, int State> constexpr const char16_t* RowFormPath(int form)
{
    switch (form)
    {
    case 1:
        return RowPath<Row, 1, Pose, State>();
    case 2:
        return RowPath<Row, 2, Pose, State>();
    default:
        return RowPath<Row, 0, Pose, State>();
    }
}

} // namespace KitRaw

namespace Kit
{

// A knight's figure by unit at a pose and state, in the form its service
// calls for when the step runs.
template <int Unit, int Pose, int State> constexpr Step KnightFigure(Layer layer, Uniform26 uniform = Uniform26::Keep)
{
    static_assert(Unit >= 21 && Unit <= 40);
    return FormFigure<Unit, &KitRaw::UnitFormPath<Unit, Pose, State>>(layer, uniform);
}

// A cast member's figure at a pose and state, in the form the unit's rules
// give (see FormFigure).
template <const CastMember& Row, int Pose, int State>
constexpr Step Figure(Layer layer, Uniform26 uniform = Uniform26::Keep)
{
    return FormFigure<Row.unit, &KitRaw::RowFormPath<Row, Pose, State>>(layer, uniform);
}
// ... while the member speaks, and once they have finished.
template <const CastMember& Row, int Pose> constexpr Step Speaking(Layer layer, Uniform26 uniform = Uniform26::Keep)
{
    return Figure<Row, Pose, kSpeaking>(layer, uniform);
}
template <const CastMember& Row, int Pose> constexpr Step Silent(Layer layer, Uniform26 uniform = Uniform26::Keep)
{
    return Figure<Row, Pose, kSilent>(layer, uniform);
}
// A variant picture: the member in a form the scene chooses itself.
template <const CastMember& Row, int Form, int Pose, int State> constexpr Step FigureInForm(Layer layer)
{
    return KitRaw::Sprite(layer, KitRaw::RowPath<Row, Form, Pose, State>());
}
} // namespace Kit

namespace KitRaw
{

// A member's picture by the four-digit code the scenes give it: form, pose
// and state (1041: form 1, pose 04, speaking).
template <const CastMember& Row, int Code> constexpr const char16_t* PathByCode()
{
    static_assert(Code >= 0 && Code <= 9999, "a code is form, two pose digits and state");
    return RowPath<Row, Code / 1000, Code / 10 % 100, Code % 10>();
}

} // namespace KitRaw

namespace Kit
{

// ... as a variant figure on a layer (FigureInForm by its code).
template <const CastMember& Row, int Code> constexpr Step FigureByCode(Layer layer)
{
    return KitRaw::Sprite(layer, KitRaw::PathByCode<Row, Code>());
}
// A member's face picture (form 0) in the face slot beside the text.
template <const CastMember& Row, int Pose, int State> constexpr Step CastFace()
{
    return KitRaw::Face(KitRaw::RowPath<Row, 0, Pose, State>());
}
// ... by the four-digit code, for a face in another form (FaceByCode<Row, 1001>).
template <const CastMember& Row, int Code> constexpr Step FaceByCode()
{
    return KitRaw::Face(KitRaw::PathByCode<Row, Code>());
}
// The acquisition notice (GoodsNotice) with a row's picture in the face slot,
// by its four-digit code: GoodsNotice<Cast::kGoodsNotice, 1>(id, sound).
template <const CastMember& Row, int Code> constexpr std::array<Step, 4> GoodsNotice(int id, const char16_t* sound)
{
    return KitRaw::GoodsNotice(id, sound, KitRaw::PathByCode<Row, Code>());
}
template <const CastMember& Row, int Code>
constexpr std::array<Step, 5> GoodsNoticeOpeningWindow(int id, const char16_t* sound)
{
    return KitRaw::GoodsNoticeOpeningWindow(id, sound, KitRaw::PathByCode<Row, Code>());
}
// The text window opened with that face beside it (WindowWithFace).
template <const CastMember& Row, int Code> constexpr std::array<Step, 2> WindowWithFace()
{
    return { TextWindow(), FaceByCode<Row, Code>() };
}

// ---------------------------------------------------------------- pictures
// A character picture as a value: what a data row of a scene function keeps
// (a face per row, a figure per form) and what the steps and runtime
// helpers below show. Only the kit makes one, from a cast row (or a unit)
// and the four-digit code of its form, pose and state; a default CastPicture is
// none and clears its layer.
using CastPicture = KitPath<struct PictureFile>;

} // namespace Kit

namespace KitRaw
{
using PictureAccess = PathAccess<Kit::PictureFile>;
} // namespace KitRaw

namespace Kit
{

// A cast row's picture by its four-digit code (PictureOf<Cast::kMaid, 501>()).
template <const CastMember& Row, int Code> constexpr CastPicture PictureOf()
{
    return KitRaw::PictureAccess::Make(KitRaw::PathByCode<Row, Code>());
}
// A unit's picture by the same code, where a scene is written for any unit
// of a family.
template <int Unit, int Code> constexpr CastPicture PictureOfUnit()
{
    static_assert(Code >= 0 && Code <= 9999, "a code is form, two pose digits and state");
    return KitRaw::PictureAccess::Make(KitRaw::CharaPath<Unit, Code / 1000, Code / 10 % 100, Code % 10>());
}

// The picture on a layer (none clears it).
constexpr Step Show(Layer layer, CastPicture picture)
{
    return KitRaw::Sprite(layer, KitRaw::PictureAccess::Path(picture));
}
// The picture in the face slot beside the text.
constexpr Step Face(CastPicture face)
{
    return Show(Layer::Face, face);
}
// ServiceFigure of pictures: `serving` while the princess is the unit's
// master, else `plain`; `uniform` for unit 26 in its uniform.
constexpr Step ServiceFigure(Layer layer, int unit, CastPicture plain, CastPicture serving, CastPicture uniform = {})
{
    return KitRaw::ServiceFigure(layer, unit, KitRaw::PictureAccess::Path(plain), KitRaw::PictureAccess::Path(serving),
        KitRaw::PictureAccess::Path(uniform));
}

// Marks the seen flag of the scene function playing, the one its
// registration names (SceneFunction(name, fn, seen)): a scene function marks
// no other flag, on any branch. A scene registered without one is reported
// and nothing is marked. Answers what the engine's MarkSeen answers.
int MarkSceneSeen(SceneScript& s);

// The same for a scene function, at once: the one drama call the Show step
// makes, and the layer cleared.
void Show(CGTavScr& s, Layer layer, CastPicture picture);
void ClearLayer(CGTavScr& s, Layer layer);

// ---------------------------------------------------------------- speakers
// "This person speaks": the plate, the figure and the voice folder all come
// from the cast row, so a scene names the row once and never a plate, a
// picture code or a voice folder of its own.
//
//     Speaks<Cast::kVincent>(u"……", u"……")                      the page under the row's plate
//     Speaks<Cast::kVincent>(Voice<Cast::kVincent, 4801, 2, 1>(), u"……")
//     Speaks<Cast::kVincent, 2>(Layer::Figure1, u"……")          figure speaking at pose 2, then the page
//     Speaks<Cast::kVincent, 2>(Layer::Figure1, Voice<...>(), u"……")

// A voice file of a cast row: tav/vce/<folder>/<folder>_<bank4><scene2><line2>.wav.
// Only the kit makes one (Voice<Row, ...>() in a table, RowVoice at run
// time); a default VoiceLine is none.
using VoiceLine = KitPath<struct VoiceFile>;

} // namespace Kit

namespace KitRaw
{
using VoiceAccess = PathAccess<Kit::VoiceFile>;
} // namespace KitRaw

namespace Kit
{

inline constexpr std::size_t kVoicePathCapacity = 48;
using VoicePathText = std::array<char16_t, kVoicePathCapacity>;

constexpr VoicePathText MakeVoicePath(const char16_t* folder, int bank, int scene, int line)
{
    VoicePathText path {};
    std::size_t i = 0;
    auto put = [&](std::u16string_view text)
    {
        for (char16_t c : text)
            path[i++] = c;
    };
    auto number = [&](int value, int width)
    {
        for (int digit = width - 1; digit >= 0; --digit)
        {
            path[i + static_cast<std::size_t>(digit)] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        }
        i += static_cast<std::size_t>(width);
    };
    put(u"tav/vce/");
    put(folder);
    put(u"/");
    put(folder);
    put(u"_");
    number(bank, 4);
    number(scene, 2);
    number(line, 2);
    put(u".wav");
    return path;
}

template <const CastMember& Row, int Bank, int Scene, int Line>
inline constexpr VoicePathText kRowVoicePath = MakeVoicePath(Row.voiceFolder, Bank, Scene, Line);

template <const CastMember& Row, int Bank, int Scene, int Line> constexpr VoiceLine Voice()
{
    static_assert(Row.voiceFolder != nullptr, "the row has no voice folder");
    static_assert(Bank >= 0 && Bank <= 9999 && Scene >= 0 && Scene <= 99 && Line >= 0 && Line <= 99);
    return KitRaw::VoiceAccess::Make(kRowVoicePath<Row, Bank, Scene, Line>.data());
}

template <class... Lines>
concept PageLines
    = sizeof...(Lines) >= 1 && sizeof...(Lines) <= 3 && (std::convertible_to<Lines, const char16_t*> && ...);

// The page of a cast row: its plate over one to three lines.
template <const CastMember& Row, class... Lines>
requires PageLines<Lines...>
constexpr Step Speaks(Lines... lines)
{
    return KitRaw::VoicePage(Row.plate, nullptr, lines...);
}
template <const CastMember& Row, class... Lines>
requires PageLines<Lines...>
constexpr Step Speaks(VoiceLine voice, Lines... lines)
{
    return KitRaw::VoicePage(Row.plate, KitRaw::VoiceAccess::Path(voice), lines...);
}
// What a row's page takes after its plate: one to three lines, voiced or not.
template <const CastMember& Row, class... Rest>
concept RowPageParts = requires(Rest... rest)
{
    Speaks<Row>(rest...);
};

// The row's figure speaking at a pose on a layer, then its page.
template <const CastMember& Row, int Pose, class... Rest>
requires RowPageParts<Row, Rest...>
constexpr std::array<Step, 2> Speaks(Layer layer, Rest... rest)
{
    return { Speaking<Row, Pose>(layer), Speaks<Row>(rest...) };
}
// ... with one step between the figure and the page: the listener's figure
// or a face beside the text.
template <const CastMember& Row, int Pose, class... Rest>
requires RowPageParts<Row, Rest...>
constexpr std::array<Step, 3> Speaks(Layer layer, Step between, Rest... rest)
{
    return { Speaking<Row, Pose>(layer), between, Speaks<Row>(rest...) };
}

// The row speaking in a form the scene keeps whatever the service: its
// figure by the four-digit code (FigureByCode), then its page; with one step
// between them as above.
template <const CastMember& Row, int Code, class... Rest>
requires RowPageParts<Row, Rest...>
constexpr std::array<Step, 2> SpeaksByCode(Layer layer, Rest... rest)
{
    return { FigureByCode<Row, Code>(layer), Speaks<Row>(rest...) };
}
template <const CastMember& Row, int Code, class... Rest>
requires RowPageParts<Row, Rest...>
constexpr std::array<Step, 3> SpeaksByCode(Layer layer, Step between, Rest... rest)
{
    return { FigureByCode<Row, Code>(layer), between, Speaks<Row>(rest...) };
}

// Whether two rows are the same person (by their keys: the compiler does not
// compare the addresses of two rows).
constexpr bool SameRow(const CastMember& a, const CastMember& b)
{
    return std::u16string_view(a.key) == std::u16string_view(b.key);
}

// Two members on stage, one on the left (Layer::Figure1) and one on the
// right (Layer::Figure2), each by its picture code at rest (state digit 0:
// 1020 is form 1, pose 02): the speaker's figure speaking, the other's
// silent, then the speaker's page. The speaker is one of the two.
template <const CastMember& Left, int LeftCode, const CastMember& Right, int RightCode, const CastMember& Speaker,
    class... Rest>
requires RowPageParts<Speaker, Rest...>
constexpr std::array<Step, 3> PairSpeaks(Rest... rest)
{
    static_assert(LeftCode % 10 == kSilent && RightCode % 10 == kSilent, "a pair's codes are at rest");
    constexpr bool kLeftSpeaks = SameRow(Speaker, Left);
    static_assert(!SameRow(Left, Right) && (kLeftSpeaks || SameRow(Speaker, Right)), "the speaker is one of the pair");
    return { FigureByCode<Left, LeftCode + (kLeftSpeaks ? kSpeaking : kSilent)>(Layer::Figure1),
        FigureByCode<Right, RightCode + (kLeftSpeaks ? kSilent : kSpeaking)>(Layer::Figure2),
        Speaks<Speaker>(rest...) };
}

// The row's line written under its plate without a wait of its own: the
// next wait (WaitPage, ShowPage, a Choose) shows it.
template <const CastMember& Row, class... Lines>
requires PageLines<Lines...>
constexpr Step Line(Lines... lines)
{
    return KitRaw::Say(Row.plate, lines...);
}
template <const CastMember& Row, class... Lines>
requires PageLines<Lines...>
constexpr Step Line(VoiceLine voice, Lines... lines)
{
    return KitRaw::WithText(KitRaw::Make(Op::Say, static_cast<int>(sizeof...(Lines))), Row.plate,
        KitRaw::VoiceAccess::Path(voice), lines...);
}

// ---------------------------------------------------------------- speakers in a scene function
// A scene function writes a cast row's page the same way a table does: the
// plate and the voice folder come from the row, and the scene gives one to
// three lines. The page is recorded at once; the scene's own transition and
// wait show it (as Line does in a table).
//
//     Speaks(s, Cast::kMaid, u"姫様……")
//     Speaks(s, Cast::kMaid, RowVoice(buffer, Cast::kMaid, 290, 30, 1), u"姫様っ……！")
//     Speaks(s, Cast::UnitSpeaker(unit), voice, row.page)     lines kept as data (PageText)
//     ShowFigure(s, Layer::Figure1, *Cast::UnitPictureRow(unit), form, 31, kSpeaking)

// One to three lines kept as data in a scene function's rows; an empty
// string is an empty line. A count of 0 stands for no page.
struct PageText
{
    const char16_t* line[3] = {};
    int count = 0;
};

constexpr PageText L(const char16_t* a)
{
    return { { a, nullptr, nullptr }, 1 };
}
constexpr PageText L(const char16_t* a, const char16_t* b)
{
    return { { a, b, nullptr }, 2 };
}
constexpr PageText L(const char16_t* a, const char16_t* b, const char16_t* c)
{
    return { { a, b, c }, 3 };
}

// The voice file of a row chosen at run time, written into `buffer`
// (tav/vce/<folder>/<folder>_<bank4><scene2><line2>.wav); none for a row
// without a voice folder.
VoiceLine RowVoice(ScriptText& buffer, const CastMember& row, int bank, int scene, int line);

// The row's page: its plate over the lines (a count of 0 writes three),
// with the voice or none.
void Speaks(CGTavScr& s, const CastMember& row, VoiceLine voice, const PageText& text);
inline void Speaks(CGTavScr& s, const CastMember& row, const PageText& text)
{
    Speaks(s, row, VoiceLine {}, text);
}
inline void Speaks(CGTavScr& s, const CastMember& row, VoiceLine voice, const char16_t* line)
{
    Speaks(s, row, voice, L(line));
}
inline void Speaks(CGTavScr& s, const CastMember& row, VoiceLine voice, const char16_t* line1, const char16_t* line2)
{
    Speaks(s, row, voice, L(line1, line2));
}
inline void Speaks(CGTavScr& s, const CastMember& row, VoiceLine voice, const char16_t* line1, const char16_t* line2,
    const char16_t* line3)
{
    Speaks(s, row, voice, L(line1, line2, line3));
}
inline void Speaks(CGTavScr& s, const CastMember& row, const char16_t* line)
{
    Speaks(s, row, VoiceLine {}, L(line));
}
inline void Speaks(CGTavScr& s, const CastMember& row, const char16_t* line1, const char16_t* line2)
{
    Speaks(s, row, VoiceLine {}, L(line1, line2));
}
inline void Speaks(
    CGTavScr& s, const CastMember& row, const char16_t* line1, const char16_t* line2, const char16_t* line3)
{
    Speaks(s, row, VoiceLine {}, L(line1, line2, line3));
}

// What a unit wears now, by the cast's rule (WornDress): its master read
// from the game; unit 26's uniform variable read only while he serves the
// princess, and kept in Uniform26Copy unless `uniform` says Read (Fixed:
// he wears his plain form).
Dress UnitDress(CGTavScr& s, int unit, Uniform26 uniform = Uniform26::Keep);

// A unit's page under the name its record holds now (the ceremony's
// roll call names each unit as the game knows it).
void SpeaksUnderName(CGTavScr& s, int unit, VoiceLine voice, const PageText& text);

// A row's picture at a form, pose and state chosen at run time, on a layer
// (the face slot included).
void ShowFigure(CGTavScr& s, Layer layer, const CastMember& row, int form, int pose, int state);

} // namespace Kit

// ---------------------------------------------------------------- table check

// A fault of a scene table that the registry finds when it is built.
struct SceneTableFault
{
    enum class Kind : std::uint8_t
    {
        DuplicateLabel, // a label given twice
        MissingLabel, // a Goto, Branch or If... to a label the table lacks
        EmptyCall, // a Call without a scene
    };

    const SceneDef* scene = nullptr;
    std::size_t step = 0; // the index of the faulty step
    Kind kind = Kind::MissingLabel;
    int label = kNoLabel;
};

// The faults of one scene's table (none for a scene function).
std::vector<SceneTableFault> CheckSceneTable(const SceneDef& scene);

// "Scr4052Date1: step 12 jumps to label 5, which the table lacks", and the like.
std::u16string DescribeFault(const SceneTableFault& fault);

} // namespace GTav
