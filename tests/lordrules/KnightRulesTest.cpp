// The call-end rules of the retainer knights 34 to 40: per knight a table of
// calls and what fires (or that the ordinary scene follows).
#include "tests/lordrules/CourtRulesFixture.h"

namespace GTavTest
{
namespace
{

using namespace GTav;

// Short names for the unit fields passed as the second argument of U(unit, field, value).
// kUnitProwess and kAreaFaction get no alias, so they appear under their full names further down.
constexpr int kLife = kUnitLife;
constexpr int kCommand = kUnitCommand;
constexpr int kLocation = kUnitLocation;
constexpr int kMaster = kUnitMaster;

// clang-format off
const Row kKnight34[] = {
    { "impostor and coward in order", 34, CallTraining, { Partner(39) }, { "Scr66xxImpostorAndCoward1" }, { V(VarEventImpostorAndCoward1, 1) } },
    { "second part after the first", 34, CallTraining, { Partner(39), V(VarEventImpostorAndCoward1, 1) }, { "Scr66xxImpostorAndCoward2" }, { V(VarEventImpostorAndCoward2, 1), V(VarPair34And39Part3, 0) } },
    { "third part", 34, CallTraining, { Partner(39), V(VarEventImpostorAndCoward1, 1), V(VarEventImpostorAndCoward2, 1) }, { "Scr66xxImpostorAndCoward3" }, { V(VarPair34And39Part3, 1) } },
    { "all three seen", 34, CallTraining, { Partner(39), V(VarEventImpostorAndCoward1, 1), V(VarEventImpostorAndCoward2, 1), V(VarPair34And39Part3, 1) }, { "Dispatch" } },
    { "magician and bewitched", 34, CallTraining, { Partner(31) }, { "Scr66xxMagicianAndBewitched" }, { V(VarEventMagicianAndBewitched, 1) } },
    { "partner without a scene", 34, CallTraining, { Partner(22) }, { "Dispatch" } },
    { "closed route still trains", 34, CallTraining, { Partner(27), V(VarRoute34, 2) }, { "Scr4641TrainingWith34" }, { V(VarEventTrainingWith34, 1) } },
    { "lobbying for another master", 34, CallLobbying, { MasterIs(2), InArea(2) }, { "Dispatch" }, { V(VarEventCalledACoward, 0) } },
    { "lobbying in area 2", 34, CallLobbying, { InArea(2) }, { "Scr66xxCalledACoward" }, { V(VarEventCalledACoward, 1) } },
    { "chaotic city before the warlord", 34, CallLobbying, { InArea(3) }, { "SideEventChaoticCityV2" }, { V(VarEventChaoticCityV2, 1), V(VarEventJetBlackWarlord, 0) } },
    { "festival needs lord 4 at command 3", 34, CallLobbying, { InArea(4), U(4, kCommand, 2) }, { "Dispatch" } },
    { "festival", 34, CallLobbying, { InArea(4), U(4, kCommand, 3) }, { "SideEventKingdomFestival" }, { V(VarEventKingdomFestival, 1) } },
    { "knight 26 busy in the area", 34, CallLobbying, { InArea(7), U(26, kLocation, 7), U(26, kLife, 1), U(26, kCommand, 5) }, { "SideEventTwistAndTurn" }, { V(VarEventTwistAndTurn, 1) } },
    { "knight 26 idle", 34, CallLobbying, { InArea(7), U(26, kLocation, 7), U(26, kLife, 1) }, { "Dispatch" } },
    { "demon bird from 4900", 34, CallSummon, { Value(4900) }, { "Scr6610DemonBirdKnight1" }, { V(VarEventDemonBirdKnight1, 1) } },
    { "below 4900", 34, CallSummon, { Value(4899) }, { "Dispatch" } },
    { "demon bird ends the route", 34, CallSummon, { Value(8100), V(VarEventDemonBirdKnight1, 1), V(VarEventDemonBirdKnight2, 1) }, { "Scr6610DemonBirdKnight3" }, { V(VarEventDemonBirdKnight3, 1), V(VarRoute34, 3), V(VarEndingSelectable, 1) } },
    { "closed route: no summon rows", 34, CallSummon, { Value(8100), V(VarRoute34, 2) }, { "Dispatch" } },
    { "first hire keeps the area", 34, CallContract, { Phase(4), InArea(5) }, { "Scr6610FirstHire" }, { V(VarEvent6610FirstHire, 1), InArea(5) } },
    { "refused contract", 34, CallContract, { Phase(3) }, { "Dispatch" } },
    { "no person-start rows", 34, CallPersonStart, {}, { "Dispatch" } },
};

// Knight 35's summon rows walk the main story by value. Value 100 gives the audiences in turn and
// 6000 the first chapter. Value 7000 gives chapter 3 once chapters 1 and 2 are set, and 8000 gives
// chapter 5 once chapter 4 is set. Answer 0 on chapter 3 leaves its flag at 0, so it plays again.
// On chapter 5, answer 1 sets VarSearched35 and answer 0 closes the route at 2. VarSearched35
// alone then brings chapter 6 with route 3. The hire moves the knight to area 1, where knight 34's
// hire keeps area 5.
const Row kKnight35[] = {
    { "main story 4 at the person start", 35, CallPersonStart, { V(VarEvent67xxMainStory3, 1) }, { "Scr67xxMainStory4" }, { V(VarEvent67xxMainStory4, 1) } },
    { "first audience", 35, CallSummon, { Value(100) }, { "Scr67xxAudience1" }, { V(VarEvent67xxAudience1, 1) } },
    { "second audience", 35, CallSummon, { Value(100), V(VarEvent67xxAudience1, 1) }, { "Scr67xxAudience2" }, { V(VarEvent67xxAudience2, 1) } },
    { "main story 1 from 6000", 35, CallSummon, { Value(6000) }, { "Scr67xxMainStory1" }, { V(VarEvent67xxMainStory1, 1) } },
    { "main story 3 turned down fires again", 35, CallSummon, { Value(7000), V(VarEvent67xxMainStory1, 1), V(VarEvent67xxMainStory2, 1), Chooses("Scr67xxMainStory3", 0) }, { "Scr67xxMainStory3" }, { V(VarEvent67xxMainStory3, 0) } },
    { "main story 3 accepted", 35, CallSummon, { Value(7000), V(VarEvent67xxMainStory1, 1), V(VarEvent67xxMainStory2, 1), Chooses("Scr67xxMainStory3", 1) }, { "Scr67xxMainStory3" }, { V(VarEvent67xxMainStory3, 1) } },
    { "main story 5 accepted", 35, CallSummon, { Value(8000), V(VarEvent67xxMainStory4, 1), Chooses("Scr67xxMainStory5", 1) }, { "Scr67xxMainStory5" }, { V(VarEvent67xxMainStory5, 1), V(VarSearched35, 1), V(VarRoute35, 0) } },
    { "main story 5 refused closes the route", 35, CallSummon, { Value(8000), V(VarEvent67xxMainStory4, 1), Chooses("Scr67xxMainStory5", 0) }, { "Scr67xxMainStory5" }, { V(VarEvent67xxMainStory5, 1), V(VarSearched35, 0), V(VarRoute35, 2) } },
    { "main story 6", 35, CallSummon, { V(VarSearched35, 1) }, { "Scr67xxMainStory6" }, { V(VarEvent67xxMainStory6, 1), V(VarRoute35, 3), V(VarEndingSelectable, 1) } },
    { "training with 37", 35, CallTraining, { Partner(37), V(VarEventTrainingWith35Part1, 1) }, { "Scr69xxTrainingWith35Part2" }, { V(VarEventTrainingWith35Part2, 1) } },
    { "training with 40", 35, CallTraining, { Partner(40) }, { "Scr67xxTrainingWith40Part1" }, { V(VarEventTrainingWith40Part1, 1) } },
    { "own horse", 35, CallLobbying, { InArea(11) }, { "SideEventOwnHorse" }, { V(VarEventOwnHorse, 1) } },
    { "hire in the seat", 35, CallContract, { Phase(4), InArea(6) }, { "Scr67xxHire" }, { V(VarEvent67xxHire, 1), InArea(1) } },
};

// Training with 22 plays its scene yet leaves its flag at 0, so it can play on each such call.
// Against knight 23 the prowess test passes at equal values: 1001 against 1001 fires, while 1000
// against 1001 falls to Dispatch. With knight 25, a set part 1 leads straight to the part 3 scene
// and leaves part 2 at 0. The summon at 6400 plays two scenes in one call, the fury before the
// maid. Summon 4 needs 8100, and summon 1 does not fire alongside it.
const Row kKnight36[] = {
    { "training with 22 every time", 36, CallTraining, { Partner(22) }, { "Scr68xxTrainingWith22" }, { V(VarEvent68xxTrainingWith22, 0) } },
    { "weaker than knight 23", 36, CallTraining, { Partner(23), U(36, kUnitProwess, 1000), U(23, kUnitProwess, 1001) }, { "Dispatch" } },
    { "as strong as knight 23", 36, CallTraining, { Partner(23), U(36, kUnitProwess, 1001), U(23, kUnitProwess, 1001) }, { "Scr68xxTrainingWith23" }, { V(VarEventTrainingWith23, 1) } },
    { "knight 25 first part", 36, CallTraining, { Partner(25) }, { "Scr68xxTrainingWith25Part1" }, { V(VarEventTrainingWith25Part1, 1) } },
    { "knight 25 after the first part", 36, CallTraining, { Partner(25), V(VarEventTrainingWith25Part1, 1) }, { "Scr68xxTrainingWith25Part3" }, { V(VarPair36And25Part3, 1), V(VarEventTrainingWith25Part2, 0) } },
    { "knight 30 needs V603", 36, CallTraining, { Partner(30) }, { "Dispatch" } },
    { "lobbying anywhere", 36, CallLobbying, { InArea(3) }, { "SideEventNothingAmiss" }, { V(VarEventNothingAmiss, 1) } },
    { "lobbying for 36 in area 8", 36, CallLobbying, { InArea(8), V(VarEventImpossibleRequest, 1) }, { "Scr24xxLobbyingFor36" }, { V(VarEventLobbyingFor36, 1), V(VarEventNothingAmiss, 0) } },
    { "first summon from 1600", 36, CallSummon, { Value(1600) }, { "Scr68xxSummon1" }, { V(VarEvent68xxSummon1, 1) } },
    { "fury, then the maid", 36, CallSummon, { Value(6400), V(VarEvent68xxSummon1, 1), V(VarEvent6851Summon2, 1) }, { "Scr6851UnapproachableFury", "Scr68xxVersusMaid" }, { V(VarEventUnapproachableFury, 1), V(VarEventVersusMaid, 1), V(VarEvent6851Summon4, 0) } },
    { "summon 4 from 8100", 36, CallSummon, { Value(8100) }, { "Scr6851Summon4" }, { V(VarEvent6851Summon4, 1), V(VarEvent68xxSummon1, 0) } },
    { "first hire", 36, CallContract, { Phase(4) }, { "Scr6852FirstHire" }, { V(VarEvent6852FirstHire, 1), InArea(1) } },
};

// At a person start chapter 4 wins over chapter 2: with chapters 1 and 3 both set, chapter 4 plays
// and chapter 2 stays 0. The answers on chapter 1 run the other way from knight 35's chapter 3.
// Here answer 1 turns it away, leaving both its flags at 0 so it plays again, and answer 0 takes
// it. Chapter 5 ends the route at 3, and once the date flag is also set a summon plays the date.
// Prosperity 2 needs area 2 in faction 2; with faction 1 Dispatch follows.
const Row kKnight37[] = {
    { "main story 2", 37, CallPersonStart, { V(VarEvent69xxMainStory1, 1) }, { "Scr69xxMainStory2" }, { V(VarEvent69xxMainStory2, 1) } },
    { "main story 4 first", 37, CallPersonStart, { V(VarEvent69xxMainStory1, 1), V(VarEvent69xxMainStory3, 1) }, { "Scr69xxMainStory4" }, { V(VarEvent69xxMainStory4, 1), V(VarEvent69xxMainStory2, 0) } },
    { "first audience", 37, CallSummon, {}, { "Scr69xxAudience1" }, { V(VarEvent69xxAudience1, 1) } },
    { "main story 1 turned away fires again", 37, CallSummon, { Value(8000), Chooses("Scr69xxMainStory1", 1) }, { "Scr69xxMainStory1" }, { V(VarEvent69xxMainStory1, 0), V(VarMainStory1Answered37, 0) } },
    { "main story 1 taken", 37, CallSummon, { Value(8000), Chooses("Scr69xxMainStory1", 0) }, { "Scr69xxMainStory1" }, { V(VarEvent69xxMainStory1, 1), V(VarMainStory1Answered37, 1) } },
    { "main story 3 with the choice", 37, CallSummon, { V(VarEvent69xxMainStory2, 1), Chooses("Scr69xxMainStory3", 1) }, { "Scr69xxMainStory3" }, { V(VarEvent69xxMainStory3, 1), V(VarMainStory3SaidHates37, 1) } },
    { "main story 5 ends the route", 37, CallSummon, { V(VarEvent69xxMainStory4, 1) }, { "Scr6951MainStory5" }, { V(VarEvent6951MainStory5, 1), V(VarRoute37, 3), V(VarEndingSelectable, 1) } },
    { "every summon after it is a date", 37, CallSummon, { V(VarEvent6951MainStory5, 1), V(VarEvent69xxMainStory4, 1), V(VarEventDateWith37, 1) }, { "Scr69xxDate" }, { V(VarEventDateWith37, 1) } },
    { "training with 40, part 2", 37, CallTraining, { Partner(40), V(VarEventTrainingWith37Part1, 1) }, { "Scr72xxTrainingWith37Part2" }, { V(VarEventTrainingWith37Part2, 1) } },
    { "training with 24", 37, CallTraining, { Partner(24) }, { "Scr4341TrainingWith37" }, { V(VarEvent4341TrainingWith37, 1) } },
    { "prosperity 2 needs area 2 in another faction", 37, CallLobbying, { InArea(2), V(VarEventCityProsperity1, 1), A(2, kAreaFaction, 1) }, { "Dispatch" } },
    { "prosperity 2", 37, CallLobbying, { InArea(2), V(VarEventCityProsperity1, 1), A(2, kAreaFaction, 2) }, { "SideEventCityProsperity2" }, { V(VarEventCityProsperity2, 1) } },
    { "pair with lord 6", 37, CallLobbying, { InArea(6) }, { "Scr22xxPairWith37" }, { V(VarEventPairWith37, 1) } },
    { "hire", 37, CallContract, { Phase(4) }, { "Scr69xxHire" }, { V(VarEvent69xxHire, 1), InArea(1) } },
};

// VarBlackNobleRevival alone gives Dispatch; the stirring needs VarRoute38 at 1 as well. Training
// with 21 stops once VarRoute22 is 1. Area-10 lobbying steps by turn and by earlier flags. Turn 15
// gives the reconquest and turn 16 the voyage once the reconquest is set. Turn 32 gives the empire
// once both are set, and turn 20 without the reconquest gives Dispatch. With VarBlackNobleJoins,
// 1600 plays summon 1 and 7000 plays summon 3. A seen third scene gives Dispatch without playing
// the second. The area-3 exploration shows no scene and only sets VarSubjugationOrderReady.
const Row kKnight38[] = {
    { "person start needs his route open", 38, CallPersonStart, { V(VarBlackNobleRevival, 1) }, { "Dispatch" } },
    { "stirring", 38, CallPersonStart, { V(VarRoute38, 1), V(VarBlackNobleRevival, 1) }, { "Scr70xxStirring" }, { V(VarQuickening, 1) } },
    { "knight-king's sword", 38, CallPersonStart, { V(VarRoute38, 3), V(VarStrangersFall, 1), V(VarMonsterRaid, 3) }, { "Scr70xxKnightKingsSword" }, { V(VarEventKnightKingsSword, 1) } },
    { "knight 22's route open stops training", 38, CallTraining, { Partner(21), V(VarRoute22, 1) }, { "Dispatch" } },
    { "training with 21", 38, CallTraining, { Partner(21) }, { "Scr70xxTrainingWith21" }, { V(VarEvent70xxTrainingWith21, 1) } },
    { "training with 36", 38, CallTraining, { Partner(36) }, { "Scr68xxTrainingWith38" }, { V(VarEventTrainingWith38, 1) } },
    { "reconquest up to turn 15", 38, CallLobbying, { InArea(10), Turn(15) }, { "SideEventReconquest" }, { V(VarEventReconquest, 1) } },
    { "great voyage from turn 16", 38, CallLobbying, { InArea(10), Turn(16), V(VarEventReconquest, 1) }, { "SideEventGreatVoyage" }, { V(VarEventGreatVoyage, 1) } },
    { "voyage needs the reconquest", 38, CallLobbying, { InArea(10), Turn(20) }, { "Dispatch" } },
    { "sun empire from turn 32", 38, CallLobbying, { InArea(10), Turn(32), V(VarEventReconquest, 1), V(VarEventGreatVoyage, 1) }, { "SideEventEmpireOfTheSun" }, { V(VarEventEmpireOfTheSun, 1) } },
    { "find in area 3", 38, CallExploration, { V(VarRoute38, 1), V(VarStrangersFall, 1), InArea(3) }, {}, { V(VarSubjugationOrderReady, 1) } },
    { "summon band 1600 to 3599", 38, CallSummon, { Value(1600), V(VarBlackNobleJoins, 1) }, { "Scr7051Summon1" }, { V(VarEventSummon38First, 1) } },
    { "summon band from 6400", 38, CallSummon, { Value(7000), V(VarBlackNobleJoins, 1) }, { "Scr7051Summon3" }, { V(VarEventSummon38Third, 1) } },
    { "band's scene seen: none", 38, CallSummon, { Value(7000), V(VarBlackNobleJoins, 1), V(VarEventSummon38Third, 1) }, { "Dispatch" }, { V(VarEventSummon38Second, 0) } },
    { "below 1600", 38, CallSummon, { Value(1599) }, { "Dispatch" } },
    { "in the sunlight", 38, CallSummon, { Value(3600) }, { "Scr7051InTheSunlight" }, { V(VarUnderTheSun, 1) } },
    { "mystic beauty", 38, CallSummon, { Value(3600), V(VarRoute38, 1), V(VarEternalReed, 1) }, { "Scr7051MysticBeauty" }, { V(VarMysteriousOne, 1), V(VarUnderTheSun, 0) } },
    { "first hire", 38, CallContract, { Phase(4), V(VarRoute38, 1) }, { "Scr7010FirstHire" }, { V(VarEvent7010FirstHire, 1), InArea(1) } },
};

// Person-start rows move VarProgress39 from 1 to 4 as four scenes play in turn: the monologue, the
// first masked lady (unit 3 at life 1, value 4900), the feud in area 1 and the third masked lady
// in area 5. The same flags in area 8 give Dispatch. The pair with 23 goes 0 to 1 and 2 to 3, and
// at 3 gives Dispatch without moving. The lobbying gate opens at turn 9, not 8, and the capital
// find at turn 28, not 27. The find and the 8100 summon each set a ready flag with no scene shown.
const Row kKnight39[] = {
    { "monologue in area 8", 39, CallPersonStart, { InArea(8) }, { "Scr71xxMonologue" }, { V(VarEventMonologue, 1), V(VarProgress39, 1) } },
    { "masked lady", 39, CallPersonStart, { InArea(8), V(VarEventMonologue, 1), U(3, kLife, 1), Value(4900) }, { "Scr71xxMaskedLady1" }, { V(VarEventMaskedLady1, 1), V(VarProgress39, 2) } },
    { "ancient feud in the capital", 39, CallPersonStart, { InArea(1), V(VarEventMaskedLady1, 1) }, { "Scr71xxAncientFeud1" }, { V(VarEventAncientFeud1, 1), V(VarProgress39, 3) } },
    { "masked lady 3 elsewhere", 39, CallPersonStart, { InArea(5), V(VarEventAncientFeud1, 1), Value(6400) }, { "Scr71xxMaskedLady3" }, { V(VarEventMaskedLady3, 1), V(VarProgress39, 4) } },
    { "masked lady 3 not in area 8", 39, CallPersonStart, { InArea(8), V(VarEventMonologue, 1), V(VarEventAncientFeud1, 1), Value(6400) }, { "Dispatch" } },
    { "pair with 23, first part", 39, CallTraining, { Partner(23) }, { "Scr71xxPairWith39Part1" }, { V(VarPair23And39, 1) } },
    { "pair with 23, third part", 39, CallTraining, { Partner(23), V(VarPair23And39, 2) }, { "Scr71xxPairWith39Part3" }, { V(VarPair23And39, 3) } },
    { "pair with 23 done", 39, CallTraining, { Partner(23), V(VarPair23And39, 3) }, { "Dispatch" }, { V(VarPair23And39, 3) } },
    { "impostor and coward shared with 34", 39, CallTraining, { Partner(34), V(VarEventImpostorAndCoward1, 1) }, { "Scr66xxImpostorAndCoward2" }, { V(VarEventImpostorAndCoward2, 1) } },
    { "who is this guy: gate closed in turn 8", 39, CallLobbying, { InArea(4), Turn(8), V(VarEventBoyAndSpiritMeet, 1), V(VarStoryActive25, 1), U(25, kLocation, 4), U(25, kLife, 1) }, { "Dispatch" } },
    { "who is this guy after turn 8", 39, CallLobbying, { InArea(4), Turn(9), V(VarEventBoyAndSpiritMeet, 1), V(VarStoryActive25, 1), U(25, kLocation, 4), U(25, kLife, 1) }, { "SideEventWhoIsThisGuy" }, { V(VarEventWhoIsThisGuy, 1) } },
    { "who is this guy: story ended", 39, CallLobbying, { InArea(4), Turn(9), V(VarEventBoyAndSpiritMeet, 1), V(VarStoryActive25, 2), U(25, kLocation, 4), U(25, kLife, 1) }, { "Dispatch" } },
    { "capital before turn 28", 39, CallExploration, { InArea(1), Turn(27), V(VarEventAncientFeud3, 1) }, { "Dispatch" }, { V(VarResolve39Ready, 0) } },
    { "find in the capital", 39, CallExploration, { InArea(1), Turn(28), V(VarEventAncientFeud3, 1) }, {}, { V(VarResolve39Ready, 1) } },
    { "first summon plays summon 1", 39, CallSummon, { Value(5000) }, { "Scr7151Summon1" }, { V(VarEvent7151Summon1, 1) } },
    { "summon 2 after it", 39, CallSummon, { Value(3600), V(VarEvent7151Summon1, 1) }, { "Scr7151Summon2" }, { V(VarEvent7151Summon2, 1) } },
    { "summon 3", 39, CallSummon, { Value(6400), V(VarEventMaskedLady1, 1) }, { "Scr7151Summon3" }, { V(VarEvent7151Summon3, 1) } },
    { "under the mask: nothing shown", 39, CallSummon, { Value(8100), V(VarEventMaskedLady3, 1) }, {}, { V(VarDetermination39Ready, 1) } },
    { "first hire", 39, CallContract, { Phase(4) }, { "Scr71xxFirstHire" }, { V(VarEvent71xxFirstHire, 1), InArea(1) } },
};

// Training with 37 gives part 1 at first and part 3 once parts 1 and 2 are set. Training with 35
// needs the part 1 that kKnight35 plays with partner 40. Knight's strength needs knight 27 in area
// 5 at command 4 with master 1; master 4 gives Dispatch. Unlike the knight 34, 35 and 37 endings,
// chapter 6 sets route 3 but leaves VarEndingSelectable at 0. Phase 4, which hires in the other
// knight tables, gives Dispatch here.
const Row kKnight40[] = {
    { "training with 37", 40, CallTraining, { Partner(37) }, { "Scr72xxTrainingWith37Part1" }, { V(VarEventTrainingWith37Part1, 1) } },
    { "training with 37, third", 40, CallTraining, { Partner(37), V(VarEventTrainingWith37Part1, 1), V(VarEventTrainingWith37Part2, 1) }, { "Scr72xxTrainingWith37Part3" }, { V(VarEventTrainingWith37Part3, 1) } },
    { "training with 35", 40, CallTraining, { Partner(35), V(VarEventTrainingWith40Part1, 1) }, { "Scr67xxTrainingWith40Part2" }, { V(VarEventTrainingWith40Part2, 1) } },
    { "horse origin", 40, CallLobbying, { InArea(12) }, { "SideEventHorseOrigin40" }, { V(VarEventHorseOrigin40, 1) } },
    { "knight's strength", 40, CallLobbying, { InArea(5), V(VarEventTroubledOx, 1), U(27, kLocation, 5), U(27, kCommand, 4), U(27, kMaster, 1) }, { "SideEventKnightsStrength" }, { V(VarEventKnightsStrength, 1) } },
    { "knight 27 serving another", 40, CallLobbying, { InArea(5), V(VarEventTroubledOx, 1), U(27, kLocation, 5), U(27, kCommand, 4), U(27, kMaster, 4) }, { "Dispatch" } },
    { "first summon", 40, CallSummon, {}, { "Scr72xxSummon1" }, { V(VarEvent72xxSummon1, 1) } },
    { "main story 5 by either variable", 40, CallSummon, { V(VarMainStory40Part4, 1) }, { "Scr72xxMainStory5" }, { V(VarEvent72xxMainStory5, 1) } },
    { "main story 6 without selecting the ending", 40, CallSummon, { V(VarEvent72xxMainStory5, 1) }, { "Scr72xxMainStory6" }, { V(VarEvent72xxMainStory6, 1), V(VarRoute40, 3), V(VarEndingSelectable, 0) } },
    { "no contract rows", 40, CallContract, { Phase(4) }, { "Dispatch" } },
};
// clang-format on

TEST(KnightRules, Knight34)
{
    // Each row gives a name, the knight, the call, the state set up first, the scenes expected in
    // order and the values expected after. Dispatch is the ordinary scene, and an empty scene list
    // means none is shown. Knight 34's impostor-and-coward parts with partner 39 play one a call,
    // each needing the one before; with all three set, Dispatch follows. The demon bird starts at
    // value 4900, while 4899 gives Dispatch. Its third part at 8100 sets route 3. With VarRoute34
    // at 2, summons give Dispatch but training with 27 still plays.
    PlayRows(kKnight34);
}

TEST(KnightRules, Knight35)
{
    // Knight 35's partner-40 row starts the TrainingWith40 chain that kKnight40's partner-35 row
    // continues.
    PlayRows(kKnight35);
}

TEST(KnightRules, Knight36)
{
    // The area-8 lobbying row presets VarEventImpossibleRequest, the flag that kLord8's first row
    // sets, instead of playing that row first.
    PlayRows(kKnight36);
}

TEST(KnightRules, Knight37)
{
    // Knight 37's partner-40 row plays part 2 of the TrainingWith37 chain; parts 1 and 3 come from
    // kKnight40's partner-37 rows.
    PlayRows(kKnight37);
}

TEST(KnightRules, Knight38)
{
    // Knight 38's rows test both sides of each gate: value 1599 against 1600, turn 20 without the
    // reconquest against turn 16 with it, and VarRoute22 at 1 against unset.
    PlayRows(kKnight38);
}

TEST(KnightRules, Knight39)
{
    // The partner-34 row expects the same Scr66xxImpostorAndCoward2 scene as kKnight34's second
    // row, so that shared chain is checked from both knights.
    PlayRows(kKnight39);
}

TEST(KnightRules, Knight40)
{
    // Knight 40's first summon fires with nothing set up, and VarMainStory40Part4 alone brings
    // chapter 5 without any value.
    PlayRows(kKnight40);
}

} // namespace
} // namespace GTavTest
