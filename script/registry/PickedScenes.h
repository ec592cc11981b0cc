// The scenes a scene function picks while it runs, by a state only the game
// holds (a room's visit and turn, the unit a duel names, the partner the
// princess chose, the topic she picks): the function names each scene it
// may play as
//   Picked<kKitchenIntroScene>()     a scene (or a family, or a table of
//                                    scenes) of its own file, by definition
//   &Picked<kKitchenIntroScene>      the same as a PickedScene, for a table
//                                    whose rows the function reads
//   PickedName<u"Scr0080FestivalWith2">  a scene by its registered name
// and plays what that hands back. Each use is a site (SceneSite,
// script/registry/FrameScenes.h) that the library keeps only where it keeps
// the code or table holding the use, so the audit counts the scenes a
// picker's reachable code may play, never a name prefix, a list beside the
// code, a pick the code cannot reach or a function nothing calls.
#pragma once

#include "script/kit/SceneKit.h"
#include "script/registry/FrameScenes.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace GTav
{

namespace PickedScenesDetail
{
consteval SceneSite SiteOf(const SceneDef& scene)
{
    return MakeSceneSite(SceneSite::Kind::Picked, scene.unit, scene.name ? scene.name : u"");
}

// Makes the code that calls this refer to the site's record, at no cost at
// run time: a relocation of no effect, which keeps the record as long as
// the linker keeps the code. The toolchain it asks for: GNU as (the .reloc
// directive and BFD_RELOC_NONE), and the record's address as a link-time
// constant ("i"), which the compiler gives only for code built with hidden
// visibility (-fvisibility=hidden, as the library is) or without PIC: under
// -fPIC with default visibility it fails with "impossible constraint in
// 'asm'". Which picks the library keeps is what this build's optimiser
// dropped: a pick under `if (false)`, after a `return` or in a function
// nothing calls goes at any level, but one behind a condition only the
// optimiser folds (a constexpr function answering false) keeps its record at
// -O0 and loses it at -O1 (cmake/TavHelpers.cmake, tav_scene_code).
template <SceneSite Site> inline void Keep()
{
    asm volatile(".reloc ., BFD_RELOC_NONE, %c0" ::"i"(&kSceneSite<Site>));
}

template <const auto& Scenes, std::size_t... I> inline void KeepEach(std::index_sequence<I...>)
{
    (Keep<SiteOf(Scenes[I])>(), ...);
}
} // namespace PickedScenesDetail

// The scene (family, table of scenes) itself.
template <const auto& Scenes> inline const auto& Picked()
{
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Scenes)>, SceneDef>)
        PickedScenesDetail::Keep<PickedScenesDetail::SiteOf(Scenes)>();
    else
        PickedScenesDetail::KeepEach<Scenes>(std::make_index_sequence<std::size(Scenes)>());
    return Scenes;
}

// A picked scene in a table's row: &Picked<kScene>, called when played.
using PickedScene = const SceneDef& (*)();

// The name itself, handed back as its site's record.
template <FrameScenesDetail::Name N>
inline constexpr const char16_t* PickedName = kSceneSite<MakeSceneSite(SceneSite::Kind::Picked, 0, N.text)>.name;

} // namespace GTav
