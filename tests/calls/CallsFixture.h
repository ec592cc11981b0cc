// The stage for the tests of the character-call scenes: the shared scene
// stage, with readers of the voices given and a maker of the sprite calls
// expected.
#pragma once

#include "tests/common/SceneStage.h"

#include <string>

namespace GTavTest
{

class CallsFixture : public SceneStage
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

    // The call that shows a picture of the folder (null: clears the layer).
    static std::string SpriteCall(int layer, const char* name, const char* folder = "cha")
    {
        if (!name)
            return "SetSprite(" + std::to_string(layer) + ",null)";
        return "SetSprite(" + std::to_string(layer) + ",tav/spr/" + folder + "/" + name + ".spr)";
    }
};

} // namespace GTavTest
