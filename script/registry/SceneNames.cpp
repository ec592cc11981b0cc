// The names of the catalogue: per scene subsystem its families (with the
// ids that have members), the treasure goods, and the gallery's scenes by
// category. Names are the scenes' own.
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

// clang-format off

constexpr FamilyInfo kCallsFamilies[] = {
    {u"PrincessTrainingTeacher", MemberSet::AllUnits},
    {u"PrincessTrainingStudent", MemberSet::AllUnits},
    {u"TrainingTeacher", MemberSet::AllUnits},
    {u"TrainingStudent", MemberSet::AllUnits},
    {u"SameFactionTalkSpeaker", MemberSet::AllUnits},
    {u"SameFactionTalkListener", MemberSet::AllUnits},
    {u"OtherFactionTalkSpeaker", MemberSet::AllUnits},
    {u"OtherFactionTalkListener", MemberSet::AllUnits},
    {u"BlackNobleTalkListener", MemberSet::AllUnits},
    {u"LobbyingLine", MemberSet::AllUnits},
    {u"ExplorationLine", MemberSet::AllUnits},
    {u"SummonLine", MemberSet::Summoned},
    {u"AssassinationLine", MemberSet::AllUnits},
    {u"GiftFromPrincess", MemberSet::AllUnits},
    {u"GiftToPrincess", MemberSet::AllUnits},
    {u"SuppressionSuccess", MemberSet::AllUnits},
    {u"SuppressionFailure", MemberSet::AllUnits},
    {u"ContractOpening", MemberSet::Lords},
    {u"ContractRefuse", MemberSet::Knights},
    {u"ContractAccept", MemberSet::Knights},
    {u"FundingOffer", MemberSet::AllUnits},
    {u"FundingRefuse", MemberSet::Lords},
    {u"FundingAccept", MemberSet::Lords},
    {u"AidRequest", MemberSet::Lords},
    {u"AidRefuse", MemberSet::Lords},
    {u"AidAccept", MemberSet::Lords},
    {u"OverworkCollapse", MemberSet::AllUnits},
    {u"AssassinatedLine", MemberSet::AllUnits},
    {u"DisgraceLine", MemberSet::AllUnits},
    {u"DeathLine", MemberSet::AllUnits},
    {u"TerritorySupport", MemberSet::Areas},
    {u"TerritoryRiot", MemberSet::Areas},
    {u"TerritoryRevolution", MemberSet::Areas},
    {u"TerritoryBankruptcy", MemberSet::AreasFrom2},
};

// Battle families. The challenge replies and SupporterChange exist for lords only, while
// ChallengeNotice exists for knights only. So FindFamilyMember(u"ChallengeNotice", 5) returns null
// through HasMember before the scene kit is asked, and MemberIds gives 21 to 45 for it.
constexpr FamilyInfo kBattlesFamilies[] = {
    {u"DuelOpeningAttack", MemberSet::AllUnits},
    {u"DuelOpeningDefence", MemberSet::AllUnits},
    {u"DispatchDamageReaction", MemberSet::AllUnits},
    {u"ChargeCutIn", MemberSet::AllUnits},
    {u"FeintCutIn", MemberSet::AllUnits},
    {u"CounterCutIn", MemberSet::AllUnits},
    {u"MiracleCutIn", MemberSet::AllUnits},
    {u"VictoryLine", MemberSet::AllUnits},
    {u"SupporterChange", MemberSet::Lords},
    {u"ChallengeNotice", MemberSet::Knights},
    {u"ChallengeRefuse", MemberSet::Lords},
    {u"ChallengeAccept", MemberSet::Lords},
    {u"ChallengeAvoid", MemberSet::Lords},
};

// The only family keyed by goods id rather than by unit or area: HasMember(TreasureGoods, id) is
// true only for ids in kTreasureGoods, so a ReportTreasure member can be found only for a listed
// id.
constexpr FamilyInfo kFreeTimeFamilies[] = {
    {u"ReportTreasure", MemberSet::TreasureGoods},
};

// SummonGreeting starts at unit 2 (Summoners) while SummonFarewell covers every unit including 1,
// and MemberIds(Summoners) gives 2 to 13, then 21 to 45.
constexpr FamilyInfo kMainCastFamilies[] = {
    {u"SummonGreeting", MemberSet::Summoners},
    {u"SummonFarewell", MemberSet::AllUnits},
};

