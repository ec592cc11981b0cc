/*
 * Runs scenes written as step tables. RunScene refuses a seen flag the registry does not know and
 * bounds the nesting depth. It then tells any listeners, records the playing scene in file-scope
 * state, and hands the scene to its function or to a Runner over its StepTable. The Runner
 * executes one step at a time and stops at the first failed continue check. MarkPlayingSceneSeen
 * reads the recorded scene to mark its registered flag. The Kit functions write pages and figures
 * from cast rows at run time, and CheckSceneTable with DescribeFault reports a table's label and
 * call faults.
 */
#include "script/kit/SceneKit.h"

#include "interfaces/GTavState.h"
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/kit/AreaScene.h"
#include "script/kit/GoodsNotice.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/scene/Pictures.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

#include <algorithm>
#include <string>
#include <utility>

namespace GTav
{

namespace
{

// A table that loops without ever waiting would hang the game, and one
// that calls itself would exhaust the stack; no scene comes anywhere near
// these bounds.
constexpr long kStepBudget = 1000000;
constexpr int kCallDepthMax = 64;
// RunScene raises this around each play. The runner reaches RunScene for Call steps, so the count
// covers nesting through tables and scene functions alike.
int gCallDepth = 0; // scenes run on the engine's single thread
// RunScene saves this before a play and restores it after, so when a nested scene ends the outer
// scene is current again.
CGTavScr* gPlayingScript = nullptr; // of the innermost scene RunScene plays
const SceneDef* gPlayingScene = nullptr; // the innermost scene RunScene plays

// Marks the seen flag of the scene playing, the one its registration names;
// a scene registered without one is reported and nothing is marked.
int MarkPlayingSceneSeen(CGTavScr& s)
{
    // Outside any RunScene gPlayingScene is null, so a MarkSceneSeen step in a table run only
    // through RunSteps also lands in this report.
    if (!gPlayingScene || !gPlayingScene->seen)
    {
        ScriptText text;
        FormatScriptText(text, u"%s: MarkSceneSeen in a scene registered without a seen flag",
            gPlayingScene && gPlayingScene->name ? gPlayingScene->name : u"");
        s.Drama->ReportScriptError(text);
        return 0;
    }
    // Answers what the engine's MarkSeen answers; the report path above answers 0.
    return s.Drama->MarkSeen(KitRaw::SeenFlagAccess::Number(*gPlayingScene->seen));
}

// Interprets one StepTable. A program counter walks the steps, and each step yields a Flow: go on,
// stop (answer 0) or finish (answer 1). Jumps search the table for their label, and the last
// choice's index is kept for the next Branch.
class Runner
{
public:
    Runner(CGTavScr& s, StepTable steps, const char16_t* name)
        : _s(s)
        , _steps(steps)
        , _name(name ? name : u"")
    {
    }

    // Every executed step, jumps included, costs one unit of a budget of one million, so a table
    // that loops back without ever finishing is reported instead of hanging. Running off the end
    // of the table counts as a normal finish.
    int Run()
    {
        long budget = kStepBudget;
        while (_pc < _steps.size())
        {
            if (--budget < 0)
                return Fault(u"%s: the scene does not come to an end", 0);
            // _pc moves past the step before the step runs, so the _pc = i + 1 that Jump sets is
            // not advanced again.
            const Step step = _steps[_pc++];
            Flow flow = Execute(step);
            if (flow == Flow::Stop)
                return 0;
            if (flow == Flow::Done)
                return 1;
        }
        return 1;
    }

private:
    enum class Flow
    {
        Next,
        Stop, // a continue check failed, or the table is faulty
        Done,
    };

    // The continue check after a wait. When CanContinue answers 0 the table stops, and nothing
    // after that point runs.
    Flow Checked() { return CanContinue(_s) ? Flow::Next : Flow::Stop; }

    // The table's name fills the first %s and value fills the %d. Answers 0 so that Run can return
    // the result directly.
    int Fault(const char16_t* format, int value)
    {
        ScriptText text;
        FormatScriptText(text, format, _name, value);
        _s.Drama->ReportScriptError(text);
        return 0;
    }

