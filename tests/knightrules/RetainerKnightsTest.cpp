// The call-end rules of the retainer knights 28 to 33: per knight a table
// of calls and what follows, as for the candidate knights.
#include "tests/knightrules/KnightRulesFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;
using U = UnitField;

class RetainerKnights : public KnightRules
{
};

// clang-format off

const Case kKnight28[] = {
    { .name = "P1StrangerBeforeTurn26", .subject = 28, .kind = CallPersonStart, .value = 3600, .turn = 25,
      .vars = { { 582, 1 }, { VarRoute28, 1 } }, .fires = false },
    { .name = "P1Stranger", .subject = 28, .kind = CallPersonStart, .value = 3600, .turn = 26,
      .vars = { { 582, 1 }, { VarRoute28, 1 } }, .plays = { "Scr6020StrangerAppears" },
      .expect = { { 255, 1 }, { 34, 7 } } },
    { .name = "P3CourtLadiesGossip", .subject = 28, .kind = CallPersonStart, .vars = { { 244, 1 } },
      .plays = { "Scr60xxCourtLadiesGossip" }, .expect = { { 512, 1 }, { 34, 2 } } },
    { .name = "T7WarmthAfterCheerUp", .subject = 28, .kind = CallTraining, .target = 33,
      .vars = { { 575, 1 }, { 566, 1 }, { 471, 1 } }, .plays = { "Scr60xxWolfWarmth", "Scr60xxWolfWarmthV2" },
      .expect = { { 580, 1 } } },
    { .name = "T7WarmthOnly", .subject = 28, .kind = CallTraining, .target = 33, .vars = { { 575, 1 }, { 566, 1 } },
      .plays = { "Scr60xxWolfWarmth" }, .expect = { { 580, 1 } } },
    { .name = "T8EyesNotAfterStranger", .subject = 28, .kind = CallTraining, .target = 33,
      .vars = { { 527, 1 }, { 255, 1 } }, .expect = { { 566, 0 } }, .fires = false },
    { .name = "L1StreetStruggle", .subject = 28, .kind = CallLobbying, .area = 4, .units = { { 28, U::Wisdom, 899 } },
      .plays = { "SideEventStreetStruggle" }, .expect = { { 640, 1 } } },
    { .name = "L1TooWise", .subject = 28, .kind = CallLobbying, .area = 4, .units = { { 28, U::Wisdom, 900 } },
      .fires = false },
    { .name = "X1NoScene", .subject = 28, .kind = CallExploration, .area = 3, .vars = { { 471, 1 } },
      .expect = { { 684, 1 } } },
    { .name = "X1Knight22RouteOpen", .subject = 28, .kind = CallExploration, .area = 3,
      .vars = { { 471, 1 }, { VarRoute22, 1 } }, .expect = { { 684, 0 } }, .fires = false },
    { .name = "X1OtherArea", .subject = 28, .kind = CallExploration, .area = 4, .vars = { { 471, 1 } },
      .fires = false },
    { .name = "S3FluteFirstAnswer", .subject = 28, .kind = CallSummon, .vars = { { 191, 1 } },
      .answers = { { .scene = "Scr6051FathersFluteAndWolfGift", .choice = 0 } },
      .plays = { "Scr6051FathersFlute", "Scr6051FathersFluteAndWolfGift" },
      .expect = { { 578, 1 }, { 582, 1 }, { 34, 6 }, { VarRoute28, 0 } } },
    // A scene that made no choice leaves -1, which is not 0.
    { .name = "S3FluteNoAnswer", .subject = 28, .kind = CallSummon, .vars = { { 191, 1 } },
      .plays = { "Scr6051FathersFlute", "Scr6051FathersFluteAndWolfGift" },
      .expect = { { 578, 1 }, { 582, 1 }, { 34, 5 }, { VarRoute28, 2 } } },
    { .name = "S4ScornClosesRoute", .subject = 28, .kind = CallSummon, .vars = { { 512, 1 } },
      .answers = { { .scene = "Scr6051ScornAndScars", .choice = 1 } }, .plays = { "Scr6051ScornAndScars" },
      .expect = { { 496, 1 }, { 34, 3 }, { VarRoute28, 2 } } },
    { .name = "S6Date3NeedsChapter9", .subject = 28, .kind = CallSummon,
      .vars = { { 240, 1 }, { 241, 1 }, { 34, 8 } }, .expect = { { 242, 0 } }, .fires = false },
    { .name = "S6Date3", .subject = 28, .kind = CallSummon, .vars = { { 240, 1 }, { 241, 1 }, { 34, 9 } },
      .plays = { "Scr6051Date3" }, .expect = { { 242, 1 } } },
    { .name = "S8Date1", .subject = 28, .kind = CallSummon, .plays = { "Scr6051Date1" }, .expect = { { 240, 1 } } },
    { .name = "S1CheerUp", .subject = 28, .kind = CallSummon, .vars = { { 575, 1 } }, .plays = { "Scr6051CheerUp" },
      .expect = { { 471, 1 }, { 34, 10 }, { VarRoute28, 3 }, { 106, 1 } } },
    { .name = "ClosedRouteSummon", .subject = 28, .kind = CallSummon, .vars = { { VarRoute28, 2 } },
      .expect = { { 240, 0 } }, .fires = false },
    { .name = "H1FirstHire", .subject = 28, .kind = CallContract, .area = 5, .phase = 4,
      .plays = { "Scr6010FirstHire" }, .expect = { { 244, 1 }, { 34, 1 } } },
};

