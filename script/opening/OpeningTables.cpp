// The fixed tables of the new-game opening: the starting goods and the
// knights' first contracts.
#include "script/opening/NewGame.h"

namespace GTav
{

namespace
{

// clang-format off

// Dresses, furniture and presents the princess owns from the start.
constexpr int kStartingGoods[] = {
    // dresses
    1400, 1401, 1403, 1415, 1420, 1421, 1431, 1432, 1440, 1441, 1442, 1454, 1460, 1461, 1462, 1463, 1474, 1480,
    1490, 1500, 1501, 1510, 1520, 1522,
    // furniture
    1600, 1608, 1620, 1623, 1640, 1650, 1660, 1662, 1665, 1682, 1688, 1690, 1695, 1700, 1711, 1717, 1721, 1722,
    1724, 1740, 1748,
    // presents
    1203, 1239, 1247, 1269, 1280,
};

// The variables a first contract unlocks in the normal game, starting with
// the knight's story-active variable and its route variable.
constexpr int kNormal21[] = { 7, 705, 142, 473, 125, 669, 136, 149, 134, 464, 145, 521, 630, 499, 146, 147 };
constexpr int kNormal22[] = { 14, 650, 644, 567 };
constexpr int kNormal23[] = { 17, 734, 410, 411, 412, 413, 414, 416, 417, 656, 658, 659, 660, 515, 661, 662, 663,
                              664, 665, 419 };
constexpr int kNormal24[] = { 12, 712, 126, 667, 343, 459, 394, 308, 653, 226, 227, 228, 616, 229, 233 };
constexpr int kNormal25[] = { 10, 711, 194, 202, 203, 196, 30, 577, 472, 197 };
constexpr int kNormal26[] = { 9, 707, 250, 251, 252, 162, 163, 164, 165, 166, 167, 169, 170, 171, 168 };
constexpr int kNormal27[] = { 20, 735, 437, 438, 436, 435, 429, 431, 430, 439, 432, 428, 427, 426, 434, 433, 442,
                              441, 440, 424, 536, 373, 593 };

// Knight, first-contract scene, the variable set in both difficulties, the
// variables set in the normal game only, and for a scene that may be built
// only inside its gallery root, that root.
const FirstContract kFirstContracts[] = {
    {21, u"Scr4010Contract",     153, kNormal21},
    {22, u"Scr4110Hire",         325, kNormal22},
    {23, u"Scr4210Contract",     421, kNormal23},
    {24, u"Scr4310Contract",     230, kNormal24},
    {25, u"Scr4410FirstHire",    204, kNormal25},
    {26, u"Scr4500FirstHire",    172, kNormal26},
    {27, u"Scr4610FirstHire",    425, kNormal27},
    {28, u"Scr6010FirstHire",    244, {}},
    {29, u"Scr6110Hire",         307, {}},
    {30, u"Scr62xxFirstHire",    380, {}},
    {31, u"Scr6310FirstHire",    276, {}},
    {32, u"Scr6410Hire",         338, {}},
    {33, u"Scr65xxHire",         360, {}},
    {34, u"Scr6610Contract",     403, {}},
    {35, u"Scr67xxContractBody", 356, {}, u"Scr67xxContract"},
    {37, u"Scr69xxContractBody", 297, {}, u"Scr69xxContract"},
    {38, u"Scr7010Contract",     311, {}},
    {39, u"Scr7110ContractBody", 387, {}, u"Scr7110Contract"},
};

// clang-format on

// Knight 25's chapter counter 30 starts at chapter 3 when he is a first
// knight.
constexpr int kKnight25Chapter = 30;
constexpr int kKnight25ChapterStart = 3;

} // namespace

std::span<const int> StartingGoods()
{
    return kStartingGoods;
}

const FirstContract* FindFirstContract(int knight)
{
    for (const FirstContract& row : kFirstContracts)
        if (row.knight == knight)
            return &row;
    return nullptr;
}

int FirstContractValue(int knight, int variable)
{
    return knight == 25 && variable == kKnight25Chapter ? kKnight25ChapterStart : 1;
}

} // namespace GTav
