// The regent's rules talks in the office: scenes that hand over to one
// another as their last act. The player can go round between them without
// limit (a subject repeated, the menu visited again and again), so a hand-over
// must not nest one scene inside the other: each scene's own part runs as a
// pass that names its successor, and one loop runs the passes one after
// another. Only a menu that plays a subject and then goes on with its own
// steps nests, by running a chain of its own.
#pragma once

#include "cast/CourtCast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <array>
#include <span>

namespace GTav::RulesGraph
{

inline constexpr int kEnd = -1; // no successor: the chain ends

using namespace Kit;

// The office stage: the maid on layer 1, the regent on layer 2, each
// listening or speaking; their faces beside the text over a picture.
inline constexpr Step kMaidListens = Silent<Cast::kMaid, 2>(Layer::Figure1);
inline constexpr Step kMaidSpeaks = Speaking<Cast::kMaid, 2>(Layer::Figure1);
inline constexpr Step kRegentListens = Silent<Cast::kRegent, 4>(Layer::Figure2);
inline constexpr Step kRegentSpeaks = Speaking<Cast::kRegent, 4>(Layer::Figure2);

// The stage set up again: the office, both figures listening, shown through
// 30 frames of transition and a wait of 20; the princess's face and the text
// window follow with the next page.
inline constexpr std::array<Step, 8> kSetStage = { ClearScreen(), Transition(0), Backdrop(kBac<"ha080000">),
    kMaidListens, kRegentListens, Wait(30, 20), CastFace<Cast::kPrincess, 0, 1>(), TextWindow() };

// A full-screen picture of a game screen, written kScreenCleared,
// Backdrop(picture), kScreenShown: the screen cleared at once, the picture
// as the backdrop, the text and the upper layers emptied, shown through 30
// frames, two waits of 30 frames (kDecideScreenShown, for a picture of a
// decide button: five), each followed by the continue check; then the text
// window for the talk over it.
inline constexpr std::array<Step, 2> kScreenCleared = { ClearScreen(), Transition(0) };
inline constexpr std::array<Step, 8> kScreenShown
    = { ClearLayer(Layer::TextWindow), ClearText(), ClearLayer(Layer::Face), ClearLayer(Layer::Effect12),
          ClearLayer(Layer::Effect13), Wait(30, 30), Pause(30), TextWindow() };
inline constexpr std::array<Step, 11> kDecideScreenShown
    = { ClearLayer(Layer::TextWindow), ClearText(), ClearLayer(Layer::Face), ClearLayer(Layer::Effect12),
          ClearLayer(Layer::Effect13), Wait(30, 30), Pause(30), Pause(30), Pause(30), Pause(30), TextWindow() };

// What a pass leaves: its result and the scene that follows (kEnd for none).
struct Outcome
{
    int result = 0;
    int next = kEnd;
};

// One option of a scene's closing choice: its text (the princess's echo
// page repeats it), the regent's acknowledgement and where it leads.
struct Answer
{
    const char16_t* option = nullptr;
    const char16_t* ack1 = u"";
    const char16_t* ack2 = u"";
    const char16_t* ack3 = u"";
    int next = kEnd;
    std::span<const Step> after {}; // pages that follow the acknowledgement, if any
};

// A scene that is its steps, then either a hand-over (no choice) or a two-
// or three-way choice whose answers lead on.
struct TalkScene
{
    const char16_t* name = nullptr;
    std::span<const Step> steps;
    int optionCount = 0; // 0, 2 or 3
    std::array<Answer, 3> answers {};
    const char16_t* report = nullptr; // the script position of an index outside the options
    int next = kEnd; // the successor without a choice
};

// Plays the scene: its steps, the choice page with both figures listening,
// the echo of the chosen option and the regent's acknowledgement. An index
// outside the options is reported and ends the chain with the report's result.
Outcome PlayTalkScene(SceneScript& s, const TalkScene& scene);

// The choice page and the answer pages, for the scenes with a choice of
// their own: both figures listening, the text emptied, the choice; then the
// echo page of the chosen option. -1 when the game stops, -2 for an index
// outside the options.
int AskAndEcho(SceneScript& s, const char16_t* option0, const char16_t* option1, const char16_t* option2 = nullptr);
// The regent's acknowledgement page, figures as the talk has them.
int Acknowledge(SceneScript& s, const char16_t* line1, const char16_t* line2 = u"", const char16_t* line3 = u"");

// A pass names its successor here before it returns.
void SetNext(int next);

// Runs the passes from `start` on, each through RunScene, until one names
// no successor; answers the last pass's result.
int RunChain(SceneScript& s, std::span<const SceneDef> passes, int start);

} // namespace GTav::RulesGraph
