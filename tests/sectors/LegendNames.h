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

// The value of key <prefix><n, two digits> in the [Tav] section of the
// shipped tav.ini; `what` names it in the failure.
inline std::u16string TavIniValue(const char16_t* prefix, unsigned n, const char* what)
{
    GHost::HostConfig config;
    EXPECT_TRUE(config.Open(TAV_SOURCE_DIR "/data/tav.ini"));
    const std::u16string key = tav::Format(u"%s%02u", prefix, n);
    const char16_t* value = config.GetString(u"Tav", key.c_str());
    EXPECT_TRUE(value && *value) << "no " << what << " " << tav::ToUtf8(key);
    return value ? value : u"";
}

// Line n of the legends: 0 to 7 the area legend, 10 to 14 the unit legend.
inline std::u16string LegendLine(unsigned line)
{
    return TavIniValue(u"StrPerStr", line, "legend line");
}

// Label n of the command menus and the unit list: 1 to 10 the commands of
// faction heads and lords, 21 to 28 those of knights.
inline std::u16string CommandLabel(unsigned label)
{
    return TavIniValue(u"StrAct", label, "command label");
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