    // Searches linearly from the top, so with a repeated label the first one wins. Execution
    // resumes on the step after the label. A missing label is reported and stops the scene.
    Flow Jump(int label)
    {
        for (std::size_t i = 0; i < _steps.size(); ++i)
        {
            const Step step = _steps[i];
            if (step.op == Op::Label && step.a == label)
            {
                _pc = i + 1;
                return Flow::Next;
            }
        }
        Fault(u"%s: no label %d", label);
        return Flow::Stop;
    }

    bool IsRegister(int reg)
    {
        if (reg >= 0 && reg < CGTavScr::kWorkCount)
            return true;
        Fault(u"%s: no work register %d", reg);
        return false;
    }

    // Maps the three negative placeholders to the call's own ids. Any other value, other negatives
    // included, is taken as a literal id.
    int Unit(int unit) const
    {
        if (unit == kSubject)
            return _s.Subject;
        if (unit == kTarget)
            return _s.Target;
        if (unit == kSubjectArea)
            return _s.SubjectArea;
        return unit;
    }

    // Only four comparisons exist. A k outside them falls through to false, so its jump is never
    // taken.
    static bool Compare(Cmp cmp, int value, int operand)
    {
        switch (cmp)
        {
        case Cmp::Eq:
            return value == operand;
        case Cmp::Ne:
            return value != operand;
        case Cmp::Lt:
            return value < operand;
        case Cmp::Ge:
            return value >= operand;
        }
        return false;
    }

    Flow JumpIf(const Step& step, int value)
    {
        return Compare(static_cast<Cmp>(step.k), value, step.b) ? Jump(step.c) : Flow::Next;
    }

    // Line counts 1 and 2 pick the matching call. Any other count, 0 included, writes three lines
    // from text[2..4]. A null voice picks the unvoiced call.
    void PutText(const Step& step)
    {
        const char16_t* name = step.text[0];
        const char16_t* voice = step.text[1];
        const char16_t* const* lines = step.text + 2;
        switch (step.a)
        {
        case 1:
            voice ? KitRaw::SayVoice1(_s, name, voice, lines[0]) : KitRaw::Say1(_s, name, lines[0]);
            break;
        case 2:
            voice ? KitRaw::SayVoice2(_s, name, voice, lines[0], lines[1]) : KitRaw::Say2(_s, name, lines[0], lines[1]);
            break;
        default:
            voice ? KitRaw::SayVoice3(_s, name, voice, lines[0], lines[1], lines[2])
                  : KitRaw::Say3(_s, name, lines[0], lines[1], lines[2]);
            break;
        }
    }

    // Reads mask bits 0 to 30, in ascending layer order.
    void ClearLayers(const Step& step)
    {
        for (int layer = 0; layer < 31; ++layer)
        {
            if (step.a & (std::int32_t { 1 } << layer))
                _s.Drama->SetSprite(layer, nullptr);
            // The text is emptied when the walk reaches the text-window layer, whether or not that
            // layer's bit is set in the mask.
            if (layer == kLayerTextWindow && step.b)
                KitRaw::Say1(_s, nullptr, nullptr);
        }
    }

    // Any option count other than 3 is treated as 2. The raw index is stored for the caller before
    // it is range-checked; only _choice is forced to -1, which makes the next Branch run nothing.
    // For example, count 2 and index 2: the register gets 2, the script position is reported, and
    // _choice becomes -1.
    Flow Choose(const Step& step)
    {
        int count = step.a == 3 ? 3 : 2;
        int index = count == 3 ? Choose3(_s, step.text[0], step.text[1], step.text[2])
                               : Choose2(_s, step.text[0], step.text[1]);
        // When the game stops during the choice, neither the register nor the trace entry is
        // written.
        if (!CanContinue(_s))
            return Flow::Stop;
        if (step.store == Store::Work && step.storeAt >= 0 && step.storeAt < CGTavScr::kWorkCount)
            _s.Work[step.storeAt] = index;
        else if (step.store == Store::Trace && step.storeAt >= 0 && step.storeAt < CGTavScr::kTraceCount)
            _s.EventTrace[step.storeAt] = index;
        if (index < 0 || index >= count)
        {
            if (step.text[3])
                _s.Drama->ReportScriptError(step.text[3]);
            index = -1;
        }
        _choice = index;
        return Flow::Next;
    }

