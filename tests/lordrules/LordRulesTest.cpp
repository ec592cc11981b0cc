// The call-end rules of the lords 4 to 12: per lord a table of calls and what
// fires (several events in one call where rows are unguarded, one chapter a
// call where the table is a choice), or that the ordinary scene follows.
#include "tests/lordrules/CourtRulesFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;

constexpr int kLife = kUnitLife;
constexpr int kStat0 = kAreaStat0;

// clang-format off
const Row kLord4[] = {
    { "general and regent in turn 16", 4, CallPersonStart, { Turn(16), Delegated(2, 2) }, { "Scr2010GeneralAndRegent1" }, { V(70, 1) } },
    { "too much delegated", 4, CallPersonStart, { Turn(16), Delegated(2, 3) }, { "Dispatch" }, { V(70, 0) } },
    { "second chapter in turn 26", 4, CallPersonStart, { Turn(26), V(70, 1), Delegated(6, 0) }, { "Scr2010GeneralAndRegent2" }, { V(70, 2) } },
    { "one gift, one chapter", 4, CallGift, { Phase(3), A(1, kStat0, 4000), A(1, kStat0 + 1, 4000) }, { "Scr20xxPrincessAndGeneral1" }, { V(78, 1) } },
    { "third chapter chosen", 4, CallGift, { Phase(3), V(78, 2), A(1, kStat0, 6400), Chooses("Scr2053PrincessAndGeneral3", 1) }, { "Scr2053PrincessAndGeneral3" }, { V(78, 3), V(VarRoute4, 3), V(106, 1) } },
    { "third chapter declined", 4, CallGift, { Phase(3), V(78, 2), A(1, kStat0, 6400), Chooses("Scr2053PrincessAndGeneral3", 0) }, { "Scr2053PrincessAndGeneral3" }, { V(78, 3), V(VarRoute4, 0), V(106, 0) } },
    { "story done", 4, CallGift, { Phase(3), V(78, 3), A(1, kStat0, 9000) }, { "Dispatch" } },
    { "gift to the princess, accepted", 4, CallGift, { Phase(4) }, { "Dispatch" }, { V(VarLord4DuelAccepted, 1) } },
    { "challenge accepted, ordinary scene too", 4, CallChallenge, { Phase(4) }, { "Dispatch" }, { V(VarLord4DuelAccepted, 1) } },
    { "challenge refused", 4, CallChallenge, { Phase(2) }, { "Dispatch" }, { V(VarLord4DuelAccepted, 0) } },
    { "aid request: both scenes", 4, CallAidRequest, { Phase(4) }, { "Scr20xxAidRequest2", "Scr20xxAidRequest2V2" }, { V(556, 1), V(557, 1) } },
    { "closed route", 4, CallChallenge, { Phase(4), V(VarRoute4, 2) }, { "Dispatch" }, { V(VarLord4DuelAccepted, 0) } },
};

const Row kLord5[] = {
    { "sage's search in turn 8", 5, CallPersonStart, { Turn(8) }, { "Scr21xxSagesSearch" }, { V(89, 1) } },
    { "not in turn 9", 5, CallPersonStart, { Turn(9) }, { "Dispatch" } },
    { "unguarded chapters follow each other", 5, CallGift, { Phase(3), Value(6400) }, { "Scr21xxPrincessAndSage1", "Scr2153PrincessAndSage2", "Scr2153PrincessAndSage3" }, { V(81, 3), V(VarRoute5, 3), V(106, 1), InArea(1) } },
    { "second chapter needs 3600", 5, CallGift, { Phase(3), V(81, 1), Value(3599) }, { "Dispatch" } },
    { "a gift to the princess", 5, CallGift, { Phase(4) }, { "Dispatch" }, { V(81, 0) } },
};

