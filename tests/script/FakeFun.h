// A shop object for the scenario library's tests: the 2000-entry item table
// and the money, with every access to the table counted.
#pragma once

#include "interfaces/IGTavFun.h"

#include <vector>

namespace GTavTest
{

class FakeFun final : public GTav::IGTavFun
{
public:
    int items[kItemCount] = {};
    int money = 0;
    int reads = 0; // GetItemFlag calls
    int writes = 0; // SetItemFlag calls

    int AddRef() override { return 1; }
    int Release() override { return 1; }
    IGSystem* GetHost() override { return nullptr; }
    int GameBegin() override { return 1; }
    void GameEnd() override { }
    int GameSave(IGSystem::IWriter*) override { return 1; }
    int GameLoad(IGSystem::IReader*) override { return 1; }
    int GlobalSave(IGSystem::IWriter*) override { return 1; }
    int GlobalLoad(IGSystem::IReader*) override { return 1; }
    GTav::IGTavData* GetData() override { return nullptr; }
    GTav::IGTavDrama* GetDrama() override { return nullptr; }
    int GetAcquired(int) override { return 0; }
    void SetAcquired(int, int) override { }
    int GetItemFlag(int id) override
    {
        ++reads;
        return id >= 0 && id < kItemCount ? items[id] : 0;
    }
    void SetItemFlag(int id, int value) override
    {
        ++writes;
        if (id >= 0 && id < kItemCount)
            items[id] = value;
    }
    int GetMoney() override { return money; }
    void SetMoney(int value) override { money = value; }
    int GetDress(int) override { return 0; }
    void SetDress(int, int) override { }
    int IsPlaced(int) override { return 0; }
    int BuyMenu(GTav::IGTavScript*) override { return 0; }
    int CollectionMenu(GTav::IGTavScript*) override { return 0; }
    int MemoryMenu(GTav::IGTavScript*) override { return 0; }
};

} // namespace GTavTest
