// The scene-support routines (the challenge notice, the three line
// selectors, the throne vote) and the castle stroll menu.
#include "script/ScriptIds.h"
#include "script/support/CastleStroll.h"
#include "script/support/SceneSupport.h"
#include "tests/commands/CommandFixture.h"
#include "tests/common/Stubs.h"

namespace GTavTest
{
namespace
{

class Support : public CommandFixture
{
};

TEST_F(Support, ChallengeNotice)
{
    S().Subject = 22; // serves unit 2
    S().SubjectArea = 1;
    GTav::ShowChallengeNotice(S());
    EXPECT_EQ(Log(),
        (Lines { "SetVoice(null)", "SetText(0,null)", "SetText(1,null)", "SetVoice(null)", "SetText(0,\u3000)",
            "SetTextLines(1,[君Ａは君Ｂ派の|騎士シから挑戦されました。|この挑戦を受けますか？])",
            "SetTransition(0,null,0)", "WaitClick(180)", "SetVoice(null)", "SetText(0,null)", "SetText(1,null)",
            "WaitFrames(0)" }));
}

TEST_F(Support, RescueLines)
{
    // A voiced knight: the face first (serving the princess: its second
    // picture), then the line with its voice.
    S().EventTrace[7] = 21;
    GTav::SayRescueLine(S());
    Lines log = Log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "SetSprite(11,tav/spr/cha/cc001001.spr)");
    EXPECT_EQ(log[1], "SetVoice(tav/vce/hug/hug_00050101.wav)");
    EXPECT_EQ(log[2], "SetText(0,騎士ユ)");
    EXPECT_EQ(Lines(log.end() - 2, log.end()), (Lines { "SetTransition(0,null,0)", "WaitClick(180)" }));

    // Unit 14 has no face picture; an unvoiced speaker has no voice.
    rec.calls.clear();
    S().EventTrace[7] = 14;
    GTav::SayRescueLine(S());
    EXPECT_EQ(Log().front(), "SetVoice(null)");

    // Every unit of the cast has a line of one to three lines.
    for (int unit = 1; unit <= 45; ++unit)
    {
        SCOPED_TRACE(unit);
        rec.calls.clear();
        S().EventTrace[7] = unit;
        GTav::SayRescueLine(S());
        bool hasLine = (unit >= 2 && unit <= 14) || (unit >= 21 && unit <= 40);
        EXPECT_EQ(!Only({ "WaitClick(" }).empty(), hasLine);
        EXPECT_TRUE(Only({ "ReportScriptError(" }).empty());
    }
}

TEST_F(Support, ChallengeReplies)
{
    S().Subject = 28;
    GTav::SayChallengeReply(S());
    Lines sprites = Only({ "SetSprite(" });
    EXPECT_EQ(sprites, (Lines { "SetSprite(1,tav/spr/cha/cd002031.spr)", "SetSprite(1,tav/spr/cha/cd002030.spr)" }));
    EXPECT_EQ(Only({ "SetVoice(" }).front(), "SetVoice(null)");

    rec.calls.clear();
    S().Subject = 25;
    GTav::SayChallengeReply(S());
    EXPECT_EQ(Only({ "SetVoice(" }).front(), "SetVoice(tav/vce/ric/ric_00050201.wav)");
    EXPECT_EQ(Only({ "SetSprite(" }).front(), "SetSprite(1,tav/spr/cha/cc040031.spr)");

    rec.calls.clear();
    S().Subject = 43;
    GTav::SayChallengeReply(S());
    EXPECT_EQ(Only({ "SetSprite(" }).front(), "SetSprite(1,tav/spr/cha/cd150001.spr)");

    for (int unit : { 20, 13, 46 })
    {
        rec.calls.clear();
        S().Subject = unit;
        GTav::SayChallengeReply(S());
        EXPECT_EQ(Log(), (Lines { "ReportScriptError(scr/0005.txt(1934))" }));
    }
}

TEST_F(Support, ThanksReplies)
{
    for (int unit = 21; unit <= 45; ++unit)
    {
        SCOPED_TRACE(unit);
        rec.calls.clear();
        S().Subject = unit;
        GTav::SayThanksReply(S());
        Lines log = Log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front().rfind("SetSprite(11,tav/spr/cha/", 0), 0u);
        EXPECT_EQ(Only({ "SetText(1," }).size(), 1u);
    }
    rec.calls.clear();
    S().Subject = 2;
    GTav::SayThanksReply(S());
    EXPECT_EQ(Log(), (Lines { "ReportScriptError(scr/0005.txt(1662))" }));
}

