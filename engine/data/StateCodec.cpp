/*
 * Converts a StateBlock to and from its little-endian byte image. Writer and Reader expose the
 * same field methods, and the visitor templates call them in one fixed field order, so encoding
 * and decoding share a single description of the layout. Each call moves a cursor forward by the
 * field's width: four bytes per integer or float, two per character. No length is checked
 * anywhere, so the caller's buffer must hold the whole image.
 */
#include "engine/data/StateCodec.h"

#include <cstring>

namespace GTav
{
namespace
{

// A cursor over the image; the visitors below walk the records in field
// order and call it once per field, so one walk serves both directions.
class Writer
{
public:
    explicit Writer(std::uint8_t* bytes)
        : _at(bytes)
    {
    }

    // Taking const references lets the shared visitors compile against a const block; Reader takes
    // mutable references instead. Byte i holds bits 8i to 8i+7, so 0x11223344 is written as 44 33
    // 22 11.
    void U32(const std::uint32_t& v)
    {
        for (int i = 0; i < 4; ++i)
            *_at++ = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void I32(const std::int32_t& v) { U32(static_cast<std::uint32_t>(v)); }
    // The float's bit pattern is copied whole, so the value round-trips exactly.
    void F32(const float& v)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        U32(bits);
    }
    // Each character is written low byte first. The whole name array is written, including
    // everything after its terminator.
    void Char(const char16_t& c)
    {
        *_at++ = static_cast<std::uint8_t>(c);
        *_at++ = static_cast<std::uint8_t>(c >> 8);
    }

private:
    std::uint8_t* _at;
};

class Reader
{
public:
    explicit Reader(const std::uint8_t* bytes)
        : _at(bytes)
    {
    }

    void U32(std::uint32_t& v)
    {
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(*_at++) << (8 * i);
    }
    void I32(std::int32_t& v)
    {
        std::uint32_t u;
        U32(u);
        v = static_cast<std::int32_t>(u);
    }
    void F32(float& v)
    {
        std::uint32_t bits;
        U32(bits);
        std::memcpy(&v, &bits, sizeof v);
    }
    void Char(char16_t& c)
    {
        // The shift works on the value promoted to int, so the high byte is kept.
        c = static_cast<char16_t>(_at[0] | (_at[1] << 8));
        _at += 2;
    }

private:
    const std::uint8_t* _at;
};

template <class C, class T, std::size_t N> void Ints(C& c, T (&values)[N])
{
    for (auto& v : values)
        c.I32(v);
}

template <class C, class R> void Name(C& c, R& record)
{
    for (auto& ch : record.name)
        c.Char(ch);
}

template <class C, class U> void VisitUnit(C& c, U& u)
{
    c.U32(u.id);
    Name(c, u);
    c.I32(u.unitClass);
    c.I32(u.life);
    c.I32(u.condition);
    Ints(c, u.ability);
    c.I32(u.wounded);
    c.I32(u.stamina);
    Ints(c, u.status);
    Ints(c, u.affinity);
    c.I32(u.master);
    c.I32(u.contractTerm);
    Ints(c, u.contract);
    c.I32(u.goal);
    c.I32(u.assessment);
    c.I32(u.command);
    c.I32(u.partner);
    c.I32(u.acted);
    c.I32(u.location);
    c.I32(u.destination);
    c.I32(u.homeArea);
    c.I32(u.turnsHere);
    c.I32(u.tacticCount);
    Ints(c, u.tactics);
    // Each itinerary step is stored as stay followed by next, interleaved, rather than as two
    // separate arrays.
    for (auto& step : u.itinerary)
    {
        c.I32(step.stay);
        c.I32(step.next);
    }
}

template <class C, class A> void VisitArea(C& c, A& a)
{
    c.U32(a.id);
    Name(c, a);
    c.I32(a.kind);
    c.I32(a.status);
    c.I32(a.condition);
    c.I32(a.lord);
    c.I32(a.faction);
    c.I32(a.neighborCount);
    Ints(c, a.neighbors);
    Ints(c, a.stats);
    c.I32(a.unrest);
    c.I32(a.funds);
    c.I32(a.revenue);
    c.I32(a.taxPolicy);
    Ints(c, a.budget);
    c.I32(a.riotLevel);
    c.F32(a.moneyValue);
    c.I32(a.reserved1);
    c.I32(a.challenger);
    Ints(c, a.reserved2);
    c.I32(a.retainerCount);
    Ints(c, a.retainers);
    c.I32(a.offerGrade);
    c.I32(a.offerTerm);
}

template <class C, class B> void VisitBlock(C& c, B& block)
{
    // The size word comes first, which is what lets ReadImageSize read it without decoding
    // anything else.
    c.U32(block.size);
    c.U32(block.reserved);
    c.I32(block.turn);
    for (auto& unit : block.units)
        VisitUnit(c, unit);
    for (auto& area : block.areas)
        VisitArea(c, area);
}

} // namespace

void EncodeStateBlock(const StateBlock& block, std::uint8_t* bytes)
{
    Writer writer(bytes);
    VisitBlock(writer, block);
}

void DecodeStateBlock(const std::uint8_t* bytes, StateBlock& block)
{
    Reader reader(bytes);
    VisitBlock(reader, block);
}

std::uint32_t ReadImageSize(const std::uint8_t* bytes)
{
    std::uint32_t size;
    Reader(bytes).U32(size);
    return size;
}

} // namespace GTav
