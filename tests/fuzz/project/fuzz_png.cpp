// The PNG decoder on any bytes.

#include "FuzzSupport.h"
#include "host/common/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Setup();
    GHost::Image image;
    GHost::DecodePng(data, size, image);
    return 0;
}
