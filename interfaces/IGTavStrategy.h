// The strategy object: one strategy turn per pass of the game loop, and the
// strategy map of one area for viewing. The main object makes it after the
// script object; the data object calls its game begin, end and save
// operations with the other game objects. Operation order is fixed.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"

namespace GTav
{

struct IGTavData;
struct IGTavDrama;
struct IGTavFun;
struct IGTavScript;

struct IGTavStrategy : GCore::IGBase
{
    virtual IGSystem* GetHost() = 0; // 2: the drama facade's host
    virtual int GameBegin() = 0; // 3: answers 1
    virtual void GameEnd() = 0; // 4
    // The strategy keeps nothing across turns: its chunk of a slot save is a
    // bare tag and it has nothing in the global save. All four answer 1.
    virtual int GameSave(IGSystem::IWriter* writer) = 0; // 5
    virtual int GameLoad(IGSystem::IReader* reader) = 0; // 6
    virtual int GlobalSave(IGSystem::IWriter* writer) = 0; // 7
    virtual int GlobalLoad(IGSystem::IReader* reader) = 0; // 8
    virtual IGTavData* GetData() = 0; // 9
    virtual IGTavDrama* GetDrama() = 0; // 10
    virtual IGTavFun* GetFun() = 0; // 11
    virtual IGTavScript* GetScript() = 0; // 12
    // One whole turn; 1 while the player still holds a seat, 0 to end the
    // game loop.
    virtual int RunPhase() = 0; // 13
    // The strategy map of an area, for viewing.
    virtual int ViewArea(int areaId) = 0; // 14

protected:
    ~IGTavStrategy() override = default; // 15
};

} // namespace GTav
