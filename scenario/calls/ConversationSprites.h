// Character pictures of the knights' call scenes (losses, explorations,
// talks, lobbying, riots). The picture paths, the knights' forms and the
// composition of tables from parts (Steps, Join) are the kit's; this header
// keeps what only the calls group uses.
#pragma once

#include "script/kit/SceneKit.h"
#include "script/scene/SceneHelpers.h"

#include <array>
#include <cstddef>

namespace GTav::CallSprites
{

// The picture rules and the composition live in the kit.
using Kit::CharaPath;
using Kit::Join;
using Kit::KnightFigure;
using Kit::Steps;
using Kit::Uniform26;

// The face picture of units 41 to 45 (the dark knights and the mirror
// double), which never stand on the stage in these scenes.
template <int Unit> constexpr const char16_t* DarkFace()
{
    static_assert(Unit >= 41 && Unit <= 45);
    return CharaPath<Unit, 0, 0, 1>();
}

template <int Unit> constexpr bool IsDarkKnight()
{
    return Unit >= 41 && Unit <= 45;
}

// The SceneDef of a member's or a scene's composed table.
template <std::size_t N> constexpr SceneDef AsMember(const char16_t* family, int unit, const std::array<Step, N>& steps)
{
    return Kit::Member(family, unit, steps);
}
template <std::size_t N> constexpr SceneDef AsScene(const char16_t* name, const std::array<Step, N>& steps)
{
    return Kit::Scene(name, steps);
}

// The placeholder page of the members the game never calls (the lords in the
// knights' families): the book's label and a single word.
inline constexpr const char16_t* kBookLabel = u"書物";
inline constexpr const char16_t* kDummyLine = u"ダミー";

} // namespace GTav::CallSprites