const Row kLord6[] = {
    { "bishop and trade city in one call", 6, CallPersonStart, { Turn(19), A(1, kStat0 + 5, 2499), Value(2500) }, { "Scr0490BishopWith6", "Scr22xxTradeCityGrowth1" }, { V(489, 1), V(53, 1) } },
    { "bishop needs the seat's stat 5 below 2500", 6, CallPersonStart, { Turn(19), A(1, kStat0 + 5, 2500), V(53, 2) }, { "Dispatch" } },
    { "first memory does not count as fired", 6, CallPersonStart, { Turn(36), V(53, 3), Chooses("Scr2220GhostLordMemory1", 0) }, { "Scr2220GhostLordMemory1", "Dispatch" }, { V(60, 1), InArea(1) } },
    { "first memory, other answer", 6, CallPersonStart, { Turn(36), V(53, 3), Chooses("Scr2220GhostLordMemory1", 1) }, { "Scr2220GhostLordMemory1", "Dispatch" }, { V(60, 0) } },
    { "memories only after the territory story", 6, CallPersonStart, { Turn(36), V(53, 2) }, { "Dispatch" } },
    { "second memory closes the route", 6, CallPersonStart, { Turn(37), V(53, 3), V(60, 1), Chooses("Scr22xxGhostLordMemory2", 2) }, { "Scr22xxGhostLordMemory2" }, { V(60, 1), V(VarRoute6, 2) } },
    { "second memory, first answer", 6, CallPersonStart, { Turn(37), V(53, 3), V(60, 1), Chooses("Scr22xxGhostLordMemory2", 0) }, { "Scr22xxGhostLordMemory2" }, { V(60, 3) } },
    { "third memory right", 6, CallPersonStart, { Turn(39), V(53, 3), V(60, 2), Chooses("Scr22xxGhostLordMemory3V2", 0, 1) }, { "Scr22xxGhostLordMemory3V2" }, { V(60, 3), V(VarRoute6, 0) } },
    { "third memory wrong", 6, CallPersonStart, { Turn(39), V(53, 3), V(60, 2), Chooses("Scr22xxGhostLordMemory3V2", 0, 0) }, { "Scr22xxGhostLordMemory3V2" }, { V(60, 2), V(VarRoute6, 2) } },
    { "the truth in turn 42", 6, CallPersonStart, { Turn(42), V(53, 3), V(60, 4) }, { "Scr22xxGhostLordTruth" }, { V(60, 6), V(VarRoute6, 3), V(106, 1), InArea(1) } },
    { "gifts have no rows", 6, CallGift, { Phase(3), Value(9999) }, { "Dispatch" } },
};

const Row kLord7[] = {
    { "barbarian raid's end", 7, CallPersonStart, { Turn(11), V(86, 2) }, { "Scr23xxBarbarianRaid3" }, { V(86, 3) } },
    { "great raid's end", 7, CallPersonStart, { Turn(47), V(92, 2) }, { "Scr23xxGreatBarbarianRaid3" }, { V(92, 3) } },
    { "the gift he loves stops the story rows", 7, CallGift, { Phase(3), Gift(1229) }, { "Scr23xxMyMachoMan" }, { V(610, 1), V(77, 0) } },
    { "another gift", 7, CallGift, { Phase(3), Gift(1300), Value(9999) }, { "Scr23xxPrincessAndHero1" }, { V(77, 1) } },
    { "last chapter", 7, CallGift, { Phase(3), Gift(1300), V(77, 2), Value(6400) }, { "Scr2353PrincessAndHero3" }, { V(77, 3), V(VarRoute7, 3), V(106, 1), InArea(1) } },
};

