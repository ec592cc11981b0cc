// What the character-call dispatcher and the rule engine call outside
// themselves: the scenes (by root name, or by family and id), the
// exploration rules, a character's call-end rules and the dispatcher. The
// game uses GameCallServices(), which plays the built scenes of the registry
// and runs the registered rule sets; tests override single operations to
// record what would be played.
#pragma once

#include <string_view>

namespace GTav
{

class CGTavScr;

class CallServices
{
public:
    virtual ~CallServices() = default;

    // Play a root, or the member of a family for the id, when it is built;
    // answer 1 when a scene played, 0 when there was none.
    virtual int PlayRoot(CGTavScr& s, std::u16string_view name) const;
    virtual int PlayMember(CGTavScr& s, std::u16string_view family, int id) const;

    // The exploration rules of a search (nothing when none are registered).
    virtual void RunExplorationRules(CGTavScr& s) const;

    // A character's own call-end rules (nothing when the unit has none).
    virtual void RunCharacterRules(CGTavScr& s, int unit) const;

    // The character-call dispatcher.
    virtual void DispatchCharaCall(CGTavScr& s) const;
};

// The services of the running game.
const CallServices& GameCallServices();

} // namespace GTav
