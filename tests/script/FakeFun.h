// A shop object for the scenario library's tests: the 2000-entry item table
// and the money, with every access to the table counted.
#pragma once

#include "tests/common/Stubs.h"

#include <vector>

namespace GTavTest
{

class FakeFun final : public TavTest::Saving<TavTest::StubFun>
{
public:
    int items[kItemCount] = {};
    int money = 0;
    int reads = 0; // GetItemFlag calls
    int writes = 0; // SetItemFlag calls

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
};

} // namespace GTavTest
