/*
 * Plays the regent's talk scenes and links them into chains. A pass runs through RunScene and
 * stores its successor with SetNext in one file-wide slot. RunChain reads that slot after each
 * pass to pick the next one. PlayTalkScene builds a pass out of four pieces: a TalkScene's pages,
 * AskAndEcho's choice and echo, Acknowledge's page, and the chosen answer's extra pages.
 */
#include "scenario/freetime/RulesGraph.h"

#include "script/scene/SceneHelpers.h"

namespace GTav::RulesGraph
{

namespace
{

// The successor the running pass named; scenes run on the engine's single
// thread, and a nested chain has ended before its pass names its own.
int gNext = kEnd;

// AskAndEcho's two failure results. Callers in other files test the raw numbers -1 and -2, so
// these values must stay as they are.
constexpr int kStopped = -1;
constexpr int kOutside = -2;

} // namespace

void SetNext(int next)
{
    gNext = next;
}

int AskAndEcho(SceneScript& s, const char16_t* option0, const char16_t* option1, const char16_t* option2)
{
    constexpr auto prompt = Steps(kMaidListens, kRegentListens, ChoicePromptKeepingFace());
    RunSteps(s, prompt, nullptr);
    const int count = option2 ? 3 : 2;
    const int index = count == 3 ? Choose3(s, option0, option1, option2) : Choose2(s, option0, option1);
    if (!CanContinue(s))
        return kStopped;
    // A choice index outside 0..count-1 is kept apart from a stop so that the caller can report
    // it.
    if (index < 0 || index >= count)
        return kOutside;
    const char16_t* options[] = { option0, option1, option2 };
    const Step echo[] = { Speaks<Cast::kPrincess>(options[index], u"", u"") };
    return RunSteps(s, echo, nullptr) ? index : kStopped;
}

int Acknowledge(SceneScript& s, const char16_t* line1, const char16_t* line2, const char16_t* line3)
{
    return RunSteps(s, Steps(kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(line1, line2, line3)), nullptr);
}

Outcome PlayTalkScene(SceneScript& s, const TalkScene& scene)
{
    if (!RunSteps(s, scene.steps, scene.name))
        return { 0, kEnd };
    if (scene.optionCount == 0)
        return { 1, scene.next };
    const std::array<Answer, 3>& a = scene.answers;
    const int index = AskAndEcho(s, a[0].option, a[1].option, scene.optionCount == 3 ? a[2].option : nullptr);
    if (index == kStopped)
        return { 0, kEnd };
    // The chain ends, and the pass answers whatever the error report returns.
    if (index == kOutside)
        return { s.Drama->ReportScriptError(scene.report), kEnd };
    const Answer& answer = a[static_cast<std::size_t>(index)];
    if (!Acknowledge(s, answer.ack1, answer.ack2, answer.ack3) || !RunSteps(s, answer.after, scene.name))
        return { 0, kEnd };
    return { 1, answer.next };
}

int RunChain(SceneScript& s, std::span<const SceneDef> passes, int start)
{
    int result = 0;
    // The loop stops on kEnd or on any index past the table. A start outside the table runs
    // nothing and answers 0.
    for (int node = start; node >= 0 && static_cast<std::size_t>(node) < passes.size();)
    {
        // The slot is cleared before every pass, so a pass that never calls SetNext ends the
        // chain. For example, from start 3, a pass naming 4 runs 3 and then 4, and the chain stops
        // there if 4 names nothing.
        gNext = kEnd;
        result = RunScene(s, passes[static_cast<std::size_t>(node)]);
        node = gNext;
    }
    return result;
}

} // namespace GTav::RulesGraph
