// Gift scenes: the effect table, the receivers' likes (once per latch) and
// dislikes (the cut affinity and the rejected call), the members' pictures,
// voices and pages, the givers' scenes and the regent's advice.
#include "scenario/calls/GiftScenes.h"

#include "platform/Utf16.h"
#include "script/ScriptIds.h"
#include "tests/calls/CallsFixture.h"
#include "tools/placenames/PictureTable.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace GTavTest
{
namespace
{

class GiftScenesTest : public CallsFixture
{
protected:
    // Zeroing every variable clears all liked-gift latches, so each test starts as a new game.
    void SetUp() override
    {
        CallsFixture::SetUp();
        for (int& v : drama.variables)
            v = 0; // a new game's variables
    }

    // Units are indexed by id, so Unit(25) is data.block.units[25].
    GTav::UnitRecord& Unit(int id) { return data.block.units[id]; }

    // Besides the recording, this Reset clears stopAtWait and AudienceAnswer, so a stop or a
    // rejection from an earlier Give does not carry over into the next one.
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
        script->AudienceAnswer = 0;
    }

    // The receiver's reaction to the gift, as the gift command plays it.
    void Give(int receiver, int gift)
    {
        // The area is the receiver's own location, so the opener shows where the receiver is.
        Reset();
        script->GiftId = gift;
        script->SubjectArea = Unit(receiver).location;
        PlayMember(u"GiftFromPrincess", receiver);
    }
};

// A gift id, a setup applied to the zeroed unit, a reader of the field under test, and the value
// that field must hold after ApplyGiftEffect.
struct EffectRow
{
    int gift;
    std::function<void(GTav::UnitRecord&)> before;
    std::function<int(const GTav::UnitRecord&)> read;
    int expected;
};

TEST_F(GiftScenesTest, EffectTableChangesTheReceiver)
{
    // ability(i) returns a reader of ability[i], so rows for stat gifts need no lambda of their
    // own.
    auto ability = [](int i) { return [i](const GTav::UnitRecord& u) { return u.ability[i]; }; };
    auto none = [](GTav::UnitRecord&) {};
    // Worked cases: 1236 raises affinity 3000 to 4000, and 1237 lowers status 2 and 1 from 400 to
    // 300 each but leaves 100 at 100. 1299 takes 2500 to 1500 and both 2000 and 1500 to 1000, but
    // leaves 800 alone. 1201 leaves affinity unchanged.
    const EffectRow rows[] = {
        { 1219, none, ability(4), 400 },
        { 1232, none, ability(5), 6400 },
        { 1233, none, ability(3), 6400 },
        { 1234, none, ability(4), 6400 },
        { 1235, none, ability(2), 6400 },
        { 1241, none, ability(3), 400 },
        { 1249, none, ability(6), 6400 },
        { 1251, none, ability(6), 400 },
        { 1263, none, ability(5), 400 },
        { 1277, none, ability(2), 400 },
        { 1278, none, ability(7), 6400 },
        { 1279, none, ability(7), 400 },
        { 1236, [](GTav::UnitRecord& u) { u.affinity[1] = 3000; },
            [](const GTav::UnitRecord& u) { return u.affinity[1]; }, 4000 },
        { 1238, none, [](const GTav::UnitRecord& u) { return u.wounded; }, 1 },
        { 1237, [](GTav::UnitRecord& u) { u.status[2] = 400, u.status[1] = 400; },
            [](const GTav::UnitRecord& u) { return u.status[2] * 10000 + u.status[1]; }, 300 * 10000 + 300 },
        { 1237, [](GTav::UnitRecord& u) { u.status[2] = 100; }, [](const GTav::UnitRecord& u) { return u.status[2]; },
            100 },
        { 1264, [](GTav::UnitRecord& u) { u.status[4] = 400; }, [](const GTav::UnitRecord& u) { return u.status[4]; },
            500 },
        { 1265, [](GTav::UnitRecord& u) { u.status[3] = 900; }, [](const GTav::UnitRecord& u) { return u.status[3]; },
            1050 },
        { 1272, [](GTav::UnitRecord& u) { u.status[0] = 1600; }, [](const GTav::UnitRecord& u) { return u.status[0]; },
            1800 },
        { 1269, [](GTav::UnitRecord& u) { u.status[2] = 1000; }, [](const GTav::UnitRecord& u) { return u.status[2]; },
            1450 },
        { 1280, [](GTav::UnitRecord& u) { u.status[2] = 3000, u.status[1] = 1000; },
            [](const GTav::UnitRecord& u) { return u.status[1]; }, 1500 },
        { 1299, [](GTav::UnitRecord& u) { u.affinity[1] = 2500; },
            [](const GTav::UnitRecord& u) { return u.affinity[1]; }, 1500 },
        { 1299, [](GTav::UnitRecord& u) { u.affinity[1] = 2000; },
            [](const GTav::UnitRecord& u) { return u.affinity[1]; }, 1000 },
        { 1299, [](GTav::UnitRecord& u) { u.affinity[1] = 1500; },
            [](const GTav::UnitRecord& u) { return u.affinity[1]; }, 1000 },
        { 1299, [](GTav::UnitRecord& u) { u.affinity[1] = 800; },
            [](const GTav::UnitRecord& u) { return u.affinity[1]; }, 800 },
        { 1200, [](GTav::UnitRecord& u) { u.status[0] = 3000, u.stamina = 2; },
            [](const GTav::UnitRecord& u) { return u.stamina; }, 3 },
        { 1201, [](GTav::UnitRecord& u) { u.affinity[1] = 2500; },
            [](const GTav::UnitRecord& u) { return u.affinity[1]; }, 2500 },
    };
    for (const EffectRow& row : rows)
    {
        // Unit 25 is zeroed before every row so that effects never add up across rows, and its id
        // is written back after the memset.
        std::memset(&Unit(25), 0, sizeof(GTav::UnitRecord));
        Unit(25).id = 25;
        row.before(Unit(25));
        script->Subject = 25;
        script->GiftId = row.gift;
        GTav::ApplyGiftEffect(GTav::AsSceneScript(*script));
        EXPECT_EQ(row.read(Unit(25)), row.expected) << row.gift;
    }
    // Unit 1's affinity toward the receiver.
    for (int gift : { 1239, 1247 })
    {
        // Subject is still 25 from the last row, and gifts 1239 and 1247 each raise unit 1's
        // affinity toward it from 2000 to 3000.
        Unit(1).affinity[25] = 2000;
        script->GiftId = gift;
        GTav::ApplyGiftEffect(GTav::AsSceneScript(*script));
        EXPECT_EQ(Unit(1).affinity[25], 3000) << gift;
    }
}

TEST_F(GiftScenesTest, TheArrivalIsNarratedForEveryoneButThePrincess)
{
    Name(Unit(29).name, u"ダミアン");
    Give(29, 1201);
    Calls lines = Only("SetTextLines(1,");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "SetTextLines(1,[ダミアンのもとに、|姫からの贈り物が届けられた。|])");
    EXPECT_TRUE(Has("SetSound(tav/snd/snd002.wav)"));
    // The narration takes three lines and the receiver's page one.
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 1 }));

    // The princess uses a gift herself: no effect, no narration, the maid's
    // two pages.
    Unit(1).affinity[1] = 5000;
    // The princess giving to herself plays the maid's two pages, draws two figures and leaves her
    // own affinity at 5000.
    Give(1, 1298);
    EXPECT_FALSE(Has("SetSound(tav/snd/snd002.wav)"));
    EXPECT_EQ(PageLines(), (std::vector<int> { 2, 2 }));
    EXPECT_EQ(Speakers(), (Calls { "侍女", "侍女" }));
    EXPECT_EQ(Only("SetSprite(1,"),
        (Calls { "SetSprite(1,tav/spr/cha/ca010031.spr)", "SetSprite(1,tav/spr/cha/ca010131.spr)" }));
    EXPECT_EQ(Unit(1).affinity[1], 5000);
}