// The ids are not in ascending order, and nothing here requires it; a repeated id would appear
// twice in MemberIds(TreasureGoods).
constexpr int kTreasureGoods[] = {
    1716, 1293, 1613, 1655, 1755, 1738, 1629, 1749, 1605, 1664, 1242, 1670, 1604, 1285, 1625, 1288, 1248, 1601, 1409,
    1252, 1255, 1759, 1745, 1218, 1261, 1291, 1603, 1214, 1209, 1602, 1756, 1254, 1636, 1633, 1220, 1229, 1418, 1610,
    1648, 1668, 1215, 1217, 1294, 1607, 1631, 1676, 1727, 1221, 1222, 1290, 1609, 1657, 1287, 1205, 1208, 1612, 1637,
    1646, 1699, 1206, 1219, 1295, 1606, 1649, 1661, 1659, 1241, 1263, 1497, 1611, 1671, 1753, 1226, 1245, 1260, 1516,
    1614, 1628, 1644, 1729,
};

// Gallery category 1. In every gallery list a name's index is its item's index within the
// category, so inserting or removing a name moves every item after it. Names are looked up as
// written and need not follow the Scr pattern, as the last four here show.
constexpr const char16_t* kGallery1[] = {
    u"Scr0000OpeningScroll", u"Scr0000Opening", u"Scr00xxHeroKing", u"Scr00xxPoisonerKing", u"Scr00xxBloodRiverKing",
    u"Scr00xxAssociationTrap", u"Scr0000SwordOath", u"Scr0000PrincessVictory", u"Scr0000TotalConquest",
    u"Scr0000CivilWar", u"Scr0071Confinement", u"Scr00xxBankruptcyA", u"Scr00xxBankruptcyB", u"Scr00xxRiot",
    u"Scr0071Revolution", u"Scr00xxMadKing", u"Unit45Joins", u"Unit45EndingLeadIn", u"Unit45Ending",
    u"SceneMaidensPrayer",
};

constexpr const char16_t* kGallery2[] = {
    u"Scr0300ChancellorAndEnchantress", u"Scr0300Showdown", u"Scr0300PrincessFactionCrisis",
    u"Scr0300SpreadingRumours", u"Scr0300ShowdownSequel", u"Scr03xxEndingLeadIn", u"Scr0310EndingA",
    u"Scr03xxEndingB",
};

// Category 3 mixes number prefixes from 0510 to 0580; the category comes from the kGallery row
// that names this array, not from the prefixes.
constexpr const char16_t* kGallery3[] = {
    u"Scr0510FarSeer", u"Scr0580DarkDance", u"Scr0520BlackNobleJoins", u"Scr0520HomelandNoble",
    u"Scr0520KingdomDistortion", u"Scr0520AdvisorsCounsel", u"Scr0520WantToBeFriends",
    u"Scr0553WanderingTaleHolyKnight", u"Scr0542HolySwordSearch", u"Scr0542TwinDaggersQuest",
    u"Scr0553WantToBeFiancee", u"Scr0570EndingLeadIn", u"Scr0571Ending",
};

constexpr const char16_t* kGallery4[] = {
    u"Scr20xxPrincessAndGeneral1", u"Scr2053PrincessAndGeneral2", u"Scr2053PrincessAndGeneral3",
    u"Scr2070EndingLeadIn", u"Scr2070Ending",
};

constexpr const char16_t* kGallery5[] = {
    u"Scr21xxPrincessAndSage1", u"Scr2153PrincessAndSage2", u"Scr2153PrincessAndSage3", u"Scr2170EndingLeadIn",
    u"Scr2170Ending", u"Scr21xxSagesSearch",
};

constexpr const char16_t* kGallery6[] = {
    u"Scr22xxTradeCityGrowth1", u"Scr22xxTradeCityGrowth2", u"Scr2220TradeCityGrowth3", u"Scr2220GhostLordMemory1",
    u"Scr22xxGhostLordMemory2", u"Scr22xxGhostLordMemory3", u"Scr22xxGhostLordTruth", u"Scr22xxEndingLeadIn",
    u"Scr22xxEndingA", u"Scr22xxEndingB",
};

constexpr const char16_t* kGallery7[] = {
    u"Scr23xxPrincessAndHero1", u"Scr2353PrincessAndHero2", u"Scr2353PrincessAndHero3", u"Scr2370EndingLeadIn",
    u"Scr2370Ending",
};

