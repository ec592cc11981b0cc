// Knight 37's arrival and hire: pages by speaker, each scene's own flag set
// with SetFlag (not the seen mark), and the flag kept when the game stops
// during the scene.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight37Hire = CourtFixture;

TEST_F(Knight37Hire, ArrivalAndHire)
{
    const struct
    {
        const char16_t* scene;
        const char* flag;
        int bastien, maid, regent;
    } cases[] = {
        { u"Scr69xxContractBody", "SetFlag(153,1)", 12, 8, 4 },
        { u"Scr69xxContract", "SetFlag(153,1)", 12, 8, 4 },
        { u"Scr69xxHire", "SetFlag(152,1)", 10, 4, 3 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        EXPECT_EQ(PagesOf("バスチアン"), c.bastien);
        EXPECT_EQ(PagesOf("侍女"), c.maid);
        EXPECT_EQ(PagesOf("摂政"), c.regent);
        EXPECT_EQ(Only("SetFlag"), Calls { c.flag });
        EXPECT_TRUE(Only("MarkSeen").empty());
        EXPECT_TRUE(Only("SetVariable").empty());
        EXPECT_TRUE(Has("SetMusic(20,null)"));

        Reset();
        drama.stopAtWait = 1;
        Play(c.scene);
        EXPECT_EQ(Only("SetFlag"), Calls { c.flag });
        EXPECT_TRUE(Pages().empty());
    }
}

} // namespace
} // namespace GTavTest