const Case kKnight29[] = {
    { .name = "P1DemonSpear", .subject = 29, .kind = CallPersonStart, .value = 3600, .vars = { { 133, 1 } },
      .answers = { { .scene = "Scr6151DemonSpear", .choice = 0 } }, .plays = { "Scr6151DemonSpear" },
      .expect = { { 676, 1 }, { 612, 1 } } },
    { .name = "P1DemonSpearRefused", .subject = 29, .kind = CallPersonStart, .value = 3600, .vars = { { 133, 1 } },
      .answers = { { .scene = "Scr6151DemonSpear", .choice = 1 } }, .plays = { "Scr6151DemonSpear" },
      .expect = { { 676, 1 }, { 612, 0 } } },
    { .name = "L2CalmArea12", .subject = 29, .kind = CallLobbying, .area = 12, .plays = { "SideEventWhoDoYouOwe" },
      .expect = { { 648, 1 } } },
    { .name = "L2RiotInArea12", .subject = 29, .kind = CallLobbying, .area = 12,
      .areas = { { 12, AreaField::RiotLevel, 1 } }, .fires = false },
    { .name = "L3BlindSageRouteClosed", .subject = 29, .kind = CallLobbying, .area = 5,
      .vars = { { 612, 1 }, { VarRoute29, 2 } }, .fires = false },
    { .name = "L3BlindSage", .subject = 29, .kind = CallLobbying, .area = 5, .vars = { { 612, 1 } },
      .plays = { "Scr61xxBlindSage" }, .expect = { { 604, 1 } } },
    { .name = "X2NoScene", .subject = 29, .kind = CallExploration, .area = 3, .vars = { { 613, 1 } },
      .expect = { { 615, 1 } } },
    { .name = "X4FirstKeyQuest", .subject = 29, .kind = CallExploration, .area = 2, .vars = { { 612, 1 } },
      .plays = { "Scr6142FirstKeyQuest" }, .expect = { { 611, 1 } } },
    { .name = "S1CentreOfFourKeys", .subject = 29, .kind = CallSummon, .vars = { { 614, 1 } },
      .plays = { "Scr6151CentreOfFourKeys" }, .expect = { { 498, 1 }, { VarRoute29, 3 }, { 106, 1 } } },
    // After the first date, the highest summon not seen yet.
    { .name = "SummonHighest", .subject = 29, .kind = CallSummon, .value = 7000, .vars = { { 302, 1 } },
      .plays = { "Scr6151Summon3" }, .expect = { { 306, 1 } } },
    { .name = "SummonNext", .subject = 29, .kind = CallSummon, .value = 7000, .vars = { { 302, 1 }, { 306, 1 } },
      .plays = { "Scr6151Summon2" }, .expect = { { 305, 1 } } },
    { .name = "SummonLast", .subject = 29, .kind = CallSummon, .value = 7000,
      .vars = { { 302, 1 }, { 306, 1 }, { 305, 1 } }, .plays = { "Scr6151Summon1" }, .expect = { { 304, 1 } } },
    { .name = "S2Fasting", .subject = 29, .kind = CallSummon, .turn = 36, .vars = { { 302, 1 } },
      .plays = { "Scr6151Fasting" }, .expect = { { 303, 1 } } },
    { .name = "S6FirstDate", .subject = 29, .kind = CallSummon, .value = 7000,
      .plays = { "Scr6151FirstDate", "Scr6151WhisperingVoice" }, .expect = { { 302, 1 }, { 133, 1 }, { 306, 0 } } },
    { .name = "H1Hire", .subject = 29, .kind = CallContract, .phase = 4, .plays = { "Scr6110Hire" },
      .expect = { { 307, 1 } } },
};

