// The call-end rules of the lords 4 to 12: per lord a table of calls and what
// fires (several events in one call where rows are unguarded, one chapter a
// call where the table is a choice), or that the ordinary scene follows.
#include "tests/lordrules/CourtRulesFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;

// Used as U(10, kLife, value) in kLord8, where life 1 lets the impossible request play and life 2
// gives Dispatch.
constexpr int kLife = kUnitLife;
// Base index of the area stats: A(area, kStat0 + n, value) sets stat n. kLord4, kLord6 and kLord8
// set stats 0, 1 and 5 of area 1 this way.
constexpr int kStat0 = kAreaStat0;

// clang-format off
const Row kLord4[] = {
    { "general and regent in turn 16", 4, CallPersonStart, { Turn(16), Delegated(2, 2) }, { "Scr2010GeneralAndRegent1" }, { V(VarPair4And14, 1) } },
    { "too much delegated", 4, CallPersonStart, { Turn(16), Delegated(2, 3) }, { "Dispatch" }, { V(VarPair4And14, 0) } },
    { "second chapter in turn 26", 4, CallPersonStart, { Turn(26), V(VarPair4And14, 1), Delegated(6, 0) }, { "Scr2010GeneralAndRegent2" }, { V(VarPair4And14, 2) } },
    { "one gift, one chapter", 4, CallGift, { Phase(3), A(1, kStat0, 4000), A(1, kStat0 + 1, 4000) }, { "Scr20xxPrincessAndGeneral1" }, { V(VarPrincessAndGeneral, 1) } },
    { "third chapter chosen", 4, CallGift, { Phase(3), V(VarPrincessAndGeneral, 2), A(1, kStat0, 6400), Chooses("Scr2053PrincessAndGeneral3", 1) }, { "Scr2053PrincessAndGeneral3" }, { V(VarPrincessAndGeneral, 3), V(VarRoute4, 3), V(VarEndingSelectable, 1) } },
    { "third chapter declined", 4, CallGift, { Phase(3), V(VarPrincessAndGeneral, 2), A(1, kStat0, 6400), Chooses("Scr2053PrincessAndGeneral3", 0) }, { "Scr2053PrincessAndGeneral3" }, { V(VarPrincessAndGeneral, 3), V(VarRoute4, 0), V(VarEndingSelectable, 0) } },
    { "story done", 4, CallGift, { Phase(3), V(VarPrincessAndGeneral, 3), A(1, kStat0, 9000) }, { "Dispatch" } },
    { "gift to the princess, accepted", 4, CallGift, { Phase(4) }, { "Dispatch" }, { V(VarLord4DuelAccepted, 1) } },
    { "challenge accepted, ordinary scene too", 4, CallChallenge, { Phase(4) }, { "Dispatch" }, { V(VarLord4DuelAccepted, 1) } },
    { "challenge refused", 4, CallChallenge, { Phase(2) }, { "Dispatch" }, { V(VarLord4DuelAccepted, 0) } },
    { "aid request: both scenes", 4, CallAidRequest, { Phase(4) }, { "Scr20xxAidRequest2", "Scr20xxAidRequest2V2" }, { V(VarEventAidRequest2, 1), V(VarEventAidRequest2V2, 1) } },
    { "closed route", 4, CallChallenge, { Phase(4), V(VarRoute4, 2) }, { "Dispatch" }, { V(VarLord4DuelAccepted, 0) } },
};

// The sage's search plays in turn 8; turn 9 gives Dispatch. The princess chapters are unguarded,
// so one gift at value 6400 plays chapters 1, 2 and 3 in one call. That leaves the story at 3,
// route 3, the ending selectable and the lord in area 1. With chapter 1 set and value 3599,
// Dispatch follows. A phase-4 gift gives Dispatch and leaves the story at 0.
const Row kLord5[] = {
    { "sage's search in turn 8", 5, CallPersonStart, { Turn(8) }, { "Scr21xxSagesSearch" }, { V(VarSageSearch, 1) } },
    { "not in turn 9", 5, CallPersonStart, { Turn(9) }, { "Dispatch" } },
    { "unguarded chapters follow each other", 5, CallGift, { Phase(3), Value(6400) }, { "Scr21xxPrincessAndSage1", "Scr2153PrincessAndSage2", "Scr2153PrincessAndSage3" }, { V(VarPrincessAndSage, 3), V(VarRoute5, 3), V(VarEndingSelectable, 1), InArea(1) } },
    { "second chapter needs 3600", 5, CallGift, { Phase(3), V(VarPrincessAndSage, 1), Value(3599) }, { "Dispatch" } },
    { "a gift to the princess", 5, CallGift, { Phase(4) }, { "Dispatch" }, { V(VarPrincessAndSage, 0) } },
};

