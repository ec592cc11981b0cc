// The scene stage for the tests of the loss, exploration, talk, lobbying,
// riot and territory scenes, with readers of the voices and sprites shown.
#pragma once

#include "tests/common/SceneStage.h"

#include <string>

namespace GTavTest
{

class Calls2Fixture : public SceneStage
{
protected:
    // The voices given, without the empty ones.
    Calls Voices() const
    {
        Calls out;
        for (const std::string& call : drama.calls)
            if (call.rfind("SetVoice(", 0) == 0 && call != "SetVoice(null)")
                out.push_back(call.substr(9, call.size() - 10));
        return out;
    }

    static std::string Sprite(int layer, const char* name, const char* folder = "cha")
    {
        if (!name)
            return "SetSprite(" + std::to_string(layer) + ",null)";
        return "SetSprite(" + std::to_string(layer) + ",tav/spr/" + folder + "/" + name + ".spr)";
    }
};

} // namespace GTavTest
