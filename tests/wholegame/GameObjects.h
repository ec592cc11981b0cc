// The game objects the engine made, as the pass-through scenario library
// saw them when the engine created the script object. The test reads the
// game's state through them while Main runs; they are not counted here.
#pragma once

namespace GTav
{
struct IGTavData;
struct IGTavDrama;
struct IGTavFun;
struct IGTavScript;
} // namespace GTav

namespace WholeGame
{

struct GameObjects
{
    GTav::IGTavData* data = nullptr;
    GTav::IGTavDrama* drama = nullptr;
    GTav::IGTavFun* fun = nullptr;
    GTav::IGTavScript* script = nullptr;
    int created = 0; // script objects made so far
};

// The name of the pass-through library's export that answers its record.
inline constexpr const char* kObjectsExport = "WholeGameObjects";
using ObjectsFunction = GameObjects* (*)();

// The export that calls `each` with the name and unit of every registered
// scene played since the scenario library was loaded, and answers how many
// scenes are registered.
inline constexpr const char* kScenesExport = "WholeGameScenes";
using EachScene = void (*)(const char16_t* name, int unit, void* context);
using ScenesFunction = int (*)(EachScene each, void* context);

} // namespace WholeGame