    // Reads the index the last Choose left. Before any Choose it is -1, so no branch runs, and an
    // index whose label is kNoLabel also falls through to the next step.
    Flow Branch(const Step& step)
    {
        int label = kNoLabel;
        if (_choice == 0)
            label = step.a;
        else if (_choice == 1)
            label = step.b;
        else if (_choice == 2)
            label = step.c;
        return label == kNoLabel ? Flow::Next : Jump(label);
    }

    void Picture(const Step& step)
    {
        // The unit goes through Unit, so kSubject or kTarget shows the call's unit. A kind outside
        // the enum shows nothing.
        int unit = Unit(step.a);
        switch (static_cast<PictureKind>(step.k))
        {
        case PictureKind::Face:
            UnitFaceSprite(_s, unit);
            break;
        case PictureKind::Portrait:
            UnitPortraitSprite(_s, unit);
            break;
        case PictureKind::Defeat:
            UnitDefeatSprite(_s, unit);
            break;
        }
    }

    // Every end returns Next from Execute, so the end's own continue check is not acted on. A
    // following Check, wait or choice decides whether the table stops.
    void End(const Step& step)
    {
        switch (static_cast<EndKind>(step.k))
        {
        case EndKind::EndScene:
            EndScene(_s);
            break;
        case EndKind::FadeOut:
            FadeOutScene(_s);
            break;
        case EndKind::FadeOutAlt:
            FadeOutSceneAlt(_s);
            break;
        case EndKind::FadeTrs9:
            FadeToPlainTrs9(_s);
            break;
        case EndKind::FadeTrs6:
            FadeToPlainTrs6(_s);
            break;
        case EndKind::ClearFigures:
            ClearSceneFigures(_s);
            break;
        }
    }

    void Place(const Step& step)
    {
        int id = Unit(step.a);
        switch (static_cast<PlaceKind>(step.k))
        {
        case PlaceKind::LordHome:
            SetLordHomeBackdrop(_s, id);
            break;
        case PlaceKind::Domain:
            SetDomainBackdrop(_s, id);
            break;
        case PlaceKind::Period:
            SetPeriodBackdrop(_s);
            break;
        case PlaceKind::AreaScene:
            OpenAreaScene(_s, id);
            break;
        }
    }

    void ServiceFigure(const Step& step)
    {
        // The step's pictures by dress: plain, serving, in uniform (given
        // only for a unit whose rule asks for it).
        FormRule rule = step.text[2] ? FormRule::ServiceInUniform : FormRule::Service;
        // Serving means the unit's master is the princess. WornDress gets the lambda, which reads
        // VarUniform26 and, when c is set, keeps the read value in Uniform26Copy.
        bool serves = _s.Data->Unit(static_cast<unsigned>(Unit(step.b)))->GetMaster() == kPrincessUnit;
        Dress dress = WornDress(rule, serves,
            [&]
            {
                int uniform = ReadVar(_s.Drama, VarUniform26);
                if (step.c)
                    _s.Uniform26Copy() = uniform;
                return uniform == 1;
            });
        // The Dress value is used directly as the index into text, in the order plain, serving,
        // uniform.
        _s.Drama->SetSprite(step.a, step.text[static_cast<int>(dress)]);
    }

    // An id outside every category range leaves the label line empty, and an id without a record
    // gives empty brackets. The page is cut in with an instant transition and then waits for a
    // click.
    Flow GoodsPage(const Step& step)
    {
        GoodsNameText name;
        ScriptText line;
        FormatScriptText(line, u"『%s』", GoodsName(step.a, name));
        const char16_t* label = GoodsCategoryLabel(step.a);
        KitRaw::Say3(_s, u"\u3000\u3000", label ? label : u"", line, u"を手に入れた！");
        _s.Drama->SetTransition(0, nullptr, 0.0f);
        _s.Drama->WaitClick(kPageWait);
        return Checked();
    }