// At turn 19, with the seat's stat 5 at 2499 and value 2500, the bishop and the first trade-city
// scene play in one call. Stat 5 at 2500 gives Dispatch. The ghost-lord memories need
// VarTerritoryEvent6 at 3 and are tested at turns 36, 37, 39 and 42. The first memory is followed
// by Dispatch in the same call: answer 0 sets VarGhostLord to 1, answer 1 leaves it at 0. On the
// second, answer 2 closes the route at 2 and answer 0 moves to 3. On the third, answers 0, 1 give
// 3 and route 0, while 0, 0 keep 2 and close the route.
const Row kLord6[] = {
    { "bishop and trade city in one call", 6, CallPersonStart, { Turn(19), A(1, kStat0 + 5, 2499), Value(2500) }, { "Scr0490BishopWith6", "Scr22xxTradeCityGrowth1" }, { V(VarEventBishopWith6, 1), V(VarTerritoryEvent6, 1) } },
    { "bishop needs the seat's stat 5 below 2500", 6, CallPersonStart, { Turn(19), A(1, kStat0 + 5, 2500), V(VarTerritoryEvent6, 2) }, { "Dispatch" } },
    { "first memory does not count as fired", 6, CallPersonStart, { Turn(36), V(VarTerritoryEvent6, 3), Chooses("Scr2220GhostLordMemory1", 0) }, { "Scr2220GhostLordMemory1", "Dispatch" }, { V(VarGhostLord, 1), InArea(1) } },
    { "first memory, other answer", 6, CallPersonStart, { Turn(36), V(VarTerritoryEvent6, 3), Chooses("Scr2220GhostLordMemory1", 1) }, { "Scr2220GhostLordMemory1", "Dispatch" }, { V(VarGhostLord, 0) } },
    { "memories only after the territory story", 6, CallPersonStart, { Turn(36), V(VarTerritoryEvent6, 2) }, { "Dispatch" } },
    { "second memory closes the route", 6, CallPersonStart, { Turn(37), V(VarTerritoryEvent6, 3), V(VarGhostLord, 1), Chooses("Scr22xxGhostLordMemory2", 2) }, { "Scr22xxGhostLordMemory2" }, { V(VarGhostLord, 1), V(VarRoute6, 2) } },
    { "second memory, first answer", 6, CallPersonStart, { Turn(37), V(VarTerritoryEvent6, 3), V(VarGhostLord, 1), Chooses("Scr22xxGhostLordMemory2", 0) }, { "Scr22xxGhostLordMemory2" }, { V(VarGhostLord, 3) } },
    { "third memory right", 6, CallPersonStart, { Turn(39), V(VarTerritoryEvent6, 3), V(VarGhostLord, 2), Chooses("Scr22xxGhostLordMemory3V2", 0, 1) }, { "Scr22xxGhostLordMemory3V2" }, { V(VarGhostLord, 3), V(VarRoute6, 0) } },
    { "third memory wrong", 6, CallPersonStart, { Turn(39), V(VarTerritoryEvent6, 3), V(VarGhostLord, 2), Chooses("Scr22xxGhostLordMemory3V2", 0, 0) }, { "Scr22xxGhostLordMemory3V2" }, { V(VarGhostLord, 2), V(VarRoute6, 2) } },
    { "the truth in turn 42", 6, CallPersonStart, { Turn(42), V(VarTerritoryEvent6, 3), V(VarGhostLord, 4) }, { "Scr22xxGhostLordTruth" }, { V(VarGhostLord, 6), V(VarRoute6, 3), V(VarEndingSelectable, 1), InArea(1) } },
    { "gifts have no rows", 6, CallGift, { Phase(3), Value(9999) }, { "Dispatch" } },
};

