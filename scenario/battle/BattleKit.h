// What the battle and duel scenes share: the one-page show (a cut, a click
// wait, the continue check) of a cast row's page, the form of a duellist's
// figure by the cast's rule, and family tables built from one function per
// family that takes the member's unit id. Pages, voices and figures are the
// kit's (Kit::Speaks, Kit::RowVoice, Kit::ShowFigure) from the cast rows.
#pragma once

#include "script/kit/SceneKit.h"
#include "script/scene/ScriptText.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

namespace GTav
{

class SceneScript;

namespace Battle
{

// The lines of one page (the kit's PageText): one to three; an empty
// string is an empty line. A count of 0 stands for no page.
using Lines = Kit::PageText;
using Kit::L;

// Shows what was recorded at once and waits for a click; answers the
// continue check.
int ShowPage(SceneScript& s);

// The row's page (Kit::Speaks), then ShowPage.
int PlayPage(SceneScript& s, const CastMember& row, Kit::VoiceLine voice, const Lines& lines);

// The form digit of a duellist's figure, by the cast's form rule (WornDress):
// the uniform variable is read only for unit 26 serving the princess.
int FigureVariant(SceneScript& s, int unit);

// The script position "scr/<file>.txt(<line>)".
const char16_t* ScriptPosition(ScriptText& buffer, int file, int line);

// Families built from one function that takes the member's id: the table
// holds one SceneFunction per id, all named after the family.
using UnitScene = int (*)(SceneScript& s, int unit);

template <UnitScene Fn, int Id> int BoundScene(SceneScript& s)
{
    return Fn(s, Id);
}

template <int... Ids> using IdList = std::integer_sequence<int, Ids...>;

// clang-format off
using LordIds = IdList<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13>;
using KnightIds = IdList<21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
    44, 45>;
using CastIds = IdList<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
    34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45>;
using CastWithout13Ids = IdList<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
    33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45>;
// clang-format on

template <UnitScene Fn, int... Ids>
constexpr std::array<SceneDef, sizeof...(Ids)> Family(const char16_t* name, std::integer_sequence<int, Ids...>)
{
    return { { Kit::SceneFunction(name, &BoundScene<Fn, Ids>, Ids)... } };
}

// Plays the member of a family for a unit through the scene runner, so that
// it counts as played by the scene that asked for it; a unit without a
// member plays nothing and answers 1.
inline int PlayMember(SceneScript& s, std::span<const SceneDef> family, int unit)
{
    for (const SceneDef& scene : family)
        if (scene.unit == unit)
            return RunScene(s, scene);
    return 1;
}

// One table of several families and single scenes.
template <std::size_t... N> constexpr std::array<SceneDef, (N + ...)> Join(const std::array<SceneDef, N>&... parts)
{
    std::array<SceneDef, (N + ...)> out {};
    std::size_t at = 0;
    auto append = [&](const auto& part)
    {
        for (const SceneDef& scene : part)
            out[at++] = scene;
    };
    (append(parts), ...);
    return out;
}

template <std::size_t N> constexpr std::array<SceneDef, N> Singles(const SceneDef (&scenes)[N])
{
    std::array<SceneDef, N> out {};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = scenes[i];
    return out;
}

// The row of a table whose rows carry their `unit`, or null.
template <class Row, std::size_t N> constexpr const Row* FindRow(const Row (&rows)[N], int unit)
{
    for (const Row& row : rows)
        if (row.unit == unit)
            return &row;
    return nullptr;
}

} // namespace Battle

} // namespace GTav
