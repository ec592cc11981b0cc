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
// the maid stands on layer 1 (her row and pose code, FigureByCode) and
// the princess's face sits on layer 11 while the maid, the regent or the
// princess speaks; the castle's people are shown only by their faces.
#pragma once

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/registry/PickedScenes.h"

#include <initializer_list>
#include <span>

namespace GTav
{

namespace Stroll
{

// A page with no words, only the silence.
inline constexpr const char16_t* kSilence = u"……";

// The turn windows of the chatter: four of twelve turns, or eight of six.
inline constexpr int kQuarterWindow = 12;
inline constexpr int kSixTurnWindow = 6;
inline constexpr int kLastTurn = 48;

} // namespace Stroll

// The first steps of a driver: the entry sound, then the room's state
// variable into work word 0 and the turn into work word 1.
void EnterRoom(SceneScript& s, const char16_t* sound, VarId stateVariable);

// Whether goods are owned: the event-fired table's flag (nonzero: owned).
int Owned(SceneScript& s, int id);

// Plays a room scene; its result is not looked at.
void PlayRoomScene(SceneScript& s, const SceneDef& scene);

// The chatter of the turn's window (the first window whose last turn is at
// least the turn; none above turn 48), then the closing scene.
void PlayChatterAndClose(
    SceneScript& s, int turn, std::initializer_list<PickedScene> chatter, int window, const SceneDef& close);

// The scene tables of the rooms, one accessor per group of rooms.
std::span<const SceneDef> SecretSpiritKitchenScenes();
std::span<const SceneDef> StablesInfirmaryQuartersScenes();
std::span<const SceneDef> StorehouseTerraceTrainingScenes();
std::span<const SceneDef> ThroneRoomScenes();
std::span<const SceneDef> GardenDungeonScenes();
std::span<const SceneDef> GateHallCourtyardScenes();

} // namespace GTav
