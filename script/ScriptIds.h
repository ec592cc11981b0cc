// Numbers the script frame shares with the scenes and rules: call kinds,
// scenario variables and flags by name, unit values, unit and area bounds.
// The one catalogue of game variables: scenes and rule tables take their
// names from here and declare none of their own.
#pragma once

namespace GTav
{

// CharaCallKind: the kind of engine call the script is handling.
enum CallKindId : int
{
    CallNoSubject = 3,
    CallTurnHead = 4,
    CallPersonStart = 5,
    CallPersonEvent = 6,
    CallStandby = 7,
    CallTraining = 8,
    CallConversation = 9,
    CallLobbying = 10,
    CallExploration = 11,
    CallSummon = 12,
    CallLabyrinth = 13,
    CallAssassination = 14,
    CallGift = 15,
    CallDuel = 16,
    CallChallenge = 17,
    CallSuppression = 18,
    CallContract = 19,
    CallFunding = 20,
    CallAidRequest = 21,
    CallOverwork = 23,
    CallAssassinated = 24,
    CallDisgrace = 25,
    CallDeath = 26,
    CallTerritorySupport = 100,
    CallTerritoryRiot = 102,
    CallTerritoryBankruptcy = 103,
    CallTerritoryRevolution = 104,
    CallTerritoryAnnexed = 105,
};

// EventResult values.
inline constexpr int kEventNone = 0;
inline constexpr int kEventFired = 1;
inline constexpr int kEventHandled = 2;
inline constexpr int kEventNoScene = 9;

// Scenario variables (per game, in every slot save).
inline constexpr int VarGameOver = 105;
inline constexpr int GAMEMODE = 690;
inline constexpr int VarUniform26 = 740;
inline constexpr int VarDebugTrace = 747;
inline constexpr int VarFinanceDelegated = 839;
inline constexpr int VarLabyrinthOpen = 840;
inline constexpr int VarManagementDelegated = 841;

// The castle stroll: each room's state, and the answers its scenes keep.
inline constexpr int VarCourtyardEvent = 750;
inline constexpr int VarMountChoice = 751;
inline constexpr int VarStorehouseEvent = 752;
inline constexpr int VarInfirmaryEvent = 753;
inline constexpr int VarKitchenEvent = 754;
inline constexpr int VarStablesEvent = 755;
inline constexpr int VarDungeonEvent = 757;
inline constexpr int VarCastleGateEvent = 758;
inline constexpr int VarQuartersEvent = 759;
inline constexpr int VarQuartersEvent2 = 760;
inline constexpr int VarGardenEvent = 761;
inline constexpr int VarThroneRoomEvent = 762;
inline constexpr int VarSecretRoom = 763;
inline constexpr int VarSecretRoomFound = 764;
inline constexpr int VarSocialHallEvent = 765;
inline constexpr int VarSpiritRoomEvent = 767;
inline constexpr int VarTerraceEvent = 745;
inline constexpr int VarTrainingGroundEvent = 766;
inline constexpr int VarPrinceHorse = 591;
inline constexpr int VarLabyrinthProgress = 104; // the labyrinth: which room of which floor plays next

// Variables of the turn head, the end of turn and its ending tests.
inline constexpr int VarSuspiciousMedicine2 = 73;
inline constexpr int VarFinanceDelegatedMonths = 88;
inline constexpr int VarExitCount = 93;
inline constexpr int VarManagementDelegatedTurns = 94;
inline constexpr int VarLordsAssassinated = 99;
inline constexpr int VarLord4DuelAccepted = 310;
inline constexpr int VarBishopVisit = 495;
inline constexpr int VarWarDeclared = 519;
inline constexpr int VarLordsAnnihilated = 671;
inline constexpr int VarDemonWarrior = 675;
inline constexpr int VarBlackNobleJoins = 685;
inline constexpr int VarBlackNobleAppears = 770;

// Variables of the ending-partner choice and the goods catalogue.
inline constexpr int VarStoryActive24 = 12;
inline constexpr int VarPair23And21 = 54;
inline constexpr int VarPair23And39 = 55;
inline constexpr int VarPair4And14 = 70;
inline constexpr int VarExit5 = 112;
inline constexpr int VarExit3 = 123;
inline constexpr int VarPair25And3Part2 = 199;
inline constexpr int VarPair24And13Part3 = 225;
inline constexpr int VarPair36And25Part3 = 266;
inline constexpr int VarPair22And28 = 375;
inline constexpr int VarMidwayEnding30 = 381;
inline constexpr int VarBride8 = 402;
inline constexpr int VarPair34And39Part3 = 467;
inline constexpr int VarPair28And33 = 580;
inline constexpr int VarPair25And26 = 608;
inline constexpr int VarCastleDecisiveBattle = 683;
inline constexpr int VarPairEnding26And13 = 741;

// Route variables of the characters with personal rules: 0 not begun, 1
// open, 2 closed (the character's own rules stop), 3 ending lead-in reached.
inline constexpr int kRouteNotBegun = 0;
inline constexpr int kRouteOpen = 1;
inline constexpr int kRouteClosed = 2;
inline constexpr int kRouteLeadIn = 3;
inline constexpr int VarRoute21 = 705;
inline constexpr int VarRoute10 = 706;
inline constexpr int VarRoute26 = 707;
inline constexpr int VarRoute40 = 708;
inline constexpr int VarRoute13 = 709;
inline constexpr int VarRoute11 = 710;
inline constexpr int VarRoute25 = 711;
inline constexpr int VarRoute24 = 712;
inline constexpr int VarRoute9 = 713;
inline constexpr int VarRoute28 = 714;
inline constexpr int VarRoute36 = 715;
inline constexpr int VarRoute5 = 716;
inline constexpr int VarRoute31 = 717;
inline constexpr int VarRoute37 = 718;
inline constexpr int VarRoute29 = 719;
inline constexpr int VarRoute4 = 720;
inline constexpr int VarRoute38 = 721;
inline constexpr int VarRoute2 = 722;
inline constexpr int VarRoute22 = 723;
inline constexpr int VarRoute32 = 724;
inline constexpr int VarRoute12 = 725;
inline constexpr int VarRoute35 = 726;
inline constexpr int VarRoute33 = 727;
inline constexpr int VarRoute3 = 728;
inline constexpr int VarRoute30 = 729;
inline constexpr int VarRoute39 = 730;
inline constexpr int VarRoute8 = 731;
inline constexpr int VarRoute34 = 732;
inline constexpr int VarRoute6 = 733;
inline constexpr int VarRoute23 = 734;
inline constexpr int VarRoute27 = 735;
inline constexpr int VarRouteConsul = 736;
inline constexpr int VarRoute7 = 737;

// Variables the main cast's story scenes write themselves.
inline constexpr int VarEndingSelectable = 106;
inline constexpr int VarExit2 = 122;
inline constexpr int VarBishopVoteForced = 756;
inline constexpr int VarEndingItem = 768;

// Variables the moment rules (turn start and end, territory reports,
// exploration, goods) and the scenes of the same stories read and write.
// The knights' automatic stories: stage, state (0 none, 1 running, 2
// ended) and retry variables.
inline constexpr int VarStoryStage21 = 0;
inline constexpr int VarStoryStage26 = 1;
inline constexpr int VarStoryStage25 = 2;
inline constexpr int VarStoryStage24 = 3;
inline constexpr int VarStoryStage22 = 4;
inline constexpr int VarStoryStage23 = 5;
inline constexpr int VarStoryStage27 = 6;
inline constexpr int VarStoryActive21 = 7;
inline constexpr int VarStoryRetry21 = 8;
inline constexpr int VarStoryActive26 = 9;
inline constexpr int VarStoryActive25 = 10;
inline constexpr int VarStoryRetry25 = 11;
inline constexpr int VarStoryActive22 = 14;
inline constexpr int VarStoryRetry22A = 15;
inline constexpr int VarStoryRetry22B = 16;
inline constexpr int VarStoryActive23 = 17;
inline constexpr int VarStoryRetry23A = 18;
inline constexpr int VarStoryRetry23B = 19;
inline constexpr int VarStoryActive27 = 20;
inline constexpr int VarStoryRetry27 = 21;

// Chapter counters and other counters.
inline constexpr int VarProgress21 = 22;
inline constexpr int VarProgress10 = 23;
inline constexpr int VarProgress26 = 24;
inline constexpr int VarMissing40 = 25;
inline constexpr int VarSearchParty40 = 26;
inline constexpr int VarDispatch40 = 27;
inline constexpr int VarConfidence40 = 28;
inline constexpr int VarProgress25 = 31;
inline constexpr int VarState28 = 33;
inline constexpr int VarProgress28 = 34;
inline constexpr int VarProgress22 = 41;
inline constexpr int VarWeaponSearch3 = 46;
inline constexpr int VarProgress3 = 47;
inline constexpr int VarProgress39 = 49;
inline constexpr int VarDispatch6 = 52;
inline constexpr int VarTerritoryEvent6 = 53;
inline constexpr int VarAssociationMystery3Choice = 62;
inline constexpr int VarAssociationMystery4Count = 63;
inline constexpr int VarGrandfatherClock = 65;
inline constexpr int VarSmugglingRing = 68;
inline constexpr int VarSmugglingRingInfiltrator = 69;
inline constexpr int VarBanditRaid = 71;
inline constexpr int VarAfterMysteriousOne = 72;
inline constexpr int VarFlameWolfRaid = 75;
inline constexpr int VarPrincessAndMe = 76;
inline constexpr int VarPrincessLandUprising = 82;
inline constexpr int VarAfterQuickening = 85;
inline constexpr int VarBarbarianRaid = 86;
inline constexpr int VarSageSearch = 89;
inline constexpr int VarGreatBarbarianRaid = 92;
inline constexpr int VarOldFlame4Count = 96;
inline constexpr int VarMonsterRaid = 100;
inline constexpr int VarMonsterRaidCount = 101;

// One-time events (0 before the event) and the variables that prepare
// them (1 once a character's own rules have led up to the event).
inline constexpr int VarResolve21 = 146;
inline constexpr int VarHired21 = 153;
inline constexpr int VarTomeA = 161;
inline constexpr int VarKnight26AndBishop = 162;
inline constexpr int VarConspiracy26Part5 = 167;
inline constexpr int VarConspiracy26Part5Ready = 168;
inline constexpr int VarMainStory40Part1 = 178;
inline constexpr int VarMainStory40Part2 = 179;
inline constexpr int VarMainStory40Part3 = 180;
inline constexpr int VarMainStory40Part4 = 181;
inline constexpr int VarArrival40 = 184;
inline constexpr int VarHired40 = 188;
inline constexpr int VarFinal13 = 189;
inline constexpr int VarFinal13Ready = 190;
inline constexpr int VarTomeB = 192;
inline constexpr int VarPair25And3Part2Ready = 200;
inline constexpr int VarArrest28 = 247;
inline constexpr int VarArrest28B = 248;
inline constexpr int VarGlassSoul3 = 252;
inline constexpr int VarStrangerArrives = 255;
inline constexpr int VarDispatchToArea6 = 301;
inline constexpr int VarTomeC = 309;
inline constexpr int VarNoblesseOblige = 339;
inline constexpr int VarDarkDance = 340;
inline constexpr int VarBlessingA = 362;
inline constexpr int VarBlessingB = 376;
inline constexpr int VarResolve39 = 382;
inline constexpr int VarResolve39Ready = 383;
inline constexpr int VarDetermination39 = 385;
inline constexpr int VarDetermination39Ready = 386;
inline constexpr int VarFinal8 = 401;
inline constexpr int VarAssassination23 = 418;
inline constexpr int VarEvent422 = 422;
inline constexpr int VarWayOfSorrowsSword = 452;
inline constexpr int VarUncleAndNephews1 = 463;
inline constexpr int VarGracefulCruelty = 469;
inline constexpr int VarFarSeer = 474;
inline constexpr int VarAssociationMystery3 = 478;
inline constexpr int VarAssociationMystery4 = 479;
inline constexpr int VarAssociationKnight = 481;
inline constexpr int VarBishopAndPrincess1 = 490;
inline constexpr int VarBishopAndPrincess2 = 491;
inline constexpr int VarBishopAndPrincess3 = 492;
inline constexpr int VarBishopAndPrincess4 = 493;
inline constexpr int VarConsulAndPrincessKnight = 499;
inline constexpr int VarRedOfTheEarth = 509;
inline constexpr int VarLikeAChild = 517;
inline constexpr int VarChildsPlay = 518;
inline constexpr int VarChancellorAgain = 522;
inline constexpr int VarChancellorAgainReady = 523;
inline constexpr int VarChancellorFinal = 526;
inline constexpr int VarSpyReport = 528;
inline constexpr int VarSmugglingRingKnight = 529;
inline constexpr int VarMysteriousOne = 532;
inline constexpr int VarEternalReed = 535;
inline constexpr int VarLoveAndOtherDemons = 538;
inline constexpr int VarValleyOfDeath = 564;
inline constexpr int VarValleyOfDeathReady = 565;
inline constexpr int VarDeepHandMirror = 569;
inline constexpr int VarStrangersFall = 574;
inline constexpr int VarPrincessAbduction = 589;
inline constexpr int VarPrincessAbductionReady = 590;
inline constexpr int VarPlagueOutbreak = 598;
inline constexpr int VarEyewitness1 = 599;
inline constexpr int VarEyewitness2 = 600;
inline constexpr int VarEyewitness3 = 601;
inline constexpr int VarEyewitness4 = 602;
inline constexpr int VarEyewitness5 = 603;
inline constexpr int VarReportOnDestruction = 609;
inline constexpr int VarFourthKeyQuest = 614;
inline constexpr int VarFourthKeyQuestReady = 615;
inline constexpr int VarBeautyKnight3 = 619;
inline constexpr int VarBeautyKnight3Ready = 620;
inline constexpr int VarFruitOfBeauty = 621;
inline constexpr int VarHolySwordSiteC = 622;
inline constexpr int VarHolySwordSiteA = 623;
inline constexpr int VarHolySwordSiteB = 624;
inline constexpr int VarNativity = 625;
inline constexpr int VarNativityPrep = 626;
inline constexpr int VarQuickening = 628;
inline constexpr int VarMeadowDew = 632;
inline constexpr int VarDoomedKnight2 = 634;
inline constexpr int VarDoomedKnight3 = 635;
inline constexpr int VarAssessmentUpItem = 645;
inline constexpr int VarAssessmentDownItem = 646;
inline constexpr int VarWordsOfVow = 647;
inline constexpr int VarRingGift = 651;
inline constexpr int VarOldFlame4 = 661;
inline constexpr int VarOldFlame5 = 662;
inline constexpr int VarGoldenFuture = 668;
inline constexpr int VarUnderTheSun = 670;
inline constexpr int VarCastleDeathStruggle = 681;
inline constexpr int VarCastleDeathStruggleReady = 682;
inline constexpr int VarCastleDecisiveBattleReady = 684;
inline constexpr int VarBlackNobleRevival = 686;
inline constexpr int VarSubjugationOrder = 687;
inline constexpr int VarSubjugationOrderReady = 688;
inline constexpr int VarCouturier = 689;

// Variables of the characters' own rules and stories.
inline constexpr int VarDateCount = 45;
inline constexpr int VarGhostLord = 60;
inline constexpr int VarRumourCount = 64;
inline constexpr int VarAftermath = 74;
inline constexpr int VarPrincessAndHero = 77;
inline constexpr int VarPrincessAndGeneral = 78;
inline constexpr int VarPrincessAndOldMan = 79;
inline constexpr int VarPrincessAndGentleman = 80;
inline constexpr int VarPrincessAndSage = 81;
inline constexpr int VarSpiralCount = 87;
inline constexpr int VarExit28 = 111;
inline constexpr int VarExit29 = 113;
inline constexpr int VarDateArmed = 154;
inline constexpr int VarDate1 = 155;
inline constexpr int VarDate2 = 156;
inline constexpr int VarDate3 = 157;
inline constexpr int VarInvitation = 158;
inline constexpr int VarSearched35 = 345;
inline constexpr int VarBecomeFriends = 365;
inline constexpr int VarRumoursDone = 497;
inline constexpr int VarDistortionOutcome = 559;
inline constexpr int VarAftermathDone = 562;
inline constexpr int VarFishGiven = 563;

// Variables the scenes of the knights read and write.
inline constexpr int VarExit22 = 115;
inline constexpr int VarExit39 = 118;
inline constexpr int VarExit23 = 121;
inline constexpr int VarOldFlame7 = 664;
inline constexpr int VarArrow = 744;
inline constexpr int VarBloodFight28 = 786;
inline constexpr int VarMidGameHire = 817;
inline constexpr int VarSwordHolder = 838;

// Variables of the summons.
inline constexpr int VarSummonBlocked21 = 738; // 1: unit 21 cannot come
inline constexpr int VarSummonGuise22 = 746; // 1: unit 22 comes in its other guise

// A unit's life (UnitRecord::life).
inline constexpr int kLifeOutOfPlay = 0;
inline constexpr int kLifeAlive = 1;
inline constexpr int kLifeDead = 2;

// A unit's contract term (UnitRecord::contractTerm), besides a count of turns.
inline constexpr int kContractHeadOrLord = -1;
inline constexpr int kContractFree = 0;
inline constexpr int kContractForLife = 9999; // sworn for life

// Flags (kept across games in the global save).
inline constexpr int FlagTerraceScene = 20;
inline constexpr int FlagChancellorKingEnding = 49;
inline constexpr int FlagMaidensPrayer = 42;
inline constexpr int FlagOpeningSeen = 62;
inline constexpr int FlagSkipOpening = 425;
inline constexpr int FlagOpeningChoiceA = 426;
inline constexpr int FlagOpeningChoiceB = 427;
inline constexpr int FlagOpeningChoiceC = 428;

// The event-fired table shares the shop's item table: ids 0 to 1999.
inline constexpr int kEventIdCount = 2000;
// TestAndSetEventFired's answer for an id outside the table.
inline constexpr int kEventIdOutside = -2;

// SubjectArea of a call without an area.
inline constexpr int kNoArea = 255;

} // namespace GTav
