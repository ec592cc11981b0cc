#include "platform/FullWidth.h"

namespace tav
{

namespace
{

// Full-width forms of U+FF61 to U+FF9F, in code order.
// clang-format off
constexpr char16_t kKana[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, // FF61
    0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, // FF69
    0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, // FF71
    0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, // FF79
    0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, // FF81
    0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, // FF89
    0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA, // FF91
    0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,         // FF99
};
// clang-format on
static_assert(sizeof(kKana) / sizeof(kKana[0]) == 0xFF9F - 0xFF61 + 1);

constexpr char16_t kVoicedMark = 0xFF9E;
constexpr char16_t kSemiVoicedMark = 0xFF9F;

bool IsHaRow(char16_t c)
{
    return c == 0x30CF || c == 0x30D2 || c == 0x30D5 || c == 0x30D8 || c == 0x30DB;
}

// The kana that takes the voiced mark as one character: KA to CHI, TSU,
// TE, TO, the HA row, and U (which becomes VU).
bool TakesVoicedMark(char16_t c)
{
    if (c >= 0x30AB && c <= 0x30C1)
        return (c - 0x30AB) % 2 == 0;
    return c == 0x30C4 || c == 0x30C6 || c == 0x30C8 || IsHaRow(c) || c == 0x30A6;
}

} // namespace

std::u16string ToFullWidth(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char16_t c = text[i];
        if (c == u' ')
        {
            out.push_back(0x3000);
        }
        else if (c >= 0x21 && c <= 0x7E)
        {
            out.push_back(static_cast<char16_t>(c - 0x21 + 0xFF01));
        }
        else if (c >= 0xFF61 && c <= 0xFF9F)
        {
            char16_t full = kKana[c - 0xFF61];
            const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
            if (next == kVoicedMark && TakesVoicedMark(full))
            {
                full = full == 0x30A6 ? 0x30F4 : static_cast<char16_t>(full + 1);
                ++i;
            }
            else if (next == kSemiVoicedMark && IsHaRow(full))
            {
                full = static_cast<char16_t>(full + 2);
                ++i;
            }
            out.push_back(full);
        }
        else
        {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace tav