// Category 8 places Scr24xxImpossibleRequest after its endings: list order, not story order,
// decides the item index.
constexpr const char16_t* kGallery8[] = {
    u"Scr2453NoblesseOblige", u"Scr2453ChildsPlay", u"Scr2453ValleyOfDeath", u"Scr24xxEndingLeadIn",
    u"Scr24xxEndingA", u"Scr2472EndingB", u"Scr24xxImpossibleRequest",
};

constexpr const char16_t* kGallery9[] = {
    u"Scr25xxPrincessAndGentleman1", u"Scr25xxPrincessAndGentleman2", u"Scr25xxPrincessAndGentleman3",
    u"Scr2553PrincessAbduction", u"Scr2570EndingLeadIn", u"Scr2570EndingA", u"Scr2570EndingB",
};

constexpr const char16_t* kGallery10[] = {
    u"Scr2620Invitation", u"Scr26xxRing", u"Scr26xxSmugglersInfiltration", u"Scr26xxSmugglersTest",
    u"Scr26xxSmugglersInvestigation", u"Scr2642SmugglersSolved", u"Scr2670EndingLeadIn", u"Scr26xxEndingA",
    u"Scr2671EndingB",
};

constexpr const char16_t* kGallery11[] = {
    u"Scr2753UnexpectedInscription", u"Scr2753PointlessExhibition", u"Scr2753UntilCompletion1",
    u"Scr2753UntilCompletion2", u"Scr2753UntilCompletion3", u"Scr27xxGrandfatherClock", u"Scr2770EndingLeadIn",
    u"Scr2770Ending",
};

constexpr const char16_t* kGallery12[] = {
    u"Scr28xxPrincessAndMePrologue", u"Scr2853PrincessAndMe1", u"Scr28xxPrincessAndMe2", u"Scr2810PrincessAndMe3",
    u"Scr28xxEndingLeadIn", u"Scr28xxEnding",
};

// Category 13 goes from BishopAndPrincess1 straight to BishopAndPrincess3; item indices follow the
// array, so the trailing number in a name is not an index.
constexpr const char16_t* kGallery13[] = {
    u"Scr0400BishopFirstVisit", u"Scr0400BishopAndPrincess1", u"Scr0400BishopAndPrincess3",
    u"Scr0403AssociationMystery", u"Scr0410SagesAdvice", u"Scr0400PlagueOutbreak", u"Scr04xxAssociationBishop",
    u"Scr0401EndingLeadIn", u"Scr0470Ending",
};

// Category 14 has one item after its ending: GalleryRoots(14) returns these four names with
// Scr0100PrincessAndRegent last, at index 3.
constexpr const char16_t* kGallery14[] = {
    u"Scr0110RegentsFeelings", u"Scr0170EndingLeadIn", u"Scr01xxEnding", u"Scr0100PrincessAndRegent",
};

// Category 15 is the shortest list here, with two names.
constexpr const char16_t* kGallery15[] = {
    u"Scr0200EndingLeadIn", u"Scr0200Ending",
};

// Category 21 is the first after the gap at 16 to 20, which kGallery leaves without rows.
constexpr const char16_t* kGallery21[] = {
    u"Scr4010Contract", u"Scr4052Date1", u"Scr4000SwordMemory", u"Scr4020NastyRumour", u"Scr4000DrivingTheNail",
    u"Scr4040WhatAreYouThinking", u"Scr4000Consolation", u"Scr4000ThatIsLove", u"Scr4020MaidAndRegentOnLove",
    u"Scr4000OnTopOfTheWorld", u"Scr4040ChancellorsScheme", u"Scr4051YoungWorries", u"Scr4020RegentAndPrincessKnight",
    u"Scr4000Resolve", u"Scr4000EndingLeadIn", u"Scr4000Ending",
};

constexpr const char16_t* kGallery22[] = {
    u"Scr4110Hire", u"Scr4151CagedBird", u"Scr4151ParentsLove", u"Scr4151ChildsHatred", u"Scr4120WeepingWoman",
    u"Scr4151LikeAChild", u"Scr4120SpyReport", u"Scr4120HomelandChild", u"Scr4120GracefulCruelty",
    u"Scr4120WayOfSorrows", u"Scr4153ObsidianCastleBloodFight", u"Scr4120HeroStatue", u"Scr4120LoveAndOtherDemons",
    u"Scr4170EndingLeadIn", u"Scr4171Ending",
};

