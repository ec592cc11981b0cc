// The scenes and families the script frame's own code plays by name: the
// duel's herald, the maid's hints of the top menu, the stroll's rooms and
// the office's talks, the reports, the territory calls, the summons, the
// exploration sites, the turn's stories, the opening, the early endings and
// the ending partners' scenes.
// Rule blocks, dispatcher rows, the ending tables, the first contracts, Call
// steps and scenes that play others are callers of their own and need no
// line here; the gallery replays what was seen and is no caller.
//
// The code names such a scene only as FrameScene<u"Name">, which does not
// compile for a name this list lacks and is the list's own entry. Each use
// is a site: a constant record in the library (SceneSite below) that the
// name handed back points into, so the record stays exactly where the code
// or table holding the use stays. The library's scene code is built with a
// section per function and datum and linked with unused sections dropped
// (script/CMakeLists.txt): a use under `if (false)`, after a `return` or in
// a function nothing calls leaves no record. Reachable is what this build's
// optimiser dropped: a use behind a condition only the optimiser folds (a
// constexpr function answering false) keeps its record at -O0 and loses it
// at -O1 (cmake/TavHelpers.cmake, tav_scene_code; a pick's toolchain needs
// are told beside its asm, script/registry/PickedScenes.h). The audit reads the records of the built libtavscr.so
// (tests/common/SceneSites.h), so it counts the code the game can run, not
// the list, a mention in a comment or code the game never reaches; the game
// itself does nothing with them.
#pragma once

#include <cstddef>
#include <cstdint>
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
    u"Scr0000CivilWar",
    u"Scr0000Opening",
    u"Scr0000PrincessVictory",
    u"Scr0000SwordOathBody",
    u"Scr0000TotalConquest",
    u"Scr0000TrialPeriodEnds",
    u"Scr0050DuelMiracle",
    u"Scr0071Revolution",
    u"Scr0080Nativity",
    u"Scr0080NativityV2",
    u"Scr0080NativityV3",
    u"Scr00xxAssociationTrap",
    u"Scr00xxBankruptcyEnding",
    u"Scr00xxBloodRiverKing",
    u"Scr00xxCoronationAlone",
    u"Scr00xxCoronationEpilogue",
    u"Scr00xxMadKing",
    u"Scr00xxPoisonerKing",
    u"Scr00xxRewardItems",
    u"Scr00xxRiot",
    u"Scr01xxAllCandidateKnights",
    u"Scr01xxEnding",
    u"Scr0200Ending",
    u"Scr0270NoPartnerChosen",
    u"Scr0310EndingA",
    u"Scr0470Ending",
    u"Scr04xxBishopAssassination1",
    u"Scr04xxBishopAssassination2",
    u"Scr0500DuelAftermath",
    u"Scr0542HolySwordSearchSiteA",
    u"Scr0542HolySwordSearchSiteAV2",
    u"Scr0542HolySwordSearchSiteB",
    u"Scr0542HolySwordSearchSiteC",
    u"Scr0542TwinDaggersQuest",
    u"Scr0571Ending",
    u"Scr0580DarkDance",
    u"Scr2070Ending",
    u"Scr2170Ending",
    u"Scr2220DispatchAccepted",
    u"Scr2220DispatchRefused",
    u"Scr2220SpiralWith40Part1",
    u"Scr2220SpiralWith40Part2",
    u"Scr2220SpiralWith40Part3",
    u"Scr22xxEndingA",
    u"Scr2370Ending",
    u"Scr24xxEndingA",
    u"Scr2510BanditRaidTwoAndThree",
    u"Scr2570EndingA",
    u"Scr2570EndingB",
    u"Scr25xxBanditRaidTwoAndThree",
    u"Scr2642SmugglersSolved",
    u"Scr2671EndingB",
    u"Scr26xxEndingA",
    u"Scr26xxSmugglersInfiltration",
    u"Scr26xxSmugglersInvestigation",
    u"Scr26xxSmugglersTest",
    u"Scr2753UnexpectedInscription",
    u"Scr2770Ending",
    u"Scr28xxEnding",
    u"Scr4000Ending",
    u"Scr4171Ending",
    u"Scr4271EndingBody",
    u"Scr4353AutoStoryPiece1",
    u"Scr4371EndingBody",
    u"Scr4471Ending",
    u"Scr4571Ending",
    u"Scr46xxEnding",
    u"Scr6070EndingConnector28",
    u"Scr6071EndingA",
    u"Scr6071EndingBBody",
    u"Scr6171Ending",
    u"Scr62xxEndingA",
    u"Scr62xxEndingB",
    u"Scr6371EndingB",
    u"Scr63xxEndingA",
    u"Scr63xxEndingC",
    u"Scr64xxEndingBody",
    u"Scr6571EndingA",
    u"Scr6610Ending",
    u"Scr67xxEndingBody",
    u"Scr6820DemonWarriorDescends",
    u"Scr6820DemonWarriorDescendsV2",
    u"Scr6871Ending",
    u"Scr69xxEnding",
    u"Scr70xxEnding",
    u"Scr7171EndingA",
    u"Scr7271Ending",
    u"Scr8051RulesExplanation",
    u"Scr8051RulesTopicMenu",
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
    u"Unit45Ending",
    u"Unit45EndingLeadIn",
    u"Unit45Joins",
};
// clang-format on

