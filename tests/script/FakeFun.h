// A shop object for the scenario library's tests: the 2000-entry item table
// and the money, with every access to the table counted. An id outside the
// table, which the game's shop reports and ignores, fails the running test
// unless the test sets expectBadIds.
#pragma once

#include "tests/common/Stubs.h"

#include <gtest/gtest.h>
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
    bool expectBadIds = false;

    int GetItemFlag(int id) override
    {
        ++reads;
        return IsId(id) ? items[id] : 0;
    }
    void SetItemFlag(int id, int value) override
    {
        ++writes;
        if (IsId(id))
            items[id] = value;
    }
    int GetMoney() override { return money; }
    void SetMoney(int value) override { money = value; }

private:
    bool IsId(int id) const
    {
        if (id >= 0 && id < kItemCount)
            return true;
        if (!expectBadIds)
            ADD_FAILURE() << "the game's shop refuses item id " << id;
        return false;
    }
};

} // namespace GTavTest
