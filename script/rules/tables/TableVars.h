// The scenario variables the moment rules (turn start and end, territory
// reports, exploration, goods) read and write, by name. They live in their
// own namespace: table sources are written inside it, so these names take
// precedence over any of the same name in script/ScriptIds.h.
#pragma once

#include "script/ScriptIds.h"

namespace GTav::RuleTables
{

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
inline constexpr int VarStoryActive24 = 12;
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
inline constexpr int VarSuspiciousMedicine2 = 73;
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
inline constexpr int VarExit3 = 123;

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
inline constexpr int VarPair25And3Part2 = 199;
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
inline constexpr int VarBride8 = 402;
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
inline constexpr int VarBishopVisit = 495;
inline constexpr int VarConsulAndPrincessKnight = 499;
inline constexpr int VarRedOfTheEarth = 509;
inline constexpr int VarLikeAChild = 517;
inline constexpr int VarChildsPlay = 518;
inline constexpr int VarWarDeclared = 519;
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
inline constexpr int VarDemonWarrior = 675;
inline constexpr int VarCastleDeathStruggle = 681;
inline constexpr int VarCastleDeathStruggleReady = 682;
inline constexpr int VarCastleDecisiveBattle = 683;
inline constexpr int VarCastleDecisiveBattleReady = 684;
inline constexpr int VarBlackNobleJoins = 685;
inline constexpr int VarBlackNobleRevival = 686;
inline constexpr int VarSubjugationOrder = 687;
inline constexpr int VarSubjugationOrderReady = 688;
inline constexpr int VarCouturier = 689;

} // namespace GTav::RuleTables
