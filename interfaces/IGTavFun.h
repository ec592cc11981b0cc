// The shop object of the shop library: the 2000-entry item table (owned
// goods, unlocked information topics, the scenario's fired-event marks), the
// acquisition record kept across games, the furniture room's arrangement,
// the worn dresses, the shop money, the shop's save chunks and its three
// menus. The engine makes it through the library's export TavCreateFun.
// Operation order is fixed.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"

namespace GTav
{

struct IGTavData;
struct IGTavDrama;
struct IGTavScript;

struct IGTavFun : GCore::IGBase
{
    // Ids are 0 to 1999 and dress slots 0 to 6; an id or slot outside them
    // reads 0 and writes nothing.
    static constexpr int kItemCount = 2000;
    static constexpr int kDressSlotCount = 7;

    virtual IGSystem* GetHost() = 0; // 3: the data object's host
    virtual int GameBegin() = 0; // 4: keeps the room and dresses aside and resets; a zero answer refuses the game
    virtual void GameEnd() = 0; // 5: brings the room and dresses back; flags = acquired
    // The shop's chunk of a slot save (26,472 bytes) and of the global save
    // (17,228 bytes). A load answers 0 and changes nothing when the reader
    // runs short or the chunk holds an id out of range.
    virtual int GameSave(IGSystem::IWriter* writer) = 0; // 6
    virtual int GameLoad(IGSystem::IReader* reader) = 0; // 7
    virtual int GlobalSave(IGSystem::IWriter* writer) = 0; // 8
    virtual int GlobalLoad(IGSystem::IReader* reader) = 0; // 9
    virtual IGTavData* GetData() = 0; // 10
    virtual IGTavDrama* GetDrama() = 0; // 11
    virtual int GetAcquired(int id) = 0; // 12: the last nonzero flag ever given
    virtual void SetAcquired(int id, int value) = 0; // 13: 0 leaves the entry unchanged
    virtual int GetItemFlag(int id) = 0; // 14
    virtual void SetItemFlag(int id, int value) = 0; // 15: also SetAcquired(id, value)
    virtual int GetMoney() = 0; // 16: the player's shop money in G
    virtual void SetMoney(int value) = 0; // 17: no clamp
    virtual int GetDress(int slot) = 0; // 18: worn dress id of the slot
    virtual void SetDress(int slot, int id) = 0; // 19
    virtual int IsPlaced(int id) = 0; // 20: 1 when the furniture stands in the room
    virtual int BuyMenu(IGTavScript* script) = 0; // 21
    virtual int CollectionMenu(IGTavScript* script) = 0; // 22
    virtual int MemoryMenu(IGTavScript* script) = 0; // 23: the title's collection mode

protected:
    ~IGTavFun() override = default;
};

} // namespace GTav
