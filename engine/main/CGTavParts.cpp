/*
 * Supplies the game's own parts by handing each create request straight to the concrete facade,
 * data and strategy classes, then wires the data object and facade together; Link casts to those
 * concrete classes, so it needs objects this class created.
 */
#include "engine/main/CGTavParts.h"

#include "engine/data/CGTavData.h"
#include "engine/facade/CGTavDrama.h"
#include "strategy/CGTavStrategy.h"

namespace GTav
{

IGTavDrama* CGTavParts::CreateDrama(IGSystem* host)
{
    return CGTavDrama::Create(host);
}

IGTavData* CGTavParts::CreateData(IGTavDrama* drama)
{
    return CGTavData::Create(drama);
}

// Needs the data object, facade, shop and scenario objects, so it can only follow the other
// creates.
IGTavStrategy* CGTavParts::CreateStrategy(IGTavData* data, IGTavDrama* drama, IGTavFun* fun, IGTavScript* script)
{
    return CGTavStrategy::Create(data, drama, fun, script);
}

void CGTavParts::Link(IGTavDrama* drama, IGTavData* data, IGTavStrategy* strategy, IGTavScript* script, IGTavFun* fun)
{
    // The objects are this library's own: the ones CreateDrama and CreateData made.
    static_cast<CGTavData*>(data)->Link(strategy, script, fun);
    static_cast<CGTavDrama*>(drama)->SetData(data);
}

IEDrama* CGTavParts::Engine(IGTavDrama* drama)
{
    return CGTavDrama::EngineOf(drama);
}

} // namespace GTav
