/*
 * Forwards the two whole-step services to the rule engine and keeps one shared service object for
 * the game.
 */
#include "script/support/ScriptServices.h"

#include "script/rules/CallEndRules.h"
#include "script/rules/RuleRegistry.h"

namespace GTav
{

void ScriptServices::RunCallEndRules(CGTavScr& s) const
{
    GTav::RunCallEndRules(s, *this);
}

void ScriptServices::RunTerritoryReportRules(CGTavScr& s) const
{
    if (const RuleSet* set = FindRuleSet(RuleKind::Territory))
        RunRuleSet(s, *set, *this);
}

const ScriptServices& GameScriptServices()
{
    // Built on the first call; every later call returns the same object.
    static const ScriptServices services;
    return services;
}

} // namespace GTav
