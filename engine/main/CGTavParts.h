// What the main object is made of: the drama facade, the data object and
// the strategy object, the plain links between them, and the presentation
// engine behind the facade. The library's entry hands the main object the
// game's own parts (engine/entry/GameParts.h); a test hands it parts of its
// own.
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
    virtual IGTavDrama* CreateDrama(IGSystem* host) = 0;
    virtual IGTavData* CreateData(IGTavDrama* drama) = 0;
    virtual IGTavStrategy* CreateStrategy(IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script) = 0;
    // The data object learns the strategy, the script and the shop object;
    // the drama facade learns the data object.
    virtual void Link(IGTavDrama* drama, IGTavData* data, IGTavStrategy* strategy, IGTavScript* script, IGTavFun* fun)
        = 0;
    // The presentation engine behind the facade; null when there is none.
    virtual IEDrama* Engine(IGTavDrama* drama) = 0;
    // 1 while a confirmation of the facade is open, whoever asked it.
    virtual int IsQuestionOpen(IGTavDrama* drama) = 0;
};

} // namespace GTav
