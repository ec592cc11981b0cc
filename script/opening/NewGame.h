// The new-game opening: the princess's starting wardrobe, furniture and
// presents, the opening (or its skip), the difficulty and the princess's
// starting values from the opening's three answers, the normal game's
// starting world, the rules explanation and the delegation of government,
// the first knights of both seats, the opening movie and each first
// knight's contract scene.
#pragma once

#include "script/ScriptIds.h"

#include <span>
#include <vector>

namespace GTav
{

class CGTavScr;
class TurnServices;

inline constexpr int kGameModeNormal = 8;
inline constexpr int kGameModeHard = 24;
inline constexpr int kStartingMoney = 200;

// The princess's starting values.
struct PrincessStart
{
    int funds; // of area 1
    int constitution;
    int honourCeiling;
    int prowess;
    int wisdom;
};

// The values for the difficulty and the opening's answers A, B and C
// (0 to 2 each; any other answer changes nothing).
PrincessStart ComputePrincessStart(bool hard, int a, int b, int c);

// Stores the values on area 1 and unit 1 and fills the princess's stamina.
void ApplyPrincessStart(CGTavScr& s, const PrincessStart& start);

// The normal game's changes to the starting world (areas 1 to 3 and 11,
// units 41 to 43).
void AdjustNormalWorld(CGTavScr& s);

// The goods the princess owns from the start, in the order they are
// marked.
std::span<const int> StartingGoods();

// A knight's first-contract scene and the variables it unlocks.
struct FirstContract
{
    int knight;
    const char16_t* scene;
    VarId hiredVariable; // set to 1 in both difficulties
    std::span<const VarId> normalVariables; // set to 1 in the normal game only
    // The gallery's root that plays nothing but `scene`, played in its
    // place when the scene itself is not registered on its own; or null.
    const char16_t* wrapper = nullptr;
};

// The knight's row, or null for a knight without a first-contract scene.
const FirstContract* FindFirstContract(int knight);

// The value a normal-game variable of a first contract takes (1 unless
// the table says otherwise).
int FirstContractValue(int knight, VarId variable);

// Runs the whole opening; answers 0 when it stopped because the game
// ended, else 1.
int StartNewGame(CGTavScr& s, const TurnServices& services);

// The hiring screen loop for area 1; answers the knights hired, in the
// order chosen.
std::vector<int> HireInitialKnights(CGTavScr& s);

// One catalog screen of the knights area `area` can hire within `budget`;
// the chosen unit id, or 0.
int ChooseInitialKnight(CGTavScr& s, int area, int budget);

} // namespace GTav
