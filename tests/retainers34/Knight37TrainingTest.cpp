// Knight 37's training with knight 35: the pages by speaker in the order the
// scenes fix, the marks, and no face window beside the text.
#include "tests/maincast/CourtFixture.h"

namespace GTavTest
{
namespace
{

using Knight37Training = CourtFixture;

TEST_F(Knight37Training, SpeakersInOrder)
{
    const struct
    {
        const char16_t* scene;
        const char* seen;
        const char* variable;
        const char* order; // T: knight 35, B: knight 37
    } cases[] = {
        { u"Scr69xxTrainingWith35Part1", "MarkSeen(142)", "SetVariable(790,1)",
            "TBTBTTTBTBTTBBTTTTBTTBTBTBBTBTTBTTTB" },
        { u"Scr69xxTrainingWith35Part2", "MarkSeen(143)", "SetVariable(791,1)", "TBTBTBBTBBTBBTBBTTBBTTB" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(RecordingDrama::Text(c.scene));
        Reset();
        Play(c.scene);
        std::string order;
        for (const PageRecord& page : Pages())
            order += page.speaker == "テオ" ? 'T' : page.speaker == "バスチアン" ? 'B' : '?';
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(Only("MarkSeen"), Calls { c.seen });
        EXPECT_EQ(Only("SetVariable"), Calls { c.variable });
        for (const std::string& call : Only("SetSprite(11,"))
            EXPECT_EQ(call, "SetSprite(11,null)");
    }
}

} // namespace
} // namespace GTavTest
