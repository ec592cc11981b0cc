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

namespace Cast
{
struct CourtRows;
struct LordsRows;
struct Knights21Rows;
struct Knights28Rows;
struct Knights34Rows;
} // namespace Cast

namespace Props
{
struct PropRows;
} // namespace Props

// A row is made only in its part of the cast table (the *Rows classes of
// cast/, whose rows the scenes take by name: Cast::kVincent) and never
// copied: a scene or a helper holds a row by reference, so no row of a
// plate of its own (nor a mask's row with the hidden name put back) can be
// made outside cast/.
class CastMember
{
public:
    CastMember(const CastMember&) = delete;
    CastMember& operator=(const CastMember&) = delete;

    const int unit; // 1 to 59, or 0 for the people without a unit (the maid, heralds, townsfolk)
    const char16_t* const key; // stable ASCII identifier, e.g. u"maid", u"unit21"
    const char16_t* const plate; // the name plate over their lines
    const Sex sex;
    const AgeBand age;
    // The words this person uses for themselves; the first is the usual one.
    // Empty for narration and for those who never speak of themselves.
    const std::span<const char16_t* const> firstPerson;
    // Four-character picture code ("cc00": tav/spr/cha/cc00<form><pose><state>.spr), or null.
    const char16_t* const figureCode;
    // Voice folder under tav/vce/ ("hug"), or null when unvoiced.
    const char16_t* const voiceFolder;
    // The forms of a unit's pictures and the rule for which it wears (one
    // form for everyone but the knights who take the princess's service).
    const CastForms forms;

private:
    friend struct Cast::CourtRows;
    friend struct Cast::LordsRows;
    friend struct Cast::Knights21Rows;
    friend struct Cast::Knights28Rows;
    friend struct Cast::Knights34Rows;
    friend struct Props::PropRows;

    // Columns in the order of the sheets' rows.
    constexpr CastMember(int unit, const char16_t* key, const char16_t* plate, Sex sex, AgeBand age,
        std::span<const char16_t* const> firstPerson, const char16_t* figureCode, const char16_t* voiceFolder,
        CastForms forms = {})
        : unit(unit)
        , key(key)
        , plate(plate)
        , sex(sex)
        , age(age)
        , firstPerson(firstPerson)
        , figureCode(figureCode)
        , voiceFolder(voiceFolder)
        , forms(forms)
    {
    }
};

} // namespace GTav
