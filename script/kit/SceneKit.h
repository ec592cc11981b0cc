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
// Writing a scene table (inside `using namespace GTav::Kit;`):
//
//     constexpr Step kScr4052Date1[] = {
//         ClearScreen(), Transition(0), MarkSeen(172), Music(30, u"tav/mus/mus04.mlf"),
//         Backdrop(u"tav/spr/bac/ha120000.spr"), Wait(30, 30),
//         TextWindow(), Face(u"tav/spr/cha/ca000001.spr"),
//         Page(u"リュシエンヌ", u"よいお天気ね。"),
//         VoicePage(u"ユーグ", u"tav/vce/hug/hug_40520101.wav", u"ええ、本当に。", u"散歩日和です。"),
//         Say(nullptr, nullptr), Transition(0),
//         Choose(u"scr/4052.txt(142)", u"花を見に行く", u"城へ戻る").IntoTrace(CGTavScr::kSceneChoice),
//         Branch(1, 2),
//         Goto(3),
//         Label(1), Page(u"リュシエンヌ", u"花を見に行きましょう。"), ReplayGuard(), IfReplay(3),
//         AddAffinity(1, 21, 200), Goto(3),
//         Label(2), Page(u"リュシエンヌ", u"城へ戻りましょう。"),
//         Label(3), EndScene(),
//     };
//     constexpr SceneDef kScenes[] = { Scene(u"Scr4052Date1", kScr4052Date1) };
//
// A branch runs when the last choice's index has a label; an index outside
// the options is reported with the choice's script position and no branch
// runs. Units may be given as kSubject or kTarget to take the call's (and
// areas as kSubjectArea).
#pragma once

#include "script/CGTavScr.h"
#include "script/scene/SceneHelpers.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace GTav
{

struct SceneDef;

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
    MarkSeen, // a flag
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
    constexpr Step IntoWork(int reg) const
    {
        Step s = *this;
        s.store = Store::Work;
        s.storeAt = reg;
        return s;
    }
    constexpr Step IntoTrace(int entry) const
    {
        Step s = *this;
        s.store = Store::Trace;
        s.storeAt = entry;
        return s;
    }
};

using SceneFn = int (*)(CGTavScr&);

struct SceneDef
{
    const char16_t* name = nullptr; // the scene's own name
    int unit = 0; // the unit of a family member, 0 for other scenes
    const Step* steps = nullptr;
    std::size_t count = 0;
    SceneFn fn = nullptr; // a scene that fits no step
};

// Runs a scene: its function, or its steps. Answers 0 when it stopped at a
// failed continue check, else 1 (a function answers for itself).
int RunScene(CGTavScr& s, const SceneDef& scene);

// Runs a table of steps; `name` is used in reports of a faulty table.
int RunSteps(CGTavScr& s, std::span<const Step> steps, const char16_t* name);

