// One digest line of the game's state: the turn, the state word, the shop
// money, each active area's funds and lord, key fields of the princess and
// the lords, the player's knights, and the scenario variables, flags and
// shop table entries changed since the snapshot before (a first value of
// 0 is not listed).
//
//   turn 5 state=8 money=200 a1=4000/1 ... u1=... k1=21,24 v120=1 f3=1 e1203=1
//
// Columns of the unit fields: u1 = life, honour/ceiling, prowess, wisdom,
// stamina, location, command; u2 to u13 = life, honour, location, command.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace WholeGame
{

struct GameObjects;

// The tables whose changes a digest lists.
struct Snapshot
{
    std::vector<int> variables;
    std::vector<int> flags;
    std::vector<int> items;
};

inline constexpr int kItemCount = 2000;

Snapshot TakeSnapshot(const GameObjects& objects, int variableCount);

// "<label> field=value ..."; label is "turn N" or "end".
std::string MakeDigest(
    const std::string& label, const GameObjects& objects, const Snapshot& before, const Snapshot& now);

using Fields = std::vector<std::pair<std::string, std::string>>;

// The label ("turn 5", "end") and the fields of a line.
std::string LabelOf(const std::string& line);
Fields FieldsOf(const std::string& line);

// Empty when the lines agree; else "turn 5: field a3 expected 1200, got
// 1190" for the first field that differs. Fields whose name starts with a
// character in `ignored` are left out on both sides.
std::string Compare(const std::string& expected, const std::string& actual, const std::string& ignored = {});

} // namespace WholeGame
