/*
 * Implements the wide printf-style formatter behind FormatV, FormatString and IsIntegerFormat. Run
 * walks the format, copying literal units; at each '%' ParseSpec reads flags, width, precision and
 * size, arguments are taken in order from the FormatArgs list, and integers go to WriteInteger
 * while characters and strings go to WriteUnits. Output passes through a sink: BufferSink fills a
 * fixed caller buffer and StringSink grows a std::u16string, both dropping units past their limit
 * and reporting Full so loops stop early. IsIntegerFormat reuses ParseSpec to check a configured
 * format without formatting anything.
 */
#include "platform/Format.h"

#include <cstdint>

namespace tav
{

namespace
{

using GCore::FormatArg;

// Writes into a caller's buffer, keeping room for the terminator. Never
// allocates, so the out-of-memory report can format through it.
class BufferSink
{
public:
    // The limit is one below capacity so Finish always has room for the terminator: a capacity of
    // 10 lets at most 9 units through and keeps buffer[9] for the zero. FormatV never builds a
    // sink with capacity 0.
    BufferSink(char16_t* buffer, std::size_t capacity)
        : _buffer(buffer)
        , _limit(capacity ? capacity - 1 : 0)
    {
    }
    void Put(char16_t c)
    {
        if (_length < _limit)
            _buffer[_length++] = c;
    }
    bool Full() const { return _length >= _limit; }
    std::size_t Finish()
    {
        // _length never passes _limit, so this index is at most capacity - 1.
        _buffer[_length] = 0;
        return _length;
    }

private:
    char16_t* _buffer;
    std::size_t _limit;
    std::size_t _length = 0;
};

class StringSink
{
public:
    // maxUnits caps the string's length; no terminator is needed here.
    StringSink(std::u16string& out, std::size_t maxUnits)
        : _out(out)
        , _limit(maxUnits)
    {
    }
    void Put(char16_t c)
    {
        if (_out.size() < _limit)
            _out.push_back(c);
    }
    bool Full() const { return _out.size() >= _limit; }

private:
    std::u16string& _out;
    std::size_t _limit;
};

// The width at which an integer argument is read: Half is 16 bits, HalfHalf 8, Long64 64 and
// Default 32.
enum class Size
{
    Default,
    Half,
    HalfHalf,
    Long64
};

struct Spec
{
    bool left = false;
    bool zero = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    int width = 0;
    // -1 means no precision was given, which differs from an explicit precision of 0.
    int precision = -1;
    Size size = Size::Default;
    char16_t conversion = 0;
};

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Digits stop accumulating once the value reaches 100000 but are still consumed, so the result
// stays below 1000000: "12345678" reads as 123456.
int ReadNumber(const char16_t*& p)
{
    long long value = 0;
    while (IsDigit(*p))
    {
        if (value < 100000)
            value = value * 10 + (*p - u'0');
        ++p;
    }
    return static_cast<int>(value);
}

// Reads flags, width, precision and size after the '%'. Answers false when
// the text ends inside the conversion. A '*' is reported through star flags
// so the caller can take its argument.
bool ParseSpec(const char16_t*& p, Spec& spec, bool& widthStar, bool& precisionStar)
{
    widthStar = false;
    precisionStar = false;
    // Flags may repeat and come in any order; the loop ends at the first unit that is not a flag.
    for (;; ++p)
    {
        if (*p == u'-')
            spec.left = true;
        else if (*p == u'0')
            spec.zero = true;
        else if (*p == u'+')
            spec.plus = true;
        else if (*p == u' ')
            spec.space = true;
        else if (*p == u'#')
            spec.alternate = true;
        else
            break;
    }
    if (*p == u'*')
    {
        widthStar = true;
        ++p;
    }
    else
    {
        spec.width = ReadNumber(p);
    }
    if (*p == u'.')
    {
        ++p;
        if (*p == u'*')
        {
            precisionStar = true;
            ++p;
        }
        else
        {
            spec.precision = ReadNumber(p);
        }
    }
    // Size prefixes: h, hh, l, ll, L, w, z, j, t, I, I32, I64.
    if (*p == u'h')
    {
        ++p;
        spec.size = Size::Half;
        if (*p == u'h')
        {
            ++p;
            spec.size = Size::HalfHalf;
        }
    }
    else if (*p == u'l')
    {
        // A single 'l' keeps the default size, so %ld reads 32 bits; only "ll" becomes Long64.
        ++p;
        if (*p == u'l')
        {
            ++p;
            spec.size = Size::Long64;
        }
    }
    else if (*p == u'L' || *p == u'w' || *p == u'z' || *p == u'j' || *p == u't')
    {
        // 'w' and 'L' keep the 32-bit default, while 'z', 'j' and 't' read 64 bits.
        spec.size = (*p == u'w' || *p == u'L') ? Size::Default : Size::Long64;
        ++p;
    }
    else if (*p == u'I')
    {
        ++p;
        // "I64" and a bare 'I' read 64 bits; "I32" keeps the default.
        if (p[0] == u'6' && p[1] == u'4')
        {
            p += 2;
            spec.size = Size::Long64;
        }
        else if (p[0] == u'3' && p[1] == u'2')
        {
            p += 2;
        }
        else
        {
            spec.size = Size::Long64;
        }
    }
    // A format that ends inside a conversion stops Run altogether.
    if (!*p)
        return false;
    spec.conversion = *p++;
    return true;
}

// Char counts as an integer, so %d can print a character argument and %c an integer one.
bool IntegerKind(const FormatArg& a)
{
    return a.kind == FormatArg::Kind::Int || a.kind == FormatArg::Kind::UInt || a.kind == FormatArg::Kind::Char;
}

// A signed value is converted to its 64-bit two's-complement pattern, and WriteInteger narrows it
// again by the conversion size. Str answers 0, though callers check the kind first.
std::uint64_t RawBits(const FormatArg& a)
{
    switch (a.kind)
    {
    case FormatArg::Kind::Int:
        return static_cast<std::uint64_t>(a.i);
    case FormatArg::Kind::UInt:
        return a.u;
    case FormatArg::Kind::Char:
        return a.c;
    case FormatArg::Kind::Str:
        break;
    }
    return 0;
}

template <class Sink> void Pad(Sink& sink, int count, char16_t c)
{
    for (int i = 0; i < count && !sink.Full(); ++i)
        sink.Put(c);
}

template <class Sink> void WriteInteger(Sink& sink, const Spec& spec, const FormatArg& arg)
{
    const std::uint64_t raw = RawBits(arg);
    const bool isSigned = spec.conversion == u'd' || spec.conversion == u'i';
    bool negative = false;
    std::uint64_t magnitude = 0;
    // The value is read at the width of the conversion, as the Windows
    // formatter reads its argument: 32 bits unless a 64-bit size is given.
    if (isSigned)
    {
        std::int64_t v = 0;
        switch (spec.size)
        {
        case Size::Long64:
            v = static_cast<std::int64_t>(raw);
            break;
        case Size::Half:
            v = static_cast<std::int16_t>(raw);
            break;
        case Size::HalfHalf:
            v = static_cast<std::int8_t>(raw);
            break;
        case Size::Default:
            // A UInt argument of 0xFFFFFFFF under %d reads as -1.
            v = static_cast<std::int32_t>(raw);
            break;
        }
        negative = v < 0;
        // Negating in unsigned arithmetic gives the magnitude even of the most negative value:
        // INT64_MIN yields 2^63 with no signed overflow.
        magnitude
            = negative ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    }
    else
    {
        switch (spec.size)
        {
        case Size::Long64:
            magnitude = raw;
            break;
        case Size::Half:
            // %hu of 65537 keeps the low 16 bits and prints 1.
            magnitude = static_cast<std::uint16_t>(raw);
            break;
        case Size::HalfHalf:
            magnitude = static_cast<std::uint8_t>(raw);
            break;
        case Size::Default:
            magnitude = static_cast<std::uint32_t>(raw);
            break;
        }
    }

    unsigned base = 10;
    const char16_t* digitsSet = u"0123456789abcdef";
    if (spec.conversion == u'x')
        base = 16;
    else if (spec.conversion == u'X')
    {
        base = 16;
        digitsSet = u"0123456789ABCDEF";
    }
    else if (spec.conversion == u'o')
        base = 8;

    // 32 units are enough: a 64-bit value needs 22 octal or 20 decimal digits.
    char16_t digits[32];
    int count = 0;
    // Digits come out least significant first; a zero magnitude yields none, leaving count at 0.
    for (std::uint64_t v = magnitude; v; v /= base)
        digits[count++] = digitsSet[v % base];
    // Precision is the least number of digits; a zero value with precision
    // 0 writes no digit at all.
    const int precision = spec.precision < 0 ? 1 : spec.precision;
    // %.5d of 42 gives count 2 and zeros 3, so "00042"; with the default precision of 1, a zero
    // value gets one '0' here.
    const int zeros = precision > count ? precision - count : 0;

    // At most two units are held: a sign, or "0x"/"0X".
    char16_t prefix[2];
    int prefixLength = 0;
    if (isSigned)
    {
        if (negative)
            prefix[prefixLength++] = u'-';
        else if (spec.plus)
            prefix[prefixLength++] = u'+';
        else if (spec.space)
            prefix[prefixLength++] = u' ';
    }
    else if (spec.alternate && magnitude != 0)
    {
        if (base == 16)
        {
            prefix[prefixLength++] = u'0';
            // The conversion is 'x' or 'X' here, so the prefix follows its letter case.
            prefix[prefixLength++] = spec.conversion;
        }
        else if (base == 8 && zeros == 0)
        {
            // Octal '#' adds a leading 0 only when precision zeros do not already supply one.
            prefix[prefixLength++] = u'0';
        }
    }

    const int body = prefixLength + zeros + count;
    const int fill = spec.width > body ? spec.width - body : 0;
    // With '-' or an explicit precision, the '0' flag pads with spaces instead.
    const bool zeroFill = spec.zero && !spec.left && spec.precision < 0;
    // %#08x of 255: prefix "0x", count 2, body 4, fill 4, zero fill gives "0x0000ff", with the
    // zeros placed after the prefix.
    if (!spec.left && !zeroFill)
        Pad(sink, fill, u' ');
    for (int i = 0; i < prefixLength; ++i)
        sink.Put(prefix[i]);
    if (zeroFill)
        Pad(sink, fill, u'0');
    Pad(sink, zeros, u'0');
    // Digits are emitted in reverse order of collection, most significant first.
    while (count > 0 && !sink.Full())
        sink.Put(digits[--count]);
    if (spec.left)
        Pad(sink, fill, u' ');
}

template <class Sink> void WriteUnits(Sink& sink, const Spec& spec, const char16_t* text, std::size_t length)
{
    // The comparison is done in size_t so a width below the length gives no fill.
    const int fill = spec.width > 0 && static_cast<std::size_t>(spec.width) > length
        ? static_cast<int>(static_cast<std::size_t>(spec.width) - length)
        : 0;
    if (!spec.left)
        Pad(sink, fill, u' ');
    for (std::size_t i = 0; i < length && !sink.Full(); ++i)
        sink.Put(text[i]);
    if (spec.left)
        Pad(sink, fill, u' ');
}

template <class Sink> void Run(Sink& sink, const GCore::FormatArgs& args)
{
    const char16_t* p = args.format;
    if (!p)
        return;
    std::size_t next = 0;
    // Arguments are consumed strictly in order; once they run out take answers null and
    // conversions write nothing.
    auto take = [&]() -> const FormatArg* { return next < args.count ? &args.items[next++] : nullptr; };

    // Formatting stops as soon as the sink is full, leaving the rest of the format unread.
    while (*p && !sink.Full())
    {
        if (*p != u'%')
        {
            sink.Put(*p++);
            continue;
        }
        ++p;
        // "%%" writes one '%' and takes no argument.
        if (*p == u'%')
        {
            sink.Put(u'%');
            ++p;
            continue;
        }
        Spec spec;
        bool widthStar = false;
        bool precisionStar = false;
        if (!ParseSpec(p, spec, widthStar, precisionStar))
            break;
        if (widthStar)
        {
            const FormatArg* a = take();
            // A star takes a 32-bit signed argument; a missing or non-integer one gives width 0,
            // and a negative one left-justifies, so -5 means '-' with width 5. The width is capped
            // at 100000.
            long long w = a && IntegerKind(*a) ? static_cast<std::int32_t>(RawBits(*a)) : 0;
            if (w < 0)
            {
                spec.left = true;
                w = -w;
            }
            spec.width = static_cast<int>(w > 100000 ? 100000 : w);
        }
        if (precisionStar)
        {
            const FormatArg* a = take();
            const long long v = a && IntegerKind(*a) ? static_cast<std::int32_t>(RawBits(*a)) : -1;
            // A negative, missing or non-integer precision argument means no precision.
            spec.precision = v < 0 ? -1 : static_cast<int>(v > 100000 ? 100000 : v);
        }

        switch (spec.conversion)
        {
        case u'd':
        case u'i':
        case u'u':
        case u'x':
        case u'X':
        case u'o':
        {
            const FormatArg* a = take();
            // The argument is taken even when its kind is wrong, so later conversions still line
            // up with their own arguments.
            if (a && IntegerKind(*a))
                WriteInteger(sink, spec, *a);
            break;
        }
        case u'c':
        case u'C':
        {
            const FormatArg* a = take();
            if (a && IntegerKind(*a))
            {
                // Only the low 16 bits are kept, so 0x1F600 prints as the unit 0xF600.
                const char16_t c = static_cast<char16_t>(RawBits(*a) & 0xFFFF);
                WriteUnits(sink, spec, &c, 1);
            }
            break;
        }
        case u's':
        case u'S':
        {
            const FormatArg* a = take();
            if (a && a->kind == FormatArg::Kind::Str)
            {
                // A null string prints as "(null)".
                const char16_t* text = a->s ? a->s : u"(null)";
                std::size_t length = 0;
                // With a precision the scan stops after that many units, so no more than that are
                // read even without a terminator.
                const std::size_t most
                    = spec.precision < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(spec.precision);
                while (length < most && text[length])
                    ++length;
                WriteUnits(sink, spec, text, length);
            }
            break;
        }
        default:
            // %n and every unknown conversion write nothing and take no
            // argument: no format can make the formatter store a value.
            break;
        }
    }
}

} // namespace

// A null buffer or zero capacity writes nothing and answers 0; otherwise the output is always
// terminated.
std::size_t FormatV(char16_t* buffer, std::size_t capacity, const GCore::FormatArgs& args)
{
    if (!buffer || capacity == 0)
        return 0;
    BufferSink sink(buffer, capacity);
    Run(sink, args);
    return sink.Finish();
}

// Output past maxUnits is dropped silently.
std::u16string FormatString(const GCore::FormatArgs& args, std::size_t maxUnits)
{
    std::u16string out;
    StringSink sink(out, maxUnits);
    Run(sink, args);
    return out;
}

// Checks only the format and takes no arguments; an empty format passes, size prefixes are
// accepted, 'o' and 's' are not, and with maxConversions 1 "%d %d" is rejected.
bool IsIntegerFormat(const char16_t* format, int maxConversions)
{
    if (!format)
        return false;
    int conversions = 0;
    const char16_t* p = format;
    while (*p)
    {
        // The post-increment leaves p just after the '%'.
        if (*p++ != u'%')
            continue;
        if (*p == u'%')
        {
            ++p;
            continue;
        }
        Spec spec;
        bool widthStar = false;
        bool precisionStar = false;
        if (!ParseSpec(p, spec, widthStar, precisionStar))
            return false;
        // A '*' would take an argument the configuration cannot see.
        if (widthStar || precisionStar)
            return false;
        switch (spec.conversion)
        {
        case u'd':
        case u'i':
        case u'u':
        case u'x':
        case u'X':
        case u'c':
            break;
        default:
            return false;
        }
        if (++conversions > maxConversions)
            return false;
    }
    return true;
}

} // namespace tav