const Row kLord8[] = {
    { "impossible request", 8, CallPersonStart, { A(1, kStat0 + 5, 1600), Value(3600), U(10, kLife, 1) }, { "Scr24xxImpossibleRequest" }, { V(128, 1) } },
    { "lord 10 gone", 8, CallPersonStart, { A(1, kStat0 + 5, 1600), Value(3600), U(10, kLife, 2) }, { "Dispatch" } },
    { "upright fish", 8, CallGift, { Phase(3), Gift(1266), Value(3600) }, { "Scr24xxGiftUprightFish" }, { V(652, 1), V(563, 1), V(339, 0) } },
    { "late resolve: nothing shown", 8, CallGift, { Phase(3), Turn(40), V(563, 1), Value(6400) }, {}, { V(565, 1) } },
    { "noblesse oblige answered right", 8, CallGift, { Phase(3), Value(3600), Chooses("Scr2453NoblesseObligeV2", 0, 1, 1) }, { "Scr2453NoblesseObligeV2" }, { V(339, 1), V(VarRoute8, 0) } },
    { "noblesse oblige answered wrong", 8, CallGift, { Phase(3), Value(3600), Chooses("Scr2453NoblesseObligeV2", 0, 1, 0) }, { "Scr2453NoblesseObligeV2" }, { V(339, 0), V(VarRoute8, 2) } },
    { "child's play", 8, CallGift, { Phase(3), V(339, 1), Value(3600), Chooses("Scr2453ChildsPlayV2", 1) }, { "Scr2453ChildsPlayV2" }, { V(518, 1), V(563, 1) } },
};

const Row kLord9[] = {
    { "first gift from the spiral", 9, CallPersonStart, { Value(6400), Chooses("Scr2553GiftFromTheSpiral1", 0) }, { "Scr2553GiftFromTheSpiral1" }, { V(637, 1), V(87, 1) } },
    { "waiting counts a start", 9, CallPersonStart, { V(637, 1), V(87, 1) }, { "Dispatch" }, { V(87, 2) } },
    { "last wait", 9, CallPersonStart, { V(637, 1), V(87, 4) }, { "Dispatch" }, { V(87, 5) } },
    { "second gift", 9, CallPersonStart, { V(637, 1), V(87, 5), Chooses("Scr2553GiftFromTheSpiral2", 0) }, { "Scr2553GiftFromTheSpiral2" }, { V(638, 1), V(87, 1) } },
    { "no count without the first answer", 9, CallPersonStart, { V(637, 1), V(87, 0) }, { "Dispatch" }, { V(87, 0) } },
    { "third waits three starts", 9, CallPersonStart, { V(637, 1), V(638, 1), V(87, 3) }, { "Dispatch" }, { V(87, 4) } },
    { "third gift", 9, CallPersonStart, { V(637, 1), V(638, 1), V(87, 4) }, { "Scr2553GiftFromTheSpiral3" }, { V(639, 1) } },
    { "spiral's end: nothing shown", 9, CallPersonStart, { V(637, 1), V(638, 1), V(639, 1), Value(7000) }, {}, { V(590, 1) } },
    { "one chapter a gift", 9, CallGift, { Phase(3), Value(9999), V(589, 1) }, { "Scr25xxPrincessAndGentleman1" }, { V(80, 1) } },
    { "last chapter", 9, CallGift, { Phase(3), Value(8100), V(80, 2), V(589, 1) }, { "Scr25xxPrincessAndGentleman3" }, { V(80, 3), V(VarRoute9, 3), V(106, 1) } },
};

