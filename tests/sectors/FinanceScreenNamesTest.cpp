// The finance screen as the player sees it, on the shipped data: the button
// drawn beside each sector's level buttons reads the legend's name of that
// sector, and so does the sector's hint (read as the screen reads the hint
// it shows while the pointer is over those levels). The paid information
// topic on the five sectors lists the legend's names, in the legend's order.
#include "script/goods/GoodsTables.h"
#include "shop/ScreenKit.h"
#include "strategy/screens/FinanceScreens.h"
#include "strategy/screens/ScreenCommon.h"
#include "tests/sectors/LegendNames.h"
#include "tests/strategyscreens/ScreenFixture.h"
#include "tools/buttongen/ButtonManifest.h"

#include <set>

namespace SectorNamesTest
{
namespace
{

using GTav::Screens::FormatPattern;
using GTav::Screens::TavString;

// The button pictures are buttongen's, made from its manifest beside them;
// a picture's path names its manifest row and state (tav/btn/NAME_STATE.spr).
constexpr const char* kManifest = TAV_SOURCE_DIR "/data/tav/btn/buttons.csv";
constexpr std::string_view kButtonFolder = "tav/btn/";

std::string ManifestName(const std::u16string& picture)
{
    const std::string path = Utf8(picture);
    const std::size_t state = path.rfind('_');
    if (!path.starts_with(kButtonFolder) || state == std::string::npos || state < kButtonFolder.size())
        return path;
    return path.substr(kButtonFolder.size(), state - kButtonFolder.size());
}

class FinanceScreenNames : public ScreensTest::ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        AddSeatWithBudgets(3);
    }

    // Plays the month's tax and finance screens, each left by its done
    // button and a yes.
    void PlayFinanceScreens()
    {
        const char16_t* tax = TavString(host.get(), u"TaxBtn");
        const char16_t* finance = TavString(host.get(), u"FinBtn");
        ASSERT_TRUE(tax && finance);
        ClickAt(3, Centre(tax, 0));
        AnswerYes(7);
        ClickAt(13, Centre(finance, 0));
        AnswerYes(17);
        ASSERT_EQ(GTav::Screens::HumanPlanFinance(&strategy, 1), 1);
    }

    // The pictures drawn left of the sector's level buttons, in their row.
    std::set<std::u16string> CaptionsOf(int sector)
    {
        CGButton table(host.get());
        EXPECT_EQ(table.Load(TavString(host.get(), u"FinBtn")), 1);
        const CGButton::CButton* firstLevel = table.Find(10 * sector + 1); // level buttons: 10 x sector + level
        std::set<std::u16string> pictures;
        if (!firstLevel)
        {
            ADD_FAILURE() << "no level button for sector " << sector;
            return pictures;
        }
        for (const auto& draw : host->Recorded().draws)
        {
            if (draw.kind == GHost::DrawKind::Sprite && draw.dest.top == firstLevel->rect.top
                && draw.dest.right <= firstLevel->rect.left)
                pictures.insert(draw.what);
        }
        return pictures;
    }
};

TEST_F(FinanceScreenNames, EachSectorsButtonAndHintSayTheLegendsName)
{
    const std::vector<std::u16string> legend = LegendSectorNames();
    std::vector<ButtonGen::ManifestRow> manifest;
    std::string error;
    ASSERT_TRUE(ButtonGen::ReadManifest(kManifest, manifest, error)) << error;
    PlayFinanceScreens();

    for (int s = 0; s < GTav::kSectorCount; ++s)
    {
        const std::string sector = "sector " + std::to_string(s) + " (legend " + Utf8(legend[s]) + ")";
        const std::set<std::u16string> captions = CaptionsOf(s);
        EXPECT_EQ(captions.size(), 1u) << sector << ": one button beside its levels";
        for (const std::u16string& caption : captions)
        {
            const ButtonGen::ManifestRow* row = ButtonGen::FindRow(manifest, ManifestName(caption));
            if (!row)
                ADD_FAILURE() << sector << ": " << Utf8(caption) << " is no picture of buttons.csv";
            else
                EXPECT_EQ(Utf8(row->label), Utf8(legend[s]))
                    << sector << ": the button " << row->name << " reads " << Utf8(row->label);
        }

        std::u16string hint;
        const std::u16string path = FormatPattern(TavString(host.get(), u"FinHnt"), s + 1);
        GTav::ReadTextFile(path.c_str(), hint);
        EXPECT_NE(hint.find(legend[s]), std::u16string::npos)
            << sector << ": the hint " << Utf8(path) << " says 「" << Utf8(hint) << "」";
    }
}

TEST_F(FinanceScreenNames, TheInformationTopicListsTheLegendsNamesInOrder)
{
    const std::vector<std::u16string> legend = LegendSectorNames();
    int topic = -1;
    for (const GTav::GoodsRow& row : GTav::InfoTopicRows())
    {
        if (std::u16string_view(row.name) == u"五つの投資先")
            topic = row.id;
    }
    ASSERT_GE(topic, 0) << "no information topic on the five sectors";
    const std::u16string text = GTav::ReadDescription(host.get(), tav::Format(u"tav\\txt\\goo\\goo%04d.txt", topic));
    std::size_t from = 0;
    for (const std::u16string& name : legend)
    {
        const std::size_t at = text.find(name, from);
        EXPECT_NE(at, std::u16string::npos)
            << "the topic does not name " << Utf8(name) << " after the sectors above it: 「" << Utf8(text) << "」";
        from = at == std::u16string::npos ? from : at + name.size();
    }
}

} // namespace
} // namespace SectorNamesTest
