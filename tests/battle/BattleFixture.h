// The scene stage for the tests of the battle and duel scenes, with the
// call fields a duel sets and readers of the sprites and voices presented.
#pragma once

#include "script/ScriptIds.h"
#include "tests/common/SceneStage.h"

#include <string>

namespace GTavTest
{

class BattleFixture : public SceneStage
{
protected:
    // The unit's stamina and its ceiling in the fake block.
    void SetStamina(int unit, int stamina, int staminaMax = 9)
    {
        data.block.units[unit].stamina = stamina;
        data.block.units[unit].status[0] = (staminaMax - 1) * 1000; // FakeData: maximum = constitution / 1000 + 1
    }

    static std::string Sprite(int layer, const std::string& path)
    {
        return "SetSprite(" + std::to_string(layer) + "," + path + ")";
    }
    static std::string Cha(int layer, const std::string& name) { return Sprite(layer, "tav/spr/cha/" + name + ".spr"); }
    static std::string Bac(int layer, const std::string& name) { return Sprite(layer, "tav/spr/bac/" + name + ".spr"); }

    // The voices set, "null" included, in order.
    Calls Voices() const { return Only("SetVoice("); }
    // The voices other than none.
    Calls VoiceFiles() const { return Only("SetVoice(tav"); }

    int Index(const std::string& call) const { return Find(call); }
    int LastIndex(const std::string& call) const
    {
        for (std::size_t i = drama.calls.size(); i-- > 0;)
            if (drama.calls[i] == call)
                return static_cast<int>(i);
        return -1;
    }
    bool Reported() const { return !Only("ReportScriptError").empty(); }
};

} // namespace GTavTest
