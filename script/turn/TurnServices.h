// What the top menu, the new-game opening and the turn frame call outside
// themselves: scenes by name, the rule sets of a moment, the ending-partner
// choice, the throne vote, the castle stroll and the challenge notice. The
// game uses GameTurnServices(), which plays the built scenes of the registry
// and runs the registered rule sets; tests override single operations to
// record what would run.
#pragma once

#include "script/rules/RuleProtocol.h"

#include <string_view>

namespace GTav
{

class CGTavScr;
struct IGTavStrategy;

class TurnServices
{
public:
    virtual ~TurnServices() = default;

    // Plays a root scene when it is built; answers 1 when a scene played.
    virtual int PlayScene(CGTavScr& s, std::u16string_view name) const;

    // Runs the rule set of a moment (turn start, turn end, goods) when it is
    // registered; nothing otherwise.
    virtual void RunRules(CGTavScr& s, RuleKind kind) const;

    // The close of the trial at the last turn: the ending-partner choice and
    // its scenes.
    virtual void ChooseEndingPartner(CGTavScr& s) const;

    // The throne vote that ends a game run outside the in-game states.
    virtual void TallyThroneVote(CGTavScr& s) const;

    // The castle stroll menu of the free time.
    virtual void ShowCastleStroll(CGTavScr& s, IGTavStrategy* strategy) const;

    // The challenge notice page (Subject challenges SubjectArea).
    virtual void ShowChallengeNotice(CGTavScr& s) const;
};

// The services of the running game.
const TurnServices& GameTurnServices();

} // namespace GTav