// (active areas + 1) / 2 supporters take the throne; the first seat in area
// order that has them wins; neutral areas count only in the total.
TEST_F(Support, ThroneVote)
{
    struct Case
    {
        int active; // areas 1 to this are active
        std::vector<int> factions; // by area 1, 2, ...
        const char* message;
    };
    const Case cases[] = {
        { 12, { 1, 1, 1, 1, 1, 1, 2, 2, 0, 0, 0, 0 }, "君Ａが\r\n王位を獲得しました。" },
        { 13, { 1, 1, 1, 1, 1, 1, 2, 2, 0, 0, 0, 0, 0 }, "誰も王位を獲得出来ませんでした。" },
        { 13, { 1, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0 }, "君Ｂが\r\n王位を獲得しました。" },
        { 5, { 0, 0, 0, 1, 2 }, "誰も王位を獲得出来ませんでした。" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        rec.calls.clear();
        for (int area = 1; area <= 19; ++area)
        {
            A(area).status = area <= c.active ? 1 : 0;
            A(area).faction = area <= c.active ? c.factions[static_cast<std::size_t>(area - 1)] : 1;
        }
        GTav::TallyThroneVote(S());
        EXPECT_EQ(Messages(), (Lines { c.message }));
    }
}

class FakeStrategy final : public TavTest::Saving<TavTest::StubStrategy>
{
public:
    explicit FakeStrategy(RecordingDrama& drama)
        : _drama(drama)
    {
    }
    int ViewArea(int area) override
    {
        _drama.calls.push_back("ViewArea(" + std::to_string(area) + ")");
        return 1;
    }

private:
    RecordingDrama& _drama;
};

class Stroll : public CommandFixture
{
protected:
    int Run() { return GTav::ShowCastleStroll(S(), &strategy, services); }

    FakeStrategy strategy { rec };
};

TEST_F(Stroll, CancelLeavesWithTheSound)
{
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Log().back(), "SetSound(tav/snd/snd008.wav)");
    EXPECT_EQ(drama.lastStyles, "null|tav/tsf/cat.tsf");
    EXPECT_EQ(Only({ "SelectCatalog(" }).size(), 1u);
}

// A room's scene plays, the music comes back, and the catalogue reopens on
// the room chosen last.
TEST_F(Stroll, RoomsPlayTheirScenes)
{
    rec.catalogs = { 3, 13 };
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Outside(), (Lines { "Play(Scr9102StrollThroneRoom)", "Play(Scr91xxStrollDungeon)" }));
    Lines catalogs = Only({ "SelectCatalog(" });
    ASSERT_EQ(catalogs.size(), 3u);
    EXPECT_TRUE(catalogs[0].ends_with("],3,0)"));
    EXPECT_TRUE(catalogs[1].ends_with("],3,3)"));
    EXPECT_TRUE(catalogs[2].ends_with("],3,13)"));
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "SetMusic(0,tav/mus/mus08.mlf)"), 2);
}

TEST_F(Stroll, HardSettingAndSecretRoom)
{
    Run();
    ASSERT_EQ(drama.lastMarks.size(), 20u);
    EXPECT_EQ(drama.lastMarks[15], 1);
    EXPECT_EQ(drama.lastMarks[16], 0);
    EXPECT_EQ(drama.lastMarks[17], 0);
    Lines catalogs = Only({ "SelectCatalog(" });
    EXPECT_NE(catalogs[0].find("|侍女の相性占い||||]"), std::string::npos);

    rec.calls.clear();
    data.state = GTav::kStateHard;
    rec.variables[GTav::VarSecretRoom] = 1;
    Run();
    EXPECT_EQ(drama.lastMarks[15], 0);
    EXPECT_EQ(drama.lastMarks[16], 1);
    EXPECT_NE(Only({ "SelectCatalog(" })[0].find("|秘密の部屋|||]"), std::string::npos);
}

// The office: the regent's menu until the player leaves; the map of area 1
// between the regent's two lines.
TEST_F(Stroll, Office)
{
    std::vector<int> answers = { 1, 0, 5, 2 };
    services.onPlay = [&](GTav::CGTavScr& s, const std::string& what)
    {
        if (what == "StrollOfficeStateOfAffairs")
        {
            s.Result() = answers.front();
            answers.erase(answers.begin());
        }
    };
    rec.catalogs = { 0 };
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Only({ "Play(", "ViewArea(", "ReportScriptError(" }),
        (Lines { "Play(StrollOfficeRegentTalk3)", "Play(StrollOfficeStateOfAffairs)", "Play(StrollOfficeRegentTalk1)",
            "ViewArea(1)", "Play(StrollOfficeRegentTalk2)", "Play(StrollOfficeStateOfAffairs)",
            "Play(Scr9001OfficeRulesTalk)", "Play(StrollOfficeStateOfAffairs)", "ReportScriptError(scr/top.txt(181))",
            "Play(StrollOfficeStateOfAffairs)", "Play(Scr91xxStrollOffice)" }));
    EXPECT_EQ(S().Result(), 0);
}

// Ending the game during a room's scene leaves without the cancel sound.
TEST_F(Stroll, GameEndingDuringARoom)
{
    services.onPlay = [&](GTav::CGTavScr&, const std::string&) { data.state = 0; };
    rec.catalogs = { 5 };
    EXPECT_EQ(Run(), 1);
    EXPECT_FALSE(Has(Log(), "SetSound(tav/snd/snd008.wav)"));
    EXPECT_EQ(Only({ "SelectCatalog(" }).size(), 1u);
}

} // namespace
} // namespace GTavTest
