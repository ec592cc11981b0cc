/*
 * Tests HostConfig, the INI reader and writer: it loads text from memory or from a file, then
 * looks up sections and keys without regard to case through string, int and hex getters that fall
 * back to defaults. ParseConfigInt and ParseConfigHex decide which texts count as numbers. Changes
 * are written back by Flush, which leaves untouched lines as read and writes a missing file only
 * once something has changed. The last test checks the shipped configuration under the source
 * tree.
 */
#include "TempFolder.h"
#include "host/common/HostConfig.h"
#include "host/headless/HeadlessSystem.h"

#include <gtest/gtest.h>

namespace
{

using GHost::HostConfig;

// One text covers each reading rule: a UTF-8 byte-order mark, mixed CRLF and LF line ends, comment
// lines, spaces around '=', a quoted value, a multibyte value, two keys that differ only in case,
// and an empty value.
constexpr const char* kIni = "\xEF\xBB\xBF; game settings\n"
                             "[Tav]\r\n"
                             "TitSpr = tav/spr/title.spr\r\n"
                             "Quoted=\"  spaced  \"\n"
                             "Name=\xE5\xA7\xAB\n" // 姫 in UTF-8
                             "\n"
                             "[Drama]\n"
                             "; switches\n"
                             "CfgIfx=1\n"
                             "cfgifx=5\n" // the first of two equal keys wins
                             "SelColA=FF80C0FF\n"
                             "Empty=\n"
                             "\n"
                             "[Dll]\n"
                             "TavFun=libTavFun.so\n";

TEST(HostConfig, ReadsSectionsKeysAndValues)
{
    HostConfig config;
    config.SetText(kIni);
    // Section and key lookups ignore case. Spaces around '=' are trimmed, while quotes keep the
    // spaces inside them. A missing key or section gives nullptr, but an empty value gives an
    // empty string, for which GetInt falls back to its default of 7.
    EXPECT_EQ(std::u16string(config.GetString(u"tav", u"TITSPR")), u"tav/spr/title.spr");
    EXPECT_EQ(std::u16string(config.GetString(u"Tav", u"Quoted")), u"  spaced  ");
    EXPECT_EQ(std::u16string(config.GetString(u"Tav", u"Name")), u"姫");
    EXPECT_EQ(std::u16string(config.GetString(u"Drama", u"Empty")), u"");
    EXPECT_EQ(config.GetString(u"Drama", u"Missing"), nullptr);
    EXPECT_EQ(config.GetString(u"Nowhere", u"TavFun"), nullptr);
    EXPECT_EQ(config.GetInt(u"Drama", u"CfgIfx", 7), 1);
    EXPECT_EQ(config.GetInt(u"Drama", u"Empty", 7), 7);
    EXPECT_EQ(config.GetHex(u"Drama", u"SelColA", 0), 0xFF80C0FFu);
    EXPECT_EQ(config.GetHex(u"Drama", u"Missing", 0x1234), 0x1234u);
}

struct NumberCase
{
    // One row per text, with the expected outcome of each parser. The value columns matter only
    // when the matching ok column is true.
    const char16_t* text;
    bool intOk;
    int intValue;
    bool hexOk;
    std::uint32_t hexValue;
};

TEST(HostConfig, NumberReadingTable)
{
    // clang-format off
    // text              int ok  value        hex ok  value
    const NumberCase cases[] = {
        { u"42",          true,  42,          true,  0x42 },
        { u"  -17 ",      true,  -17,         false, 0 },
        { u"+8px",        true,  8,           false, 0 },
        { u"0x1F",        true,  0,           true,  0x1F },
        { u"#ff00ff",     false, 0,           true,  0xFF00FF },
        { u"FFFFFFFF",    false, 0,           true,  0xFFFFFFFF },
        { u"100000000",   true,  100000000,   false, 0 },
        { u"99999999999", true,  2147483647,  false, 0 },
        { u"-99999999999",true,  -2147483647 - 1, false, 0 },
        { u"abc",         false, 0,           true,  0xABC },
        { u"",            false, 0,           false, 0 },
    };
    // clang-format on
    for (const NumberCase& row : cases)
    {
        SCOPED_TRACE(std::string(row.text, row.text + std::char_traits<char16_t>::length(row.text)));
        int number = 0;
        std::uint32_t hex = 0;
        // The value is checked only on success, since a failed parse makes no promise about what
        // it leaves in the output.
        EXPECT_EQ(GHost::ParseConfigInt(row.text, number), row.intOk);
        if (row.intOk)
        {
            EXPECT_EQ(number, row.intValue);
        }
        EXPECT_EQ(GHost::ParseConfigHex(row.text, hex), row.hexOk);
        if (row.hexOk)
        {
            EXPECT_EQ(hex, row.hexValue);
        }
    }
}

TEST(HostConfig, WritesBackKeepingCommentsAndReadsAgain)
{
    TempFolder folder;
    folder.Write("tav.ini", kIni);
    {
        HostConfig config;
        ASSERT_TRUE(config.Open(folder / "tav.ini"));
        config.SetInt(u"Drama", u"CFGIFX", 0); // an existing key, any case
        config.SetInt(u"Drama", u"CfgAus", -3); // a new key in a section
        config.SetInt(u"Log", u"LogMax", 256); // a new section
        config.Flush();
        EXPECT_FALSE(config.FlushFailed());
    }
    std::string text = folder.Read("tav.ini");
    EXPECT_NE(text.find("; game settings\n"), std::string::npos);
    EXPECT_NE(text.find("; switches\n"), std::string::npos);
    EXPECT_NE(text.find("TitSpr = tav/spr/title.spr\r\n"), std::string::npos) << "untouched lines stay as read";
    EXPECT_NE(text.find("CfgIfx=0\n"), std::string::npos);
    EXPECT_LT(text.find("CfgAus=-3"), text.find("[Dll]")) << "a new key goes into its section";
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "tav.ini" }) << "no temporary file left";

    // A second instance reopens the written file to show that the new and changed values, the
    // multibyte name and the untouched section all read back.
    HostConfig again;
    ASSERT_TRUE(again.Open(folder / "tav.ini"));
    EXPECT_EQ(again.GetInt(u"Drama", u"CfgIfx", 9), 0);
    EXPECT_EQ(again.GetInt(u"Drama", u"CfgAus", 9), -3);
    EXPECT_EQ(again.GetInt(u"Log", u"LogMax", 9), 256);
    EXPECT_EQ(std::u16string(again.GetString(u"Tav", u"Name")), u"姫");
    EXPECT_EQ(std::u16string(again.GetString(u"Dll", u"TavFun")), u"libTavFun.so");
}

