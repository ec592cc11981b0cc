// The game's whole saved state: the state block with its 60 unit records and
// 20 area records. The block is copied whole at a new game and travels whole
// in every slot save, so its layout is a file format: little-endian, fixed
// widths, every offset pinned below. Code that turns a byte image into these
// records (or back) goes field by field, never by casting a buffer.
#pragma once

#include <cstddef>
#include <cstdint>

namespace GTav
{

inline constexpr int kUnitCount = 60;
inline constexpr int kAreaCount = 20;
// Unit 0 and area 0 hold no one and nothing; unit 1 is the princess, the
// player's own unit.
inline constexpr int kFirstUnit = 1;
inline constexpr int kLastUnit = kUnitCount - 1;
inline constexpr int kPrincessUnit = 1;
inline constexpr int kFirstArea = 1;
inline constexpr int kLastArea = kAreaCount - 1;
inline constexpr int kNameLength = 16;
inline constexpr int kAbilityCount = 8;
inline constexpr int kStatusCount = 5;
inline constexpr int kTacticMax = 8;
inline constexpr int kNeighborMax = 4;
inline constexpr int kStatCount = 7;
inline constexpr int kSectorCount = 5;
inline constexpr int kRetainerMax = 20;
inline constexpr int kValueMax = 9999;

// Status indexes of UnitRecord::status.
enum StatusIndex : int
{
    kStatusConstitution = 0,
    kStatusHonor = 1,
    kStatusHonorMax = 2,
    kStatusProwess = 3,
    kStatusWisdom = 4,
};

struct ItineraryStep
{
    std::int32_t stay; // turns to stay in the area
    std::int32_t next; // the area to go to after
};

// One person of the game (faction head, lord or knight); index = unit id.
struct UnitRecord
{
    std::uint32_t id;
    char16_t name[kNameLength]; // NUL-padded; empty for records that hold no person
    std::int32_t unitClass; // 0 faction head, 1 lord, 2 knight
    std::int32_t life; // 0 not in play, 1 alive, 2 dead
    std::int32_t condition; // 0 none, 1 honour lost, 2 disgraced, 3 fallen in a duel, 4 killed by rioters
    std::int32_t ability[kAbilityCount];
    std::int32_t wounded;
    std::int32_t stamina;
    std::int32_t status[kStatusCount];
    std::int32_t affinity[kUnitCount];
    std::int32_t master;
    std::int32_t contractTerm; // -1 heads and lords, 0 free, 9999 sworn for life
    std::int32_t contract[kAreaCount]; // contract grade with each area
    std::int32_t goal;
    std::int32_t assessment;
    std::int32_t command;
    std::int32_t partner;
    std::int32_t acted;
    std::int32_t location;
    std::int32_t destination;
    std::int32_t homeArea;
    std::int32_t turnsHere;
    std::int32_t tacticCount; // 0 to 8
    std::int32_t tactics[kTacticMax]; // 0 charge, 1 feint, 2 counter
    ItineraryStep itinerary[kAreaCount];
};

// One territory; index = area id.
struct AreaRecord
{
    std::uint32_t id;
    char16_t name[kNameLength];
    std::int32_t kind; // 0 territory, 1 the player's seat, 2 a rival seat
    std::int32_t status; // 0 vacant, 1 active, 2 out of play
    std::int32_t condition;
    std::int32_t lord;
    std::int32_t faction;
    std::int32_t neighborCount;
    std::int32_t neighbors[kNeighborMax];
    std::int32_t stats[kStatCount];
    std::int32_t unrest;
    std::int32_t funds;
    std::int32_t revenue;
    std::int32_t taxPolicy; // 0 light, 1 normal, 2 heavy
    std::int32_t budget[kSectorCount];
    std::int32_t riotLevel;
    float moneyValue;
    std::int32_t reserved1;
    std::int32_t challenger;
    std::int32_t reserved2[20];
    std::int32_t retainerCount;
    std::int32_t retainers[kRetainerMax]; // ascending unit ids, 0 past the count
    std::int32_t offerGrade;
    std::int32_t offerTerm;
};

struct StateBlock
{
    std::uint32_t size; // always kStateBlockSize
    std::uint32_t reserved;
    std::int32_t turn; // 1 for the first turn
    UnitRecord units[kUnitCount];
    AreaRecord areas[kAreaCount];
};

inline constexpr std::uint32_t kUnitRecordSize = 668;
inline constexpr std::uint32_t kAreaRecordSize = 328;
inline constexpr std::uint32_t kStateBlockSize = 46652;
inline constexpr std::uint32_t kUnitsOffset = 12;
inline constexpr std::uint32_t kAreasOffset = 40092;

static_assert(sizeof(float) == 4);
static_assert(sizeof(ItineraryStep) == 8);

static_assert(sizeof(UnitRecord) == kUnitRecordSize);
static_assert(offsetof(UnitRecord, id) == 0);
static_assert(offsetof(UnitRecord, name) == 4);
static_assert(offsetof(UnitRecord, unitClass) == 36);
static_assert(offsetof(UnitRecord, life) == 40);
static_assert(offsetof(UnitRecord, condition) == 44);
static_assert(offsetof(UnitRecord, ability) == 48);
static_assert(offsetof(UnitRecord, wounded) == 80);
static_assert(offsetof(UnitRecord, stamina) == 84);
static_assert(offsetof(UnitRecord, status) == 88);
static_assert(offsetof(UnitRecord, affinity) == 108);
static_assert(offsetof(UnitRecord, master) == 348);
static_assert(offsetof(UnitRecord, contractTerm) == 352);
static_assert(offsetof(UnitRecord, contract) == 356);
static_assert(offsetof(UnitRecord, goal) == 436);
static_assert(offsetof(UnitRecord, assessment) == 440);
static_assert(offsetof(UnitRecord, command) == 444);
static_assert(offsetof(UnitRecord, partner) == 448);
static_assert(offsetof(UnitRecord, acted) == 452);
static_assert(offsetof(UnitRecord, location) == 456);
static_assert(offsetof(UnitRecord, destination) == 460);
static_assert(offsetof(UnitRecord, homeArea) == 464);
static_assert(offsetof(UnitRecord, turnsHere) == 468);
static_assert(offsetof(UnitRecord, tacticCount) == 472);
static_assert(offsetof(UnitRecord, tactics) == 476);
static_assert(offsetof(UnitRecord, itinerary) == 508);

static_assert(sizeof(AreaRecord) == kAreaRecordSize);
static_assert(offsetof(AreaRecord, id) == 0);
static_assert(offsetof(AreaRecord, name) == 4);
static_assert(offsetof(AreaRecord, kind) == 36);
static_assert(offsetof(AreaRecord, status) == 40);
static_assert(offsetof(AreaRecord, condition) == 44);
static_assert(offsetof(AreaRecord, lord) == 48);
static_assert(offsetof(AreaRecord, faction) == 52);
static_assert(offsetof(AreaRecord, neighborCount) == 56);
static_assert(offsetof(AreaRecord, neighbors) == 60);
static_assert(offsetof(AreaRecord, stats) == 76);
static_assert(offsetof(AreaRecord, unrest) == 104);
static_assert(offsetof(AreaRecord, funds) == 108);
static_assert(offsetof(AreaRecord, revenue) == 112);
static_assert(offsetof(AreaRecord, taxPolicy) == 116);
static_assert(offsetof(AreaRecord, budget) == 120);
static_assert(offsetof(AreaRecord, riotLevel) == 140);
static_assert(offsetof(AreaRecord, moneyValue) == 144);
static_assert(offsetof(AreaRecord, reserved1) == 148);
static_assert(offsetof(AreaRecord, challenger) == 152);
static_assert(offsetof(AreaRecord, reserved2) == 156);
static_assert(offsetof(AreaRecord, retainerCount) == 236);
static_assert(offsetof(AreaRecord, retainers) == 240);
static_assert(offsetof(AreaRecord, offerGrade) == 320);
static_assert(offsetof(AreaRecord, offerTerm) == 324);

static_assert(sizeof(StateBlock) == kStateBlockSize);
static_assert(offsetof(StateBlock, size) == 0);
static_assert(offsetof(StateBlock, reserved) == 4);
static_assert(offsetof(StateBlock, turn) == 8);
static_assert(offsetof(StateBlock, units) == kUnitsOffset);
static_assert(offsetof(StateBlock, areas) == kAreasOffset);

} // namespace GTav
