// Knight 39's contract (through its body and the gallery's root) and first
// hire: pages by speaker, the mark, the report of an answer outside the
// options, and no variable written.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight39Frame = CourtFixture;

TEST_F(Knight39Frame, Contract)
{
    const struct
    {
        const char16_t* scene;
        int answer;
        int pages;
        bool reported;
    } cases[] = {
        { u"Scr7110ContractBody", 0, 12, false },
        { u"Scr7110ContractBody", 1, 12, false },
        { u"Scr7110ContractBody", 2, 9, true },
        { u"Scr7110Contract", 1, 12, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << RecordingDrama::Text(c.scene) << " answer " << c.answer);
        Reset();
        Play(c.scene, { c.answer });
        EXPECT_EQ(Pages().size(), static_cast<std::size_t>(c.pages));
        EXPECT_EQ(PagesOf("リュシエンヌ"), c.reported ? 0 : 1);
        EXPECT_EQ(PagesOf("オスカー"), c.reported ? 1 : 3);
        EXPECT_EQ(Count("ReportScriptError(scr/7110.txt(186))"), c.reported ? 1 : 0);
        EXPECT_TRUE(Has("MarkSeen(189)"));
        EXPECT_TRUE(Only("SetVariable").empty());
        EXPECT_TRUE(Has("SetMusic(20,null)"));
    }
}

TEST_F(Knight39Frame, FirstHire)
{
    Play(u"Scr71xxFirstHire");
    EXPECT_EQ(PagesOf("オスカー"), 6);
    EXPECT_EQ(PagesOf("侍女"), 7);
    EXPECT_EQ(PagesOf("摂政"), 2);
    EXPECT_TRUE(Has("MarkSeen(190)"));
    EXPECT_TRUE(ChoiceSizes().empty());
    EXPECT_TRUE(Only("SetVariable").empty());
}

} // namespace
} // namespace GTavTest
