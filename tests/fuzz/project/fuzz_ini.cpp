// The configuration file reader on any text: parsed, looked up, changed and
// written back as text.

#include "FuzzSupport.h"
#include "host/common/IniFile.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    GHost::IniFile ini;
    ini.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::u16string& section : ini.Sections())
    {
        for (const std::u16string& key : ini.Keys(section))
        {
            if (const std::u16string* value = ini.Find(section, key))
            {
                int number = 0;
                GHost::ParseConfigInt(*value, number);
            }
        }
    }
    ini.Set(u"Tav", u"SavGbl", u"save/global.sav");
    ini.Remove(u"Drama", u"VarMax");
    GHost::IniFile again;
    again.Parse(ini.Serialize());
    return 0;
}
