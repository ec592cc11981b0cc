// Text formatting into the fixed 512-unit buffers of the scenes.
#pragma once

#include "platform/Format.h"

#include <cstddef>

namespace GTav
{

inline constexpr int kScriptTextSize = 512; // 511 units and a terminating zero
using ScriptText = char16_t[kScriptTextSize];

// Formats into the buffer, at most 511 units and a terminating zero; a
// longer result is cut there. Answers the buffer.
template <class... A> char16_t* FormatScriptText(ScriptText& buffer, const char16_t* format, const A&... a)
{
    tav::FormatText(buffer, kScriptTextSize, format, a...);
    return buffer;
}

// Copies a formatted result of `length` units (the text in `wide`, which
// holds at least kScriptTextSize + 1 units) into the buffer, cut at 511;
// answers the length, or -1 when it was cut.
int StoreScriptText(ScriptText& buffer, const char16_t* wide, std::size_t length);

// The same formatting; answers the number of units written, or -1 when
// the result was cut.
template <class... A> int FormatScriptTextLength(ScriptText& buffer, const char16_t* format, const A&... a)
{
    // One unit more than the buffer holds tells a cut result from one that
    // fits exactly.
    char16_t wide[kScriptTextSize + 1];
    std::size_t length = tav::FormatText(wide, kScriptTextSize + 1, format, a...);
    return StoreScriptText(buffer, wide, length);
}

// Writes the value as four full-width characters: digits right-aligned,
// leading positions U+3000, a zero or negative value as U+3000 U+3000
// U+3000 U+FF10, a value above 9999 as four U+FF1F. With a capacity of 5
// or more a terminating zero follows; a smaller capacity gets only as many
// characters as it holds.
void FormatFullWidth4(int value, char16_t* out, int capacity);

} // namespace GTav
