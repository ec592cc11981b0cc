// The world of the report, command and duel tests: a script object over a
// recording drama (behind a forwarding one that adds the confirmation switch
// and the catalog marks), a fake data object with a small cast, and call
// services that write every rule run, dispatch and scene into the drama's
// log, so their order against the drama calls shows:
//   "CallEnd(k=18 p=1 s=21 t=0 a=1)"  the call-end rules with the call fields
//   "Territory(k=103 a=4)"            the territory-report rules
//   "Dispatch(k=16 p=4 s=1 t=21 bk=4 act=0)"  the dispatcher (a duel's damage
//       reaction adds " r=outcome/damage/down/other's damage")
//   "Play(HeraldBeginDuel)", "Play(SummonGreeting#4)"  scenes
#pragma once

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/support/ScriptServices.h"
#include "tests/commands/ForwardingDrama.h"
#include "tests/common/RecordNames.h"
#include "tests/common/RecordedScenes.h"
#include "tests/script/FakeData.h"
#include "tests/script/FakeFun.h"
#include "tests/script/RecordingDrama.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace GTavTest
{

class RecordingScriptServices final : public GTav::ScriptServices
{
public:
    explicit RecordingScriptServices(RecordingDrama& drama)
        : _drama(drama)
    {
    }

    std::set<std::u16string> absent; // scenes that are not built
    bool rulesFire = false; // the call-end rules fire an event
    // Run after a scene is logged (a scene's effect on the record).
    std::function<void(GTav::CGTavScr&, const std::string&)> onPlay;
    // Run after the call-end rules are logged.
    std::function<void(GTav::CGTavScr&)> onCallEnd;
    // Run after a dispatch is logged.
    std::function<void(GTav::CGTavScr&)> onDispatch;

    void RunCallEndRules(GTav::CGTavScr& s) const override
    {
        Log("CallEnd(k=" + N(s.CallKind) + " p=" + N(s.Phase) + " s=" + N(s.Subject) + " t=" + N(s.Target)
            + " a=" + N(s.SubjectArea) + ")");
        s.EventResult = rulesFire ? GTav::kEventFired : GTav::kEventHandled;
        if (onCallEnd)
            onCallEnd(s);
    }

    void RunTerritoryReportRules(GTav::CGTavScr& s) const override
    {
        Log("Territory(k=" + N(s.CallKind) + " a=" + N(s.SubjectArea) + ")");
    }

    // A damage reaction (phase 3) of a duel also shows the Round values.
    void DispatchCharaCall(GTav::CGTavScr& s) const override
    {
        std::string round;
        if (s.CallKind == GTav::CallDuel && s.Phase == 3)
            round = " r=" + N(s.Round[0]) + "/" + N(s.Round[1]) + "/" + N(s.Round[2]) + "/" + N(s.Round[3]);
        Log("Dispatch(k=" + N(s.CallKind) + " p=" + N(s.Phase) + " s=" + N(s.Subject) + " t=" + N(s.Target)
            + " bk=" + N(s.BattleKind) + " act=" + N(s.Action) + round + ")");
        if (onDispatch)
            onDispatch(s);
    }

    int PlayRoot(GTav::CGTavScr& s, std::u16string_view name) const override
    {
        if (absent.count(std::u16string(name)))
            return 0;
        return Played(s, RecordedSceneName(name));
    }

    int PlayMember(GTav::CGTavScr& s, std::u16string_view family, int id) const override
    {
        return Played(s, RecordedMemberName(family, id));
    }

private:
    static std::string N(int value) { return std::to_string(value); }
    void Log(const std::string& line) const { _drama.calls.push_back(line); }
    int Played(GTav::CGTavScr& s, const std::string& what) const
    {
        Log("Play(" + what + ")");
        if (onPlay)
            onPlay(s, what);
        return 1;
    }

    RecordingDrama& _drama;
};

class CommandFixture : public ::testing::Test
{
protected:
    // Areas: 1 the player's seat (lord 1), 2 and 3 rival seats, 4 to 13
    // territories with their lords. Units: 1 the princess, 2 to 13 heads and
    // lords at home, knights 21 (serving the princess, at area 1), 22
    // (serving unit 2, at area 2), 23 (no master, at area 4).
    void SetUp() override
    {
        for (int& v : rec.variables)
            v = 0;
        for (int id = 1; id <= 13; ++id)
        {
            GTav::AreaRecord& a = data.block.areas[id];
            Name(a.name, (u"領" + std::u16string(1, static_cast<char16_t>(u'Ａ' + id - 1))).c_str());
            a.kind = id == 1 ? 1 : id <= 3 ? 2 : 0;
            a.status = 1;
            a.lord = id;
            a.faction = id <= 3 ? id : 0;
            GTav::UnitRecord& u = data.block.units[id];
            Name(u.name, (u"君" + std::u16string(1, static_cast<char16_t>(u'Ａ' + id - 1))).c_str());
            u.unitClass = id <= 3 ? 0 : 1;
            u.life = 1;
            u.location = id;
        }
        AddKnight(21, u"騎士ユ", 1, 1);
        AddKnight(22, u"騎士シ", 2, 2);
        AddKnight(23, u"騎士ロ", 0, 4);
        script = GTav::CGTavScr::Create(&data, &drama, &fun);
        ASSERT_NE(script, nullptr);
        rec.calls.clear();
    }

    void TearDown() override
    {
        if (script)
            script->Release();
    }

    void AddKnight(int id, const char16_t* name, int master, int location)
    {
        GTav::UnitRecord& u = data.block.units[id];
        Name(u.name, name);
        u.unitClass = 2;
        u.life = 1;
        u.master = master;
        u.location = location;
    }

    template <std::size_t N> static void Name(char16_t (&field)[N], const char16_t* name) { FillName(field, name); }

    GTav::CGTavScr& S() { return *script; }
    GTav::UnitRecord& U(int id) { return data.block.units[id]; }
    GTav::AreaRecord& A(int id) { return data.block.areas[id]; }
    std::string UName(int id) { return RecordingDrama::Text(data.block.units[id].name); }
    std::string AName(int id) { return RecordingDrama::Text(data.block.areas[id].name); }

    // The log lines without flag and variable accesses and the effect
    // switch query.
    std::vector<std::string> Log() const
    {
        std::vector<std::string> out;
        for (const std::string& line : rec.Presentation())
            if (line != "IsEffectOn()" && line != "IsConfirmOn()")
                out.push_back(line);
        return out;
    }

    // The lines of the log that start with one of the prefixes, in order.
    std::vector<std::string> Only(std::initializer_list<const char*> prefixes) const
    {
        std::vector<std::string> out;
        for (const std::string& line : Log())
            for (const char* prefix : prefixes)
                if (line.rfind(prefix, 0) == 0)
                {
                    out.push_back(line);
                    break;
                }
        return out;
    }

    // The calls out of the script: rules, dispatches and scenes.
    std::vector<std::string> Outside() const { return Only({ "CallEnd(", "Territory(", "Dispatch(", "Play(" }); }

    // The messages shown (the message field's texts), in order.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        for (const std::string& line : Log())
            if (line.rfind("SetText(1,", 0) == 0 && line != "SetText(1,null)")
                out.push_back(line.substr(10, line.size() - 11));
        return out;
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    RecordingDrama rec;
    ForwardingDrama drama { rec };
    FakeData data { &rec.host };
    FakeFun fun;
    RecordingScriptServices services { rec };
    GTav::CGTavScr* script = nullptr;
};

using Lines = std::vector<std::string>;

} // namespace GTavTest
