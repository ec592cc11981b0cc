/*
 * Forwards each turn-frame service to the game's own scene player, rule registry, ending-partner
 * choice, throne vote, castle stroll and challenge notice. GameTurnServices builds one shared
 * instance on its first call and hands that same instance back on every later call.
 */
#include "script/turn/TurnServices.h"

#include "script/dispatch/CallServices.h"
#include "script/ending/EndingPartner.h"
#include "script/registry/SceneCatalog.h"
#include "script/rules/RuleRegistry.h"
#include "script/support/CastleStroll.h"
#include "script/support/SceneSupport.h"

namespace GTav
{

int TurnServices::PlayScene(CGTavScr& s, std::u16string_view name) const
{
    return PlayRoot(s, name);
}

void TurnServices::RunRules(CGTavScr& s, RuleKind kind) const
{
    // A kind with no registered set runs nothing; a set that is found runs with the game's call
    // services.
    if (const RuleSet* set = FindRuleSet(kind))
        RunRuleSet(s, *set, GameCallServices());
}

void TurnServices::ChooseEndingPartner(CGTavScr& s) const
{
    GTav::ChooseEndingPartner(s);
}

void TurnServices::TallyThroneVote(CGTavScr& s) const
{
    GTav::TallyThroneVote(s);
}

void TurnServices::ShowCastleStroll(CGTavScr& s, IGTavStrategy* strategy) const
{
    GTav::ShowCastleStroll(s, strategy);
}

void TurnServices::ShowChallengeNotice(CGTavScr& s) const
{
    GTav::ShowChallengeNotice(s);
}

const TurnServices& GameTurnServices()
{
    static const TurnServices services;
    return services;
}

} // namespace GTav
