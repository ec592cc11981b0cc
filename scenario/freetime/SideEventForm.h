// The common form of the knights' side events: a title card with one
// narration page on the plain backdrop, one scene page with its music and
// backdrop, pages of talk with the standing figures marked by who speaks,
// and the standard scene end. The knight's rules show the area caption
// before and record the event after; the scenes change nothing themselves.
#pragma once

#include "scenario/cast/CourtCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <array>

namespace GTav::SideEvent
{

using namespace Kit;

// The music of every scene page unless the event picks its own.
inline constexpr const char16_t* kMusic = kMus<"03">;

// The screen, the text window and the text, the face and effect layers
// emptied at once.
inline constexpr std::array<Step, 3> kCleared = { ClearScreen(), HideTextWindow(), Transition(0) };

// A page of one to three lines (the lines not given are left out).
constexpr Step Talk(
    const char16_t* plate, const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
{
    if (!line2)
        return Page(plate, line1);
    if (!line3)
        return Page(plate, line1, line2);
    return Page(plate, line1, line2, line3);
}

// A narration page of the title card: always three lines, the unused ones
// empty.
constexpr Step TitlePage(const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
{
    return Speaks<Cast::kNarration>(line1, line2 ? line2 : u"", line3 ? line3 : u"");
}

// The title card: who was sent to lobby where, and what is found there.
constexpr std::array<Step, 7> TitleCard(
    const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
{
    return { kCleared[0], kCleared[1], kCleared[2], Backdrop(kPlainBackdrop), Wait(10, 10), TextWindow(),
        TitlePage(line1, line2, line3) };
}

// The scene page: cleared again, the music (fade 0) and the backdrop, the
// text window for the pages that follow.
constexpr std::array<Step, 7> ScenePage(const char16_t* backdrop, const char16_t* music = kMusic)
{
    return { kCleared[0], kCleared[1], kCleared[2], Music(0, music), Backdrop(backdrop), Wait(10, 10), TextWindow() };
}

// One standing figure on layer 1 (placement 3). `Says` marks it speaking;
// `Hears` shows it listening while someone without a figure speaks (with a
// face picture for `HearsFace`).
template <const CastMember& Row> struct Solo
{
    template <int Expression = 0>
    static constexpr std::array<Step, 3> Says(
        const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
    {
        return { Speaking<Row, Expression * 10 + 3>(Layer::Figure1), ClearLayer(Layer::Face),
            Talk(Row.plate, line1, line2, line3) };
    }
    template <int Expression = 0>
    static constexpr std::array<Step, 2> Hears(
        const CastMember& who, const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
    {
        return { Silent<Row, Expression * 10 + 3>(Layer::Figure1), Talk(who.plate, line1, line2, line3) };
    }
    template <const CastMember& Face, int FaceExpression = 0>
    static constexpr std::array<Step, 3> HearsFace(
        const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
    {
        return { Silent<Row, 3>(Layer::Figure1), CastFace<Face, FaceExpression * 10, 1>(),
            Talk(Face.plate, line1, line2, line3) };
    }
};

// Two standing figures: the first on layer 1 at placement `First`, the
// second on layer 2 at placement `Second`, the speaker marked.
template <const CastMember& A, int PlaceA, const CastMember& B, int PlaceB> struct Duo
{
    template <int Expression = 0>
    static constexpr std::array<Step, 3> First(
        const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
    {
        return { Speaking<A, Expression * 10 + PlaceA>(Layer::Figure1), Silent<B, PlaceB>(Layer::Figure2),
            Talk(A.plate, line1, line2, line3) };
    }
    template <int Expression = 0>
    static constexpr std::array<Step, 3> Second(
        const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
    {
        return { Silent<A, PlaceA>(Layer::Figure1), Speaking<B, Expression * 10 + PlaceB>(Layer::Figure2),
            Talk(B.plate, line1, line2, line3) };
    }
    static constexpr std::array<Step, 3> Hear(
        const CastMember& who, const char16_t* line1, const char16_t* line2 = nullptr, const char16_t* line3 = nullptr)
    {
        return { Silent<A, PlaceA>(Layer::Figure1), Silent<B, PlaceB>(Layer::Figure2),
            Talk(who.plate, line1, line2, line3) };
    }
};

inline constexpr std::array<Step, 1> kEnd = { EndScene() };

} // namespace GTav::SideEvent
