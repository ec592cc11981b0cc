/*
 * Copies formatted text into the fixed 512-unit script buffer, reporting whether it was cut, and
 * renders numbers up to 9999 as four full-width characters.
 */
#include "script/scene/ScriptText.h"

namespace GTav
{

int StoreScriptText(ScriptText& buffer, const char16_t* wide, std::size_t length)
{
    // The cap is 511 so that the terminating zero always fits at buffer[511]: a length of 600
    // copies 511 units and answers -1, while a length of 511 copies all of it and answers 511.
    constexpr std::size_t kMax = kScriptTextSize - 1;
    bool cut = length > kMax;
    std::size_t count = cut ? kMax : length;
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = wide[i];
    buffer[count] = 0;
    return cut ? -1 : static_cast<int>(count);
}

void FormatFullWidth4(int value, char16_t* out, int capacity)
{
    constexpr char16_t kSpace = u'\u3000';
    constexpr char16_t kZero = u'\uFF10';
    constexpr char16_t kUnknown = u'\uFF1F';
    char16_t text[4];
    if (value > 9999)
    {
        for (char16_t& c : text)
            c = kUnknown;
    }
    else
    {
        // A slot holds a digit only once the value reaches its magnitude, so 42 becomes U+3000
        // U+3000 U+FF14 U+FF12.
        text[0] = value >= 1000 ? static_cast<char16_t>(kZero + value / 1000 % 10) : kSpace;
        text[1] = value >= 100 ? static_cast<char16_t>(kZero + value / 100 % 10) : kSpace;
        text[2] = value >= 10 ? static_cast<char16_t>(kZero + value / 10 % 10) : kSpace;
        // The last slot always holds a digit, so zero and any negative value come out as a lone
        // full-width zero.
        text[3] = value > 0 ? static_cast<char16_t>(kZero + value % 10) : kZero;
    }
    // A short buffer gets only what it holds, never a write past its end.
    if (!out || capacity <= 0)
        return;
    int count = capacity < 4 ? capacity : 4;
    for (int i = 0; i < count; ++i)
        out[i] = text[i];
    // The zero goes in only when a fifth unit exists; with a capacity of exactly 4 the caller gets
    // four characters and no terminator.
    if (capacity >= 5)
        out[4] = 0;
}

} // namespace GTav
