// The runner's input script on any text: parsed, then every event taken out
// frame by frame.

#include "FuzzSupport.h"
#include "host/headless/InputScript.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    GHost::InputScript script;
    std::string error;
    script.Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    const int last = script.LastFrame();
    if (last >= 0)
        script.TakeDue(last);
    return 0;
}
