// The game's own parts of the main object: the drama facade and its
// engine, the data object and the strategy object of this library.
#pragma once

#include "engine/main/CGTavParts.h"

namespace GTav
{

class CGTavData;
class CGTavDrama;

class CGTavGameParts final : public CGTavParts
{
public:
    IGTavDrama* CreateDrama(IGSystem* host) override;
    IGTavData* CreateData(IGTavDrama* drama) override;
    IGTavStrategy* CreateStrategy(IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script) override;
    void Link(IGTavDrama* drama, IGTavData* data, IGTavStrategy* strategy, IGTavScript* script, IGTavFun* fun) override;
    IEDrama* Engine(IGTavDrama* drama) override;
    int IsQuestionOpen(IGTavDrama* drama) override;

private:
    // What CreateDrama and CreateData made: the only objects these parts
    // link and whose engine they answer. Plain pointers; the main object
    // holds the references.
    CGTavDrama* _drama = nullptr;
    CGTavData* _data = nullptr;
};

} // namespace GTav
