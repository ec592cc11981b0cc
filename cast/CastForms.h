// The forms a unit's pictures come in, and the one rule for which of them
// it wears. A picture is its code, a form digit, a pose and a state; most
// people have one form (0). The knights who take service with the princess
// (unit 1) put on her colours: a second form, worn while they serve her.
// Unit 26 wears his only when the uniform variable is 1 as well, unit 28
// wears his always. Every caller (the scene kit's figures, the unit
// pictures, the battle scenes) asks WornDress and never decides it itself.
#pragma once

#include <cstdint>

namespace GTav
{

// How a unit's form follows its service.
enum class FormRule : std::uint8_t
{
    One, // one form (0): the lords, units 36 and 41 to 45, everyone without a unit
    Service, // the second form while the unit serves the princess
    ServiceInUniform, // the second form while it serves her with the uniform variable at 1 (unit 26)
    Always, // the second form whatever the service (unit 28)
};

// What a unit wears now.
enum class Dress : std::uint8_t
{
    Plain, // its first form
    Serving, // it serves the princess (unit 26 without the uniform: still its first form)
    Uniform, // it serves her in uniform (unit 26)
};

// The bits of CastForms::pictures: the unit pictures that have a second form.
inline constexpr std::uint8_t kSecondFace = 1; // the face (pose 0)
inline constexpr std::uint8_t kSecondPortrait = 2; // the portrait (pose 3)
inline constexpr std::uint8_t kSecondDefeat = 4; // the downcast face (pose 5)
inline constexpr std::uint8_t kSecondPictures = kSecondFace | kSecondPortrait | kSecondDefeat;

struct CastForms
{
    FormRule rule = FormRule::One;
    std::uint8_t figure = 0; // the form digit of the second form's standing figures
    std::uint8_t picture = 0; // the form digit of the second form's face, portrait and downcast face
    std::uint8_t pictures = 0; // which of those have a second form (kSecondFace, ...)
};

// The forms the knights' rows share: a second form 1 for the figures and
// the pictures given.
constexpr CastForms ServiceForms(std::uint8_t pictures = kSecondPictures)
{
    return { FormRule::Service, 1, 1, pictures };
}

// The one rule: what a unit of these forms wears, given whether its master
// is the princess. `uniformOn` answers whether the uniform variable is 1;
// it is asked only for ServiceInUniform while the unit serves her (the
// caller reads the variable there, and only there).
template <class UniformOn> constexpr Dress WornDress(FormRule rule, bool servesPrincess, UniformOn uniformOn)
{
    switch (rule)
    {
    case FormRule::Always:
        return Dress::Serving;
    case FormRule::Service:
        return servesPrincess ? Dress::Serving : Dress::Plain;
    case FormRule::ServiceInUniform:
        if (!servesPrincess)
            return Dress::Plain;
        return uniformOn() ? Dress::Uniform : Dress::Serving;
    case FormRule::One:
        break;
    }
    return Dress::Plain;
}

// The form digit of a standing figure in that dress.
constexpr int FigureForm(const CastForms& forms, Dress dress)
{
    if (dress == Dress::Plain || (dress == Dress::Serving && forms.rule == FormRule::ServiceInUniform))
        return 0;
    return forms.figure;
}

// The form digit of a unit picture (kSecondFace, kSecondPortrait or
// kSecondDefeat) in that dress: 0 where the picture has one form.
constexpr int PictureForm(const CastForms& forms, std::uint8_t picture, Dress dress)
{
    if (!(forms.pictures & picture) || dress == Dress::Plain
        || (dress == Dress::Serving && forms.rule == FormRule::ServiceInUniform))
        return 0;
    return forms.picture;
}

} // namespace GTav
