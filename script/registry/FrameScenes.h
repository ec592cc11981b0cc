// The scenes and families the script frame's own code plays by name: the
// duel's herald, the maid's hints of the top menu, the stroll's rooms and
// the office's talks, the reports, the territory calls, the summons, the
// exploration sites, the turn's stories and the ending partners' lines.
// Rule blocks, dispatcher rows, the gallery, the ending tables, the first
// contracts, Call steps and scenes that play others are callers of their
// own and need no line here.
//
// The code names such a scene only as FrameScene(u"Name"), which does not
// compile for a name this list lacks and hands back the list's own entry;
// the reachability test counts the list as the scenes' caller, and the
// catalogue test fails for an entry no code plays through FrameScene.
#pragma once

#include <span>

namespace GTav
{

// clang-format off
inline constexpr const char16_t* kFrameScenes[] = {
    u"AdviseAssassinationTarget",
    u"AdviseGiftRecipient",
    u"DispatchProxyIntro",
    u"GiftArrivalLine",
    u"GiftComment",
    u"HeraldBeginDuel",
    u"HeraldDoubleKnockout",
    u"HeraldIntroAttacker",
    u"HeraldIntroDefender",
    u"HeraldNextRound",
    u"HeraldPresentDefender",
    u"HeraldProclaimWinner",
    u"MaidConfirmPrompt",
    u"MaidConfirmReturnToTitle",
    u"MaidFreeTimeGreeting",
    u"MaidHintChangeOfPace",
    u"MaidHintCollection",
    u"MaidHintLoad",
    u"MaidHintMenu13",
    u"MaidHintReturnToTitle",
    u"MaidHintSave",
    u"MaidHintSettings",
    u"MaidHintStartAffairs",
    u"NarrateAidRefused",
    u"NarrateAidSent",
    u"NewGameRegentTalk",
    u"ReportTreasure",
    u"ResetDuelArena",
    u"RiotCrowdTurnsOnKnight",
    u"RiotSuppressionFailed",
    u"Scr0000AssociationRule",
    u"Scr0000BlackNobleCrowned",
    u"Scr0000ChancellorCrowned",
    u"Scr0000SwordOathBody",
    u"Scr0000TrialPeriodEnds",
    u"Scr0050DuelMiracle",
    u"Scr0080Nativity",
    u"Scr0080NativityV2",
    u"Scr0080NativityV3",
    u"Scr00xxBankruptcyEnding",
    u"Scr00xxCoronationAlone",
    u"Scr00xxRewardItems",
    u"Scr01xxAllCandidateKnights",
    u"Scr0270NoPartnerChosen",
    u"Scr04xxBishopAssassination1",
    u"Scr04xxBishopAssassination2",
    u"Scr0500DuelAftermath",
    u"Scr0542HolySwordSearchSiteA",
    u"Scr0542HolySwordSearchSiteB",
    u"Scr0542HolySwordSearchSiteC",
    u"Scr2220DispatchAccepted",
    u"Scr2220DispatchRefused",
    u"Scr2220SpiralWith40Part1",
    u"Scr2220SpiralWith40Part2",
    u"Scr2220SpiralWith40Part3",
    u"Scr2510BanditRaidTwoAndThree",
    u"Scr25xxBanditRaidTwoAndThree",
    u"Scr4353AutoStoryPiece1",
    u"Scr6820DemonWarriorDescends",
    u"Scr6820DemonWarriorDescendsV2",
    u"Scr9001OfficeRulesTalk",
    u"Scr9102StrollThroneRoom",
    u"Scr9111StrollStables",
    u"Scr9115StrollCompatibilityReading",
    u"Scr91xxStrollCastleGate",
    u"Scr91xxStrollCourtyard",
    u"Scr91xxStrollDungeon",
    u"Scr91xxStrollGarden",
    u"Scr91xxStrollInfirmary",
    u"Scr91xxStrollKitchen",
    u"Scr91xxStrollOffice",
    u"Scr91xxStrollQuarters",
    u"Scr91xxStrollSecretRoom",
    u"Scr91xxStrollSocialHall",
    u"Scr91xxStrollSpiritRoom",
    u"Scr91xxStrollStorehouse",
    u"Scr91xxStrollTerrace",
    u"Scr91xxStrollTrainingGround",
    u"StrollOfficeRegentTalk1",
    u"StrollOfficeRegentTalk2",
    u"StrollOfficeRegentTalk3",
    u"StrollOfficeStateOfAffairs",
    u"SummonFarewell",
    u"SummonGreeting",
    u"TerritoryBankruptcy",
    u"TerritoryRevolution",
    u"TerritoryRiot",
    u"TerritorySupport",
};
// clang-format on

namespace FrameScenesDetail
{
inline void NotAFrameScene() { } // not constexpr: a name outside kFrameScenes does not compile

consteval bool SameName(const char16_t* a, const char16_t* b)
{
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    return *a == *b;
}
} // namespace FrameScenesDetail

// The frame's name of a scene it plays, checked against kFrameScenes when
// the code is compiled.
consteval const char16_t* FrameScene(const char16_t* name)
{
    for (const char16_t* listed : kFrameScenes)
        if (FrameScenesDetail::SameName(listed, name))
            return listed;
    FrameScenesDetail::NotAFrameScene();
    return nullptr;
}

inline std::span<const char16_t* const> FrameScenes()
{
    return kFrameScenes;
}

} // namespace GTav
