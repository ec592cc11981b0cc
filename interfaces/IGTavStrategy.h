// Operations are added by the modules that implement this interface
// The strategy object: one strategy turn per pass of the game loop.
// Operation order is fixed.
#pragma once

#include "interfaces/GCore.h"

namespace GTav
{

struct IGTavStrategy : GCore::IGBase
{
    virtual int GameBegin() = 0; // answers 1
    virtual void GameEnd() = 0;

protected:
    ~IGTavStrategy() override = default;
};

} // namespace GTav
