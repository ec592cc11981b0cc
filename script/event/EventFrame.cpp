/*
 * Resets and event-rule helpers that share the script object's EventTrace, EventName and
 * EventProgress. The flag and variable resets walk tables of inclusive ranges. When VarDebugTrace
 * is 1 or more, TestEventTrigger writes its inputs into trace slots 1 to 6. GateEventKind reads
 * slot 7 and writes slot 8. ShowEventTrace prints the first 15 slots and then empties the trace,
 * so each event's trace starts fresh.
 */
#include "script/event/EventFrame.h"

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"

namespace GTav
{

namespace
{

using Range = FlagRange;

// clang-format off
// The flags a new script object clears (the table the seen-flag audit and
// scenario/README.md read: a number here is no seen flag of a scene).
constexpr Range kFlagsClearedAtStart[] = {
    {0, 65}, {249, 255}, {257, 265}, {425, 428},
};

// Variables zeroed at a new game. The gaps keep their values across games:
// 60, 513, 592, 653, 656, 691, 771 to 817, 835 to 839 (the finance
// delegation among them) and 841 (the management delegation).
constexpr Range kNewGameVariables[] = {
    {0, 59}, {61, 512}, {514, 591}, {593, 652}, {654, 655}, {657, 690},
    {692, 770}, {818, 834}, {840, 840},
};
// clang-format on

constexpr int kLastUnitWithEvents = 45;
// Highest area number the caption screen will look up.
constexpr int kLastCaptionArea = 254;
// Event name of the empty trace.
constexpr const char16_t* kNoEvent = u"NonEvent";

} // namespace

// Ranges are inclusive: 66 + 7 + 9 + 4 = 86 flags in all.
void ResetPersistentFlags(CGTavScr& s)
{
    for (const Range& range : kFlagsClearedAtStart)
        for (int flag = range.first; flag <= range.last; ++flag)
            WriteFlag(s, FlagId(flag), 0);
}

// Returns the same table ResetPersistentFlags walks, so the audit sees exactly what is cleared.
std::span<const FlagRange> FlagsClearedAtStart()
{
    return kFlagsClearedAtStart;
}

// {840, 840} is a single variable; every number in the gaps between ranges keeps its value.
void ResetScenarioVariables(CGTavScr& s)
{
    for (const Range& range : kNewGameVariables)
        for (int variable = range.first; variable <= range.last; ++variable)
            WriteVar(s, VarId(variable), 0);
}

int ShowAreaCaption(CGTavScr& s)
{
    // Out-of-range areas answer 1 without touching the screen.
    int area = s.SubjectArea;
    // Negative values name no area either; they would index no record.
    if (area <= 0 || area > kLastCaptionArea)
        return 1;
    IGTavDrama* drama = s.Drama;
    drama->ClearScreen();
    drama->SetSound(nullptr);
    drama->SetSprite(kLayerBackdrop, kMessageBackdrop);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    ScriptText text;
    // The cast is done only after the range check. A null name is printed as an empty string.
    const char16_t* name = s.Data->Area(static_cast<unsigned>(area))->GetName();
    FormatScriptText(text, u"\u3000\u3000\r\n\uFF5E\uFF5E%s\uFF5E\uFF5E", name ? name : u"");
    KitRaw::Say1(s, u"\u3000", text);
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    return CanContinue(s);
}

int TestEventTrigger(CGTavScr& s, int eventId, int unit, int mode, int selector, int threshold, int area)
{
    // Above 45 the test answers 0 before recording any trace.
    if (unit > kLastUnitWithEvents)
        return 0;
    // Result() keeps the VarDebugTrace value. Slot 0 and slots past 6 are left as they were.
    s.Result() = ReadVar(s.Drama, VarDebugTrace);
    if (s.Result() >= 1)
    {
        s.EventTrace[1] = eventId;
        s.EventTrace[2] = mode != 0 ? 1 : 0;
        s.EventTrace[3] = unit;
        s.EventTrace[4] = selector;
        s.EventTrace[5] = threshold;
        s.EventTrace[6] = area;
    }
    // A nonzero answer means the event already fired, so the trigger answers 0.
    if (TestAndSetEventFired(s, eventId, 0) != 0)
        return 0;
    if (mode == 0)
    {
        // Example: a value of 4 against a threshold of 5 answers 0, and 5 or more answers 1.
        int value = area != 0 ? GetAreaField(s, selector, area) : GetUnitField(s, unit, selector);
        return value >= threshold ? 1 : 0;
    }
    // Any nonzero mode ignores selector, threshold and area.
    return unit == 33 || unit == 35 || unit == 37 || unit == 39 ? 1 : 0;
}

void ResetEventTrace(CGTavScr& s)
{
    s.EventName = kNoEvent;
    s.EventProgress = 0;
    // -1 marks the slots no rule wrote.
    for (std::int32_t& entry : s.EventTrace)
        entry = -1;
}

int ShowEventTrace(CGTavScr& s)
{
    s.Result() = ReadVar(s.Drama, VarDebugTrace);
    if (s.Result() >= 1)
    {
        OpenMessageScreen(s);
        s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        OpenMessageScreen(s);
        ScriptText text;
        FormatScriptText(text, u"イベント：%s\r\nイベント既起動確認：%d／現在ターン：%d\r\n",
            s.EventName ? s.EventName : u"", s.EventProgress, s.Turn);
        ShowMessage(s, text);
        OpenMessageScreen(s);
        const std::int32_t* t = s.EventTrace;
        // Reads entries 0 to 14, so EventTrace must hold at least 15.
        FormatScriptText(text,
            u"判定条件：%d／%d／%d／%d／%d\r\n\u3000\u3000\u3000\u3000%d／%d／%d／%d／%d\r\n"
            u"選択肢選択：%d／%d／%d／%d／%d\t",
            t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14]);
        ShowMessage(s, text);
    }
    // The reset runs even when the trace is off.
    ResetEventTrace(s);
    KitRaw::Say1(s, nullptr, nullptr);
    return 1;
}

int GateEventKind(CGTavScr& s)
{
    int kind = s.EventTrace[7];
    int choice = s.SceneChoice();
    int allowed = 0;
    // Example: kind 7 with choice 1 stays 0. Any other choice allows it only when the faction
    // field of area 7 is exactly 1, and that lookup overwrites Result().
    if (kind < 2 || kind > 40 || (kind >= 15 && kind <= 20))
        allowed = 0;
    else if (kind == 5 || kind == 22)
        allowed = choice != 1;
    else if (kind == 7)
    {
        if (choice != 1)
        {
            s.Result() = GetAreaField(s, kAreaFaction, 7);
            allowed = s.Result() == 1;
        }
    }
    else if (kind == 24 || kind == 34)
        allowed = choice == 1;
    else if (kind == 30)
        allowed = choice == 0 || choice == 2;
    else if (kind == 33)
        allowed = choice != 2;
    else if (kind == 36)
        allowed = choice == 2;
    else
        allowed = 1;
    // The answer is kept in slot 8 as well as returned.
    s.EventTrace[8] = allowed;
    return allowed;
}

} // namespace GTav
