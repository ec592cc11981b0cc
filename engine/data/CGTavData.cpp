/*
 * Builds the data object with one unit view and one area view per record of its state block,
 * starts and ends a game, and answers the state word. Create allocates without throwing and drops
 * the new object when Build fails. GameBegin decodes the script's initial state into the block,
 * resets per-game fields, then asks each partner to begin in turn; GameEnd tells every linked
 * partner. The Is queries all go through GetState, and the Unit and Area lookups check ids first,
 * so a bad id reaches entry 0 instead of indexing past the vectors.
 */
#include "engine/data/CGTavData.h"

#include "core/Services.h"
#include "engine/data/CArea.h"
#include "engine/data/CUnit.h"
#include "engine/data/DataMath.h"
#include "engine/data/StateCodec.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"

#include <new>

namespace GTav
{

CGTavData* CGTavData::Create(IGTavDrama* drama)
{
    CGTavData* data = new (std::nothrow) CGTavData(drama);
    if (!data)
        return nullptr;
    // On failure the new object's reference is released and the caller gets null.
    if (!data->Build())
    {
        data->Release();
        return nullptr;
    }
    return data;
}

CGTavData::CGTavData(IGTavDrama* drama)
    : _drama(drama)
{
}

CGTavData::~CGTavData() = default;

int CGTavData::Build()
{
    try
    {
        // The views point into _block's records, which stay put because the object is only made
        // with new in Create.
        _block = StateBlock {};
        _block.size = kStateBlockSize;
        _units.clear();
        _areas.clear();
        // Any allocation failure from reserve, make_unique or push_back is caught below and turned
        // into 0.
        _units.reserve(kUnitCount);
        _areas.reserve(kAreaCount);
        for (UnitRecord& record : _block.units)
            _units.push_back(std::make_unique<CUnit>(this, &record));
        for (AreaRecord& record : _block.areas)
            _areas.push_back(std::make_unique<CArea>(this, &record));
    }
    catch (const std::bad_alloc&)
    {
        return 0;
    }
    return 1;
}

void CGTavData::Link(IGTavStrategy* strategy, IGTavScript* script, IGTavFun* fun)
{
    _strategy = strategy;
    _script = script;
    _fun = fun;
}

IGSystem* CGTavData::GetHost() const
{
    return _drama ? _drama->GetHost() : nullptr;
}

int CGTavData::RefuseBegin()
{
    GCore::TagBuffer tag;
    // Reports a warning and puts the state back to none, so the Is queries read the game as ended.
    GCore::ReportWarning(GCore::BuildTag(tag, u"CGTavData", u"GameBegin"), u"Error");
    _state = kStateNone;
    return 0;
}

int CGTavData::GameBegin(IGTavScript* script)
{
    const std::uint8_t* initial = script ? script->GetInitialState() : nullptr;
    // A missing script or initial state fails quietly, without the warning RefuseBegin gives.
    if (!initial)
    {
        _state = kStateNone;
        return 0;
    }
    // A state image of the wrong size is refused before anything in the block is overwritten.
    if (ReadImageSize(initial) != kStateBlockSize)
        return RefuseBegin();

    // The state is set before the partners are called, so the stored state is already normal when
    // they begin.
    _state = kStateNormal;
    DecodeStateBlock(initial, _block);

    for (auto& area : _areas)
    {
        area->SetMoneyValue(1.0f);
        area->SetRevenue(0);
        area->SetTaxPolicy(1);
    }
    for (auto& unit : _units)
    {
        unit->SetCommand(1);
        // Each unit starts with its destination equal to its location, so its first Move keeps it
        // in place and counts a turn there.
        unit->SetDestination(unit->GetLocation());
        // Non-knights serve themselves: their master is their own id, their term is -1 and they
        // hold a grade 1 contract with the area they stand in.
        if (!unit->IsKnight())
        {
            unit->SetMaster(unit->GetId());
            unit->SetContractTerm(-1);
            unit->SetContract(unit->GetLocation(), 1);
        }
    }

    // Each partner begins in this order; the first refusal (or missing
    // partner) refuses the whole game.
    if (_drama && _drama->GameBegin() && _fun && _fun->GameBegin() && script->GameBegin() && _strategy
        && _strategy->GameBegin())
        return 1;
    return RefuseBegin();
}

void CGTavData::GameEnd()
{
    _state = kStateNone;
    // Every partner is linked in a running engine; an unlinked one (a data
    // object used on its own) is skipped instead of called through null.
    if (_drama)
        _drama->GameEnd();
    if (_fun)
        _fun->GameEnd();
    if (_script)
        _script->GameEnd();
    if (_strategy)
        _strategy->GameEnd();
}

int CGTavData::GetState() const
{
    IGSystem* host = GetHost();
    // A stopped host overrides the stored state and reads as none; with no host the stored state
    // stands.
    if (host && !host->IsRunning())
        return kStateNone;
    return _state;
}

int CGTavData::IsEnded() const
{
    return GetState() == kStateNone;
}

int CGTavData::IsTitle() const
{
    return GetState() == kStateTitle;
}

int CGTavData::IsFunMode() const
{
    return GetState() == kStateFun;
}

int CGTavData::IsInGame() const
{
    const int state = GetState();
    // In game covers every state from kStateNormal to kStateHard inclusive.
    return state >= kStateNormal && state <= kStateHard;
}

int CGTavData::IsState24() const
{
    // The hard state is what doubles hire costs in CArea::GetHireCost.
    return GetState() == kStateHard;
}

int CGTavData::IsState48() const
{
    return GetState() == kState48;
}

void CGTavData::SetState(int state)
{
    _state = state;
}

int CGTavData::ToRoot(int value) const
{
    return RootOf(value);
}

int CGTavData::ToLevel(int value) const
{
    return LevelOf(value);
}

int CGTavData::ToGrade(int value) const
{
    return GradeOf(value);
}

int CGTavData::GetUnitCount() const
{
    return kUnitCount;
}

unsigned CGTavData::CheckUnitId(unsigned id) const
{
    // The id is unsigned, so a negative int id cast by a caller fails this check too.
    if (id < static_cast<unsigned>(kUnitCount))
        return id;
    GCore::TagBuffer tag;
    GCore::ReportError(
        GCore::BuildTag(tag, u"CGTavData", u"Unit"), u"%s: %s %u", u"Error", u">=", static_cast<unsigned>(kUnitCount));
    // After the report, id 0 is answered so the lookup indexes a real view.
    return 0;
}

unsigned CGTavData::CheckAreaId(unsigned id) const
{
    if (id < static_cast<unsigned>(kAreaCount))
        return id;
    GCore::TagBuffer tag;
    GCore::ReportError(
        GCore::BuildTag(tag, u"CGTavData", u"Area"), u"%s: %s %u", u"Error", u">=", static_cast<unsigned>(kAreaCount));
    return 0;
}

const IGTavData::IUnit* CGTavData::Unit(unsigned id) const
{
    return _units[CheckUnitId(id)].get();
}

IGTavData::IUnit* CGTavData::Unit(unsigned id)
{
    return _units[CheckUnitId(id)].get();
}

int CGTavData::GetAreaCount() const
{
    return kAreaCount;
}

const IGTavData::IArea* CGTavData::Area(unsigned id) const
{
    return _areas[CheckAreaId(id)].get();
}

IGTavData::IArea* CGTavData::Area(unsigned id)
{
    return _areas[CheckAreaId(id)].get();
}

int CGTavData::GetTurn() const
{
    return _block.turn;
}

void CGTavData::SetTurn(int turn)
{
    _block.turn = turn;
}

} // namespace GTav
