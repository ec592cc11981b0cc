// Unit and area queries by selector, affinities and their band, and the
// event-fired table kept in the shop's item table. The selector numbering is
// part of the scenario's interface: rules test "value of selector s of unit
// u is at least t" in one call.
#pragma once

namespace GTav
{

class CGTavScr;

// Unit selectors (GetUnitField).
enum UnitSelector : int
{
    kUnitClass = 2, // 0 head, 1 lord, 2 knight
    kUnitLife = 3, // 0 not in play, 1 alive, 2 dead
    kUnitCondition = 4,
    kUnitWounded = 5,
    kUnitStatus0 = 6, // 6 to 10: constitution, honour, honour ceiling, prowess, wisdom
    kUnitProwess = 9,
    kUnitMaster = 11,
    kUnitCommand = 12,
    kUnitPartner = 13,
    kUnitLocation = 14,
    kUnitTurnsHere = 15,
    kUnitDestination = 16,
    kUnitAbility0 = 17, // 17 to 23: abilities 0 to 6
    kUnitStamina = 24,
};

// Area selectors (GetAreaField).
enum AreaSelector : int
{
    kAreaLord = 0,
    kAreaFaction = 1,
    kAreaNeighborCount = 2,
    kAreaNeighbor0 = 3, // 3 to 6
    kAreaStat0 = 7, // 7 to 13: stats 0 to 6
    kAreaBudget0 = 14, // 14 to 18: sectors 0 to 4
    kAreaUnrest = 19,
    kAreaFunds = 20,
    kAreaRevenue = 21,
    kAreaRiotLevel = 22,
};

// The one-shot idiom: mode 1 marks the id and answers 1 the first time, 2
// afterwards; any other mode reads the mark (0 not fired). Ids outside 0 to
// 1999 answer -2 and touch nothing.
int TestAndSetEventFired(CGTavScr& s, int id, int mode);

// The value of a selector; 0 for selectors without a value.
int GetUnitField(CGTavScr& s, int unit, int selector);
int GetAreaField(CGTavScr& s, int selector, int area);

// A unit's affinity toward another unit, and a change of it (the data
// object keeps 0 to 9999).
int GetUnitStat(CGTavScr& s, int unit, int other);
void AddUnitStat(CGTavScr& s, int unit, int other, int delta);

// Result = the subject's affinity toward its master; Band = 1 below 3600,
// 2 below 6400, else 3, plus 1 when the master is the princess.
void GetStatBand(CGTavScr& s);

// The princess's honour ceiling, and stats 0 and 1 of her seat area 1.
void AddUnit1Value(CGTavScr& s, int delta);
void AddHomeAreaValue0(CGTavScr& s, int delta);
void AddHomeAreaValue1(CGTavScr& s, int delta);

// 0 for area 0, else whether the area is the player's seat.
int IsPlayerSeatArea(CGTavScr& s, int area);

// Whether a unit is on the player's side: a knight by where its master
// stands (0 without a master), any other unit by where it stands itself.
int ConcernsPlayer(CGTavScr& s, int unit);

} // namespace GTav
