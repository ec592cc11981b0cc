// The scenes a scene function picks while it runs, by a state only the game
// holds (a room's visit and turn, the unit a duel names, the partner the
// princess chose, the topic she picks): the function names each scene it
// may play as
//   Picked<kKitchenIntroScene>       a scene (or a family, or a table of
//                                    scenes) of its own file, by definition
//   PickedName<u"Scr0080FestivalWith2">  a scene by its registered name
// and plays what that hands back. Each use in compiled code also enters its
// scenes in PickedSceneSites() when the library is loaded, so the audit
// counts the scenes a picker's code may play, never a name prefix or a list
// beside the code.
#pragma once

#include "script/kit/SceneKit.h"
#include "script/registry/FrameScenes.h"

#include <cstddef>
#include <span>
#include <type_traits>

namespace GTav
{

// A scene some compiled code may pick: its name and unit (0 for a scene of
// its own, the unit of a family member), and the scene itself where the
// code names it by definition (null where by name).
struct PickedSite
{
    const char16_t* name;
    int unit;
    const SceneDef* scene;
};

namespace PickedScenesDetail
{
// Enters the scenes; answers true.
bool EnterSites(std::span<const SceneDef> scenes);
bool EnterName(const char16_t* name);

template <const auto& Scenes> bool EnterScenes()
{
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Scenes)>, SceneDef>)
        return EnterSites(std::span<const SceneDef>(&Scenes, 1));
    else
        return EnterSites(std::span<const SceneDef>(Scenes));
}

template <const auto& Scenes> struct Site
{
    static inline const bool entered = EnterScenes<Scenes>();
};

template <FrameScenesDetail::Name N> struct NameSite
{
    static inline const bool entered = EnterName(N.text);
};
} // namespace PickedScenesDetail

// The scene (family, table of scenes) itself.
template <const auto& Scenes>
inline constexpr const auto& Picked = (static_cast<void>(&PickedScenesDetail::Site<Scenes>::entered), Scenes);

// The name itself.
template <FrameScenesDetail::Name N>
inline constexpr const char16_t* PickedName
    = (static_cast<void>(&PickedScenesDetail::NameSite<N>::entered), FrameScenesDetail::Text<N>());

// Every scene the compiled code may pick, each once, in no particular order
// (see FrameSceneSites for which code a program holds).
std::span<const PickedSite> PickedSceneSites();

} // namespace GTav