    // The princess's affinity toward the knight always changes. The knight's toward her changes
    // only while variable b reads 1. For example, with c 200 and the variable at 0, only unit 1
    // toward the knight gains 200.
    void MutualAffinity(const Step& step)
    {
        int knight = Unit(step.a);
        AddUnitStat(_s, 1, knight, step.c);
        if (ReadVar(_s, VarId(step.b)) == 1)
            AddUnitStat(_s, knight, 1, step.c);
    }

    // One case per Op. A value outside the enum is reported as an unknown step and stops the
    // table. Ops that wait end with Checked; most others go on with Next.
    Flow Execute(const Step& step)
    {
        IGTavDrama* drama = _s.Drama;
        switch (step.op)
        {
        case Op::ClearScreen:
            drama->ClearScreen();
            return Flow::Next;
        case Op::Sprite:
            drama->SetSprite(step.a, step.text[0]);
            return Flow::Next;
        case Op::ClearLayers:
            ClearLayers(step);
            return Flow::Next;
        case Op::Transition:
            // A mask path sets the transition's last argument to 1.0, and no mask sets it to 0.0.
            drama->SetTransition(step.a, step.text[0], step.text[0] ? 1.0f : 0.0f);
            return Flow::Next;
        case Op::Wait:
            drama->SetTransition(step.a, step.text[0], step.text[0] ? 1.0f : 0.0f);
            drama->WaitFrames(step.b);
            return Checked();
        case Op::Pause:
            drama->WaitFrames(step.a);
            return Checked();
        case Op::Say:
            PutText(step);
            return Flow::Next;
        case Op::Page:
            PutText(step);
            drama->SetTransition(step.b, nullptr, 0.0f);
            drama->WaitClick(kPageWait);
            return Checked();
        case Op::ClickWait:
            drama->SetTransition(step.a, nullptr, 0.0f);
            drama->WaitClick(kPageWait);
            return Checked();
        case Op::Message:
            ShowMessage(_s, step.text[0]);
            return Checked();
        case Op::MessageScreen:
            OpenMessageScreen(_s);
            return Flow::Next;
        case Op::Choose:
            return Choose(step);
        case Op::Branch:
            return Branch(step);
        case Op::Music:
            drama->SetMusic(step.a, step.text[0]);
            return Flow::Next;
        case Op::Sound:
            drama->SetSound(step.text[0]);
            return Flow::Next;
        case Op::Movie:
            drama->PlayMovie(step.text[0]);
            return Flow::Next;
        case Op::MarkSeen:
            drama->MarkSeen(step.a);
            return Flow::Next;
        case Op::MarkSceneSeen:
            MarkPlayingSceneSeen(_s);
            return Flow::Next;
        case Op::Picture:
            Picture(step);
            return Flow::Next;
        case Op::Caption:
            // ShowAreaCaption's own answer decides: false stops the scene, like a failed continue
            // check.
            return ShowAreaCaption(_s) ? Flow::Next : Flow::Stop;
        case Op::End:
            End(step);
            return Flow::Next;
        case Op::ReplayGuard:
            // Latches the fun-mode answer into ReplayMode. Later IfReplay steps read the latched
            // value, so the guard must run before them.
            _s.ReplayMode() = _s.Data->IsFunMode();
            return Flow::Next;
        case Op::SetFlag:
            WriteFlag(drama, FlagId(step.a), step.b);
            return Flow::Next;
        case Op::SetVar:
            WriteVar(drama, VarId(step.a), step.b);
            return Flow::Next;
        case Op::AddVar:
            // Read, add and write back. With b = -3 and a variable at 5, the variable becomes 2.
            WriteVar(drama, VarId(step.a), ReadVar(drama, VarId(step.a)) + step.b);
            return Flow::Next;
        case Op::SetWork:
            if (!IsRegister(step.a))
                return Flow::Stop;
            _s.Work[step.a] = step.b;
            return Flow::Next;
        case Op::SetTrace:
            if (step.a < 0 || step.a >= CGTavScr::kTraceCount)
            {
                Fault(u"%s: no answer word %d", step.a);
                return Flow::Stop;
            }
            _s.EventTrace[step.a] = step.b;
            return Flow::Next;
        case Op::AddAffinity:
            AddUnitStat(_s, Unit(step.a), Unit(step.b), step.c);
            return Flow::Next;
        case Op::MutualAffinity:
            MutualAffinity(step);
            return Flow::Next;
        case Op::GiveItem:
            // A grant is the event-fired mark on the goods id, set with value 1.
            TestAndSetEventFired(_s, step.a, 1);
            return Flow::Next;
        case Op::AddHomeArea:
            // Any a other than 0 adds to stat 1.
            step.a == 0 ? AddHomeAreaValue0(_s, step.b) : AddHomeAreaValue1(_s, step.b);
            return Flow::Next;
        case Op::AddUnit1Value:
            AddUnit1Value(_s, step.a);
            return Flow::Next;
        case Op::SetCondition:
            _s.Data->Unit(static_cast<unsigned>(Unit(step.a)))->SetCondition(step.b);
            return Flow::Next;
        case Op::GoodsPage:
            return GoodsPage(step);
        // Reaching a label in sequence does nothing; it matters only as a Jump target.
        case Op::Label:
            return Flow::Next;
        case Op::Goto:
            return Jump(step.a);
        case Op::IfVar:
            return JumpIf(step, ReadVar(drama, VarId(step.a)));
        case Op::IfWork:
            if (!IsRegister(step.a))
                return Flow::Stop;
            return JumpIf(step, _s.Work[step.a]);
        case Op::IfFlag:
            return JumpIf(step, ReadFlag(drama, FlagId(step.a)));
        case Op::IfReplay:
            return _s.ReplayMode() != 0 ? Jump(step.a) : Flow::Next;
        case Op::Call:
            // The callee goes through RunScene, with its listeners, depth bound and playing-scene
            // bookkeeping. Its answer is dropped, so a stop inside it does not stop this table; a
            // following Check or wait does. A null scene is skipped.
            if (step.scene)
                RunScene(_s, *step.scene);
            return Flow::Next;
        case Op::Return:
            // Done answers 1 like running off the end, and the steps after it are not run.
            return Flow::Done;
        case Op::Check:
            return Checked();
        case Op::Place:
            Place(step);
            return Flow::Next;
        case Op::ServiceFigure:
            ServiceFigure(step);
            return Flow::Next;
        }
        Fault(u"%s: unknown step %d", static_cast<int>(step.op));
        return Flow::Stop;
    }

