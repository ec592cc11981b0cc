// The state block a new game starts from, built once from the tables below:
// the cast with their starting values, the territories with their economy,
// and the few values every record of a kind shares.
#include "script/state/InitialState.h"

#include <bit>
#include <cstring>

namespace GTav
{

namespace
{

// clang-format off

// Persons in play or waiting in the wings. Columns: id, name, class (0 head,
// 1 lord, 2 knight), life (1 present, 0 absent), location, home area,
// status (constitution, honour, honour ceiling, prowess, wisdom), stamina,
// tactic count, tactics (0 charge, 1 feint, 2 counter), affinity toward the
// princess, abilities 0 to 7.
struct UnitSeed
{
    // The id is also the index into block.units that BuildCast writes, so every id must lie below
    // the size of that array.
    int id;
    const char16_t* name;
    int unitClass;
    int life;
    int location;
    int home;
    int status[kStatusCount];
    int stamina;
    // The number of entries in tactics that are meaningful; the remaining slots are zero-filled by
    // aggregate initialisation, and zero reads as a charge.
    int tacticCount;
    int tactics[kTacticMax];
    // This value becomes affinity[1] through FillAffinities.
    int towardPrincess;
    int ability[kAbilityCount];
};

// The rows hold ids 1 to 13 and 21 to 45, and the reserve tables fill in 14 to 20 and 46 to 59.
// Each row is placed by its id, so the order of the rows has no effect on the block.
constexpr UnitSeed kCast[] = {
    { 1, u"リュシエンヌ",     0, 1,  1,  1, { 400,  400,  400,  400,  400}, 2, 1, {0},                   9999, {5000, 5000, 3600, 3600, 5000, 3600, 3600, 2500} },
    { 2, u"ゴドフロワ",       0, 1,  2,  2, {1600, 5000, 5000,  800, 7200}, 4, 3, {0, 2, 1},             2500, {6400, 7200, 3600, 2500, 8100, 4900, 1600, 3600} },
    { 3, u"ラウル",           0, 0,  3,  3, {5000, 6000, 7000, 7000, 4000}, 7, 6, {2, 2, 2, 0, 1, 0},    2500, {4900, 4000, 6400, 7200, 3600, 2500, 8100, 4900} },
    { 4, u"バルタザール",     1, 1,  4,  4, {1000, 3000, 5000, 4000, 1000}, 3, 3, {2, 2, 1},             8000, {2500, 1600, 8100, 6400, 1600, 2500, 4900, 6400} },
    { 5, u"エルネスト",       1, 1,  5,  5, { 400, 3000, 3000,  400, 6400}, 2, 2, {1, 2},                2500, {6400, 8100, 1600,  900, 7200, 6400, 1600, 4900} },
    { 6, u"ヴィクトル",       1, 1,  6,  6, {1000, 1400, 1400,  600, 2000}, 3, 1, {0},                    900, {8100, 3600, 2500, 1600, 4900, 2500, 3600, 2500} },
    { 7, u"ガストン",         1, 1,  7,  7, {8000, 2000, 2500, 2000,  100}, 8, 5, {2, 2, 1, 0, 1},       3600, { 900,  400, 8100, 7200,  900, 1600, 6400, 7200} },
    { 8, u"アルノー",         1, 1,  8,  8, { 400,  400, 1600,  100,  900}, 2, 1, {1},                   2500, {3600, 2500, 1600,  900, 2500, 4900, 2500, 6400} },
    { 9, u"ルネ",             1, 1,  9,  9, { 900, 2000, 5000, 5000, 1600}, 3, 4, {1, 0, 1, 2},          3600, {4900, 3600, 6400, 4900, 3600, 7200, 4900, 4900} },
    {10, u"マルグリット",     1, 1, 10, 10, {1600, 1600, 1600,  900, 1600}, 4, 3, {1, 2, 0},             3600, {7200, 4900, 3600, 2500, 4900, 3600, 2500, 3600} },
    {11, u"フェルナン",       1, 1, 11, 11, { 900, 2000, 2000,  100, 5000}, 3, 1, {2},                    900, {4900, 6400, 1600,  900, 6400, 8100, 2500, 1600} },
    {12, u"ピエール",         1, 1, 12, 12, {1600, 3600, 3600,  100,  600}, 4, 4, {1, 1, 2, 0},          2500, {2500, 1600, 3600, 2500, 1600, 2500, 3600, 8100} },
    {13, u"セレスタン",       1, 0,  0, 13, {2000, 6400, 6400, 3600, 6400}, 4, 7, {1, 1, 1, 2, 0, 2, 1}, 2500, {2500, 2500, 2500, 2500, 2500, 9999, 2500, 2500} },
    {21, u"ユーグ",           2, 1,  2,  2, {2000, 1600, 1600, 1600,  400}, 4, 2, {0, 2},                4900, {1600, 1600, 6400, 4900, 1600, 2500, 4900, 6400} },
    {22, u"シモン",           2, 1, 11,  3, {1200, 3000, 3000, 2800, 2600}, 3, 6, {2, 2, 0, 0, 0, 0},    2500, {3600, 4900, 4900, 3600, 6400, 4900, 7200, 2500} },
    {23, u"ロラン",           2, 1, 10, 10, {2500, 3000, 5400, 5400,  900}, 5, 2, {0, 2},                3600, {1600, 2500, 7200, 6400, 2500, 1600, 4900, 4900} },
    {24, u"マルセル",         2, 1,  6,  9, {1000, 4000, 5400, 1000, 5400}, 3, 3, {1, 0, 2},             3600, {4900, 6400, 2500, 1600, 4900, 8100, 2500, 3600} },
    {25, u"リシャール",       2, 1,  7,  7, { 800, 4000, 4000, 1600, 4000}, 2, 4, {1, 1, 0, 1},          3600, {3600, 4900, 4900, 3600, 3600, 4900, 3600, 4900} },
    {26, u"ノエル",           2, 1,  2,  1, {1600, 3600, 3600, 2500, 1600}, 4, 2, {0, 2},                 900, {4900, 3600, 3600, 4900, 2500, 3600, 4900, 2500} },
    {27, u"ティボー",         2, 1,  4,  1, {7500, 4000, 4000, 1200,  400}, 8, 1, {0},                   1600, {1600,  900, 6400, 6400,  900, 2500, 4900, 8100} },
    {28, u"ヴァンサン",       2, 1,  4, 11, {5000, 4000, 4000, 2500,  100}, 7, 3, {0, 1, 2},             1600, { 900,  400, 7200, 8100,  900, 1600, 6400, 3600} },
    {29, u"ダミアン",         2, 1,  6,  5, {1000, 2000, 2000, 1600, 1800}, 3, 2, {2, 0},                2500, {2500, 3600, 4900, 4900, 3600, 2500, 3600, 3600} },
    {30, u"ジュリアン",       2, 1, 13, 13, { 200, 4000, 4000, 6400, 1600}, 1, 5, {2, 1, 2, 0, 0},       1600, {1600, 2500, 8100, 7200, 1600, 4900, 2500, 4900} },
    {31, u"レオン",           2, 1,  8, 12, {1000,  600, 3000,  400, 4000}, 3, 4, {0, 2, 1, 0},          2500, {4900, 6400, 1600,  900, 4900, 3600, 2500, 3600} },
    {32, u"ブノワ",           2, 1,  9, 10, {4500, 5000, 5000, 4800, 1000}, 6, 5, {0, 2, 1, 2, 1},       2500, {1600, 1600, 7200, 7200, 1600, 1600, 6400, 6400} },
    {33, u"コラン",           2, 1, 12,  1, {2400, 1200, 1600, 1200, 1200}, 4, 2, {1, 0},                2500, {2500, 2500, 3600, 3600, 2500, 2500, 3600, 4900} },
    {34, u"マティアス",       2, 1, 11, 11, {1000, 3600, 4900,  800, 7000}, 3, 1, {2},                   1600, {6400, 7200, 1600, 1600, 6400, 4900, 2500, 2500} },
    {35, u"テオ",             2, 1,  6,  8, {1000, 1200, 1200,  600, 2000}, 3, 1, {1},                   4900, {2500, 2500, 2500, 2500, 3600, 3600, 2500, 7200} },
    {36, u"ギヨーム",         2, 0, 13,  7, {1400, 3600, 4900, 7800, 1000}, 3, 4, {0, 2, 0, 1},          3600, { 900, 1600, 8100, 8100, 1600, 2500, 7200, 2500} },
    {37, u"バスチアン",       2, 1, 13,  6, { 800, 1200, 1200, 1600, 1000}, 2, 3, {1, 2, 0},             3600, {2500, 2500, 3600, 3600, 2500, 2500, 3600, 4900} },
    {38, u"セドリック",       2, 1, 12, 12, { 800, 2400, 6400, 3500, 3600}, 2, 7, {2, 1, 1, 2, 0, 2, 1}, 2500, {3600, 4900, 4900, 4900, 4900, 6400, 3600, 3600} },
    {39, u"オスカー",         2, 1, 10,  6, {1500,  800,  800,  800,  200}, 3, 2, {0, 1},                2500, { 900,  400, 3600, 3600,  900, 1600, 4900, 4900} },
    {40, u"ミシェル",         2, 0,  1,  1, { 200,  200,  200,  200,  300}, 1, 1, {0},                   6400, {1600, 1600, 1600, 1600, 2500, 2500, 1600, 8100} },
    {41, u"鏡の騎士",         2, 0,  0, 13, {9999, 9999, 9999, 9999, 9999}, 9, 7, {1, 1, 1, 2, 0, 2, 1}, 2500, { 100,  100,  100,  100,  100, 9999,  100, 2500} },
    {42, u"宵闇の騎士",       2, 0,  0,  3, {1200, 4000, 5000, 6400, 6400}, 3, 3, {1, 1, 2},             2500, {3600, 4900, 6400, 6400, 4900, 3600, 4900, 1600} },
    {43, u"鉄塊の騎士",       2, 0,  0,  3, {9000, 4000, 5000, 3600,  400}, 9, 1, {0},                   2500, { 400,  400, 8100, 6400,  400,  900, 7200, 1600} },
    {44, u"紅蓮の騎士",       2, 0,  0,  3, {2500, 4500, 5500, 6400, 3600}, 5, 4, {2, 2, 1, 0},          2500, {2500, 3600, 7200, 7200, 3600, 2500, 6400, 1600} },
    {45, u"オディール",       2, 0,  0,  1, { 400,  400,  400,  400,  400}, 2, 1, {0},                   2500, {3600, 3600, 3600, 3600, 3600, 3600, 3600, 3600} },
};

// Lords who take no part at the start (14 to 20) and knights held in
// reserve (46 to 59): shared values, a name and, for the knights, a home.
struct ReserveSeed
{
    // The id indexes block.units in the same way as in UnitSeed.
    int id;
    const char16_t* name;
    // Every reserve lord has home 0, so FillAffinities never gives a lord the home-lord value,
    // which needs a home from 2 to 13.
    int home;
};

// BuildInitialState builds these as class 1, with status 100 and stamina 1.
constexpr ReserveSeed kReserveLords[] = {
    {14, u"アンリ", 0}, {15, u"クロード", 0}, {16, u"ドミニク", 0}, {17, u"エミール", 0},
    {18, u"フランソワ", 0}, {19, u"影の守り手", 0}, {20, u"ジャック", 0},
};

// All these ids are 21 or above, so each reserve knight also gets contracts and an itinerary.
constexpr ReserveSeed kReserveKnights[] = {
    {46, u"アラン", 2},  {47, u"ベルナール", 3}, {48, u"セルジュ", 4},   {49, u"ドニ", 5},
    {50, u"エティエンヌ", 6}, {51, u"ファビアン", 7}, {52, u"ジェラール", 8}, {53, u"イヴ", 9},
    {54, u"ロベール", 10}, {55, u"ルイ", 11},   {56, u"マルク", 12},   {57, u"ニコラ", 13},
    {58, u"パスカル", 2}, {59, u"レミ", 3},
};

// Territories 1 to 13. Columns: id, name, kind (1 the player's seat, 2 a
// rival seat, 0 territory), status (0 vacant, 1 active, 2 out of play),
// faction (the seat area it supports, 0 none), neighbours, stats 0 to 6,
// funds, budget levels of the five sectors.
struct AreaSeed
{
    // The id is the index into block.areas.
    int id;
    const char16_t* name;
    int kind;
    int status;
    int faction;
    // The number of used slots in neighbors. FillItinerary picks from the first neighborCount
    // slots, and with a count of 0 a knight stays where it is.
    int neighborCount;
    int neighbors[kNeighborMax];
    int stats[kStatCount];
    int funds;
    int budget[kSectorCount];
};

// Only areas 1 to 13 have a row here. Areas 14 to 19 keep the generic values from the first loop
// of BuildAreas, with a zero name, kind, status and stats.
constexpr AreaSeed kTerritories[] = {
    { 1, u"王都セレスト",   1, 1, 1, 3, { 4, 10, 13},     {1000, 1000, 1200, 2000, 2000, 2000, 2000}, 1000, {3, 4, 4, 4, 4} },
    { 2, u"ヴェルモン",     2, 1, 2, 2, { 9,  5},         {1200, 5000, 2000, 3000, 4000,  800, 4000}, 7000, {4, 6, 8, 3, 6} },
    { 3, u"黒曜城",         2, 0, 3, 1, {11},             {6400, 1000, 6400, 2000, 3000,  200, 2500}, 4000, {6, 4, 6, 1, 6} },
    { 4, u"グランディエ",   0, 1, 1, 4, { 1,  7,  8, 12}, {5000, 1000, 1000, 3000, 2000, 1000, 2000}, 3000, {4, 6, 4, 2, 4} },
    { 5, u"ソルヴィエ",     0, 1, 2, 2, { 2,  6},         { 400, 2000, 2000,  400, 2000, 6000, 7000}, 2000, {4, 2, 4, 8, 8} },
    { 6, u"ポルトラン",     0, 1, 0, 2, { 5,  8},         { 400,  400, 3000, 1000, 6400, 2000, 2000}, 6000, {6, 4, 8, 4, 4} },
    { 7, u"バルバロワ",     0, 1, 1, 2, { 4, 11},         {4000,  400,  400, 5000,  400,  400,  100}, 3000, {2, 7, 2, 2, 1} },
    { 8, u"ヴァルモール",   0, 1, 2, 4, { 4,  6,  9, 10}, { 500, 3000, 1000, 1000,  500, 2000, 2000}, 4800, {3, 3, 3, 3, 3} },
    { 9, u"シルヴェーヌ",   0, 1, 0, 2, { 2,  8},         { 400, 1000, 5000, 1000,  400, 2000, 1000}, 2000, {7, 2, 4, 6, 4} },
    {10, u"ロシュフォール", 0, 1, 2, 2, { 1,  8},         { 500, 3000,  400, 3000, 3000, 2000, 1600}, 2000, {2, 6, 6, 4, 4} },
    {11, u"メルヴィル",     0, 1, 2, 3, { 3,  7, 12},     { 100, 1000, 4000,  500,  500, 3000,  100}, 3000, {6, 2, 4, 5, 1} },
    {12, u"フランベルジュ", 0, 1, 2, 2, { 4, 11},         { 100,  400, 4000,  500,  500,  400,  400}, 2500, {6, 2, 2, 2, 2} },
    {13, u"聖都アルバ",     0, 2, 0, 1, { 1},             { 100, 2000,  400, 1000, 2500, 8100, 6000}, 1000, {2, 2, 5, 9, 7} },
};

// clang-format on

// Values every record of a kind shares.
constexpr int kFirstTerritory = 1;
// The area loops run from 1 to 19, so they cover both the seeded territories and the spare areas
// 14 to 19; block.areas must therefore have an index 19.
constexpr int kLastTerritory = 19;
constexpr int kFirstSpareArea = 14;
// Units with this id or above are knights. They get contract grades and an itinerary, while ids
// below it (the princess and the lords) get neither.
constexpr int kFirstKnight = 21;
constexpr int kItineraryAreas = 13; // itineraries cover areas 1 to 13
constexpr int kBaseAffinity = 2500;
constexpr int kHomeLordAffinity = 3600; // toward the lord of one's home area
constexpr int kSelfAffinity = 9999;
constexpr int kKnightContract = 2; // every knight's grade with areas 1 to 19
constexpr int kStartTaxPolicy = 2;
constexpr int kStartOfferGrade = 2;
// Only the spare areas get these values. Revenue for areas 1 to 13 stays at the block's zero,
// because the seed table has no revenue column.
constexpr int kSpareAreaFunds = 1000;
constexpr int kSpareAreaRevenue = 1000;
// The values that BuildReserve gives to every reserve person; it writes the status value into all
// status entries.
constexpr int kReserveAbility = 2000;
constexpr int kReserveLordStatus = 100;
constexpr int kReserveLordStamina = 1;
constexpr int kReserveKnightStatus = 400;
constexpr int kReserveKnightStamina = 2;

// Copies at most kNameLength units of the name. A name of kNameLength units or more fills the
// whole field with no zero after it, and a null name leaves the field all zeros.
void CopyName(char16_t (&dest)[kNameLength], const char16_t* name)
{
    int i = 0;
    for (; name && name[i] && i < kNameLength; ++i)
        dest[i] = name[i];
    // Pads the rest of the field with zeros, so that a shorter name ends inside the field.
    for (; i < kNameLength; ++i)
        dest[i] = 0;
}

// Every person holds an affinity toward every other: the table's value
// toward the princess, full trust in oneself, a little more toward the lord
// of one's home area, and the common value elsewhere.
void FillAffinities(UnitRecord& unit, int towardPrincess)
{
    // Index 0 is never written and stays at the block's zero; kUnitCount must exceed the highest
    // id, which is 59.
    for (int other = 1; other < kUnitCount; ++other)
    {
        int value = kBaseAffinity;
        // The checks are ordered so that the self value wins first. The princess's own entry is
        // therefore 9999 and not her table value. Area 1 is left out of the home check because its
        // lord is unit 1, who is already covered.
        if (other == static_cast<int>(unit.id))
            value = kSelfAffinity;
        else if (other == 1)
            value = towardPrincess;
        else if (unit.homeArea >= 2 && unit.homeArea <= 13 && other == unit.homeArea)
            value = kHomeLordAffinity;
        // BuildAreas makes area n's lord unit n, which is why the home area's id can serve as the
        // lord's unit id. For unit 22 (home 3): affinity[22] is 9999, affinity[1] is 2500,
        // affinity[3] is 3600, and every other entry is 2500.
        unit.affinity[other] = value;
    }
}

// The free knights' wandering: from each area a knight stays one to three
// turns and moves on to one of its neighbours, the choice rotating with the
// knight so that the wanderers spread out.
void FillItinerary(UnitRecord& unit, const StateBlock& block)
{
    // The spare areas 14 to 19 get no itinerary entries.
    for (int area = 1; area <= kItineraryAreas; ++area)
    {
        const AreaRecord& record = block.areas[area];
        int count = record.neighborCount;
        // (id + area) % 3 is 0 to 2, so a stay is 1 to 3 turns. For unit 22 in area 4, 26 % 3 is
        // 2, giving a stay of 3.
        unit.itinerary[area].stay = 1 + (static_cast<int>(unit.id) + area) % 3;
        // The id modulo the neighbour count picks the neighbour. Unit 22 in area 4 (neighbours 1,
        // 7, 8 and 12) takes index 22 % 4 = 2, which is area 8.
        unit.itinerary[area].next = count > 0 ? record.neighbors[static_cast<int>(unit.id) % count] : area;
    }
}

// Gives the knight the same contract grade with every area from 1 to 19.
void SetupKnightTerms(UnitRecord& unit)
{
    for (int area = kFirstTerritory; area <= kLastTerritory; ++area)
        unit.contract[area] = kKnightContract;
}

void BuildAreas(StateBlock& block)
{
    // The first pass gives all 19 areas their id, their lord (the unit with the same id), the
    // starting tax policy and the starting offer grade. The second pass then overwrites the seeded
    // fields of areas 1 to 13.
    for (int id = kFirstTerritory; id <= kLastTerritory; ++id)
    {
        AreaRecord& area = block.areas[id];
        area.id = static_cast<std::uint32_t>(id);
        // FillAffinities depends on this rule that area n's lord is unit n.
        area.lord = id;
        area.taxPolicy = kStartTaxPolicy;
        area.offerGrade = kStartOfferGrade;
        if (id >= kFirstSpareArea)
        {
            area.funds = kSpareAreaFunds;
            area.revenue = kSpareAreaRevenue;
        }
    }
    // Funds from the table replace nothing set earlier, because the spare-area funds are written
    // only for ids 14 and above.
    for (const AreaSeed& seed : kTerritories)
    {
        AreaRecord& area = block.areas[seed.id];
        CopyName(area.name, seed.name);
        area.kind = seed.kind;
        area.status = seed.status;
        area.faction = seed.faction;
        area.neighborCount = seed.neighborCount;
        // All kNeighborMax slots are copied, so the unused slots come through as zero.
        for (int i = 0; i < kNeighborMax; ++i)
            area.neighbors[i] = seed.neighbors[i];
        for (int i = 0; i < kStatCount; ++i)
            area.stats[i] = seed.stats[i];
        area.funds = seed.funds;
        for (int i = 0; i < kSectorCount; ++i)
            area.budget[i] = seed.budget[i];
    }
}

// This must run after BuildAreas, because FillItinerary reads the neighbour lists of the areas.
void BuildCast(StateBlock& block)
{
    for (const UnitSeed& seed : kCast)
    {
        UnitRecord& unit = block.units[seed.id];
        unit.id = static_cast<std::uint32_t>(seed.id);
        CopyName(unit.name, seed.name);
        unit.unitClass = seed.unitClass;
        unit.life = seed.life;
        unit.location = seed.location;
        unit.homeArea = seed.home;
        for (int i = 0; i < kStatusCount; ++i)
            unit.status[i] = seed.status[i];
        unit.stamina = seed.stamina;
        unit.tacticCount = seed.tacticCount;
        for (int i = 0; i < kTacticMax; ++i)
            unit.tactics[i] = seed.tactics[i];
        for (int i = 0; i < kAbilityCount; ++i)
            unit.ability[i] = seed.ability[i];
        // FillAffinities reads unit.id and unit.homeArea, so both are assigned before this call.
        FillAffinities(unit, seed.towardPrincess);
        if (seed.id >= kFirstKnight)
        {
            SetupKnightTerms(unit);
            FillItinerary(unit, block);
        }
    }
}

// Life and location are left at the block's zero, so every reserve person starts absent.
void BuildReserve(StateBlock& block, const ReserveSeed& seed, int unitClass, int status, int stamina)
{
    UnitRecord& unit = block.units[seed.id];
    unit.id = static_cast<std::uint32_t>(seed.id);
    CopyName(unit.name, seed.name);
    unit.unitClass = unitClass;
    unit.homeArea = seed.home;
    for (int i = 0; i < kAbilityCount; ++i)
        unit.ability[i] = kReserveAbility;
    for (int i = 0; i < kStatusCount; ++i)
        unit.status[i] = status;
    unit.stamina = stamina;
    // One tactic, held in the zeroed slot 0, which makes it a charge.
    unit.tacticCount = 1;
    // The reserve's affinity toward the princess is the common 2500. A knight with a home from 2
    // to 13 still gets 3600 toward that area's lord.
    FillAffinities(unit, kBaseAffinity);
    if (seed.id >= kFirstKnight)
    {
        SetupKnightTerms(unit);
        FillItinerary(unit, block);
    }
}

StateBlock BuildInitialState()
{
    // Value-initialisation zeroes every field and every record that the builders below do not
    // write.
    StateBlock block {};
    // The first word of the image holds its own size.
    block.size = kStateBlockSize;
    block.reserved = 0;
    block.turn = 1;
    BuildAreas(block); // first: the itineraries follow the neighbour lists
    BuildCast(block);
    for (const ReserveSeed& seed : kReserveLords)
        BuildReserve(block, seed, 1, kReserveLordStatus, kReserveLordStamina);
    for (const ReserveSeed& seed : kReserveKnights)
        BuildReserve(block, seed, 2, kReserveKnightStatus, kReserveKnightStamina);
    return block;
}

} // namespace

// The records have no padding and the game runs on little-endian machines
// only, so the block's object representation is its byte image.
static_assert(std::endian::native == std::endian::little);

const std::uint8_t* InitialStateImage()
{
    // A function-local static is built on the first call only, with initialisation that is
    // thread-safe under C++11, and it lives until the program ends. Every caller therefore gets
    // the same pointer.
    static const StateBlock block = BuildInitialState();
    // Reads the block as its bytes; this relies on the layout without padding and on the
    // little-endian check above.
    return reinterpret_cast<const std::uint8_t*>(&block);
}

} // namespace GTav