const Case kKnight30[] = {
    { .name = "P1BishopWith30", .subject = 30, .kind = CallPersonStart,
      .units = { { 30, U::Master, 1 }, { 30, U::Command, 1 } }, .affinities = { { 13, 1, 3600 } },
      .plays = { "Scr04xxBishopWith30" }, .expect = { { 488, 1 } } },
    { .name = "P1KnightBusy", .subject = 30, .kind = CallPersonStart,
      .units = { { 30, U::Master, 1 }, { 30, U::Command, 2 } }, .affinities = { { 13, 1, 3600 } }, .fires = false },
    { .name = "P3DoomedKnight1", .subject = 30, .kind = CallPersonStart, .area = 5, .turn = 15,
      .plays = { "Scr62xxDoomedKnight1" }, .expect = { { 633, 1 } } },
    { .name = "P3NotInService", .subject = 30, .kind = CallPersonStart, .area = 5, .master = 4, .turn = 15,
      .fires = false },
    { .name = "P2DoomedKnight3", .subject = 30, .kind = CallPersonStart, .area = 5, .turn = 23, .vars = { { 633, 1 } },
      .plays = { "Scr62xxDoomedKnight3" }, .expect = { { 634, 1 } } },
    { .name = "L6OpposedBrothers1", .subject = 30, .kind = CallLobbying, .area = 7,
      .plays = { "Scr62xxOpposedBrothers1V2" }, .expect = { { 605, 1 }, { 83, 1 } } },
    { .name = "L4OpposedBrothers3", .subject = 30, .kind = CallLobbying, .area = 7,
      .vars = { { 605, 1 }, { 606, 1 }, { 83, 2 } }, .plays = { "Scr62xxOpposedBrothers3V2" },
      .expect = { { 607, 1 }, { 83, 3 } } },
    { .name = "LBrothersRouteClosed", .subject = 30, .kind = CallLobbying, .area = 7, .vars = { { VarRoute30, 2 } },
      .fires = false },
    { .name = "X1LifeSearch", .subject = 30, .kind = CallExploration, .area = 5, .vars = { { 617, 1 } },
      .plays = { "Scr62xxLifeSearchV4" }, .expect = { { 597, 1 }, { 83, 1 } } },
    { .name = "X1Lord5Gone", .subject = 30, .kind = CallExploration, .area = 5, .vars = { { 617, 1 } },
      .units = { { 5, U::Life, 2 } }, .fires = false },
    { .name = "S1NoScene", .subject = 30, .kind = CallSummon, .vars = { { 618, 1 }, { 83, 4 } },
      .expect = { { 620, 1 } } },
    { .name = "S4Versatile3", .subject = 30, .kind = CallSummon, .vars = { { 501, 1 }, { 502, 1 } },
      .items = { 1206, 1212 }, .plays = { "Scr6240VersatileKnight3" }, .expect = { { 503, 1 }, { 83, 1 } },
      .marked = { 1207 } },
    { .name = "S4ItemHeldBefore", .subject = 30, .kind = CallSummon, .vars = { { 501, 1 }, { 502, 1 } },
      .items = { 1206, 1207, 1212 }, .expect = { { 503, 0 } }, .fires = false },
    { .name = "S5Versatile2", .subject = 30, .kind = CallSummon, .vars = { { 501, 1 } }, .items = { 1212 },
      .plays = { "Scr6240VersatileKnight2" }, .expect = { { 502, 1 } }, .marked = { 1213 } },
    { .name = "G1LifeSearchGift", .subject = 30, .kind = CallGift, .phase = 3, .gift = 1263,
      .units = { { 30, U::Master, 1 } }, .plays = { "Scr62xxLifeSearchV3" }, .expect = { { 594, 1 }, { 83, 1 } } },
    { .name = "G2LifeSearchGift", .subject = 30, .kind = CallGift, .phase = 3, .gift = 1230,
      .units = { { 30, U::Master, 1 } }, .plays = { "Scr62xxLifeSearchV2" }, .expect = { { 595, 1 }, { 83, 1 } } },
    { .name = "GiftToPrincessHires", .subject = 30, .kind = CallGift, .area = 5, .phase = 4, .gift = 1263,
      .plays = { "Scr62xxFirstHire" }, .expect = { { 380, 1 } } },
    { .name = "H1FirstHire", .subject = 30, .kind = CallContract, .phase = 4, .plays = { "Scr62xxFirstHire" },
      .expect = { { 380, 1 } } },
};