TEST_F(GiftScenesTest, ALikedGiftRaisesAffinityOncePerLatch)
{
    Unit(24).affinity[1] = 3000;
    // The first liked gift raises affinity from 3000 to 3500, sets its latch and plays the 002
    // voice on two three-line pages.
    Give(24, 1212);
    EXPECT_EQ(Unit(24).affinity[1], 3500);
    EXPECT_EQ(drama.variables[GTav::VarGiftLiked24Goods1212], 1);
    EXPECT_TRUE(Has("SetVoice(tav/vce/mar/mar_43902002.wav)"));
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 3 }));

    // With the latch set, the same gift leaves affinity at 3500 and plays the 001 voice with a
    // one-line page.
    Give(24, 1212);
    EXPECT_EQ(Unit(24).affinity[1], 3500);
    EXPECT_TRUE(Has("SetVoice(tav/vce/mar/mar_43902001.wav)"));
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 1 }));

    // Gift 1227 has its own latch, so it raises affinity again, from 3500 to 4000.
    Give(24, 1227);
    EXPECT_EQ(Unit(24).affinity[1], 4000);
    EXPECT_EQ(drama.variables[GTav::VarGiftLiked24Goods1227], 1);

    // One gift liked by two receivers, each with its own latch.
    Give(27, 1242);
    // Both units start at 0 after SetUp and each reach 500.
    Give(36, 1242);
    EXPECT_EQ(Unit(27).affinity[1], 500);
    EXPECT_EQ(Unit(36).affinity[1], 500);
    EXPECT_EQ(drama.variables[GTav::VarGiftLiked27Goods1242], 1);
    EXPECT_EQ(drama.variables[GTav::VarGiftLiked36Goods1242], 1);

    // Unit 36 has its own page for a gift given before.
    Give(36, 1242);
    EXPECT_EQ(Unit(36).affinity[1], 500);
    Calls lines = Only("SetText(1,");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("同じもの"), std::string::npos);
}

