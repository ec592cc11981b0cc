// The wide formatter: printf-style formats over char16_t with the Windows
// wide meaning (%s is a UTF-16 string, %c one UTF-16 unit). Conversions:
// d i u x X o c s %, flags '-' '0' '+' ' ' '#', a width and a precision
// (numbers, or '*' taking an integer argument), size prefixes h hh l ll I64.
// Integers are read at 32 bits unless a 64-bit size is given.
// Output is always terminated and cut at the buffer's size.
#pragma once

#include "interfaces/GCore.h"

#include <cstddef>
#include <string>

namespace tav
{

// Formats into buffer (capacity units, at most capacity - 1 written) and
// answers the number of units written. A null format writes the empty text.
// A conversion given an argument of the wrong kind, or with no argument
// left, writes nothing for that conversion. %n is never supported.
std::size_t FormatV(char16_t* buffer, std::size_t capacity, const GCore::FormatArgs& args);

template <class... A>
std::size_t FormatText(char16_t* buffer, std::size_t capacity, const char16_t* format, const A&... a)
{
    GCore::FormatPack<A...> p(format, a...);
    return FormatV(buffer, capacity, p.args);
}

// The same into a string (no length limit beyond maxUnits).
std::u16string FormatString(const GCore::FormatArgs& args, std::size_t maxUnits = 4096);

template <class... A> std::u16string Format(const char16_t* format, const A&... a)
{
    GCore::FormatPack<A...> p(format, a...);
    return FormatString(p.args);
}

// A format read from configuration may hold integer conversions only
// (d i u x X c and %%), at most maxConversions of them. Answers true when
// the format is acceptable.
bool IsIntegerFormat(const char16_t* format, int maxConversions);

} // namespace tav