// Gift 1229 plays its own scene and leaves VarPrincessAndHero at 0. Gift 1300 plays one chapter a
// call, even at value 9999. The last chapter needs chapter 2 set and plays at 6400, ending the
// route at 3 and moving the lord to area 1. Each raid ending needs its raid at 2 and is tested at
// turn 11 or 47.
const Row kLord7[] = {
    { "barbarian raid's end", 7, CallPersonStart, { Turn(11), V(VarBarbarianRaid, 2) }, { "Scr23xxBarbarianRaid3" }, { V(VarBarbarianRaid, 3) } },
    { "great raid's end", 7, CallPersonStart, { Turn(47), V(VarGreatBarbarianRaid, 2) }, { "Scr23xxGreatBarbarianRaid3" }, { V(VarGreatBarbarianRaid, 3) } },
    { "the gift he loves stops the story rows", 7, CallGift, { Phase(3), Gift(1229) }, { "Scr23xxMyMachoMan" }, { V(VarEventMyMachoMan, 1), V(VarPrincessAndHero, 0) } },
    { "another gift", 7, CallGift, { Phase(3), Gift(1300), Value(9999) }, { "Scr23xxPrincessAndHero1" }, { V(VarPrincessAndHero, 1) } },
    { "last chapter", 7, CallGift, { Phase(3), Gift(1300), V(VarPrincessAndHero, 2), Value(6400) }, { "Scr2353PrincessAndHero3" }, { V(VarPrincessAndHero, 3), V(VarRoute7, 3), V(VarEndingSelectable, 1), InArea(1) } },
};

// The impossible request needs unit 10 at life 1; at life 2 the same stat and value give Dispatch.
// Gift 1266 plays the fish, sets VarFishGiven and leaves noblesse oblige at 0. With the fish
// given, turn 40 and value 6400, a gift plays nothing and only sets VarValleyOfDeathReady.
// Noblesse oblige takes three answers: 0, 1, 1 sets it and keeps route 0, while 0, 1, 0 leaves it
// at 0 and closes the route at 2. Child's play, after noblesse oblige, also sets VarFishGiven.
const Row kLord8[] = {
    { "impossible request", 8, CallPersonStart, { A(1, kStat0 + 5, 1600), Value(3600), U(10, kLife, 1) }, { "Scr24xxImpossibleRequest" }, { V(VarEventImpossibleRequest, 1) } },
    { "lord 10 gone", 8, CallPersonStart, { A(1, kStat0 + 5, 1600), Value(3600), U(10, kLife, 2) }, { "Dispatch" } },
    { "upright fish", 8, CallGift, { Phase(3), Gift(1266), Value(3600) }, { "Scr24xxGiftUprightFish" }, { V(VarEventGiftUprightFish, 1), V(VarFishGiven, 1), V(VarNoblesseOblige, 0) } },
    { "late resolve: nothing shown", 8, CallGift, { Phase(3), Turn(40), V(VarFishGiven, 1), Value(6400) }, {}, { V(VarValleyOfDeathReady, 1) } },
    { "noblesse oblige answered right", 8, CallGift, { Phase(3), Value(3600), Chooses("Scr2453NoblesseObligeV2", 0, 1, 1) }, { "Scr2453NoblesseObligeV2" }, { V(VarNoblesseOblige, 1), V(VarRoute8, 0) } },
    { "noblesse oblige answered wrong", 8, CallGift, { Phase(3), Value(3600), Chooses("Scr2453NoblesseObligeV2", 0, 1, 0) }, { "Scr2453NoblesseObligeV2" }, { V(VarNoblesseOblige, 0), V(VarRoute8, 2) } },
    { "child's play", 8, CallGift, { Phase(3), V(VarNoblesseOblige, 1), Value(3600), Chooses("Scr2453ChildsPlayV2", 1) }, { "Scr2453ChildsPlayV2" }, { V(VarChildsPlay, 1), V(VarFishGiven, 1) } },
};