const Case kKnight31[] = {
    { .name = "NoPersonStartRows", .subject = 31, .kind = CallPersonStart, .fires = false },
    { .name = "LobbyingElsewhere", .subject = 31, .kind = CallLobbying, .area = 4, .fires = false },
    { .name = "L3MusicFestival2", .subject = 31, .kind = CallLobbying, .area = 5, .vars = { { 377, 1 } },
      .plays = { "SideEventMusicFestival2" }, .expect = { { 378, 1 } } },
    { .name = "L7Cathedral1", .subject = 31, .kind = CallLobbying, .area = 7, .plays = { "SideEventCathedral1" },
      .expect = { { 173, 1 } } },
    { .name = "S3SummonAfter3", .subject = 31, .kind = CallSummon, .vars = { { 278, 1 }, { 273, 1 } },
      .plays = { "Scr6351SummonAfter3" }, .expect = { { 279, 1 }, { VarRoute31, 3 }, { 106, 1 } } },
    { .name = "S5SummonAfter1", .subject = 31, .kind = CallSummon, .value = 3600, .vars = { { 273, 1 } },
      .plays = { "Scr6351SummonAfter1" }, .expect = { { 277, 1 } } },
    { .name = "S6Date1", .subject = 31, .kind = CallSummon, .plays = { "Scr6351Date1" }, .expect = { { 273, 1 } } },
    { .name = "T4DelinquentAndFormer2", .subject = 31, .kind = CallTraining, .target = 37, .vars = { { 457, 1 } },
      .plays = { "Scr63xxDelinquentAndFormer2" }, .expect = { { 458, 1 } } },
    { .name = "ClosedRouteSummon", .subject = 31, .kind = CallSummon, .vars = { { VarRoute31, 2 } },
      .expect = { { 273, 0 } }, .fires = false },
    { .name = "H1FirstHire", .subject = 31, .kind = CallContract, .area = 5, .phase = 4,
      .plays = { "Scr6310FirstHire" }, .expect = { { 276, 1 } } },
};

const Case kKnight32[] = {
    { .name = "S3DumbbellsFirstAnswer", .subject = 32, .kind = CallSummon, .vars = { { 654, 1 } },
      .answers = { { .scene = "Scr6451GiftDumbbells", .choice = 0 } }, .plays = { "Scr6451GiftDumbbells" },
      .expect = { { 323, 1 }, { VarRoute32, 2 }, { 42, 0 } } },
    { .name = "S3DumbbellsOtherAnswer", .subject = 32, .kind = CallSummon, .vars = { { 654, 1 } },
      .answers = { { .scene = "Scr6451GiftDumbbells", .choice = 1 } }, .plays = { "Scr6451GiftDumbbells" },
      .expect = { { 323, 1 }, { VarRoute32, 0 }, { 42, 2 } } },
    { .name = "S4GiftCustom", .subject = 32, .kind = CallSummon, .value = 3600, .vars = { { 332, 1 } },
      .plays = { "Scr6451GiftCustom" }, .expect = { { 654, 1 }, { 42, 1 } } },
    { .name = "S1GiftOfLove", .subject = 32, .kind = CallSummon, .value = 6400, .vars = { { 334, 1 } },
      .plays = { "Scr64xxGiftOfLove" }, .expect = { { 539, 1 }, { 42, 4 }, { VarRoute32, 3 }, { 106, 1 } } },
    { .name = "S7FirstSummon", .subject = 32, .kind = CallSummon, .plays = { "Scr6451Summon1" },
      .expect = { { 332, 1 } } },
    { .name = "T2TrainingWith33", .subject = 32, .kind = CallTraining, .target = 33,
      .plays = { "Scr64xxTrainingWith33" }, .expect = { { 336, 1 } } },
    { .name = "L2Memories", .subject = 32, .kind = CallLobbying, .area = 10, .plays = { "Scr64xxMemoriesNearAndFar" },
      .expect = { { 666, 1 } } },
    { .name = "ClosedRouteLobbying", .subject = 32, .kind = CallLobbying, .area = 8, .vars = { { VarRoute32, 2 } },
      .plays = { "SideEventDoingHisBest" } },
    { .name = "H1Hire", .subject = 32, .kind = CallContract, .phase = 4, .plays = { "Scr6410Hire" },
      .expect = { { 338, 1 } } },
};

