#include "platform/Cp932.h"

#include <bitset>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace tav
{

namespace
{

constexpr char16_t kUndecodable = 0x30FB;

// A converter for one call: opening one is cheap once the conversion
// module is loaded, and nothing stays behind in a library that may be
// unloaded.
class Decoder
{
public:
    Decoder()
        : _cd(iconv_open("UTF-16LE", "CP932"))
    {
    }
    ~Decoder()
    {
        if (Valid())
            iconv_close(_cd);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool Valid() const { return _cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; answers the iconv result and leaves the
    // pointers past what was used.
    std::size_t Convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft)
    {
        return iconv(_cd, const_cast<char**>(&in), &inLeft, &out, &outLeft);
    }
    void Reset() { iconv(_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t _cd;
};

void AppendLittleEndian(std::u16string& out, const unsigned char* bytes, std::size_t count)
{
    for (std::size_t i = 0; i + 1 < count; i += 2)
        out.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
}

bool IsLeadByte(unsigned b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrailByte(unsigned b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

} // namespace

bool DecodeCp932(const std::uint8_t* bytes, std::size_t size, std::u16string& out)
{
    out.clear();
    if (!bytes || size == 0)
        return true;
    Decoder decoder;
    if (!decoder.Valid())
    {
        out.assign(size, kUndecodable);
        return false;
    }
    out.reserve(size);
    bool good = true;
    const char* in = reinterpret_cast<const char*>(bytes);
    std::size_t inLeft = size;
    unsigned char chunk[512];
    while (inLeft > 0)
    {
        char* o = reinterpret_cast<char*>(chunk);
        std::size_t outLeft = sizeof(chunk);
        const std::size_t result = decoder.Convert(in, inLeft, o, outLeft);
        const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
        AppendLittleEndian(out, chunk, sizeof(chunk) - outLeft);
        if (error == E2BIG || error == 0)
            continue;
        // An invalid or cut sequence: one mark for its first byte, then go
        // on with the next byte so a plain character after it survives.
        good = false;
        out.push_back(kUndecodable);
        ++in;
        --inLeft;
        decoder.Reset();
    }
    return good;
}

bool IsCp932DoubleByte(char16_t character)
{
    static const std::unique_ptr<std::bitset<65536>> table = []
    {
        auto bits = std::make_unique<std::bitset<65536>>();
        iconv_t cd = iconv_open("UTF-16LE", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1))
            return bits;
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead)
        {
            if (!IsLeadByte(lead))
                continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
            {
                if (!IsTrailByte(trail))
                    continue;
                char pair[2] = { static_cast<char>(lead), static_cast<char>(trail) };
                unsigned char result[4];
                char* in = pair;
                std::size_t inLeft = 2;
                char* o = reinterpret_cast<char*>(result);
                std::size_t outLeft = sizeof(result);
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
                    continue;
                if (sizeof(result) - outLeft == 2)
                    bits->set(result[0] | (result[1] << 8));
            }
        }
        iconv_close(cd);
        return bits;
    }();
    return table->test(character);
}

} // namespace tav