// VarSpiralCount counts person starts between the spiral gifts. The first gift, at value 6400 with
// answer 0, sets the count to 1. A later start adds 1 and gives Dispatch (rows check 1 to 2 and 4
// to 5), and at 5 the second gift plays and resets the count to 1. The third then waits three
// starts (1 to 2, 2 to 3, 3 to 4) and plays at 4. At 0 the count does not move. With all three
// seen and value 7000, nothing shows and VarPrincessAbductionReady is set.
const Row kLord9[] = {
    { "first gift from the spiral", 9, CallPersonStart, { Value(6400), Chooses("Scr2553GiftFromTheSpiral1", 0) }, { "Scr2553GiftFromTheSpiral1" }, { V(VarEventGiftFromTheSpiral1, 1), V(VarSpiralCount, 1) } },
    { "waiting counts a start", 9, CallPersonStart, { V(VarEventGiftFromTheSpiral1, 1), V(VarSpiralCount, 1) }, { "Dispatch" }, { V(VarSpiralCount, 2) } },
    { "last wait", 9, CallPersonStart, { V(VarEventGiftFromTheSpiral1, 1), V(VarSpiralCount, 4) }, { "Dispatch" }, { V(VarSpiralCount, 5) } },
    { "second gift", 9, CallPersonStart, { V(VarEventGiftFromTheSpiral1, 1), V(VarSpiralCount, 5), Chooses("Scr2553GiftFromTheSpiral2", 0) }, { "Scr2553GiftFromTheSpiral2" }, { V(VarEventGiftFromTheSpiral2, 1), V(VarSpiralCount, 1) } },
    { "no count without the first answer", 9, CallPersonStart, { V(VarEventGiftFromTheSpiral1, 1), V(VarSpiralCount, 0) }, { "Dispatch" }, { V(VarSpiralCount, 0) } },
    { "third waits three starts", 9, CallPersonStart, { V(VarEventGiftFromTheSpiral1, 1), V(VarEventGiftFromTheSpiral2, 1), V(VarSpiralCount, 3) }, { "Dispatch" }, { V(VarSpiralCount, 4) } },
    { "third gift", 9, CallPersonStart, { V(VarEventGiftFromTheSpiral1, 1), V(VarEventGiftFromTheSpiral2, 1), V(VarSpiralCount, 4) }, { "Scr2553GiftFromTheSpiral3" }, { V(VarEventGiftFromTheSpiral3, 1) } },
    { "spiral's end: nothing shown", 9, CallPersonStart, { V(VarEventGiftFromTheSpiral1, 1), V(VarEventGiftFromTheSpiral2, 1), V(VarEventGiftFromTheSpiral3, 1), Value(7000) }, {}, { V(VarPrincessAbductionReady, 1) } },
    { "one chapter a gift", 9, CallGift, { Phase(3), Value(9999), V(VarPrincessAbduction, 1) }, { "Scr25xxPrincessAndGentleman1" }, { V(VarPrincessAndGentleman, 1) } },
    { "last chapter", 9, CallGift, { Phase(3), Value(8100), V(VarPrincessAndGentleman, 2), V(VarPrincessAbduction, 1) }, { "Scr25xxPrincessAndGentleman3" }, { V(VarPrincessAndGentleman, 3), V(VarRoute9, 3), V(VarEndingSelectable, 1) } },
};

