/*
 * Runs the castle stroll, a catalogue of seventeen rooms that is shown again after each visit. The
 * office opens the regent's sub-menu, and each other room plays its scene through the given call
 * services. The catalogue reopens at the room chosen last, and the stroll music is set again after
 * every visit. The loop ends when the catalogue is left or the continue check fails, and answers 1
 * in both cases.
 */
#include "script/support/CastleStroll.h"

#include "interfaces/IGTavStrategy.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/menu/SelectionLists.h"
#include "script/registry/FrameScenes.h"
#include "script/scene/SceneHelpers.h"
#include "script/support/ScriptServices.h"

namespace GTav
{

namespace
{

// SelectCatalog receives all 20 entries; the last three have mark 0 and empty strings.
constexpr int kEntryCount = 20; // the 17 rooms and three empty entries
constexpr int kRoomCount = 17;
constexpr int kOffice = 0;
constexpr int kCompatibilityReading = 15;
constexpr int kSecretRoom = 16;
// The area that the office's map view opens on.
constexpr int kOfficeMapArea = 1;
constexpr int kCatalogMode = 3;
constexpr const char16_t* kStrollTitle = u"気分転換";
constexpr const char16_t* kCancelSound = u"tav/snd/snd008.wav";
constexpr const char16_t* kStrollMusic = u"tav/mus/mus08.mlf";
// Reported when the office menu answers anything outside 0 to 2.
constexpr const char16_t* kOfficeError = u"scr/top.txt(181)";

// The answers the office menu scene leaves in s.Result().
enum OfficeAnswer
{
    kRulesTalk = 0,
    kViewMap = 1,
    kLeaveOffice = 2,
};

struct Room
{
    const char16_t* label;
    const char16_t* picture;
    const char16_t* text;
    const char16_t* scene; // null: the office sub-menu
};

// clang-format off
// The rooms in catalogue order. Columns: label, picture and text (numbered
// NN in the stroll folder "wlk" of the shop's sprites and texts), scene.
constexpr Room kRooms[kRoomCount] = {
    {u"執務室",         u"tav/spr/fun/wlk/wlk16.spr", u"tav/txt/fun/wlk/wlk16.txt", nullptr},
    {u"社交場",         u"tav/spr/fun/wlk/wlk00.spr", u"tav/txt/fun/wlk/wlk00.txt", FrameScene<u"Scr91xxStrollSocialHall">},
    {u"城門",           u"tav/spr/fun/wlk/wlk01.spr", u"tav/txt/fun/wlk/wlk01.txt", FrameScene<u"Scr91xxStrollCastleGate">},
    {u"玉座の間",       u"tav/spr/fun/wlk/wlk02.spr", u"tav/txt/fun/wlk/wlk02.txt", FrameScene<u"Scr9102StrollThroneRoom">},
    {u"中庭",           u"tav/spr/fun/wlk/wlk03.spr", u"tav/txt/fun/wlk/wlk03.txt", FrameScene<u"Scr91xxStrollCourtyard">},
    {u"庭園",           u"tav/spr/fun/wlk/wlk05.spr", u"tav/txt/fun/wlk/wlk05.txt", FrameScene<u"Scr91xxStrollGarden">},
    {u"練兵場",         u"tav/spr/fun/wlk/wlk06.spr", u"tav/txt/fun/wlk/wlk06.txt", FrameScene<u"Scr91xxStrollTrainingGround">},
    {u"テラス",         u"tav/spr/fun/wlk/wlk07.spr", u"tav/txt/fun/wlk/wlk07.txt", FrameScene<u"Scr91xxStrollTerrace">},
    {u"倉庫",           u"tav/spr/fun/wlk/wlk08.spr", u"tav/txt/fun/wlk/wlk08.txt", FrameScene<u"Scr91xxStrollStorehouse">},
    {u"騎士の詰所",     u"tav/spr/fun/wlk/wlk09.spr", u"tav/txt/fun/wlk/wlk09.txt", FrameScene<u"Scr91xxStrollQuarters">},
    {u"医務室",         u"tav/spr/fun/wlk/wlk10.spr", u"tav/txt/fun/wlk/wlk10.txt", FrameScene<u"Scr91xxStrollInfirmary">},
    {u"厩舎",           u"tav/spr/fun/wlk/wlk11.spr", u"tav/txt/fun/wlk/wlk11.txt", FrameScene<u"Scr9111StrollStables">},
    {u"厨房",           u"tav/spr/fun/wlk/wlk12.spr", u"tav/txt/fun/wlk/wlk12.txt", FrameScene<u"Scr91xxStrollKitchen">},
    {u"地下牢",         u"tav/spr/fun/wlk/wlk04.spr", u"tav/txt/fun/wlk/wlk04.txt", FrameScene<u"Scr91xxStrollDungeon">},
    {u"精霊の間",       u"tav/spr/fun/wlk/wlk13.spr", u"tav/txt/fun/wlk/wlk13.txt", FrameScene<u"Scr91xxStrollSpiritRoom">},
    {u"侍女の相性占い", u"tav/spr/fun/wlk/wlk15.spr", u"tav/txt/fun/wlk/wlk15.txt", FrameScene<u"Scr9115StrollCompatibilityReading">},
    {u"秘密の部屋",     u"tav/spr/fun/wlk/wlk14.spr", u"tav/txt/fun/wlk/wlk14.txt", FrameScene<u"Scr91xxStrollSecretRoom">},
};
// clang-format on

// The office: the regent's greeting, then his menu until the player leaves.
void VisitOffice(CGTavScr& s, IGTavStrategy* strategy, const CallServices& services)
{
    // The greeting plays once for each visit to the office, before its menu loop.
    services.PlayRoot(s, FrameScene<u"StrollOfficeRegentTalk3">);
    while (CanContinue(s))
    {
        // Without the office menu there is nothing to wait for: leave.
        if (!services.PlayRoot(s, FrameScene<u"StrollOfficeStateOfAffairs">))
            return;
        // The menu scene leaves the player's pick in s.Result().
        switch (s.Result())
        {
        case kRulesTalk:
            services.PlayRoot(s, FrameScene<u"Scr9001OfficeRulesTalk">);
            break;
        case kViewMap:
            services.PlayRoot(s, FrameScene<u"StrollOfficeRegentTalk1">);
            // With a null strategy the map is skipped, but both of the regent's talks still play.
            if (strategy)
                strategy->ViewArea(kOfficeMapArea);
            services.PlayRoot(s, FrameScene<u"StrollOfficeRegentTalk2">);
            break;
        case kLeaveOffice:
            services.PlayRoot(s, FrameScene<u"Scr91xxStrollOffice">);
            // Clears the menu's answer of 2 so that it does not remain in s.Result() once the
            // catalogue is back.
            s.Result() = 0;
            return;
        default:
            // An answer the menu does not offer: the player is asked again.
            s.Drama->ReportScriptError(kOfficeError);
            break;
        }
    }
}

} // namespace

// Uses the game's own script services.
int ShowCastleStroll(CGTavScr& s, IGTavStrategy* strategy)
{
    return ShowCastleStroll(s, strategy, GameScriptServices());
}

int ShowCastleStroll(CGTavScr& s, IGTavStrategy* strategy, const CallServices& services)
{
    // The catalogue's starting position, which is the office on the first round.
    int last = 0;
    while (CanContinue(s))
    {
        // The arrays are rebuilt on every round, so the reading and the secret room follow the
        // current setting and variable.
        int marks[kEntryCount] = {};
        const char16_t* labels[kEntryCount] = {};
        const char16_t* pictures[kEntryCount] = {};
        const char16_t* texts[kEntryCount] = {};
        for (int i = 0; i < kRoomCount; ++i)
        {
            marks[i] = 1;
            labels[i] = kRooms[i].label;
            pictures[i] = kRooms[i].picture;
            texts[i] = kRooms[i].text;
        }
        for (int i = kRoomCount; i < kEntryCount; ++i)
        {
            labels[i] = u"";
            pictures[i] = u"";
            texts[i] = u"";
        }
        // The compatibility reading is not offered on the hard setting.
        if (s.Data->IsState24())
            marks[kCompatibilityReading] = 0;
        // While the variable is 0, the secret room gets mark 0 and an empty label.
        if (ReadVar(s.Drama, VarSecretRoom) == 0)
        {
            marks[kSecretRoom] = 0;
            labels[kSecretRoom] = u"";
        }

        // The list's heading names it as the top menu does.
        s.Drama->SetText(kListTitleField, kStrollTitle);
        // Any choice outside 0 to 16, or any unmarked room, counts as leaving. On the hard
        // setting, choice 15 has mark 0 and ends the stroll.
        int choice = s.Drama->SelectCatalog(
            marks, labels, nullptr, pictures, texts, kEntryCount, nullptr, kCatalogStyle, kCatalogMode, last);
        if (choice == kOffice)
        {
            last = choice;
            VisitOffice(s, strategy, services);
        }
        else if (choice > kOffice && choice < kRoomCount && marks[choice])
        {
            last = choice;
            services.PlayRoot(s, kRooms[choice].scene);
        }
        else
        {
            // The catalogue was left (or ended with the game).
            if (CanContinue(s))
                s.Drama->SetSound(kCancelSound);
            // Leaving always answers 1, whether or not the cancel sound played.
            return 1;
        }
        s.Drama->SetMusic(0, kStrollMusic);
    }
    return 1;
}

} // namespace GTav
