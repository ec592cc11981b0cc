// The flag and variable chunk on any bytes: the first byte chooses the
// table (flags or variables) and whether the table is larger than the
// chunk's, the rest is the chunk.

#include "FuzzSupport.h"
#include "engine/drama/EVariables.h"
#include "engine/save/MemoryImage.h"

#include <vector>

namespace
{

const char16_t* const kFlagNames[] = { u"Seen", u"Cleared", nullptr, u"Gallery" };
const char16_t* const kVariableNames[] = { u"Route", u"Met", nullptr, u"Turn", u"Love" };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    if (size == 0)
        return 0;
    CEVariables vars;
    vars.Create((data[0] & 2) ? 12 : 8);
    vars.SetNames(u"fuzz build", kFlagNames, 4, kVariableNames, 5);
    GTav::CMemoryReader reader(std::vector<std::uint8_t>(data + 1, data + size));
    reader.Open(nullptr);
    if (data[0] & 1)
        vars.FlagLoad(&reader);
    else
        vars.VariableLoad(&reader);
    reader.Close();
    return 0;
}
