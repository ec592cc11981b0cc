// The common form of the knights' side events: a title card with one
// narration page on the plain backdrop, one scene page with its music and
// backdrop, pages of talk with the standing figures marked by who speaks
// (the speaker at placement 3 alone, or the pair at 4 and 2 or 2 and 4), and
// the standard scene end. The knight's rules show the area caption
// before and record the event after; the scenes change nothing themselves.
#pragma once

#include "cast/CourtCast.h"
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

inline constexpr std::array<Step, 1> kEnd = { EndScene() };

} // namespace GTav::SideEvent
