/*
 * Creates the game's drama facade, data object and strategy object for the main object. It
 * remembers the facade and the data object it made, so Link, Engine and IsQuestionOpen act only on
 * those two and answer null or 0 for any other object.
 */
#include "engine/entry/GameParts.h"

#include "engine/data/CGTavData.h"
#include "engine/facade/CGTavDrama.h"
#include "strategy/CGTavStrategy.h"

namespace GTav
{

IGTavDrama* CGTavGameParts::CreateDrama(IGSystem* host)
{
    _drama = CGTavDrama::Create(host);
    return _drama;
}

IGTavData* CGTavGameParts::CreateData(IGTavDrama* drama)
{
    _data = CGTavData::Create(drama);
    return _data;
}

IGTavStrategy* CGTavGameParts::CreateStrategy(IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script)
{
    // Engine answers null when drama is not the facade made here, and the strategy then receives
    // no engine.
    return CGTavStrategy::Create(data, drama, fun, script, Engine(drama));
}

void CGTavGameParts::Link(
    IGTavDrama* drama, IGTavData* data, IGTavStrategy* strategy, IGTavScript* script, IGTavFun* fun)
{
    // Only the objects these parts made are linked.
    if (data == _data && _data)
        _data->Link(strategy, script, fun);
    if (drama == _drama && _drama)
        _drama->SetData(data);
}

IEDrama* CGTavGameParts::Engine(IGTavDrama* drama)
{
    return drama == _drama && _drama ? _drama->GetEngine() : nullptr;
}

int CGTavGameParts::IsQuestionOpen(IGTavDrama* drama)
{
    return drama == _drama && _drama && _drama->IsQuestionOpen() ? 1 : 0;
}

} // namespace GTav