    CGTavScr& _s;
    StepTable _steps;
    const char16_t* _name;
    // The index of the next step to run.
    std::size_t _pc = 0;
    // The last choice's index, or -1 when there was none or it was out of range.
    int _choice = -1;
};

} // namespace

namespace Kit
{

VoiceLine RowVoice(ScriptText& buffer, const CastMember& row, int bank, int scene, int line)
{
    if (!row.voiceFolder)
        return {};
    return KitRaw::VoiceAccess::Make(FormatScriptText(
        buffer, u"tav/vce/%s/%s_%04d%02d%02d.wav", row.voiceFolder, row.voiceFolder, bank, scene, line));
}

void Speaks(CGTavScr& s, const CastMember& row, VoiceLine voice, const PageText& text)
{
    // Counts 1 and 2 pass through; any other count becomes 3.
    KitRaw::SayLines(
        s, row.plate, KitRaw::VoiceAccess::Path(voice), text.line, text.count == 1 || text.count == 2 ? text.count : 3);
}

void SpeaksUnderName(CGTavScr& s, int unit, VoiceLine voice, const PageText& text)
{
    // The same page as Speaks, under the unit's current name from UnitName instead of a row's
    // plate.
    KitRaw::SayLines(s, UnitName(s, unit), KitRaw::VoiceAccess::Path(voice), text.line,
        text.count == 1 || text.count == 2 ? text.count : 3);
}

// The Fixed case returns before the master is read, so neither the unit record nor the variable is
// touched. Under FormRule::One the master is not read, and the unit counts as not serving.
Dress UnitDress(CGTavScr& s, int unit, Uniform26 uniform)
{
    const CastForms forms = Cast::UnitForms(unit);
    if (forms.rule == FormRule::ServiceInUniform && uniform == Uniform26::Fixed)
        return Dress::Plain;
    bool serves
        = forms.rule != FormRule::One && s.Data->Unit(static_cast<unsigned>(unit))->GetMaster() == kPrincessUnit;
    return WornDress(forms.rule, serves,
        [&]
        {
            int value = ReadVar(s.Drama, VarUniform26);
            if (uniform == Uniform26::Keep)
                s.Uniform26Copy() = value;
            return value == 1;
        });
}

// Builds the path as the compile-time figures do. For example, code cc00 with form 1, pose 31 and
// state 1 gives tav/spr/cha/cc001311.spr.
void ShowFigure(CGTavScr& s, Layer layer, const CastMember& row, int form, int pose, int state)
{
    const FigurePath path = MakeFigurePath(RowFigureCode(row), form, pose, state);
    s.Drama->SetSprite(LayerIndex(layer), path.data());
}

} // namespace Kit

namespace
{

// A tool's listener and what it is called with.
template <typename Listener> struct Listening
{
    Listener listener = nullptr;
    void* context = nullptr;
};

// gNested is called only while another scene is playing (depth above 0), and gScenes on every
// RunScene call that passes the seen-flag check.
Listening<NestedSceneListener> gNested;
Listening<NestedSceneListener> gScenes;

} // namespace

int KitRaw::RunTable(CGTavScr& s, StepTable steps, const char16_t* name)
{
    return Runner(s, steps, name).Run();
}

// Wraps the span as a plain StepTable, with no packing.
int RunSteps(CGTavScr& s, std::span<const Step> steps, const char16_t* name)
{
    return KitRaw::RunTable(s, StepTable(steps), name);
}

void PromptChoice(CGTavScr& s)
{
    // The prompt table is built at compile time; faults in it are reported under the name
    // ChoicePrompt.
    static constexpr auto kPrompt = Kit::ChoicePrompt();
    RunSteps(s, kPrompt, u"ChoicePrompt");
}

void Kit::Show(CGTavScr& s, Layer layer, CastPicture picture)
{
    s.Drama->SetSprite(LayerIndex(layer), KitRaw::PictureAccess::Path(picture));
}

void Kit::ClearLayer(CGTavScr& s, Layer layer)
{
    s.Drama->SetSprite(LayerIndex(layer), nullptr);
}

void SetNestedSceneListener(NestedSceneListener listener, void* context)
{
    // Replaces any listener set before; only one of each kind is kept.
    gNested = { listener, context };
}

void SetSceneListener(NestedSceneListener listener, void* context)
{
    gScenes = { listener, context };
}

int RunScene(CGTavScr& s, const SceneDef& scene)
{
    // A scene the registry does not know on its seen flag would mark a flag
    // the registry gives to another scene, or to none, and the engine would
    // count that scene's pages read before the player saw them: it is not
    // played, the fault is reported, and the caller goes on as after a
    // scene that is not built.
    if (scene.seen && !KnowsOnItsSeenFlag(scene))
    {
        ScriptText text;
        FormatScriptText(text, u"%s: not played: it marks seen flag %d, which the registry does not know as its own",
            scene.name ? scene.name : u"", KitRaw::SeenFlagAccess::Number(*scene.seen));
        s.Drama->ReportScriptError(text);
        return 1;
    }
    // The listeners hear the scene before the depth check, so a scene then refused for depth has
    // still been heard.
    if (gScenes.listener)
        gScenes.listener(scene, gScenes.context);
    if (gCallDepth > 0 && gNested.listener)
        gNested.listener(scene, gNested.context);
    // The 65th nested play is refused with answer 0, as a stop would be.
    if (gCallDepth >= kCallDepthMax)
    {
        ScriptText text;
        FormatScriptText(text, u"%s: scenes call each other without end", scene.name ? scene.name : u"");
        s.Drama->ReportScriptError(text);
        return 0;
    }
    ++gCallDepth;
    // std::exchange saves the outer scene's pair and installs this one. The lines after the play
    // restore both, so a nested play leaves the outer scene's state as it found it.
    CGTavScr* outer = std::exchange(gPlayingScript, &s);
    const SceneDef* outerScene = std::exchange(gPlayingScene, &scene);
    // When both a function and a table are set, the function is played.
    int answer = scene.fn ? scene.fn(AsSceneScript(s)) : KitRaw::RunTable(s, scene.steps, scene.name);
    gPlayingScene = outerScene;
    gPlayingScript = outer;
    --gCallDepth;
    return answer;
}

// Null outside any RunScene; inside nested plays it is the innermost scene's script object.
CGTavScr* PlayingScript()
{
    return gPlayingScript;
}

int Kit::MarkSceneSeen(SceneScript& s)
{
    return MarkPlayingSceneSeen(s);
}

namespace
{

// The labels a step jumps to; Branch's kNoLabel stands for "no branch".
std::vector<int> JumpTargets(const Step& step)
{
    // Ops that never jump answer an empty list, so the checker tests only real targets.
    switch (step.op)
    {
    case Op::Goto:
    case Op::IfReplay:
        return { step.a };
    case Op::IfVar:
    case Op::IfWork:
    case Op::IfFlag:
        return { step.c };
    case Op::Branch:
    {
        std::vector<int> targets;
        for (int label : { step.a, step.b, step.c })
            if (label != kNoLabel)
                targets.push_back(label);
        return targets;
    }
    default:
        return {};
    }
}

// std::to_string gives only ASCII digits and a sign, so widening each char gives the same text in
// UTF-16.
std::u16string Number(long long value)
{
    std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

// Runs two passes. The first collects label ids and reports each repeat at the index of its later
// occurrence. The second reports jump targets absent from that set and Call steps without a scene.
// Labels are gathered first so that a forward jump finds a label further down. A scene function's
// empty table yields no faults.
std::vector<SceneTableFault> CheckSceneTable(const SceneDef& scene)
{
    std::vector<SceneTableFault> faults;
    const StepTable& steps = scene.steps;
    std::vector<int> labels;
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const Step step = steps[i];
        if (step.op != Op::Label)
            continue;
        if (std::find(labels.begin(), labels.end(), step.a) != labels.end())
            faults.push_back({ &scene, i, SceneTableFault::Kind::DuplicateLabel, step.a });
        else
            labels.push_back(step.a);
    }
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const Step step = steps[i];
        for (int label : JumpTargets(step))
            if (std::find(labels.begin(), labels.end(), label) == labels.end())
                faults.push_back({ &scene, i, SceneTableFault::Kind::MissingLabel, label });
        if (step.op == Op::Call && !step.scene)
            faults.push_back({ &scene, i, SceneTableFault::Kind::EmptyCall, kNoLabel });
    }
    return faults;
}

std::u16string DescribeFault(const SceneTableFault& fault)
{
    std::u16string text = fault.scene && fault.scene->name ? fault.scene->name : u"";
    // A unit of 0 marks a scene outside a family, so no unit is named. For example: "Scr4052Date1
    // (unit 21): step 12 gives label 5 a second time".
    if (fault.scene && fault.scene->unit != 0)
        text += u" (unit " + Number(fault.scene->unit) + u")";
    text += u": step " + Number(static_cast<long long>(fault.step));
    switch (fault.kind)
    {
    case SceneTableFault::Kind::DuplicateLabel:
        return text + u" gives label " + Number(fault.label) + u" a second time";
    case SceneTableFault::Kind::MissingLabel:
        return text + u" jumps to label " + Number(fault.label) + u", which the table lacks";
    case SceneTableFault::Kind::EmptyCall:
        return text + u" calls no scene";
    }
    // Reached only for a kind value outside the enum, which gets just the name and step.
    return text;
}

} // namespace GTav