namespace Kit
{

// What a table source needs besides the builders below.
using GTav::Cmp;
using GTav::kNoLabel;
using GTav::kSubject;
using GTav::kSubjectArea;
using GTav::kTarget;
using GTav::SceneDef;
using GTav::Step;

// Scene definitions.
template <std::size_t N> constexpr SceneDef Scene(const char16_t* name, const Step (&steps)[N])
{
    return SceneDef { name, 0, steps, N, nullptr };
}
template <std::size_t N> constexpr SceneDef Member(const char16_t* name, int unit, const Step (&steps)[N])
{
    return SceneDef { name, unit, steps, N, nullptr };
}
constexpr SceneDef SceneFunction(const char16_t* name, SceneFn fn, int unit = 0)
{
    return SceneDef { name, unit, nullptr, 0, fn };
}

// A bit mask of stage layers for ClearLayers.
template <class... L> constexpr std::int32_t Layers(L... layers)
{
    return ((std::int32_t { 1 } << layers) | ... | 0);
}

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

// Presentation
constexpr Step ClearScreen()
{
    return Make(Op::ClearScreen);
}
constexpr Step Sprite(int layer, const char16_t* path)
{
    return WithText(Make(Op::Sprite, layer), path);
}
constexpr Step Backdrop(const char16_t* path)
{
    return Sprite(kLayerBackdrop, path);
}
constexpr Step Figure1(const char16_t* path)
{
    return Sprite(kLayerFigure1, path);
}
constexpr Step Figure2(const char16_t* path)
{
    return Sprite(kLayerFigure2, path);
}
constexpr Step Overlay(const char16_t* path)
{
    return Sprite(kLayerEffect, path);
}
constexpr Step TextWindow()
{
    return Sprite(kLayerTextWindow, kTextWindowPath);
}
constexpr Step Face(const char16_t* path)
{
    return Sprite(kLayerFace, path);
}
constexpr Step ClearLayer(int layer)
{
    return Sprite(layer, nullptr);
}
constexpr Step ClearLayers(std::int32_t mask, bool withText = false)
{
    return Make(Op::ClearLayers, mask, withText ? 1 : 0);
}
// Text window, text, face and effect layers go; figures and backdrop stay.
constexpr Step HideTextWindow()
{
    return ClearLayers(Layers(10, 11, 12, 13), true);
}
constexpr Step CloseTextWindow()
{
    return ClearLayers(Layers(10), true);
}
constexpr Step ClearUpperLayers()
{
    return ClearLayers(Layers(11, 12, 13));
}
constexpr Step Transition(int frames, const char16_t* mask = nullptr)
{
    return WithText(Make(Op::Transition, frames), mask);
}
constexpr Step Wait(int frames, int wait, const char16_t* mask = nullptr)
{
    return WithText(Make(Op::Wait, frames, wait), mask);
}
constexpr Step Pause(int frames)
{
    return Make(Op::Pause, frames);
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
// Shows what was recorded through a transition of that many frames and
// waits for a click: a picture shown alone, or a page written with Say.
constexpr Step WaitPage(int frames)
{
    return Make(Op::ClickWait, frames);
}
// The page just written, shown as a cut.
constexpr Step ShowPage()
{
    return WaitPage(0);
}
constexpr Step Message(const char16_t* text)
{
    return WithText(Make(Op::Message), text);
}
constexpr Step MessageScreen()
{
    return Make(Op::MessageScreen);
}
constexpr Step Choose(const char16_t* report, const char16_t* option0, const char16_t* option1)
{
    return WithText(Make(Op::Choose, 2), option0, option1, nullptr, report);
}
constexpr Step Choose(const char16_t* report, const char16_t* option0, const char16_t* option1, const char16_t* option2)
{
    return WithText(Make(Op::Choose, 3), option0, option1, option2, report);
}
constexpr Step Branch(int label0, int label1, int label2 = kNoLabel)
{
    return Make(Op::Branch, label0, label1, label2);
}
constexpr Step Music(int fade, const char16_t* path)
{
    return WithText(Make(Op::Music, fade), path);
}
constexpr Step Sound(const char16_t* path)
{
    return WithText(Make(Op::Sound), path);
}
constexpr Step Movie(const char16_t* file)
{
    return WithText(Make(Op::Movie), file);
}
constexpr Step MarkSeen(int flag)
{
    return Make(Op::MarkSeen, flag);
}
constexpr Step UnitPicture(PictureKind kind, int unit)
{
    Step s = Make(Op::Picture, unit);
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
    return Make(Op::Caption);
}
constexpr Step End(EndKind kind)
{
    Step s = Make(Op::End);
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
    return Make(Op::ReplayGuard);
}
constexpr Step SetFlag(int flag, int value)
{
    return Make(Op::SetFlag, flag, value);
}
constexpr Step SetVar(int variable, int value)
{
    return Make(Op::SetVar, variable, value);
}
constexpr Step AddVar(int variable, int delta)
{
    return Make(Op::AddVar, variable, delta);
}
constexpr Step SetWork(int reg, int value)
{
    return Make(Op::SetWork, reg, value);
}
// Writes an answer word of EventTrace (SceneChoice is entry 10).
constexpr Step SetTrace(int entry, int value)
{
    return Make(Op::SetTrace, entry, value);
}
constexpr Step AddAffinity(int unit, int toward, int delta)
{
    return Make(Op::AddAffinity, unit, toward, delta);
}
constexpr Step MutualAffinity(int knight, int storyVariable, int delta)
{
    return Make(Op::MutualAffinity, knight, storyVariable, delta);
}
constexpr Step GiveItem(int id)
{
    return Make(Op::GiveItem, id);
}
constexpr Step AddHomeAreaValue0(int delta)
{
    return Make(Op::AddHomeArea, 0, delta);
}
constexpr Step AddHomeAreaValue1(int delta)
{
    return Make(Op::AddHomeArea, 1, delta);
}
constexpr Step AddUnit1Value(int delta)
{
    return Make(Op::AddUnit1Value, delta);
}
constexpr Step SetCondition(int unit, int condition)
{
    return Make(Op::SetCondition, unit, condition);
}
// The page of an acquisition notice, under the narration plate: the goods'
// category label, its name in corner brackets and "を手に入れた！". The
// grant (GiveItem), the sound and the notice picture are the scene's own
// steps, in the order its scene gives them.
constexpr Step GoodsPage(int id)
{
    return Make(Op::GoodsPage, id);
}

// Control
constexpr Step Label(int id)
{
    return Make(Op::Label, id);
}
constexpr Step Goto(int label)
{
    return Make(Op::Goto, label);
}
constexpr Step IfVar(int variable, Cmp cmp, int value, int label)
{
    Step s = Make(Op::IfVar, variable, value, label);
    s.k = static_cast<std::uint8_t>(cmp);
    return s;
}
constexpr Step IfWork(int reg, Cmp cmp, int value, int label)
{
    Step s = Make(Op::IfWork, reg, value, label);
    s.k = static_cast<std::uint8_t>(cmp);
    return s;
}
constexpr Step IfFlag(int flag, Cmp cmp, int value, int label)
{
    Step s = Make(Op::IfFlag, flag, value, label);
    s.k = static_cast<std::uint8_t>(cmp);
    return s;
}
constexpr Step IfReplay(int label)
{
    return Make(Op::IfReplay, label);
}
constexpr Step Call(const SceneDef& scene)
{
    Step s = Make(Op::Call);
    s.scene = &scene;
    return s;
}
constexpr Step Return()
{
    return Make(Op::Return);
}
// Ends the scene when the game no longer goes on: the check that follows a
// scene end (FadeOutScene and the like) or a sub-scene when the scene goes
// on after it.
constexpr Step Check()
{
    return Make(Op::Check);
}

// Places chosen at run time
constexpr Step Place(PlaceKind kind, int unitOrArea = 0)
{
    Step s = Make(Op::Place, unitOrArea);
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
constexpr Step ServiceFigure(
    int layer, int unit, const char16_t* plain, const char16_t* serving, const char16_t* uniform = nullptr)
{
    return WithText(Make(Op::ServiceFigure, layer, unit), plain, serving, uniform);
}
// The same, keeping the value of VarUniform26 it read in Uniform26Copy.
constexpr Step ServiceFigureKeepingUniform(
    int layer, int unit, const char16_t* plain, const char16_t* serving, const char16_t* uniform)
{
    return WithText(Make(Op::ServiceFigure, layer, unit, 1), plain, serving, uniform);
}

} // namespace Kit

} // namespace GTav
