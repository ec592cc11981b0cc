// Who a speaking person is, as the scenes use it: the name plate over their
// lines, the words they use for themselves, and their picture and voice
// codes. The rows live beside this file (cast/); the sheet a writer reads
// (family, origin, forms of address, register and sample lines) is
// scenario/cast/*.md.
#pragma once

#include "cast/CastForms.h"

#include <cstdint>
#include <span>

namespace GTav
{

enum class Sex : std::uint8_t
{
    Female,
    Male,
    Unknown, // a voice in the crowd, a creature, a disguise
};

enum class AgeBand : std::uint8_t
{
    Child,
    Youth, // teens to early twenties
    Adult,
    Middle, // forties and fifties
    Elder,
};

struct CastMember
{
    int unit = 0; // 1 to 59, or 0 for the people without a unit (the maid, heralds, townsfolk)
    const char16_t* key = nullptr; // stable ASCII identifier, e.g. u"maid", u"unit21"
    const char16_t* plate = nullptr; // the name plate over their lines
    Sex sex = Sex::Unknown;
    AgeBand age = AgeBand::Adult;
    // The words this person uses for themselves; the first is the usual one.
    // Empty for narration and for those who never speak of themselves.
    std::span<const char16_t* const> firstPerson;
    // Four-character picture code ("cc00": tav/spr/cha/cc00<form><pose><state>.spr), or null.
    const char16_t* figureCode = nullptr;
    // Voice folder under tav/vce/ ("hug"), or null when unvoiced.
    const char16_t* voiceFolder = nullptr;
    // The forms of a unit's pictures and the rule for which it wears (one
    // form for everyone but the knights who take the princess's service).
    CastForms forms {};
};

} // namespace GTav