// Category 23 ends with Scr4241PairWith21Part1 after its ending, and its InnComrades and
// Enchantress names each jump from 1 to 3.
constexpr const char16_t* kGallery23[] = {
    u"Scr4210Contract", u"Scr4200Openhearted1", u"Scr4200Openhearted2", u"Scr4200Openhearted3",
    u"Scr4200AdultsHaveAPast", u"Scr4200InnComrades1", u"Scr4200InnComrades3", u"Scr4200PastWoman1",
    u"Scr4200PastWoman2", u"Scr4200PastWoman3", u"Scr4200MenHaveAPast", u"Scr4242Enchantress1",
    u"Scr4201Enchantress3", u"Scr4201SettlingThePast", u"Scr4201TimeHeals", u"Scr4201EndingLeadIn", u"Scr4271Ending",
    u"Scr4241PairWith21Part1",
};

// Category 24 puts PaintingBreak between lessons 3 and 4, so lesson 4 is the thirteenth item, at
// index 12.
constexpr const char16_t* kGallery24[] = {
    u"Scr4310Contract", u"Scr4320PrincessCarry", u"Scr4351StrayCatWalk", u"Scr4351FeministsTreat",
    u"Scr4351FairestInTheWorld", u"Scr4340Teacher", u"Scr4351SimulatedTrueFeelings", u"Scr4353GiftArtSupplies",
    u"Scr4351PrincessPaintingLessons1", u"Scr4351PrincessPaintingLessons2", u"Scr4351PrincessPaintingLessons3",
    u"Scr4351PaintingBreak", u"Scr4351PrincessPaintingLessons4", u"Scr4351StillPainting", u"Scr4370EndingLeadIn",
    u"Scr4371Ending",
};

// Category 25 keeps ShatteredWall and ShatteredShell after Final and Ending, at indices 12 and 13.
constexpr const char16_t* kGallery25[] = {
    u"Scr4410Contract", u"Scr4451Date1", u"Scr4442HolyKnightHistory1", u"Scr4442HolyKnightHistory2",
    u"Scr4442BoyAndSpiritMeet", u"Scr4442BadFeelingPrologue", u"Scr4442BadFeelingDoubt", u"Scr4451InnocentWish",
    u"Scr4420FleetingDream", u"Scr4442BoyAndSpiritAgain", u"Scr4470Final", u"Scr4471Ending", u"Scr4441ShatteredWall",
    u"Scr4441ShatteredShell",
};

constexpr const char16_t* kGallery26[] = {
    u"Scr4500Contract", u"Scr4500GlassSoul1", u"Scr4552GlassSoul2", u"Scr4552GlassSoul3", u"Scr4500AssociationTies",
    u"Scr4510HomeBonds1", u"Scr4510HomeBonds2", u"Scr4552HomeBonds3", u"Scr4552ForLoveOfHomeland",
    u"Scr4500BondWithThisLand", u"Scr4500LostRoyal1", u"Scr4552LostRoyal2", u"Scr4542LostRoyal3",
    u"Scr4500EndingLeadIn", u"Scr4571Ending",
};

// Category 27 has 19 items; the last, Scr43xxBottomless, is at index 18 after the ending and
// PrincesHorse, and its prefix differs from the rest while it still belongs to category 27.
constexpr const char16_t* kGallery27[] = {
    u"Scr4610Contract", u"Scr4651PrinceDisappearance", u"Scr4651MarathonMan", u"Scr4651TroubledOx",
    u"Scr4642PrinceSearchGeneral", u"Scr4642PrinceSearchUnknown", u"Scr4642PrinceSearchSecretBook",
    u"Scr4642PrinceSearchChancellor1", u"Scr4642PrinceSearchChancellor2", u"Scr4642AfterSearch1",
    u"Scr4642PrinceSearchBlackNoble", u"Scr4642AfterSearch2", u"Scr4651Date", u"Scr4642PrinceSearchBishop",
    u"Scr4642AfterSearch3", u"Scr4670EndingLeadIn", u"Scr46xxEnding", u"Scr4651PrincesHorse", u"Scr43xxBottomless",
};

