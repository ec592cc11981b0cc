// Scenario resets and the frame of the event rules: the area caption, the
// trigger test, the debug trace and the gate of the civil-war story.
#pragma once

#include <span>

namespace GTav
{

class CGTavScr;

struct FlagRange
{
    int first;
    int last; // inclusive
};

// Clears the persistent flags a new script object starts from (gallery and
// route flags 0 to 65, 249 to 255, 257 to 265, the opening flags 425 to
// 428). Runs once at creation, before the global save restores them.
void ResetPersistentFlags(CGTavScr& s);

// The flags ResetPersistentFlags clears, in ranges. A scene's seen flag
// never takes one: its scene would count as unread at every start.
std::span<const FlagRange> FlagsClearedAtStart();

// Zeroes the scenario variables of a new game; the delegation switches and
// a few others keep what the game before left.
void ResetScenarioVariables(CGTavScr& s);

// The caption screen naming SubjectArea (1 to 254; other values show
// nothing and answer 1); answers CanContinue.
int ShowAreaCaption(CGTavScr& s);

// 1 when the event may fire: it has not fired yet, the unit is at most 45,
// and (mode 0) the unit's or, with a nonzero area, the area's value of the
// selector reaches the threshold, or (any other mode) the unit is 33, 35, 37
// or 39. Never marks the event.
int TestEventTrigger(CGTavScr& s, int eventId, int unit, int mode, int selector, int threshold, int area);

// Shows the debug trace when VarDebugTrace is 1 or more; always empties the
// trace afterwards (EventName "NonEvent", EventProgress 0, all entries -1)
// and the text fields.
int ShowEventTrace(CGTavScr& s);

// The empty trace: EventName "NonEvent", EventProgress 0, entries -1.
void ResetEventTrace(CGTavScr& s);

// EventTrace[8] = 1 when the character in EventTrace[7] may take part in the
// civil-war story after the choice in SceneChoice, else 0; answers it.
int GateEventKind(CGTavScr& s);

} // namespace GTav
