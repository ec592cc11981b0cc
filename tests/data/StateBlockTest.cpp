// The state block is a file format: every field must land at its offset,
// little-endian, and a decoded image must give back the same records.
#include "engine/data/StateCodec.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

using namespace GTav;

// Byte offset of unit 7's record. A middle record is used so that a wrong record stride moves
// every field checked.
constexpr std::uint32_t kUnit7 = kUnitsOffset + 7 * kUnitRecordSize;
constexpr std::uint32_t kArea13 = kAreasOffset + 13 * kAreaRecordSize;
// All four bytes of this mark differ from one another, from 0 and from the 0xEE fill, so a
// swapped, shifted or missing byte shows up.
constexpr std::uint32_t kMark = 0x8A6B4C2Du;

// Each row names a field, its expected byte offset in the image, and a setter. For 16-bit name
// pairs the setter splits the mark, low half in the first element, so a 32-bit read at the first
// element gives kMark back.
struct FieldRow
{
    const char* field;
    std::uint32_t offset;
    std::function<void(StateBlock&)> set; // stores kMark (or its float bits) in the field
};

// The same bits as kMark, as a signed value for the int32 fields.
std::int32_t Mark()
{
    return static_cast<std::int32_t>(kMark);
}

// clang-format off
// field name | byte offset in the image | how the test sets it
const FieldRow kFields[] = {
    { "size",                   0,               [](StateBlock& b) { b.size = kMark; } },
    { "reserved",               4,               [](StateBlock& b) { b.reserved = kMark; } },
    { "turn",                   8,               [](StateBlock& b) { b.turn = Mark(); } },
    { "unit0.id",               kUnitsOffset,    [](StateBlock& b) { b.units[0].id = kMark; } },
    { "unit7.id",               kUnit7 + 0,      [](StateBlock& b) { b.units[7].id = kMark; } },
    { "unit7.name[1..2]",       kUnit7 + 6,      [](StateBlock& b) { b.units[7].name[1] = 0x4C2D; b.units[7].name[2] = 0x8A6B; } },
    { "unit7.class",            kUnit7 + 36,     [](StateBlock& b) { b.units[7].unitClass = Mark(); } },
    { "unit7.life",             kUnit7 + 40,     [](StateBlock& b) { b.units[7].life = Mark(); } },
    { "unit7.condition",        kUnit7 + 44,     [](StateBlock& b) { b.units[7].condition = Mark(); } },
    { "unit7.ability[7]",       kUnit7 + 76,     [](StateBlock& b) { b.units[7].ability[7] = Mark(); } },
    { "unit7.wounded",          kUnit7 + 80,     [](StateBlock& b) { b.units[7].wounded = Mark(); } },
    { "unit7.stamina",          kUnit7 + 84,     [](StateBlock& b) { b.units[7].stamina = Mark(); } },
    { "unit7.status[4]",        kUnit7 + 104,    [](StateBlock& b) { b.units[7].status[4] = Mark(); } },
    { "unit7.affinity[59]",     kUnit7 + 344,    [](StateBlock& b) { b.units[7].affinity[59] = Mark(); } },
    { "unit7.master",           kUnit7 + 348,    [](StateBlock& b) { b.units[7].master = Mark(); } },
    { "unit7.contractTerm",     kUnit7 + 352,    [](StateBlock& b) { b.units[7].contractTerm = Mark(); } },
    { "unit7.contract[19]",     kUnit7 + 432,    [](StateBlock& b) { b.units[7].contract[19] = Mark(); } },
    { "unit7.goal",             kUnit7 + 436,    [](StateBlock& b) { b.units[7].goal = Mark(); } },
    { "unit7.assessment",       kUnit7 + 440,    [](StateBlock& b) { b.units[7].assessment = Mark(); } },
    { "unit7.command",          kUnit7 + 444,    [](StateBlock& b) { b.units[7].command = Mark(); } },
    { "unit7.partner",          kUnit7 + 448,    [](StateBlock& b) { b.units[7].partner = Mark(); } },
    { "unit7.acted",            kUnit7 + 452,    [](StateBlock& b) { b.units[7].acted = Mark(); } },
    { "unit7.location",         kUnit7 + 456,    [](StateBlock& b) { b.units[7].location = Mark(); } },
    { "unit7.destination",      kUnit7 + 460,    [](StateBlock& b) { b.units[7].destination = Mark(); } },
    { "unit7.homeArea",         kUnit7 + 464,    [](StateBlock& b) { b.units[7].homeArea = Mark(); } },
    { "unit7.turnsHere",        kUnit7 + 468,    [](StateBlock& b) { b.units[7].turnsHere = Mark(); } },
    { "unit7.tacticCount",      kUnit7 + 472,    [](StateBlock& b) { b.units[7].tacticCount = Mark(); } },
    { "unit7.tactics[7]",       kUnit7 + 504,    [](StateBlock& b) { b.units[7].tactics[7] = Mark(); } },
    { "unit7.itinerary[0].stay", kUnit7 + 508,   [](StateBlock& b) { b.units[7].itinerary[0].stay = Mark(); } },
    { "unit7.itinerary[19].next", kUnit7 + 664,  [](StateBlock& b) { b.units[7].itinerary[19].next = Mark(); } },
    { "unit59.itinerary[19].next", kAreasOffset - 4, [](StateBlock& b) { b.units[59].itinerary[19].next = Mark(); } },
    { "area0.id",               kAreasOffset,    [](StateBlock& b) { b.areas[0].id = kMark; } },
    { "area13.id",              kArea13 + 0,     [](StateBlock& b) { b.areas[13].id = kMark; } },
    { "area13.name[14..15]",    kArea13 + 32,    [](StateBlock& b) { b.areas[13].name[14] = 0x4C2D; b.areas[13].name[15] = 0x8A6B; } },
    { "area13.kind",            kArea13 + 36,    [](StateBlock& b) { b.areas[13].kind = Mark(); } },
    { "area13.status",          kArea13 + 40,    [](StateBlock& b) { b.areas[13].status = Mark(); } },
    { "area13.condition",       kArea13 + 44,    [](StateBlock& b) { b.areas[13].condition = Mark(); } },
    { "area13.lord",            kArea13 + 48,    [](StateBlock& b) { b.areas[13].lord = Mark(); } },
    { "area13.faction",         kArea13 + 52,    [](StateBlock& b) { b.areas[13].faction = Mark(); } },
    { "area13.neighborCount",   kArea13 + 56,    [](StateBlock& b) { b.areas[13].neighborCount = Mark(); } },
    { "area13.neighbors[3]",    kArea13 + 72,    [](StateBlock& b) { b.areas[13].neighbors[3] = Mark(); } },
    { "area13.stats[6]",        kArea13 + 100,   [](StateBlock& b) { b.areas[13].stats[6] = Mark(); } },
    { "area13.unrest",          kArea13 + 104,   [](StateBlock& b) { b.areas[13].unrest = Mark(); } },
    { "area13.funds",           kArea13 + 108,   [](StateBlock& b) { b.areas[13].funds = Mark(); } },
    { "area13.revenue",         kArea13 + 112,   [](StateBlock& b) { b.areas[13].revenue = Mark(); } },
    { "area13.taxPolicy",       kArea13 + 116,   [](StateBlock& b) { b.areas[13].taxPolicy = Mark(); } },
    { "area13.budget[4]",       kArea13 + 136,   [](StateBlock& b) { b.areas[13].budget[4] = Mark(); } },
    { "area13.riotLevel",       kArea13 + 140,   [](StateBlock& b) { b.areas[13].riotLevel = Mark(); } },
    { "area13.moneyValue",      kArea13 + 144,   [](StateBlock& b) { std::memcpy(&b.areas[13].moneyValue, &kMark, 4); } },
    { "area13.reserved1",       kArea13 + 148,   [](StateBlock& b) { b.areas[13].reserved1 = Mark(); } },
    { "area13.challenger",      kArea13 + 152,   [](StateBlock& b) { b.areas[13].challenger = Mark(); } },
    { "area13.reserved2[19]",   kArea13 + 232,   [](StateBlock& b) { b.areas[13].reserved2[19] = Mark(); } },
    { "area13.retainerCount",   kArea13 + 236,   [](StateBlock& b) { b.areas[13].retainerCount = Mark(); } },
    { "area13.retainers[19]",   kArea13 + 316,   [](StateBlock& b) { b.areas[13].retainers[19] = Mark(); } },
    { "area13.offerGrade",      kArea13 + 320,   [](StateBlock& b) { b.areas[13].offerGrade = Mark(); } },
    { "area13.offerTerm",       kArea13 + 324,   [](StateBlock& b) { b.areas[13].offerTerm = Mark(); } },
    { "area19.offerTerm",       kStateBlockSize - 4, [](StateBlock& b) { b.areas[19].offerTerm = Mark(); } },
};
// clang-format on