TEST_F(GiftScenesTest, ADislikedGiftIsRejected)
{
    struct Case
    {
        int receiver;
        int gift;
        int before;
        int after;
        std::vector<int> lines; // the narration, then the rejection
    };
    // Affinity before and after, per case: 3001 to 1500, 900 to 0, 2500 to 1250, 1999 to 999, 4000
    // to 2000 and 1000 to 0.
    const Case cases[] = {
        { 8, 1217, 3001, 1500, { 3, 3 } },
        { 32, 1202, 900, 0, { 3, 1 } },
        { 32, 1284, 2500, 1250, { 3, 1 } },
        { 10, 1216, 1999, 999, { 3, 2 } },
        { 30, 1213, 4000, 2000, { 3, 3 } },
        { 30, 1207, 4000, 2000, { 3, 2 } },
        { 28, 1215, 1000, 0, { 3, 2 } },
    };
    for (const Case& c : cases)
    {
        Unit(c.receiver).affinity[1] = c.before;
        // Wounded is cleared first, so only unit 8's gift 1217 can set it.
        Unit(c.receiver).wounded = 0;
        Give(c.receiver, c.gift);
        EXPECT_EQ(Unit(c.receiver).affinity[1], c.after) << c.receiver << "/" << c.gift;
        EXPECT_EQ(script->AudienceAnswer, 1) << c.receiver;
        EXPECT_EQ(PageLines(), c.lines) << c.receiver << "/" << c.gift;
        EXPECT_EQ(Unit(c.receiver).wounded, c.receiver == 8 ? 1 : 0);
        // Knights look down; lords keep their face.
        bool downcast = !Only("SetSprite(11,tav/spr/cha/cd").empty()
            && Only("SetSprite(11,").back().find("501.spr") != std::string::npos;
        EXPECT_EQ(downcast, c.receiver >= 21) << c.receiver;
    }
    // Unit 10 has its own words for each disliked gift.
    Give(10, 1216);
    // The last narration text of unit 10 for gift 1216 must differ from its text for gift 1218.
    std::string first = Only("SetTextLines(1,").back();
    Give(10, 1218);
    EXPECT_NE(Only("SetTextLines(1,").back(), first);
}

TEST_F(GiftScenesTest, StateChangesStayWhenTheGameEndsDuringTheReaction)
{
    Unit(8).affinity[1] = 3001;
    script->GiftId = 1217;
    drama.stopAtWait = 1;
    script->Subject = 8;
    // RunScene is called directly with a stop at the first wait: the affinity cut and the rejected
    // answer are already applied, and the member still shows its page, but the scene-end backdrop
    // never appears.
    GTav::RunScene(*script, *GTav::FindMember(u"GiftFromPrincess", 8));
    EXPECT_EQ(Unit(8).affinity[1], 1500);
    EXPECT_EQ(script->AudienceAnswer, 1);
    EXPECT_EQ(Pages(), 1); // the member's page still came, and ended it
    EXPECT_FALSE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)"));
}

TEST_F(GiftScenesTest, ReceiversAppearWhereTheyAre)
{
    // A knight: the area opener with SubjectArea, its face by its service.
    Unit(29).location = 9;
    // A knight at location 9 under master 1 shows the area backdrop and a face that depends on its
    // service, and the scene result reads 9.
    Unit(29).master = 1;
    Give(29, 1201);
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha170000.spr)"));
    EXPECT_TRUE(Has("SetSprite(11,tav/spr/cha/cd011001.spr)"));
    EXPECT_EQ(script->Result(), 9);
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)")); // the scene end

    // A lord: the home backdrop of its location and its own face.
    Unit(10).location = 11;
    // A lord at location 11 shows that location's home backdrop and its own face.
    Give(10, 1201);
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha200000.spr)"));
    EXPECT_TRUE(Has("SetSprite(11,tav/spr/cha/cb060001.spr)"));

    // Voiced ordinary pages.
    const std::pair<int, const char*> voices[] = {
        { 3, "tav/vce/rao/rao_46902001.wav" },
        { 4, "tav/vce/bal/bal_46902001.wav" },
        { 21, "tav/vce/hug/hug_46902001.wav" },
        { 23, "tav/vce/rol/rol_43902001.wav" },
        { 26, "tav/vce/noe/noe_46902001.wav" },
    };
    // Each of these units must play the listed voice file on its ordinary page for gift 1201.
    for (const auto& [unit, voice] : voices)
    {
        Give(unit, 1201);
        EXPECT_TRUE(Has(std::string("SetVoice(") + voice + ")")) << unit;
    }
    // Unit 13 keeps the location the fixture gives it and shows two three-line pages.
    Give(13, 1201);
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha140000.spr)"));
    EXPECT_EQ(PageLines(), (std::vector<int> { 3, 3 }));
}

