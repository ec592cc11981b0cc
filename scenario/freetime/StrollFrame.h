// The castle stroll's rooms: what every room driver and room scene shares.
//
// A room driver plays one visit: the entry sound, its inputs read once into
// the work words (0 the room's state variable, 1 the turn, 2 and on the
// room's further inputs), then the introduction on the first visit, else at
// most one pending event, else the chatter of the turn's window followed by
// the room's closing scene. The drivers ignore their scenes' results: a
// scene cut short still counts as played.
//
// The room scenes are kit tables. A page sets its figures, writes the
// speaker and one to three lines, shows them at once and waits for a click;
// the maid stands on layer 1 (her pose named by its last four digits) and
// the princess's face sits on layer 11 while the maid, the regent or the
// princess speaks; the castle's people are shown only by their faces.
#pragma once

#include "scenario/cast/CourtCast.h"
#include "script/kit/SceneKit.h"

#include <initializer_list>
#include <span>

namespace GTav
{

namespace Stroll
{

// clang-format off
// Name plates.
inline constexpr const char16_t* kNarration = Cast::kNarration.plate;
inline constexpr const char16_t* kPrincess = Cast::kPrincess.plate;
inline constexpr const char16_t* kMaid = Cast::kMaid.plate;
inline constexpr const char16_t* kRegent = Cast::kRegent.plate;
inline constexpr const char16_t* kUnseen = u"\uFF1F\uFF1F"; // a voice whose speaker is not seen
inline constexpr const char16_t* kSilence = u"……";

// Sounds and music.
inline constexpr const char16_t* kEntrySound = u"tav/snd/snd010.wav";
inline constexpr const char16_t* kNoticeSound = u"tav/snd/snd068.wav";
inline constexpr const char16_t* kStrollMusic = u"tav/mus/mus08.mlf";

// Faces (layer 11).
inline constexpr const char16_t* kNoticeFace = u"tav/spr/cha/ce710001.spr";

// The maid's stands: single figure (layer 1) ...
inline constexpr const char16_t* kMaid0030 = u"tav/spr/cha/ca010030.spr"; // listening
inline constexpr const char16_t* kMaid0031 = u"tav/spr/cha/ca010031.spr"; // speaking
inline constexpr const char16_t* kMaid0131 = u"tav/spr/cha/ca010131.spr"; // laughing
inline constexpr const char16_t* kMaid0231 = u"tav/spr/cha/ca010231.spr"; // indignant
inline constexpr const char16_t* kMaid0431 = u"tav/spr/cha/ca010431.spr"; // dismayed, tired
inline constexpr const char16_t* kMaid0631 = u"tav/spr/cha/ca010631.spr"; // scheming
inline constexpr const char16_t* kMaid0731 = u"tav/spr/cha/ca010731.spr"; // puzzled
// ... and on a two-figure page.
inline constexpr const char16_t* kMaid0040 = u"tav/spr/cha/ca010040.spr";
inline constexpr const char16_t* kMaid0041 = u"tav/spr/cha/ca010041.spr";
inline constexpr const char16_t* kMaid0141 = u"tav/spr/cha/ca010141.spr";
inline constexpr const char16_t* kMaid0241 = u"tav/spr/cha/ca010241.spr";
inline constexpr const char16_t* kMaid0441 = u"tav/spr/cha/ca010441.spr";
inline constexpr const char16_t* kMaid0741 = u"tav/spr/cha/ca010741.spr";

// The regent's stands.
inline constexpr const char16_t* kRegent0020 = u"tav/spr/cha/ca020020.spr";
inline constexpr const char16_t* kRegent0021 = u"tav/spr/cha/ca020021.spr";
inline constexpr const char16_t* kRegent0030 = u"tav/spr/cha/ca020030.spr";
inline constexpr const char16_t* kRegent0031 = u"tav/spr/cha/ca020031.spr";
inline constexpr const char16_t* kRegent0121 = u"tav/spr/cha/ca020121.spr";
inline constexpr const char16_t* kRegent0221 = u"tav/spr/cha/ca020221.spr";
inline constexpr const char16_t* kRegent0231 = u"tav/spr/cha/ca020231.spr";
inline constexpr const char16_t* kRegent0621 = u"tav/spr/cha/ca020621.spr";

// Backdrops shared by several rooms.
inline constexpr const char16_t* kBlackBackdrop = u"tav/spr/bac/hb000100.spr";
inline constexpr const char16_t* kCourtyardBackdrop = u"tav/spr/bac/ha090000.spr";
inline constexpr const char16_t* kDungeonBackdrop = u"tav/spr/bac/ha190000.spr";
inline constexpr const char16_t* kSecretRoomBackdrop = u"tav/spr/bac/ha270000.spr";

// Masks.
inline constexpr const char16_t* kMaskTrs2 = u"tav/trs/trs2.dds";
inline constexpr const char16_t* kMaskTrs6 = u"tav/trs/trs6.dds";
inline constexpr const char16_t* kMaskTrs8 = u"tav/trs/trs8.dds";
inline constexpr const char16_t* kMaskTrs9 = u"tav/trs/trs9.dds";

// The faces of the castle's people met in more than one room.
inline constexpr const char16_t* kGhost = Cast::kGhost.plate;
inline constexpr const char16_t* kGhostFace = u"tav/spr/cha/ce400001.spr";
inline constexpr const char16_t* kHerald = Cast::kHerald.plate;
inline constexpr const char16_t* kHeraldFace = u"tav/spr/cha/ce140001.spr";
inline constexpr const char16_t* kWarden = Cast::kWarden.plate;
inline constexpr const char16_t* kWardenFace = u"tav/spr/cha/ce160001.spr";
inline constexpr const char16_t* kHeadCook = Cast::kHeadCook.plate;
inline constexpr const char16_t* kHeadCookFace = u"tav/spr/cha/ce170001.spr";
inline constexpr const char16_t* kGardener = Cast::kGardener.plate;
inline constexpr const char16_t* kGardenerFace = u"tav/spr/cha/ce150001.spr";
inline constexpr const char16_t* kChambermaid = Cast::kChambermaid.plate;
inline constexpr const char16_t* kChambermaidFace = u"tav/spr/cha/ce080001.spr";
// clang-format on

// The turn windows of the chatter: four of twelve turns, or eight of six.
inline constexpr int kQuarterWindow = 12;
inline constexpr int kSixTurnWindow = 6;
inline constexpr int kLastTurn = 48;

} // namespace Stroll

// The state variables of the rooms.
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

// The first steps of a driver: the entry sound, then the room's state
// variable into work word 0 and the turn into work word 1.
void EnterRoom(CGTavScr& s, const char16_t* sound, int stateVariable);

// Whether goods are owned: the event-fired table's flag (nonzero: owned).
int Owned(CGTavScr& s, int id);

// Plays a room scene; its result is not looked at.
void PlayRoomScene(CGTavScr& s, const SceneDef& scene);

// The chatter of the turn's window (the first window whose last turn is at
// least the turn; none above turn 48), then the closing scene.
void PlayChatterAndClose(
    CGTavScr& s, int turn, std::initializer_list<const SceneDef*> chatter, int window, const SceneDef& close);

// The scene tables of the rooms, one accessor per group of rooms.
std::span<const SceneDef> SecretSpiritKitchenScenes();
std::span<const SceneDef> StablesInfirmaryQuartersScenes();
std::span<const SceneDef> StorehouseTerraceTrainingScenes();
std::span<const SceneDef> ThroneRoomScenes();
std::span<const SceneDef> GardenDungeonScenes();
std::span<const SceneDef> GateHallCourtyardScenes();

} // namespace GTav