// A gift with the invitation set arms the date. Gift 1300 arms it with Dispatch. Gift 1296 arms it
// with the ring scene, also setting VarRingGift and moving VarProgress10 to 2. Beef, 1220, does
// not arm it. An armed start at progress 1 plays Scr2620Date first and then, on answer 0, the date
// that is due: the first at 3000, or the second at 4900 once the first is set. Answer 1 plays no
// follow-up and leaves VarDate1 at 0. The first date clears the arm.
const Row kLord10[] = {
    { "invitation accepted", 10, CallPersonStart, { A(10, kAreaFaction, 1), Chooses("Scr2620Invitation", 0) }, { "Scr2620Invitation" }, { V(VarInvitation, 1), V(VarProgress10, 1) } },
    { "invitation refused", 10, CallPersonStart, { A(10, kAreaFaction, 1), Chooses("Scr2620Invitation", 2) }, { "Scr2620Invitation" }, { V(VarInvitation, 1), V(VarProgress10, 0), V(VarRoute10, 2) } },
    { "a gift arms the date", 10, CallGift, { Phase(3), Gift(1300), V(VarInvitation, 1) }, { "Dispatch" }, { V(VarDateArmed, 1) } },
    { "the ring arms it too", 10, CallGift, { Phase(3), Gift(1296), V(VarInvitation, 1) }, { "Scr26xxRing" }, { V(VarDateArmed, 1), V(VarRingGift, 1), V(VarProgress10, 2) } },
    { "beef", 10, CallGift, { Phase(3), Gift(1220) }, { "Scr2620GiftBeef" }, { V(VarEventGiftBeef, 1), V(VarDateArmed, 0) } },
    { "first date", 10, CallPersonStart, { V(VarDateArmed, 1), V(VarProgress10, 1), V(VarInvitation, 1), Value(3000), Chooses("Scr2620Date", 0), A(10, kAreaFaction, 1) }, { "Scr2620Date", "Scr2620Date1" }, { V(VarDate1, 1), V(VarDateArmed, 0) } },
    { "date taken badly", 10, CallPersonStart, { V(VarDateArmed, 1), V(VarProgress10, 1), Value(3000), Chooses("Scr2620Date", 1) }, { "Scr2620Date" }, { V(VarDate1, 0), V(VarDateArmed, 0) } },
    { "second date", 10, CallPersonStart, { V(VarDateArmed, 1), V(VarProgress10, 1), V(VarDate1, 1), Value(4900), Chooses("Scr2620Date", 0) }, { "Scr2620Date", "Scr2620Date2" }, { V(VarDate2, 1) } },
    { "an ordinary date below 8100", 10, CallPersonStart, { V(VarDateArmed, 1), V(VarProgress10, 1), V(VarDate1, 1), V(VarDate2, 1), Value(8099), Chooses("Scr2620Date", 0) }, { "Scr2620Date", "Scr26xxDate2" }, { V(VarDate3, 0) } },
    { "third date ends the route", 10, CallPersonStart, { V(VarDateArmed, 1), V(VarProgress10, 2), V(VarDate1, 1), V(VarDate2, 1), V(VarSmugglingRing, 4), Value(8100), Chooses("Scr2620Date", 0) }, { "Scr2620Date", "Scr2620Date3" }, { V(VarDate3, 1), V(VarRoute10, 3), V(VarEndingSelectable, 1) } },
    { "third date without the ring plot", 10, CallPersonStart, { V(VarDateArmed, 1), V(VarProgress10, 2), V(VarDate1, 1), V(VarDate2, 1), V(VarSmugglingRing, 3), Value(8100), Chooses("Scr2620Date", 0) }, { "Scr2620Date", "Scr2620Date3" }, { V(VarDate3, 1), V(VarRoute10, 0) } },
    { "armed without a bond: disarmed, no stab", 10, CallPersonStart, { V(VarDateArmed, 1), Value(9999), V(VarInvitation, 1) }, { "Dispatch" }, { V(VarDateArmed, 0), V(VarEventStabToTheHeart, 0) } },
    { "stab to the heart", 10, CallPersonStart, { V(VarProgress10, 1), V(VarInvitation, 1), Value(4900) }, { "Scr2620StabToTheHeart" }, { V(VarEventStabToTheHeart, 1) } },
};

// The clock steps by person start and by gift. At 1 a start plays the exhibition and moves it to
// 2. At 2 gift 1246 plays the second completion scene and moves it to 3. At 5 a start finishes it
// at 6 with route 3. Gift 1246 while the clock is still 1 plays the first old-man chapter instead.
// Old-man chapters play one a gift, the last at 6400.
const Row kLord11[] = {
    { "exhibition", 11, CallPersonStart, { V(VarGrandfatherClock, 1) }, { "Scr2753PointlessExhibition" }, { V(VarGrandfatherClock, 2) } },
    { "clock finished", 11, CallPersonStart, { V(VarGrandfatherClock, 5) }, { "Scr27xxGrandfatherClock" }, { V(VarGrandfatherClock, 6), V(VarRoute11, 3), V(VarEndingSelectable, 1) } },
    { "a part of the clock", 11, CallGift, { Phase(3), Gift(1246), V(VarGrandfatherClock, 2), Value(9999) }, { "Scr2753UntilCompletion2" }, { V(VarEventUntilCompletion2, 1), V(VarGrandfatherClock, 3), V(VarPrincessAndOldMan, 0) } },
    { "a part too early", 11, CallGift, { Phase(3), Gift(1246), V(VarGrandfatherClock, 1), Value(1600) }, { "Scr27xxPrincessAndOldMan1" }, { V(VarEventUntilCompletion2, 0), V(VarPrincessAndOldMan, 1) } },
    { "one chapter a gift", 11, CallGift, { Phase(3), Gift(1300), Value(9999) }, { "Scr27xxPrincessAndOldMan1" }, { V(VarPrincessAndOldMan, 1) } },
    { "last chapter", 11, CallGift, { Phase(3), Gift(1300), V(VarPrincessAndOldMan, 2), Value(6400) }, { "Scr27xxPrincessAndOldMan3" }, { V(VarPrincessAndOldMan, 3) } },
};