std::uint32_t ReadLe32(const std::vector<std::uint8_t>& bytes, std::uint32_t at)
{
    // Assembles four bytes low first. The top byte is cast to uint32 before the shift by 24
    // because a byte of 0x80 or more, promoted to int, would not fit there.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Sets one field in a fresh zeroed block and encodes it into an image prefilled with 0xEE. The
// rows' last entries sit at kAreasOffset - 4 and kStateBlockSize - 4, so both ends of each array
// are covered.
TEST(StateBlock, EveryFieldLandsAtItsOffsetLittleEndian)
{
    for (const FieldRow& row : kFields)
    {
        SCOPED_TRACE(row.field);
        auto block = std::make_unique<StateBlock>();
        row.set(*block);
        // The 0xEE fill reveals any byte the encoder fails to write, since an encoded zero field
        // must overwrite it.
        std::vector<std::uint8_t> image(kStateBlockSize, 0xEE);
        EncodeStateBlock(*block, image.data());

        EXPECT_EQ(ReadLe32(image, row.offset), kMark);
        // Nothing else of the image was set.
        for (std::uint32_t at = 0; at < kStateBlockSize; ++at)
        {
            // Every byte outside the marked four must be 0. ASSERT ends the whole test at the
            // first bad byte rather than report thousands.
            if (at < row.offset || at >= row.offset + 4)
            {
                ASSERT_EQ(image[at], 0) << "byte " << at;
            }
        }
    }
}

TEST(StateBlock, DecodeGivesBackTheEncodedRecords)
{
    auto block = std::make_unique<StateBlock>();
    // Every byte of the image distinct from its neighbours.
    std::vector<std::uint8_t> image(kStateBlockSize);
    for (std::uint32_t at = 0; at < kStateBlockSize; ++at)
        image[at] = static_cast<std::uint8_t>(at * 7 + (at >> 8));
    DecodeStateBlock(image.data(), *block);

    // Spot checks that decoded fields take their values from the same offsets the encoder writes.
    EXPECT_EQ(block->units[7].command, static_cast<std::int32_t>(ReadLe32(image, kUnit7 + 444)));
    EXPECT_EQ(block->areas[13].lord, static_cast<std::int32_t>(ReadLe32(image, kArea13 + 48)));
    // ReadImageSize reads the size word straight from the image, without a full decode.
    EXPECT_EQ(ReadImageSize(image.data()), ReadLe32(image, 0));

    std::vector<std::uint8_t> again(kStateBlockSize);
    EncodeStateBlock(*block, again.data());
    // Re-encoding must reproduce every byte, so every byte of the image belongs to some field that
    // decode keeps.
    EXPECT_EQ(again, image);
}

} // namespace