const Case kKnight33[] = {
    // The first person start after the mushroom hunt arms V35; the next
    // one gives the order.
    { .name = "P1Arms", .subject = 33, .kind = CallPersonStart, .vars = { { 254, 1 }, { 35, 1 } },
      .expect = { { 35, 2 }, { 587, 0 } }, .fires = false },
    { .name = "P1Order", .subject = 33, .kind = CallPersonStart, .vars = { { 254, 1 }, { 35, 2 } },
      .plays = { "Scr65xxPrincessAssassinationOrder" },
      .expect = { { 587, 1 }, { VarRoute33, 3 }, { 106, 1 } } },
    { .name = "P1BeforeHunt", .subject = 33, .kind = CallPersonStart, .vars = { { 35, 1 } }, .expect = { { 35, 1 } },
      .fires = false },
    { .name = "S1HuntBeforeTurn25", .subject = 33, .kind = CallSummon, .turn = 24, .vars = { { 516, 1 }, { 357, 1 } },
      .fires = false },
    { .name = "S1MushroomHunt", .subject = 33, .kind = CallSummon, .turn = 25, .vars = { { 516, 1 }, { 357, 1 } },
      .plays = { "Scr6551MushroomHunt" }, .expect = { { 254, 1 } } },
    { .name = "S2GirlsClosesRoute", .subject = 33, .kind = CallSummon, .vars = { { 456, 1 } },
      .answers = { { .scene = "Scr6551PlayWithTheGirls", .choice = 0, .choice2 = 2 } },
      .plays = { "Scr6551PlayWithTheGirls" }, .expect = { { 516, 1 }, { VarRoute33, 2 } } },
    { .name = "S2GirlsKeepsRoute", .subject = 33, .kind = CallSummon, .vars = { { 456, 1 } },
      .answers = { { .scene = "Scr6551PlayWithTheGirls", .choice = 0, .choice2 = 1 } },
      .plays = { "Scr6551PlayWithTheGirls" }, .expect = { { 516, 1 }, { VarRoute33, 0 } } },
    { .name = "S3FirstSummon", .subject = 33, .kind = CallSummon, .value = 5000, .plays = { "Scr6551Summon1" },
      .expect = { { 357, 1 }, { 456, 0 } } },
    { .name = "L5FertileLand", .subject = 33, .kind = CallLobbying, .area = 8, .turn = 33,
      .plays = { "SideEventFertileLand" }, .expect = { { 649, 1 } } },
    { .name = "L5FertileLandOver", .subject = 33, .kind = CallLobbying, .area = 8, .turn = 41, .fires = false },
    { .name = "H1Hire", .subject = 33, .kind = CallContract, .phase = 4, .plays = { "Scr65xxHire" },
      .expect = { { 360, 1 } } },
};

// clang-format on

TEST_P(RetainerKnights, PlaysAndRecords)
{
    Check(GetParam());
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Knight28, RetainerKnights, ::testing::ValuesIn(kKnight28), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight29, RetainerKnights, ::testing::ValuesIn(kKnight29), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight30, RetainerKnights, ::testing::ValuesIn(kKnight30), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight31, RetainerKnights, ::testing::ValuesIn(kKnight31), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight32, RetainerKnights, ::testing::ValuesIn(kKnight32), CaseName);
INSTANTIATE_TEST_SUITE_P(Knight33, RetainerKnights, ::testing::ValuesIn(kKnight33), CaseName);

} // namespace
} // namespace GTavTest