constexpr const char16_t* kGallery28[] = {
    u"Scr6010Contract", u"Scr60xxCourtLadiesGossip", u"Scr6051ScornAndScars", u"Scr6020RabbitDance",
    u"Scr6051FathersFlute", u"Scr6051WolfGift", u"Scr6020StrangerAppears", u"Scr6051Arrest", u"Scr6051JetBlackKiller",
    u"Scr6051CheerUp", u"Scr6070EndingLeadIn", u"Scr6071EndingA", u"Scr6071EndingB",
};

constexpr const char16_t* kGallery29[] = {
    u"Scr6110Hire", u"Scr6151WhisperingVoice", u"Scr6151DemonSpear", u"Scr6142FirstKeyQuest", u"Scr6142ThirdKeyQuest",
    u"Scr6142FourthKeyQuest", u"Scr6151CentreOfFourKeys", u"Scr61xxChildOfTheEarth", u"Scr61xxEndingLeadIn",
    u"Scr6171Ending",
};

// Category 30 puts DoomedKnight1 and DoomedKnight3 after both endings.
constexpr const char16_t* kGallery30[] = {
    u"Scr62xxFirstHire", u"Scr6240BeautyDiesYoung1", u"Scr6240BeautyDiesYoung2", u"Scr62xxOpposedBrothers1",
    u"Scr62xxOpposedBrothers2", u"Scr62xxOpposedBrothers3", u"Scr6240BeautyDiesYoung3", u"Scr6270EndingLeadIn",
    u"Scr62xxEndingA", u"Scr62xxEndingB", u"Scr62xxDoomedKnight1", u"Scr62xxDoomedKnight3",
};

// Category 31 is the only list here with three endings (A, B, C) after its lead-in.
constexpr const char16_t* kGallery31[] = {
    u"Scr6310Contract", u"Scr6351SummonAfter1", u"Scr6351Date2", u"Scr6351Date3", u"Scr6351SummonAfter2",
    u"Scr6351SummonAfter3", u"Scr6370EndingLeadIn", u"Scr63xxEndingA", u"Scr6371EndingB", u"Scr63xxEndingC",
};

constexpr const char16_t* kGallery32[] = {
    u"Scr6410Contract", u"Scr6451Summon1", u"Scr6451GiftCustom", u"Scr6451GiftDumbbells", u"Scr6451Summon2",
    u"Scr6451GiftTheCudgel", u"Scr6451Summon3", u"Scr64xxGiftOfLove", u"Scr6470EndingLeadIn", u"Scr64xxEnding",
};

constexpr const char16_t* kGallery33[] = {
    u"Scr65xxContract", u"Scr6551ClumsyGift", u"Scr6551PlayWithTheGirls", u"Scr6551MushroomHunt",
    u"Scr65xxPrincessAssassinationOrder", u"Scr6570EndingLeadIn", u"Scr6571EndingA", u"Scr65xxEndingB",
};

constexpr const char16_t* kGallery34[] = {
    u"Scr6610Contract", u"Scr6610DemonBirdKnight1", u"Scr6610DemonBirdKnight2", u"Scr6610DemonBirdKnight3",
    u"Scr6610EndingLeadIn", u"Scr6610Ending",
};

constexpr const char16_t* kGallery35[] = {
    u"Scr67xxContract", u"Scr67xxMainStory1", u"Scr67xxMainStory2", u"Scr67xxMainStory3", u"Scr67xxMainStory4",
    u"Scr67xxMainStory5", u"Scr67xxMainStory6", u"Scr67xxEndingLeadIn", u"Scr67xxEnding",
};

constexpr const char16_t* kGallery36[] = {
    u"Scr6852FirstHire", u"Scr68xxSummon1", u"Scr6851Summon2", u"Scr6851UnapproachableFury", u"Scr68xxVersusMaid",
    u"Scr6851Summon4", u"Scr6870EndingLeadIn", u"Scr6871Ending",
};

// Category 37 ends with Scr63xxDelinquentAndFormer, which shares its prefix with category 31's
// names yet is listed only in category 37.
constexpr const char16_t* kGallery37[] = {
    u"Scr69xxContract", u"Scr69xxMainStory1", u"Scr69xxMainStory2", u"Scr69xxMainStory3", u"Scr69xxMainStory4",
    u"Scr6951MainStory5", u"Scr69xxEndingLeadIn", u"Scr69xxEnding", u"Scr63xxDelinquentAndFormer",
};

