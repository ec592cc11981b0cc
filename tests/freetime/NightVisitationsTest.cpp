// Night visitations: each scene's gift, music, backdrops, sounds and the
// visitor's pages; the grant before the notice; the overwork prologue and
// the perfume find.
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

// Each field is an expected property of one visitation. The sound, when set, replaces both default
// sounds: snd059 on arrival and snd064 on leaving. The opening is the line count of the visitor's
// first text call, with 0 meaning no such call. The narration field counts blank-plate pages of
// her waking. The visitor field lists the line count of each later visitor text call, in order.
struct Row
{
    const char16_t* scene;
    int goods;
    const char* music;
    const char* sound; // arrival and leaving
    int opening; // lines of the visitor's first call, 0: none
    int narration; // narration pages of her waking
    std::vector<int> visitor; // lines of the visitor's pages
};

// clang-format off
const Row kRows[] = {
    {u"Scr00xxTomeA", 1273, "mus07", nullptr, 2, 1, {2, 2, 2}},
    {u"Scr00xxTomeC", 1272, "mus07", nullptr, 3, 1, {2, 2, 2}},
    {u"Scr00xxTomeB", 1276, "mus07", nullptr, 2, 1, {2, 2, 2, 2}},
    {u"Scr00xxBlessingA", 1237, "mus07", nullptr, 2, 1, {3, 3, 2, 2}},
    {u"Scr00xxBlessingB", 1236, "mus07", nullptr, 2, 1, {3, 3, 2, 3}},
    {u"Scr00xxWordsOfVow", 1278, "mus07", nullptr, 0, 1, {2, 3, 3}},
    {u"Scr00xxRedOfTheEarth", 1233, "mus07", nullptr, 0, 1, {2, 3, 2}},
    {u"Scr00xxFruitOfBeauty", 1234, "mus07", nullptr, 0, 1, {2, 3, 2}},
    {u"Scr00xxMeadowDew", 1235, "mus07", nullptr, 0, 1, {2, 3, 2}},
    {u"Scr00xxDeepHandMirror", 1249, "mus07", nullptr, 0, 1, {2, 3, 2}},
    {u"Scr00xxGoldenFuture", 1232, "mus11", "tav/snd/snd028.wav", 0, 3, {3, 2, 2, 1}},
    {u"Scr00xxTomeD", 1274, "mus07", nullptr, 2, 1, {2, 2, 2, 2, 2}},
};
// clang-format on

int Lines(const std::string& call)
{
    // A SetText call on slot 1 is always one line.
    if (call.rfind("SetText(1,", 0) == 0)
        return 1;
    // Any other call counts its '|' separators plus one. For example, SetTextLines(1,[a|b]) gives
    // 2.
    return static_cast<int>(std::count(call.begin(), call.end(), '|')) + 1;
}

TEST(NightVisitations, Members)
{
    for (const Row& row : kRows)
    {
        std::string name = Utf8(row.scene);
        FreeTimeStage stage;
        ASSERT_TRUE(stage.Play(row.scene)) << name;
        EXPECT_EQ(stage.fun.items[row.goods], 1) << name;
        EXPECT_TRUE(stage.Has(std::string("SetMusic(0,tav/mus/") + row.music + ".mlf)")) << name;
        const char* arrive = row.sound ? row.sound : "tav/snd/snd059.wav";
        const char* leave = row.sound ? row.sound : "tav/snd/snd064.wav";
        EXPECT_TRUE(stage.Has(std::string("SetSound(") + arrive + ")")) << name;
        EXPECT_TRUE(stage.Has(std::string("SetSound(") + leave + ")")) << name;
        // Only goods 1274 (TomeD) uses the ha311000 backdrop; every other row uses ha161000.
        // Either backdrop must be set exactly twice.
        const char* backdrop = row.goods == 1274 ? "ha311000" : "ha161000";
        EXPECT_EQ(stage.Count(std::string("SetSprite(0,tav/spr/bac/") + backdrop + ".spr)"), 2) << name;

        // The visitor's pages, by plate, with their lines.
        std::vector<int> visitor;
        // The plate holds the last slot-0 SetText call. Text calls are counted only while that
        // plate is ？？, so other speakers' lines are left out.
        std::string plate;
        for (const std::string& call : stage.drama.calls)
        {
            if (call.rfind("SetText(0,", 0) == 0)
                plate = call;
            else if (plate == "SetText(0,？？)"
                && (call.rfind("SetText(1,", 0) == 0 || call.rfind("SetTextLines(1,", 0) == 0))
                visitor.push_back(Lines(call));
        }
        std::vector<int> expected = row.visitor;
        // A nonzero opening is expected as the first visitor call, ahead of the listed pages.
        if (row.opening)
            expected.insert(expected.begin(), row.opening);
        EXPECT_EQ(visitor, expected) << name;
        // Blank-plate pages equal the narration plus 2, plus 1 for TomeD's prologue. For example,
        // GoldenFuture gives 3 + 2 = 5.
        EXPECT_EQ(stage.Count("SetText(0,\u3000\u3000)"), row.narration + 2 + (row.goods == 1274 ? 1 : 0)) << name;
        EXPECT_TRUE(stage.Has("SetText(0,リュシエンヌ)")) << name;
        // The scene ends on the notice: no closing fade of its own.
        EXPECT_EQ(stage.drama.calls.back(), "WaitClick(180)") << name;
        // The assertion fails only when a scene other than TomeD ends a scene with
        // SetMusic(20,null).
        EXPECT_FALSE(stage.Has("SetMusic(20,null)") && row.goods != 1274) << name;
    }
}

