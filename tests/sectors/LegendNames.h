// The names the strategy map's legends and command menus show, read from the
// shipped configuration the way the map reads them: the reference every
// other text that names a sector, a way of rule, a knight's ability or an
// order is held to.
#pragma once

#include "host/common/HostConfig.h"
#include "interfaces/GTavState.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace SectorNamesTest
{

// The legend has a line per area stat 0 to 6, then the funds; sector s is
// area stat s + 2.
inline constexpr unsigned kFirstSectorLine = 2;

// Line n of the legends: 0 to 7 the area legend, 10 to 14 the unit legend.
inline std::u16string LegendLine(unsigned line)
{
    GHost::HostConfig config;
    EXPECT_TRUE(config.Open(TAV_SOURCE_DIR "/data/tav.ini"));
    const std::u16string key = tav::Format(u"%s%02u", u"StrPerStr", line);
    const char16_t* name = config.GetString(u"Tav", key.c_str());
    EXPECT_TRUE(name && *name) << "no legend line " << tav::ToUtf8(key);
    return name ? name : u"";
}

// Label n of the command menus and the unit list: 1 to 10 the commands of
// faction heads and lords, 21 to 28 those of knights.
inline std::u16string CommandLabel(unsigned label)
{
    GHost::HostConfig config;
    EXPECT_TRUE(config.Open(TAV_SOURCE_DIR "/data/tav.ini"));
    const std::u16string key = tav::Format(u"%s%02u", u"StrAct", label);
    const char16_t* name = config.GetString(u"Tav", key.c_str());
    EXPECT_TRUE(name && *name) << "no command label " << tav::ToUtf8(key);
    return name ? name : u"";
}

inline std::vector<std::u16string> LegendSectorNames()
{
    std::vector<std::u16string> names;
    for (unsigned s = 0; s < GTav::kSectorCount; ++s)
        names.push_back(LegendLine(kFirstSectorLine + s));
    return names;
}

inline std::string Utf8(const std::u16string& text)
{
    return tav::ToUtf8(text);
}

} // namespace SectorNamesTest