namespace FrameScenesDetail
{
inline void NotAFrameScene() { } // not constexpr: a name outside kFrameScenes does not compile
inline void NameTooLong() { } // not constexpr: a site's record holds the name whole

// A scene's name as a template argument.
template <std::size_t N> struct Name
{
    char16_t text[N];
    consteval Name(const char16_t (&name)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = name[i];
    }
};

consteval bool SameName(const char16_t* a, const char16_t* b)
{
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    return *a == *b;
}

template <Name N> consteval const char16_t* Listed()
{
    for (const char16_t* listed : kFrameScenes)
        if (SameName(listed, N.text))
            return listed;
    NotAFrameScene();
    return nullptr;
}
} // namespace FrameScenesDetail

// A place where compiled code plays a scene, as the library keeps it: which
// kind of use, the unit (a family member's, else 0) and the scene's name
// inline, so the record needs no relocation and no code to build it. Its
// layout is read back from the library file by the audit.
struct SceneSite
{
    enum class Kind : std::int32_t
    {
        Frame = 1, // FrameScene<u"Name">
        Picked = 2, // Picked<kScene>() or PickedName<u"Name">
    };
    static constexpr std::size_t kNameSize = 64;

    Kind kind = Kind::Frame;
    std::int32_t unit = 0;
    char16_t name[kNameSize] = {};
};
static_assert(sizeof(SceneSite) == 8 + 2 * SceneSite::kNameSize);

consteval SceneSite MakeSceneSite(SceneSite::Kind kind, int unit, const char16_t* name)
{
    SceneSite site { kind, unit, {} };
    for (std::size_t i = 0; name[i]; ++i)
    {
        if (i + 1 >= SceneSite::kNameSize)
            FrameScenesDetail::NameTooLong();
        site.name[i] = name[i];
    }
    return site;
}

// One record per distinct site; emitted only where some code or table that
// is emitted refers to it.
template <SceneSite Site> inline constexpr SceneSite kSceneSite = Site;

// The frame's name of a scene it plays, checked against kFrameScenes when
// the code is compiled; the text handed back is its site's record.
template <FrameScenesDetail::Name N>
inline constexpr const char16_t* FrameScene
    = kSceneSite<MakeSceneSite(SceneSite::Kind::Frame, 0, FrameScenesDetail::Listed<N>())>.name;

inline std::span<const char16_t* const> FrameScenes()
{
    return kFrameScenes;
}

} // namespace GTav
