// The rules tutorial teaches the sectors by the names the finance screen's
// buttons and the map's legend show: over each sector's picture the regent
// names it with the legend's word, from the top, and every talk that takes
// a sector as its example names it so. Each scene is played as registered,
// up to its first choice, where the player leaves.
#include "tests/sectors/LegendNames.h"
#include "tests/sectors/ScenePages.h"

namespace SectorNamesTest
{
namespace
{

TEST(TutorialNames, OverEachSectorsPictureTheRegentNamesItAsTheLegendDoes)
{
    const std::vector<std::u16string> legend = LegendSectorNames();
    const Calls calls = PlayToFirstChoice(u"Scr8051RulesInvestmentSectors");
    // The whole screen first, then one picture per sector from the top.
    std::vector<std::size_t> pictures;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (IsPicture(calls[i]))
            pictures.push_back(i);
    ASSERT_GT(pictures.size(), static_cast<std::size_t>(GTav::kSectorCount)) << PagesOf(calls);
    for (int s = 0; s < GTav::kSectorCount; ++s)
    {
        const std::size_t picture = pictures[static_cast<std::size_t>(s) + 1];
        auto page = std::find_if(calls.begin() + static_cast<std::ptrdiff_t>(picture), calls.end(), IsPage);
        ASSERT_NE(page, calls.end()) << calls[picture];
        EXPECT_NE(page->find(Utf8(legend[s])), std::string::npos)
            << "over " << calls[picture] << " the first page does not name " << Utf8(legend[s]) << ": " << *page;
    }
}

TEST(TutorialNames, TalksThatTakeASectorAsTheirExampleUseTheLegendsName)
{
    struct Case
    {
        std::u16string_view scene;
        std::vector<int> sectors; // the sectors it names
        const char* why;
    };
    const Case cases[] = {
        { u"Scr8051RulesInvestment", { 0 }, "a one-sided plan: everything on the top sector" },
        { u"Scr8051RulesInvestmentOperation", { 0 }, "the level buttons shown on the top sector" },
        { u"Scr8051RulesInformation", { 4 }, "the subject is the last sector" },
        { u"Scr8051AdvancedInvestmentEffect", { 2 }, "the example of a level of nine" },
        { u"Scr8051AdvancedMightAndVirtue", { 0, 1 }, "the lords judge the sectors as they judge might" },
    };
    const std::vector<std::u16string> legend = LegendSectorNames();
    for (const Case& c : cases)
    {
        const std::string pages = PagesOf(PlayToFirstChoice(c.scene));
        for (int s : c.sectors)
            EXPECT_NE(pages.find(Utf8(legend[static_cast<std::size_t>(s)])), std::string::npos)
                << Utf8(std::u16string(c.scene)) << " (" << c.why << ") does not name "
                << Utf8(legend[static_cast<std::size_t>(s)]) << ":\n"
                << pages;
    }
}

} // namespace
} // namespace SectorNamesTest