// The grant comes before the notice page; a stop on the page before it
// grants nothing.
TEST(NightVisitations, GrantBeforeNotice)
{
    std::vector<std::pair<const char16_t*, int>> scenes;
    for (const Row& row : kRows)
        scenes.emplace_back(row.scene, row.goods);
    // The Couturier is not a row of the table, but it is checked for the same grant order with
    // goods 1251.
    scenes.emplace_back(u"Scr00xxCouturier", 1251);
    for (const auto& [scene, goods] : scenes)
    {
        FreeTimeStage full;
        full.Play(scene);
        int waits = full.drama.waits;
        FreeTimeStage last;
        // Stopping at the last wait, the notice's, must already show the grant. Stopping one wait
        // earlier must not.
        last.drama.stopAtWait = waits;
        last.Play(scene);
        EXPECT_EQ(last.fun.items[goods], 1) << Utf8(scene);
        FreeTimeStage before;
        before.drama.stopAtWait = waits - 1;
        before.Play(scene);
        EXPECT_EQ(before.fun.items[goods], 0) << Utf8(scene);
    }
}

TEST(NightVisitations, PerfumeFind)
{
    FreeTimeStage stage;
    stage.Play(u"Scr00xxCouturier");
    EXPECT_EQ(stage.fun.items[1251], 1);
    // Layer-1 sprites must appear in exactly this order, including the return to ca010031 between
    // the other two poses.
    EXPECT_EQ(stage.Only("SetSprite(1,"),
        (Calls { "SetSprite(1,tav/spr/cha/ca010031.spr)", "SetSprite(1,tav/spr/cha/ca010131.spr)",
            "SetSprite(1,tav/spr/cha/ca010031.spr)", "SetSprite(1,tav/spr/cha/ca010631.spr)",
            "SetSprite(1,tav/spr/cha/ca010030.spr)" }));
    EXPECT_EQ(stage.Pages(), 6);
    EXPECT_TRUE(stage.Has("SetSound(tav/snd/snd012.wav)"));
    EXPECT_TRUE(stage.Has("SetSprite(0,tav/spr/bac/ha160000.spr)"));
}

TEST(NightVisitations, OverworkPrologue)
{
    FreeTimeStage stage;
    stage.Play(u"Scr00xxTomeD");
    const Calls& calls = stage.drama.calls;
    // The prologue ends at SetMusic(20,null). Before it there must be three click waits and mus04,
    // and after it mus07 must start.
    auto end = std::find(calls.begin(), calls.end(), "SetMusic(20,null)"); // the scene end
    ASSERT_NE(end, calls.end());
    EXPECT_EQ(std::count(calls.begin(), end, std::string("WaitClick(180)")), 3); // two maid pages, one narration
    EXPECT_NE(std::find(calls.begin(), end, "SetMusic(0,tav/mus/mus04.mlf)"), end);
    EXPECT_NE(std::find(end, calls.end(), "SetMusic(0,tav/mus/mus07.mlf)"), calls.end());
}

} // namespace
} // namespace GTavTest
