// Character pictures of the knights' call scenes (losses, explorations,
// talks, lobbying, riots). The picture paths, the knights' forms and the
// composition of tables from parts (Steps, Join) are the kit's; this header
// keeps what only the calls group uses.
#pragma once

#include "cast/CourtCast.h"
#include "script/kit/SceneKit.h"
#include "script/scene/SceneHelpers.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace GTav::CallSprites
{

// The picture rules and the composition live in the kit.
using Kit::CastPicture;
using Kit::Join;
using Kit::KnightFigure;
using Kit::PictureOfUnit;
using Kit::Steps;
using Kit::Uniform26;

// The SceneDef of a member's or a scene's composed table.
template <const auto& Table> constexpr SceneDef AsMember(const char16_t* family, int unit)
{
    return Kit::Member<Table>(family, unit);
}
template <const auto& Table> constexpr SceneDef AsScene(const char16_t* name)
{
    return Kit::Scene<Table>(name);
}

// The line of the placeholder page of the members the game never calls (the
// lords in the knights' families), a single word under the tome's plate.
inline constexpr const char16_t* kDummyLine = u"ダミー";

// A family of the calls: the placeholder for each lord (units 1 to 13), then
// one member per knight's table, units 21 onwards in the order given.
inline constexpr int kLordCount = 13;
inline constexpr int kFirstKnight = 21;

template <const auto& Placeholder, const auto&... Knights>
constexpr std::array<SceneDef, kLordCount + sizeof...(Knights)> KnightFamily(const char16_t* family)
{
    std::array<SceneDef, kLordCount + sizeof...(Knights)> members {};
    for (int lord = 1; lord <= kLordCount; ++lord)
        members[lord - 1] = AsMember<Placeholder>(family, lord);
    std::size_t at = kLordCount;
    int unit = kFirstKnight;
    ((members[at++] = AsMember<Knights>(family, unit++)), ...);
    return members;
}
// A part of a scene list: a single scene or a family.
template <class T> inline constexpr std::size_t kSceneCount = 1;
template <std::size_t N> inline constexpr std::size_t kSceneCount<std::array<SceneDef, N>> = N;

// One scene list of families and single scenes, in the order given.
template <class... Parts> constexpr std::array<SceneDef, (kSceneCount<Parts> + ...)> JoinScenes(const Parts&... parts)
{
    std::array<SceneDef, (kSceneCount<Parts> + ...)> out {};
    std::size_t at = 0;
    [[maybe_unused]] auto append = [&]<class P>(const P& part)
    {
        if constexpr (std::is_same_v<P, SceneDef>)
            out[at++] = part;
        else
            for (const SceneDef& scene : part)
                out[at++] = scene;
    };
    (append(parts), ...);
    return out;
}

} // namespace GTav::CallSprites
