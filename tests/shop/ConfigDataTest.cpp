// The data folder's configuration names the pictures of the save screen's
// faction (its seat and members, each where it stands beside the rows) and
// the voice sample of the options screen.
#include "host/common/DataPath.h"
#include "host/common/Descriptions.h"
#include "host/common/Image.h"
#include "host/common/IniFile.h"
#include "interfaces/GSystem.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

const std::string kData = std::string(TAV_SOURCE_DIR) + "/data/";

// The screen rectangle of the picture a description shows; false when it
// shows none.
bool PictureRect(const std::u16string& path, GRect& rect)
{
    std::ifstream in(kData + tav::ToUtf8(path), std::ios::binary);
    EXPECT_TRUE(in) << tav::ToUtf8(path);
    GHost::SpriteDesc desc;
    EXPECT_TRUE(GHost::ParseSpriteDesc(std::string((std::istreambuf_iterator<char>(in)), {}), desc));
    if (desc.image.empty())
        return false;
    std::string relative;
    GHost::Image picture;
    EXPECT_TRUE(GHost::ToRelativePath(GHost::FolderOfData(path) + desc.image, relative));
    EXPECT_TRUE(GHost::LoadPngFile(kData + relative, picture)) << relative;
    rect = { -desc.originX, -desc.originY, picture.width - desc.originX, picture.height - desc.originY };
    return true;
}

bool Overlap(const GRect& a, const GRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(SaveScreenPictures, StandBesideTheRowsWithoutCoveringOneAnother)
{
    GHost::IniFile ini;
    ASSERT_TRUE(ini.Load(kData + "tav.ini"));
    struct Kind
    {
        const char16_t* key;
        int count; // ids the screen loads
        int shown; // ids that have a picture
    };
    // The seat is drawn alone; its members together, each in its own place.
    const Kind kinds[] = { { u"SavUp", 20, 13 }, { u"SavDn", 60, 38 } };
    std::vector<GRect> members;
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(tav::ToUtf8(kind.key));
        const std::u16string* format = ini.Find(u"Tav", kind.key);
        ASSERT_NE(format, nullptr);
        int shown = 0;
        for (int id = 0; id < kind.count; ++id)
        {
            SCOPED_TRACE(id);
            GRect rect {};
            if (!PictureRect(tav::Format(format->c_str(), id), rect))
                continue;
            ++shown;
            // The rows span 110 to 690 below the page buttons (y 86); the
            // back button stands at the lower right.
            EXPECT_TRUE(rect.right <= 110 || rect.left >= 690);
            EXPECT_GE(rect.left, 0);
            EXPECT_GE(rect.top, 90);
            EXPECT_LE(rect.right, 800);
            EXPECT_LE(rect.bottom, 540);
            if (kind.count == 60)
            {
                for (const GRect& other : members)
                    EXPECT_FALSE(Overlap(rect, other));
                members.push_back(rect);
            }
        }
        EXPECT_EQ(shown, kind.shown);
    }
}

TEST(OptionsVoiceSample, IsAVoiceFileOfTheGame)
{
    GHost::IniFile ini;
    ASSERT_TRUE(ini.Load(kData + "tav.ini"));
    const std::u16string* sample = ini.Find(u"Tav", u"OptVce");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->rfind(u"tav/vce/", 0), 0u);
    EXPECT_EQ(sample->substr(sample->size() - 4), u".wav");
}

} // namespace
