/*
 * Converts between UTF-16 and UTF-8 one code point at a time through two local encoders. An
 * unpaired surrogate or a malformed UTF-8 sequence becomes U+FFFD, and the output never carries a
 * broken unit. The remaining helpers fold ASCII case and copy into fixed buffers.
 */
#include "platform/Utf16.h"

#include <cstdint>

namespace tav
{

namespace
{

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c)
{
    // Expects a code point no greater than 0x10FFFF; for example U+00E9 takes the two-byte branch,
    // 0xC0|0x03 = 0xC3 and then 0x80|0x29 = 0xA9.
    if (c < 0x80)
    {
        out.push_back(static_cast<char>(c));
    }
    else if (c < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else if (c < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void AppendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000)
    {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // Example: U+1F600 less 0x10000 is 0xF600, giving the high unit 0xD800|0x3D = 0xD83D and the
    // low unit 0xDC00|0x200 = 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 | (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
}

char16_t LowerAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    // One byte per unit is the least the output can need; longer encodings just grow the string.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF)
        {
            if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            {
                // Joins a high and a low surrogate and consumes the low unit: D83D DE00 gives
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            }
            else
            {
                c = kReplacement;
            }
        }
        else if (c >= 0xDC00 && c <= 0xDFFF)
        {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string FromUtf8(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto b = static_cast<std::uint8_t>(text[i]);
        // Starts as U+FFFD, so a lead byte that no branch accepts stays a replacement and consumes
        // one byte. That covers C0 and C1, which could only begin overlong forms, F5 to FF, and a
        // stray continuation byte.
        char32_t c = kReplacement;
        std::size_t need = 0;
        char32_t minimum = 0;
        if (b < 0x80)
        {
            c = b;
        }
        else if (b >= 0xC2 && b <= 0xDF)
        {
            c = b & 0x1F;
            need = 1;
            minimum = 0x80;
        }
        else if (b >= 0xE0 && b <= 0xEF)
        {
            c = b & 0x0F;
            need = 2;
            minimum = 0x800;
        }
        else if (b >= 0xF0 && b <= 0xF4)
        {
            c = b & 0x07;
            need = 3;
            minimum = 0x10000;
        }
        ++i;
        if (need)
        {
            std::size_t got = 0;
            // Stops at the first byte that is not a continuation and leaves it to start the next
            // character, so 'E2 41' yields U+FFFD and then 'A'.
            while (got < need && i < text.size() && (static_cast<std::uint8_t>(text[i]) & 0xC0) == 0x80)
            {
                c = (c << 6) | (static_cast<std::uint8_t>(text[i]) & 0x3F);
                ++i;
                ++got;
            }
            // A cut sequence, an overlong form, a surrogate or a value past
            // the last plane becomes one replacement character.
            if (got < need || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                c = kReplacement;
        }
        AppendUtf16(out, c);
    }
    return out;
}

std::size_t StrLen(const char16_t* text)
{
    if (!text)
        return 0;
    std::size_t n = 0;
    while (text[n])
        ++n;
    return n;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Only A to Z fold, so 'Item' and 'ITEM' compare equal while any other letter compares by
        // its raw unit value.
        const char16_t x = LowerAscii(a[i]);
        const char16_t y = LowerAscii(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b)
{
    // The size test settles unequal lengths before any unit is compared.
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::u16string ToLowerAscii(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t& c : out)
        c = LowerAscii(c);
    return out;
}

std::size_t CopyTruncated(char16_t* dest, std::size_t capacity, std::u16string_view text)
{
    if (!dest || capacity == 0)
        return 0;
    // Leaves room for the terminator: capacity 4 with 'hello' copies 'hel' and answers 3.
    const std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    for (std::size_t i = 0; i < n; ++i)
        dest[i] = text[i];
    dest[n] = 0;
    return n;
}

} // namespace tav
