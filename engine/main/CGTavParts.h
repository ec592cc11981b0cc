// What the main object makes from the classes of this library: the drama
// facade, the data object and the strategy object, the plain links between
// them, and the presentation engine behind the facade. The main object of
// the game uses these; a test hands the main object parts of its own.
#pragma once

#include "interfaces/GSystem.h"

struct IEDrama;

namespace GTav
{

struct IGTavData;
struct IGTavDrama;
struct IGTavFun;
struct IGTavScript;
struct IGTavStrategy;

class CGTavParts
{
public:
    virtual ~CGTavParts() = default;

    // Each answers an object with one reference, or null.
    virtual IGTavDrama* CreateDrama(IGSystem* host);
    virtual IGTavData* CreateData(IGTavDrama* drama);
    virtual IGTavStrategy* CreateStrategy(IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script);
    // The data object learns the strategy, the script and the shop object;
    // the drama facade learns the data object.
    virtual void Link(IGTavDrama* drama, IGTavData* data, IGTavStrategy* strategy, IGTavScript* script, IGTavFun* fun);
    // The presentation engine behind the facade; null when there is none.
    virtual IEDrama* Engine(IGTavDrama* drama);
};

} // namespace GTav
