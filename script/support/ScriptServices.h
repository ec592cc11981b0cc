// What the report, command, duel and stroll operations call outside
// themselves: the call services of the dispatcher and rule engine (scenes by
// name, a character's rules, the dispatcher) plus the call-end rules and the
// territory-report rules as whole steps. The game uses GameScriptServices();
// tests override single operations to record what ran.
#pragma once

#include "script/dispatch/CallServices.h"

namespace GTav
{

class ScriptServices : public CallServices
{
public:
    // The call-end rules of the call the script object holds (the subject's
    // own rules under its route gate, else the dispatcher).
    virtual void RunCallEndRules(CGTavScr& s) const;

    // The territory-report rules, when that rule set is built; nothing
    // otherwise.
    virtual void RunTerritoryReportRules(CGTavScr& s) const;
};

// The services of the running game.
const ScriptServices& GameScriptServices();

} // namespace GTav
