// A shop object over the fakes, released when the test ends.
#pragma once

#include "ShopFakes.h"
#include "shop/CGTavFun.h"

#include <gtest/gtest.h>

namespace ShopTest
{

class ShopFixture : public ::testing::Test
{
protected:
    ShopFixture()
        : data(&host)
        , fun(new GTav::CGTavFun(&data, &drama))
    {
    }
    ~ShopFixture() override
    {
        if (fun)
            fun->Release();
    }

    // Puts piece slot i in use with that furniture id.
    void Place(int slot, int id, int x, int y, int mirrored = 0)
    {
        GTav::PieceRecord& piece = fun->Pieces()[slot];
        piece.SetFields({ mirrored, x, y, 0, 0, id });
    }

    FakeHost host;
    FakeData data;
    FakeDrama drama;
    GTav::CGTavFun* fun;
};

} // namespace ShopTest