// With area 12 in faction 2 and value 3600, one gift plays the prologue and chapter 1 together,
// leaving the story at 2; area 12 in faction 3 gives Dispatch. Step 4 plays no scene and is tested
// with the flame-wolf raid at 3. Factions(2, 3) lets it move from 3 to 4, while Factions(2, 4)
// gives Dispatch and keeps 3.
const Row kLord12[] = {
    { "flame wolf raid's end", 12, CallPersonStart, { Turn(12), V(VarFlameWolfRaid, 2) }, { "Scr28xxFlameWolfRaid3" }, { V(VarFlameWolfRaid, 3) } },
    { "unguarded chapters follow each other", 12, CallGift, { Phase(3), A(12, kAreaFaction, 2), Value(3600) }, { "Scr28xxPrincessAndMePrologue", "Scr2853PrincessAndMe1" }, { V(VarPrincessAndMe, 2) } },
    { "prologue needs area 12 in faction 2", 12, CallGift, { Phase(3), A(12, kAreaFaction, 3) }, { "Dispatch" } },
    { "step 4 without a scene", 12, CallGift, { Phase(3), V(VarPrincessAndMe, 3), Value(6400), V(VarFlameWolfRaid, 3), Factions(2, 3) }, {}, { V(VarPrincessAndMe, 4) } },
    { "faction 2 too strong", 12, CallGift, { Phase(3), V(VarPrincessAndMe, 3), Value(6400), V(VarFlameWolfRaid, 3), Factions(2, 4) }, { "Dispatch" }, { V(VarPrincessAndMe, 3) } },
};
// clang-format on

TEST(LordRules, Lord4)
{
    // Each row gives the lord, the call, the state set first, the scenes expected and the values
    // after; Dispatch is the ordinary scene. Lord 4's regent chapter plays at turn 16 with
    // Delegated(2, 2) but not with Delegated(2, 3). Phase-3 gifts play one chapter a call, so
    // stats at 4000 give only chapter 1. Chapter 3 at 6400 reaches 3 either way: answer 1 ends the
    // route at 3 and answer 0 leaves route 0. Phase-4 gifts and challenges set
    // VarLord4DuelAccepted and still give Dispatch; phase 2 or route 2 leaves it at 0.
    PlayRows(kLord4);
}

TEST(LordRules, Lord5)
{
    PlayRows(kLord5);
}

TEST(LordRules, Lord6)
{
    PlayRows(kLord6);
}

TEST(LordRules, Lord7)
{
    PlayRows(kLord7);
}

TEST(LordRules, Lord8)
{
    PlayRows(kLord8);
}

TEST(LordRules, Lord9)
{
    PlayRows(kLord9);
}

TEST(LordRules, Lord10)
{
    // At 8100 with progress 2, the third date ends the route at 3 only with VarSmugglingRing at 4;
    // at 3 it plays but leaves route 0. An armed start without progress, at value 9999, gives
    // Dispatch and disarms. An unarmed start at progress 1 and value 4900 plays the stab.
    PlayRows(kLord10);
}

TEST(LordRules, Lord11)
{
    PlayRows(kLord11);
}

TEST(LordRules, Lord12)
{
    PlayRows(kLord12);
}

} // namespace
} // namespace GTavTest
