// Character pictures of the knights' call scenes (losses, explorations,
// talks, lobbying, riots) and a way to compose a member's table from parts.
//
// A character picture is tav/spr/cha/ + a four-character code + a form digit
// + a two-digit pose + a one-digit state + .spr. The knights' codes are
// cc00 to cc06 (units 21 to 27) and cd00 to cd17 (units 28 to 45); the lords'
// are ca03 (2), ca05 (3), cb00 to cb08 (4 to 12) and ca04 (13). The state
// digit is 1 while the character speaks and 0 once it has finished.
//
// The form digit of a knight is its service: the princess's uniform while
// its master is unit 1. KnightFigure decides it when the step runs, from the
// master the knight has then; units 28 and 36 always wear one form.
#pragma once

#include "script/kit/SceneKit.h"
#include "script/scene/SceneHelpers.h"

#include <array>
#include <cstddef>

namespace GTav::CallSprites
{

// The two letters and two digits of a unit's picture code; units without
// pictures give "xx00" (no scene here asks for one).
constexpr std::array<char16_t, 4> CharaCode(int unit)
{
    auto code = [](char16_t a, char16_t b, int n) -> std::array<char16_t, 4> {
        return { a, b, static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10) };
    };
    if (unit == 2)
        return code(u'c', u'a', 3);
    if (unit == 3)
        return code(u'c', u'a', 5);
    if (unit == 13)
        return code(u'c', u'a', 4);
    if (unit >= 4 && unit <= 12)
        return code(u'c', u'b', unit - 4);
    if (unit >= 21 && unit <= 27)
        return code(u'c', u'c', unit - 21);
    if (unit >= 28 && unit <= 45)
        return code(u'c', u'd', unit - 28);
    return code(u'x', u'x', 0);
}

inline constexpr std::size_t kPathLength = 24; // "tav/spr/cha/" + 8 + ".spr"

constexpr std::array<char16_t, kPathLength + 1> MakeCharaPath(int unit, int form, int pose, int state)
{
    std::array<char16_t, kPathLength + 1> path {};
    constexpr char16_t kHead[] = u"tav/spr/cha/";
    constexpr char16_t kTail[] = u".spr";
    std::size_t i = 0;
    for (std::size_t j = 0; j + 1 < sizeof kHead / sizeof kHead[0]; ++j)
        path[i++] = kHead[j];
    for (char16_t c : CharaCode(unit))
        path[i++] = c;
    path[i++] = static_cast<char16_t>(u'0' + form);
    path[i++] = static_cast<char16_t>(u'0' + pose / 10);
    path[i++] = static_cast<char16_t>(u'0' + pose % 10);
    path[i++] = static_cast<char16_t>(u'0' + state);
    for (std::size_t j = 0; j + 1 < sizeof kTail / sizeof kTail[0]; ++j)
        path[i++] = kTail[j];
    path[i] = 0;
    return path;
}

// The path of one picture, kept for the program's lifetime.
template <int Unit, int Form, int Pose, int State>
inline constexpr std::array<char16_t, kPathLength + 1> kCharaPath = MakeCharaPath(Unit, Form, Pose, State);

template <int Unit, int Form, int Pose, int State> constexpr const char16_t* CharaPath()
{
    return kCharaPath<Unit, Form, Pose, State>.data();
}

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

// How a knight's form follows its master.
enum class Uniform26
{
    Keep, // unit 26's value of VarUniform26 is kept in Uniform26Copy
    Read, // read only
    Fixed, // unit 26 always in its plain form
};

// A knight's figure at a pose on a layer, in the form its master calls for
// when the step runs: units 21 to 25, 27, 29 to 34 and 37 to 40 wear form 1
// while they serve unit 1 (else 0), unit 35 form 2, unit 26 form 1 only when
// VarUniform26 is 1 as well; unit 28 always wears form 2, unit 36 form 0.
template <int Unit, int Pose, int State> constexpr Step KnightFigure(int layer, Uniform26 uniform = Uniform26::Keep)
{
    static_assert(Unit >= 21 && Unit <= 40);
    using namespace Kit;
    if constexpr (Unit == 28)
        return Sprite(layer, CharaPath<Unit, 2, Pose, State>());
    else if constexpr (Unit == 36)
        return Sprite(layer, CharaPath<Unit, 0, Pose, State>());
    else if constexpr (Unit == 35)
        return ServiceFigure(layer, Unit, CharaPath<Unit, 0, Pose, State>(), CharaPath<Unit, 2, Pose, State>());
    else if constexpr (Unit == 26)
    {
        const char16_t* plain = CharaPath<Unit, 0, Pose, State>();
        if (uniform == Uniform26::Fixed)
            return Sprite(layer, plain);
        if (uniform == Uniform26::Keep)
            return ServiceFigureKeepingUniform(layer, Unit, plain, plain, CharaPath<Unit, 1, Pose, State>());
        return ServiceFigure(layer, Unit, plain, plain, CharaPath<Unit, 1, Pose, State>());
    }
    else
        return ServiceFigure(layer, Unit, CharaPath<Unit, 0, Pose, State>(), CharaPath<Unit, 1, Pose, State>());
}

// Composing a member's table: Steps(...) makes a part, Join(...) puts parts
// one after another, and AsMember/AsScene make the SceneDef of a table kept
// in a namespace-scope constant.
template <class... S> constexpr std::array<Step, sizeof...(S)> Steps(S... steps)
{
    return { steps... };
}

template <std::size_t... N> constexpr std::array<Step, (N + ... + 0)> Join(const std::array<Step, N>&... parts)
{
    std::array<Step, (N + ... + 0)> out {};
    std::size_t i = 0;
    auto put = [&](const auto& part)
    {
        for (const Step& step : part)
            out[i++] = step;
    };
    (put(parts), ...);
    return out;
}

template <std::size_t N> constexpr SceneDef AsMember(const char16_t* family, int unit, const std::array<Step, N>& steps)
{
    return SceneDef { family, unit, steps.data(), N, nullptr };
}

template <std::size_t N> constexpr SceneDef AsScene(const char16_t* name, const std::array<Step, N>& steps)
{
    return SceneDef { name, 0, steps.data(), N, nullptr };
}

// The placeholder page of the members the game never calls (the lords in the
// knights' families): the book's label and a single word.
inline constexpr const char16_t* kBookLabel = u"書物";
inline constexpr const char16_t* kDummyLine = u"ダミー";

} // namespace GTav::CallSprites
