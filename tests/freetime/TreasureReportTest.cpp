// The treasure reports: the entries (one per goods id of the catalogue), the
// announcement naming the area where the finder stands, the remark by
// Quality, the notice by goods range and the grant after it.
#include "scenario/freetime/TreasureReport.h"

#include "script/registry/SceneCatalog.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

class TreasureReport : public ::testing::Test
{
protected:
    // A report of the goods by the finder standing in area 4, with the quality.
    void Play(FreeTimeStage& stage, int finder, int goods, int quality)
    {
        FillName(stage.data.block.units[finder].name, u"ユーグ");
        stage.data.block.units[finder].location = 4;
        FillName(stage.data.block.areas[4].name, u"北の森");
        FillName(stage.data.block.areas[9].name, u"南の港");
        stage.script->Subject = finder;
        stage.script->SubjectArea = 9;
        stage.script->Quality = quality;
        stage.script->Result() = goods;
        GTav::ReportTreasure(GTav::AsSceneScript(*stage.script));
    }
};

TEST_F(TreasureReport, EveryCataloguedGoodsHasItsEntry)
{
    std::span<const int> catalogued = GTav::TreasureGoodsIds();
    std::span<const int> ids = GTav::TreasureReportIds();
    std::vector<int> ours(ids.begin(), ids.end());
    std::vector<int> theirs(catalogued.begin(), catalogued.end());
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    EXPECT_EQ(ours, theirs);
    for (int id : ids)
    {
        const GTav::SceneDef* entry = GTav::FindFamilyMember(u"ReportTreasure", id);
        ASSERT_NE(entry, nullptr) << id;
        FreeTimeStage stage;
        stage.script->Subject = 15;
        GTav::RunScene(*stage.script, *entry);
        EXPECT_EQ(stage.script->Result(), id);
        EXPECT_EQ(stage.fun.items[id], 1) << id;
        EXPECT_EQ(stage.Only("ReportScriptError").size(), 0u);
    }
    EXPECT_NE(GTav::FindRoot(u"ReportTreasure"), nullptr);
}

TEST_F(TreasureReport, Remarks)
{
    struct Row
    {
        int quality;
        std::vector<int> lines; // lines of the remark pages
        const char* figure;
    };
    const Row rows[] = {
        { 0, { 3 }, "tav/spr/cha/ca020631.spr" },
        { 1, { 3, 2 }, "tav/spr/cha/ca020631.spr" },
        { 2, { 2, 2 }, "tav/spr/cha/ca020731.spr" },
        { 3, { 3, 2 }, "tav/spr/cha/ca020631.spr" },
        { 4, { 3, 2 }, "tav/spr/cha/ca020631.spr" },
        { 5, { 3, 2 }, "tav/spr/cha/ca020631.spr" },
        { 6, { 3 }, "tav/spr/cha/ca020631.spr" },
        { -1, { 3 }, "tav/spr/cha/ca020631.spr" },
    };
    for (const Row& row : rows)
    {
        FreeTimeStage stage;
        Play(stage, 15, 1205, row.quality);
        EXPECT_EQ(stage.Pages(), static_cast<int>(row.lines.size())) << row.quality;
        Calls figures = stage.Only("SetSprite(1,");
        ASSERT_EQ(figures.size(), 2u);
        EXPECT_EQ(figures[0], "SetSprite(1,tav/spr/cha/ca020031.spr)");
        EXPECT_EQ(figures[1], std::string("SetSprite(1,") + row.figure + ")") << row.quality;
        Calls pages = stage.Only("SetTextLines(1,");
        // The first is the announcement's empty lines.
        ASSERT_EQ(pages.size(), row.lines.size() + 1) << row.quality;
        for (std::size_t i = 0; i < row.lines.size(); ++i)
            EXPECT_EQ(std::count(pages[i + 1].begin(), pages[i + 1].end(), '|') + 1, row.lines[i]) << row.quality;
    }
}

// The announcement names the area where the finder stands, not the
// explored one; finders without an exploration line go straight on.
TEST_F(TreasureReport, AnnouncementAndFinder)
{
    FreeTimeStage stage;
    Play(stage, 15, 1205, 1);
    EXPECT_TRUE(stage.Has("SetText(1,北の森を探索中のユーグより、荷物が届きました。)"));
    const Calls& calls = stage.drama.calls;
    auto music = std::find(calls.begin(), calls.end(), "SetMusic(0,tav/mus/mus03.mlf)");
    ASSERT_NE(music, calls.end());
    EXPECT_EQ(*(music + 1), "SetSprite(0,tav/spr/bac/ha080000.spr)");
    EXPECT_EQ(stage.Count("WaitClick(90)"), 2); // the announcement and the notice

    // A finder with a line plays it when it is built.
    if (GTav::FindFamilyMember(u"ExplorationLine", 21))
    {
        FreeTimeStage knight;
        Play(knight, 21, 1205, 1);
        auto start = std::find(knight.drama.calls.begin(), knight.drama.calls.end(), "SetMusic(0,tav/mus/mus03.mlf)");
        EXPECT_NE(*(start + 1), "SetSprite(0,tav/spr/bac/ha080000.spr)");
    }
}

TEST_F(TreasureReport, NoticeByRange)
{
    const std::pair<int, const char*> cases[] = {
        { 1299, "贈物" },
        { 1300, nullptr },
        { 1539, "衣装：アクセサリ" },
        { 1540, nullptr },
        { 1759, "家具：寝台" },
        { 1760, nullptr },
    };
    for (const auto& [id, label] : cases)
    {
        FreeTimeStage stage;
        Play(stage, 15, id, 0);
        Calls messages = stage.Only("SetText(1,");
        ASSERT_FALSE(messages.empty());
        bool notice = messages.back().rfind(std::string("SetText(1,") + (label ? label : "-") + "\r\n『", 0) == 0;
        EXPECT_EQ(notice, label != nullptr) << id;
        EXPECT_EQ(stage.Count("WaitClick(90)"), label ? 2 : 1) << id;
        EXPECT_EQ(stage.fun.items[id], 1) << id; // marked even without a notice
        EXPECT_EQ(stage.drama.calls.back(), "WaitFrames(20)"); // the scene end
    }
    FreeTimeStage named;
    Play(named, 15, 1212, 0);
    EXPECT_TRUE(named.Has("SetText(1,贈物\r\n『極上のチーズ』\r\nを手に入れた！)"));
}

// The grant comes after the notice with no check between: a stop during
// the notice still grants; a stop on the last remark page does not.
TEST_F(TreasureReport, GrantAfterTheNotice)
{
    // Waits: the office fade, the announcement, two remark pages, the notice.
    FreeTimeStage notice;
    notice.drama.stopAtWait = 5;
    Play(notice, 15, 1205, 1);
    EXPECT_EQ(notice.fun.items[1205], 1);

    FreeTimeStage remark;
    remark.drama.stopAtWait = 4;
    Play(remark, 15, 1205, 1);
    EXPECT_EQ(remark.fun.items[1205], 0);
    EXPECT_EQ(remark.drama.calls.back(), "WaitClick(180)");

    FreeTimeStage owned;
    owned.fun.items[1205] = 1;
    Play(owned, 15, 1205, 1);
    EXPECT_EQ(owned.fun.writes, 0);
}

} // namespace
} // namespace GTavTest
