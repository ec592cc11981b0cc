// Operations are added by the modules that implement this interface
// The shop object of the shop library. Operation order is fixed.
#pragma once

#include "interfaces/GCore.h"

namespace GTav
{

struct IGTavFun : GCore::IGBase
{
    virtual int GameBegin() = 0; // a zero answer refuses the new game
    virtual void GameEnd() = 0;

protected:
    ~IGTavFun() override = default;
};

} // namespace GTav
