// A script object over a recording drama and fake data for the tests of the
// battle and duel scenes: plays registered members and roots with the call
// fields a duel sets, and answers what was presented.
#pragma once

#include "script/ScriptIds.h"
#include "tests/calls/CallsFixture.h"

#include <string>

namespace GTavTest
{

class BattleFixture : public CallsFixture
{
protected:
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
    }

    // The unit's master, stamina and honour ceiling in the fake block.
    void SetMaster(int unit, int master) { data.block.units[unit].master = master; }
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

    // Lines per page written, in order (an emptied message is no page).
    std::vector<int> PageLines() const
    {
        std::vector<int> lines;
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("SetText(1,", 0) == 0 && call != "SetText(1,null)")
                lines.push_back(1);
            else if (call.rfind("SetTextLines(1,", 0) == 0)
                lines.push_back(1 + static_cast<int>(std::count(call.begin(), call.end(), '|')));
        }
        return lines;
    }

    // The name plates written, emptied ones left out.
    Calls Speakers() const
    {
        Calls out;
        for (const std::string& speaker : CallsFixture::Speakers())
            if (speaker != "null")
                out.push_back(speaker);
        return out;
    }

    // The voices set, "null" included, in order.
    Calls Voices() const { return Only("SetVoice("); }
    // The voices other than none.
    Calls VoiceFiles() const { return Only("SetVoice(tav"); }

    int Index(const std::string& call) const
    {
        for (std::size_t i = 0; i < drama.calls.size(); ++i)
            if (drama.calls[i] == call)
                return static_cast<int>(i);
        return -1;
    }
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
