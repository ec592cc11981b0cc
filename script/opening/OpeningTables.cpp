// The fixed tables of the new-game opening: the starting goods and the
// knights' first contracts.
#include "script/opening/NewGame.h"

namespace GTav
{

namespace
{

// clang-format off

// Dresses, furniture and presents the princess owns from the start.
constexpr int kStartingGoods[] = {
    // dresses
    1400, 1401, 1403, 1415, 1420, 1421, 1431, 1432, 1440, 1441, 1442, 1454, 1460, 1461, 1462, 1463, 1474, 1480,
    1490, 1500, 1501, 1510, 1520, 1522,
    // furniture
    1600, 1608, 1620, 1623, 1640, 1650, 1660, 1662, 1665, 1682, 1688, 1690, 1695, 1700, 1711, 1717, 1721, 1722,
    1724, 1740, 1748,
    // presents
    1203, 1239, 1247, 1269, 1280,
};

// The variables a first contract unlocks in the normal game, starting with
// the knight's story-active variable and its route variable.
constexpr VarId kNormal21[] = { VarStoryActive21, VarRoute21, VarEvent4052Date1, VarEventSwordMemory, VarEventNastyRumour, VarEventDrivingTheNail, VarEventWhatAreYouThinking, VarEventConsolation, VarEventThatIsLove, VarEventMaidAndRegentOnLove, VarEventOnTopOfTheWorld, VarEventChancellorsScheme, VarEventYoungWorries, VarConsulAndPrincessKnight, VarResolve21, VarFirstContract21Unlock };
constexpr VarId kNormal22[] = { VarStoryActive22, VarEventCagedBird, VarEventParentsLoveChildsHatred, VarEventWeepingWoman };
constexpr VarId kNormal23[] = { VarStoryActive23, VarRoute23, VarEventOpenhearted1, VarEventOpenhearted2, VarEventOpenhearted3, VarEventAdultsHaveAPast, VarEvent4200Date4, VarEventInnComrades1, VarEventInnComrades3, VarFirstContract23UnlockB, VarEventPastWoman2, VarEventPastWoman3, VarFormerLoverReceived23, VarEvent42xxAutoStoryPiece1, VarOldFlame4, VarOldFlame5, VarEventEnchantress3,
                              VarOldFlame7, VarEventTimeHeals, VarFirstContract23UnlockA };
constexpr VarId kNormal24[] = { VarStoryActive24, VarRoute24, VarEvent4320AutoStoryPiece1, VarEventStrayCatWalk, VarEventFeministsTreat, VarEventFairestInTheWorld, VarEventTeacher, VarEventSimulatedTrueFeelings, VarFirstContract24Unlock, VarEventPrincessPaintingLessons1, VarEventPrincessPaintingLessons2, VarEventPrincessPaintingLessons3, VarEventPaintingBreak, VarEventPrincessPaintingLessons4, VarEventStillPainting };
constexpr VarId kNormal25[] = { VarStoryActive25, VarRoute25, VarEvent4451Date1, VarEventHolyKnightHistory1, VarEventHolyKnightHistory2, VarEventBoyAndSpiritMeet, VarExplorationStage25, VarEventInnocentWish, VarEventFleetingDream, VarEventBoyAndSpiritAgain };
constexpr VarId kNormal26[] = { VarStoryActive26, VarRoute26, VarEventGlassSoul1, VarEventGlassSoul2, VarGlassSoul3, VarKnight26AndBishop, VarEventHomeBonds1, VarEventHomeBonds2, VarEventHomeBonds3, VarEventForLoveOfHomeland, VarConspiracy26Part5, VarEventLostRoyal1, VarEventLostRoyal2, VarEventLostRoyal3, VarConspiracy26Part5Ready };
constexpr VarId kNormal27[] = { VarStoryActive27, VarRoute27, VarEventPrinceSearchBlackNoble, VarEventPrinceSearchBlackNoble2, VarEventSearchWith13Part2, VarEventPrinceSearchUnknown, VarEventSearchWith11, VarEventSearchWith9Part2, VarEventSearchWith9Part1, VarEventSearchWith7, VarEventPrinceSearchGeneral, VarSearchWith13ThirdPart, VarSearchWith13SecondPart, VarEventPrinceSearchBishop, VarEventPrinceSearchChancellor2, VarEventPrinceSearchChancellor1, VarEventAfterSearch3,
                              VarEventAfterSearch2, VarEventAfterSearch1, VarEventDate, VarEventTroubledOx, VarEventMarathonMan, VarEventPrinceDisappearance };

// Knight, first-contract scene, the variable set in both difficulties, the
// variables set in the normal game only, and for a scene that may be built
// only inside its gallery root, that root.
const FirstContract kFirstContracts[] = {
    {21, u"Scr4010Contract",     VarHired21, kNormal21},
    {22, u"Scr4110Hire",         VarEvent4110Hire, kNormal22},
    {23, u"Scr4210Contract",     VarEvent4210FirstHire, kNormal23},
    {24, u"Scr4310Contract",     VarEvent4310FirstHire, kNormal24},
    {25, u"Scr4410FirstHire",    VarEvent4410FirstHire, kNormal25},
    {26, u"Scr4500FirstHire",    VarEvent4500FirstHire, kNormal26},
    {27, u"Scr4610FirstHire",    VarEventFirstHire27, kNormal27},
    {28, u"Scr6010FirstHire",    VarEvent6010FirstHire, {}},
    {29, u"Scr6110Hire",         VarEvent6110Hire, {}},
    {30, u"Scr62xxFirstHire",    VarEvent62xxFirstHire, {}},
    {31, u"Scr6310FirstHire",    VarEvent6310FirstHire, {}},
    {32, u"Scr6410Hire",         VarEvent6410Hire, {}},
    {33, u"Scr65xxHire",         VarEvent65xxHire, {}},
    {34, u"Scr6610Contract",     VarEvent6610FirstHire, {}},
    {35, u"Scr67xxContractBody", VarEvent67xxHire, {}, u"Scr67xxContract"},
    {37, u"Scr69xxContractBody", VarEvent69xxHire, {}, u"Scr69xxContract"},
    {38, u"Scr7010Contract",     VarEvent7010FirstHire, {}},
    {39, u"Scr7110ContractBody", VarEvent71xxFirstHire, {}, u"Scr7110Contract"},
};

// clang-format on

// Knight 25's chapter counter starts at chapter 3 when he is a first knight.
constexpr int kKnight25ChapterStart = 3;

} // namespace

std::span<const int> StartingGoods()
{
    return kStartingGoods;
}

const FirstContract* FindFirstContract(int knight)
{
    for (const FirstContract& row : kFirstContracts)
        if (row.knight == knight)
            return &row;
    return nullptr;
}

int FirstContractValue(int knight, VarId variable)
{
    return knight == 25 && variable == VarExplorationStage25 ? kKnight25ChapterStart : 1;
}

} // namespace GTav