constexpr const char16_t* kGallery38[] = {
    u"Scr7010Contract", u"Scr7051InTheSunlight", u"Scr70xxStirring", u"Scr70xxEternalReed", u"Scr7051MysticBeauty",
    u"Scr70xxStrangersFall", u"Scr70xxBlackNobleSubjugationOrder", u"Scr7070EndingLeadIn", u"Scr70xxEnding",
    u"Scr70xxKnightKingsSword",
};

// Category 39 has MaskedLady and AncientFeud names numbered 1 and 3, with other items between
// them.
constexpr const char16_t* kGallery39[] = {
    u"Scr7110Contract", u"Scr71xxMonologue", u"Scr71xxMaskedLady1", u"Scr71xxAncientFeud1", u"Scr71xxMaskedLady3",
    u"Scr7130Determination", u"Scr7130AncientFeud3", u"Scr7130Resolve", u"Scr71xxEndingLeadIn", u"Scr7171EndingA",
    u"Scr71xxEndingB",
};

// Category 40 is the last row of kGallery, and its MainStory names run 1, 2, 5, 6.
constexpr const char16_t* kGallery40[] = {
    u"Scr72xxArrival", u"Scr7220Hire", u"Scr7220MainStory1", u"Scr7220MainStory2", u"Scr72xxMainStory5",
    u"Scr72xxMainStory6", u"Scr72xxEndingLeadIn", u"Scr7271Ending",
};

// clang-format on

constexpr SceneGroupInfo kGroups[] = {
    { u"character calls", kCallsFamilies },
    { u"battles and duels", kBattlesFamilies },
    { u"free time, exploration, labyrinth and tutorials", kFreeTimeFamilies },
    { u"main cast routes", kMainCastFamilies },
};

// Ties a gallery category number to its list, because the numbers run 1 to 15 and 21 to 40 and so
// cannot index an array.
struct GalleryCategory
{
    // Matched by equality and never used as an index.
    int category;
    // Refers to one of the static arrays above, so the names outlive every caller.
    std::span<const char16_t* const> roots;
};

// GalleryRoots scans these rows in order and returns the first match, so row order matters only if
// a category is listed twice. Adding a category takes both an array and a row here.
constexpr GalleryCategory kGallery[] = {
    { 1, kGallery1 },
    { 2, kGallery2 },
    { 3, kGallery3 },
    { 4, kGallery4 },
    { 5, kGallery5 },
    { 6, kGallery6 },
    { 7, kGallery7 },
    { 8, kGallery8 },
    { 9, kGallery9 },
    { 10, kGallery10 },
    { 11, kGallery11 },
    { 12, kGallery12 },
    { 13, kGallery13 },
    { 14, kGallery14 },
    { 15, kGallery15 },
    { 21, kGallery21 },
    { 22, kGallery22 },
    { 23, kGallery23 },
    { 24, kGallery24 },
    { 25, kGallery25 },
    { 26, kGallery26 },
    { 27, kGallery27 },
    { 28, kGallery28 },
    { 29, kGallery29 },
    { 30, kGallery30 },
    { 31, kGallery31 },
    { 32, kGallery32 },
    { 33, kGallery33 },
    { 34, kGallery34 },
    { 35, kGallery35 },
    { 36, kGallery36 },
    { 37, kGallery37 },
    { 38, kGallery38 },
    { 39, kGallery39 },
    { 40, kGallery40 },
};

} // namespace

// Group order here is the order Families() gathers from before it sorts, and the order any caller
// walking SceneGroups sees.
std::span<const SceneGroupInfo> SceneGroups()
{
    return kGroups;
}

// Returned in table order; HasMember searches it linearly and MemberIds sorts a copy, which is why
// the table may stay unsorted.
std::span<const int> TreasureGoodsIds()
{
    return kTreasureGoods;
}

// For example, GalleryRoots(14) returns kGallery14's four names, starting with
// Scr0110RegentsFeelings, while category 0, 16 or 41 finds no row.
std::span<const char16_t* const> GalleryRoots(int category)
{
    for (const GalleryCategory& entry : kGallery)
        if (entry.category == category)
            return entry.roots;
    // A default span has no elements, so a caller iterating it sees no items.
    return {};
}

} // namespace GTav
