/*
 * Game-side call services: each operation forwards to the matching free function. Where the callee
 * takes services, this object is passed, so nested plays and rule runs reach the same overrides.
 */
#include "script/dispatch/CallServices.h"

#include "script/dispatch/DispatchCharaCall.h"
#include "script/registry/SceneCatalog.h"
#include "script/rules/RuleRegistry.h"

namespace GTav
{

int CallServices::PlayRoot(CGTavScr& s, std::u16string_view name) const
{
    return GTav::PlayRoot(s, name);
}

int CallServices::PlayMember(CGTavScr& s, std::u16string_view family, int id) const
{
    return PlayFamilyMember(s, family, id);
}

void CallServices::RunExplorationRules(CGTavScr& s) const
{
    GTav::RunExplorationRules(s, *this);
}

void CallServices::RunCharacterRules(CGTavScr& s, int unit) const
{
    // A unit without a registered CallEnd rule set runs nothing.
    if (const RuleSet* set = FindRuleSet(RuleKind::CallEnd, unit))
        RunRuleSet(s, *set, *this);
}

void CallServices::DispatchCharaCall(CGTavScr& s) const
{
    GTav::DispatchCharaCall(s, *this);
}

const CallServices& GameCallServices()
{
    // A function-local static: one instance, built on the first call and shared afterwards.
    static const CallServices services;
    return services;
}

} // namespace GTav