const Row kLord10[] = {
    { "invitation accepted", 10, CallPersonStart, { A(10, kAreaFaction, 1), Chooses("Scr2620Invitation", 0) }, { "Scr2620Invitation" }, { V(158, 1), V(23, 1) } },
    { "invitation refused", 10, CallPersonStart, { A(10, kAreaFaction, 1), Chooses("Scr2620Invitation", 2) }, { "Scr2620Invitation" }, { V(158, 1), V(23, 0), V(VarRoute10, 2) } },
    { "a gift arms the date", 10, CallGift, { Phase(3), Gift(1300), V(158, 1) }, { "Dispatch" }, { V(154, 1) } },
    { "the ring arms it too", 10, CallGift, { Phase(3), Gift(1296), V(158, 1) }, { "Scr26xxRing" }, { V(154, 1), V(651, 1), V(23, 2) } },
    { "beef", 10, CallGift, { Phase(3), Gift(1220) }, { "Scr2620GiftBeef" }, { V(90, 1), V(154, 0) } },
    { "first date", 10, CallPersonStart, { V(154, 1), V(23, 1), V(158, 1), Value(3000), Chooses("Scr2620Date", 0), A(10, kAreaFaction, 1) }, { "Scr2620Date", "Scr2620Date1" }, { V(155, 1), V(154, 0) } },
    { "date taken badly", 10, CallPersonStart, { V(154, 1), V(23, 1), Value(3000), Chooses("Scr2620Date", 1) }, { "Scr2620Date" }, { V(155, 0), V(154, 0) } },
    { "second date", 10, CallPersonStart, { V(154, 1), V(23, 1), V(155, 1), Value(4900), Chooses("Scr2620Date", 0) }, { "Scr2620Date", "Scr2620Date2" }, { V(156, 1) } },
    { "an ordinary date below 8100", 10, CallPersonStart, { V(154, 1), V(23, 1), V(155, 1), V(156, 1), Value(8099), Chooses("Scr2620Date", 0) }, { "Scr2620Date", "Scr26xxDate2" }, { V(157, 0) } },
    { "third date ends the route", 10, CallPersonStart, { V(154, 1), V(23, 2), V(155, 1), V(156, 1), V(68, 4), Value(8100), Chooses("Scr2620Date", 0) }, { "Scr2620Date", "Scr2620Date3" }, { V(157, 1), V(VarRoute10, 3), V(106, 1) } },
    { "third date without the ring plot", 10, CallPersonStart, { V(154, 1), V(23, 2), V(155, 1), V(156, 1), V(68, 3), Value(8100), Chooses("Scr2620Date", 0) }, { "Scr2620Date", "Scr2620Date3" }, { V(157, 1), V(VarRoute10, 0) } },
    { "armed without a bond: disarmed, no stab", 10, CallPersonStart, { V(154, 1), Value(9999), V(158, 1) }, { "Dispatch" }, { V(154, 0), V(629, 0) } },
    { "stab to the heart", 10, CallPersonStart, { V(23, 1), V(158, 1), Value(4900) }, { "Scr2620StabToTheHeart" }, { V(629, 1) } },
};

const Row kLord11[] = {
    { "exhibition", 11, CallPersonStart, { V(65, 1) }, { "Scr2753PointlessExhibition" }, { V(65, 2) } },
    { "clock finished", 11, CallPersonStart, { V(65, 5) }, { "Scr27xxGrandfatherClock" }, { V(65, 6), V(VarRoute11, 3), V(106, 1) } },
    { "a part of the clock", 11, CallGift, { Phase(3), Gift(1246), V(65, 2), Value(9999) }, { "Scr2753UntilCompletion2" }, { V(506, 1), V(65, 3), V(79, 0) } },
    { "a part too early", 11, CallGift, { Phase(3), Gift(1246), V(65, 1), Value(1600) }, { "Scr27xxPrincessAndOldMan1" }, { V(506, 0), V(79, 1) } },
    { "one chapter a gift", 11, CallGift, { Phase(3), Gift(1300), Value(9999) }, { "Scr27xxPrincessAndOldMan1" }, { V(79, 1) } },
    { "last chapter", 11, CallGift, { Phase(3), Gift(1300), V(79, 2), Value(6400) }, { "Scr27xxPrincessAndOldMan3" }, { V(79, 3) } },
};

const Row kLord12[] = {
    { "flame wolf raid's end", 12, CallPersonStart, { Turn(12), V(75, 2) }, { "Scr28xxFlameWolfRaid3" }, { V(75, 3) } },
    { "unguarded chapters follow each other", 12, CallGift, { Phase(3), A(12, kAreaFaction, 2), Value(3600) }, { "Scr28xxPrincessAndMePrologue", "Scr2853PrincessAndMe1" }, { V(76, 2) } },
    { "prologue needs area 12 in faction 2", 12, CallGift, { Phase(3), A(12, kAreaFaction, 3) }, { "Dispatch" } },
    { "step 4 without a scene", 12, CallGift, { Phase(3), V(76, 3), Value(6400), V(75, 3), Factions(2, 3) }, {}, { V(76, 4) } },
    { "faction 2 too strong", 12, CallGift, { Phase(3), V(76, 3), Value(6400), V(75, 3), Factions(2, 4) }, { "Dispatch" }, { V(76, 3) } },
};
// clang-format on

TEST(LordRules, Lord4)
{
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