TEST(HostConfig, MissingFileIsCreatedAtFlushAndMemoryConfigWritesNothing)
{
    TempFolder folder;
    HostConfig config;
    // Opening a file that does not exist still succeeds. A Flush with no changes writes nothing,
    // and after one SetInt the new file holds only that section and key, with LF line ends.
    ASSERT_TRUE(config.Open(folder / "new.ini"));
    EXPECT_EQ(config.GetString(u"Tav", u"Any"), nullptr);
    config.Flush();
    EXPECT_TRUE(folder.Names().empty()) << "nothing changed, nothing written";
    config.SetInt(u"Drama", u"CfgIfx", 1);
    config.Flush();
    EXPECT_EQ(folder.Read("new.ini"), "[Drama]\nCfgIfx=1\n");

    HostConfig memory;
    // A config filled by SetText has no file. Its Flush is still counted, and the changed value
    // stays readable in memory.
    memory.SetText("[Drama]\nCfgIfx=1\n");
    memory.SetInt(u"Drama", u"CfgIfx", 0);
    memory.Flush();
    EXPECT_EQ(memory.FlushCount(), 1);
    EXPECT_EQ(memory.GetInt(u"Drama", u"CfgIfx", 5), 0);
}

TEST(HostConfig, TheShippedConfigurationNamesTheLibraries)
{
    HostConfig config;
    ASSERT_TRUE(config.Open(std::string(TAV_SOURCE_DIR) + "/data/tav.ini"));
    EXPECT_EQ(std::u16string(config.GetString(u"Dll", u"TavFun")), u"libTavFun.so");
    EXPECT_EQ(std::u16string(config.GetString(u"Dll", u"TavScript")), u"libtavscr.so");
    // The shipped file must also contain the Tav, Dll and Drama sections, whatever keys they hold.
    auto sections = config.File().Sections();
    for (const char16_t* name : { u"Tav", u"Dll", u"Drama" })
        EXPECT_NE(std::find(sections.begin(), sections.end(), name), sections.end());
}

} // namespace