TEST_F(GiftScenesTest, GiversShowTheirFigureAtHome)
{
    struct Row
    {
        int unit;
        const char* figure;
        std::vector<int> lines;
    };
    const Row rows[] = {
        { 2, "ca030031", { 3 } },
        { 3, "ca050631", { 3 } },
        { 4, "cb000131", { 2 } },
        { 5, "cb010131", { 3 } },
        { 6, "cb020031", { 3, 3 } },
        { 7, "cb030131", { 3 } },
        { 8, "cb040031", { 3 } },
        { 9, "cb050131", { 3 } },
        { 10, "cb060031", { 3 } },
        { 11, "cb070231", { 2 } },
        { 12, "cb080031", { 2, 3 } },
    };
    for (const Row& row : rows)
    {
        Reset();
        // Each giver opens with music, shows one layer-1 figure and ends on its page's WaitClick.
        PlayMember(u"GiftToPrincess", row.unit);
        EXPECT_EQ(drama.calls.front(), "SetMusic(0,tav/mus/mus03.mlf)");
        EXPECT_EQ(Only("SetSprite(1,"), Calls { std::string("SetSprite(1,tav/spr/cha/") + row.figure + ".spr)" });
        EXPECT_EQ(PageLines(), row.lines) << row.unit;
        EXPECT_EQ(drama.calls.back(), "WaitClick(180)") << row.unit; // no closing step
    }
    Reset();
    // The princess as giver shows her home backdrop and speaks under her own name.
    PlayMember(u"GiftToPrincess", 1);
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/ha160000.spr)"));
    EXPECT_EQ(Speakers(), Calls { "リュシエンヌ" });
    Reset();
    // Unit 30 falls back to the herald's placeholder with no sprites.
    PlayMember(u"GiftToPrincess", 30);
    EXPECT_EQ(Only("SetSprite"), Calls {});
    EXPECT_EQ(Speakers(), Calls { "紋章官" });
}

TEST_F(GiftScenesTest, TheRegentAdvisesThePendingPartner)
{
    Name(Unit(22).name, u"シモン");
    script->Target = 22;
    // With Target 22, the regent's advice shows a caption and then a page whose first line names
    // unit 22.
    Play(u"AdviseGiftRecipient");
    EXPECT_EQ(drama.calls.front(), "SetMusic(30,tav/mus/mus08.mlf)");
    Calls lines = Only("SetTextLines(1,");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("SetTextLines(1,[シモン殿に", 0), 0u) << lines[1];
    EXPECT_TRUE(lines[1].ends_with("|])"));
    // The caption's speaker is the two-space narration name, followed by the regent.
    EXPECT_EQ(Speakers(), (Calls { "\u3000\u3000", "摂政" }));
    // The caption names the place the backdrop's card shows, not another room.
    ASSERT_TRUE(Has("SetSprite(0,tav/spr/bac/ha080000.spr)"));
    // The caption must carry the place name that PlaceNames::kPlaces lists for the backdrop code
    // ha080000, which is drawn on layer 0.
    const auto office = std::ranges::find_if(PlaceNames::kPlaces,
        [](const PlaceNames::Named& place) { return place.code == std::u16string_view(u"ha080000"); });
    ASSERT_NE(office, std::end(PlaceNames::kPlaces));
    EXPECT_NE(lines[0].find("|――王城、" + tav::ToUtf8(office->name) + "]"), std::string::npos) << lines[0];
    EXPECT_TRUE(Has("SetSprite(0,tav/spr/bac/hb000100.spr)")); // FadeOutScene
    // The opening music is the only music call in the whole scene.
    EXPECT_EQ(Only("SetMusic"), Calls { "SetMusic(30,tav/mus/mus08.mlf)" });
}

} // namespace
} // namespace GTavTest
