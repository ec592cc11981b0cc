// Knights 34 to 40, the dark knights 41 to 44 and the princess's mirror
// double (45). Units 46 to 59 never speak and have no row.
// Who they are and how they speak: scenario/cast/knights34.md.
#pragma once

#include "cast/CastMember.h"

namespace GTav::Cast
{

// clang-format off
struct Knights34Rows
{
    // First-person words of each row: its usual word first. The iron knight
    // never speaks of himself.
    static constexpr const char16_t* kMathiasSelf[] = { u"私" };
    static constexpr const char16_t* kTheoSelf[] = { u"僕" };
    static constexpr const char16_t* kGuillaumeSelf[] = { u"俺" };
    static constexpr const char16_t* kBastienSelf[] = { u"俺" };
    static constexpr const char16_t* kCedricSelf[] = { u"わし" };
    static constexpr const char16_t* kOscarSelf[] = { u"俺" };
    static constexpr const char16_t* kMichelSelf[] = { u"僕" };
    static constexpr const char16_t* kMirrorKnightSelf[] = { u"我" };
    static constexpr const char16_t* kDuskKnightSelf[] = { u"俺" };
    static constexpr const char16_t* kCrimsonKnightSelf[] = { u"俺" };
    static constexpr const char16_t* kOdileSelf[] = { u"わたくし" };

    // Theo's standing figures in the princess's service are form 2, his face,
    // portrait and downcast face form 1.
    static constexpr CastForms kTheoForms { FormRule::Service, 2, 1, kSecondPictures };

    // The last column: forms (which unit pictures have a second form).
    //                                          unit key                plate                                    sex           age             self                figure   voice
    static constexpr CastMember kMathias       { 34, u"unit34",         u"マティアス",                           Sex::Male,    AgeBand::Adult, kMathiasSelf,       u"cd06", u"mat", ServiceForms() };
    static constexpr CastMember kTheo          { 35, u"unit35",         u"テオ",                                 Sex::Male,    AgeBand::Youth, kTheoSelf,          u"cd07", u"teo", kTheoForms };
    static constexpr CastMember kGuillaume     { 36, u"unit36",         u"ギヨーム",                             Sex::Male,    AgeBand::Adult, kGuillaumeSelf,     u"cd08", u"gui" };
    // Knight 36 before he is named: the beggar at the castle gate, and the
    // stranger whose plate does not name him.
    static constexpr CastMember kBeggar36      { 36, u"unit36beggar",   u"物乞い",                               Sex::Male,    AgeBand::Adult, kGuillaumeSelf,     u"ce41", nullptr };
    static constexpr CastMember kStranger36    { 36, u"unit36stranger", u"謎の男",                               Sex::Male,    AgeBand::Adult, kGuillaumeSelf,     u"cd08", u"gui" };
    static constexpr CastMember kBastien       { 37, u"unit37",         u"バスチアン",                           Sex::Male,    AgeBand::Adult, kBastienSelf,       u"cd09", u"bas", ServiceForms() };
    static constexpr CastMember kCedric        { 38, u"unit38",         u"セドリック",                           Sex::Male,    AgeBand::Elder, kCedricSelf,        u"cd10", u"ced", ServiceForms() };
    static constexpr CastMember kOscar         { 39, u"unit39",         u"オスカー",                             Sex::Male,    AgeBand::Youth, kOscarSelf,         u"cd11", u"osc", ServiceForms(kSecondFace | kSecondDefeat) };
    // Knight 39 under his own name, once he has given it (his knighting ending).
    static constexpr CastMember kJacques       { 39, u"unit39name",     u"ジャック",                             Sex::Male,    AgeBand::Youth, kOscarSelf,         u"cd11", u"osc", ServiceForms(kSecondFace | kSecondDefeat) };
    static constexpr CastMember kMichel        { 40, u"unit40",         u"ミシェル",                             Sex::Male,    AgeBand::Youth, kMichelSelf,        u"cd12", u"mic", ServiceForms(kSecondFace | kSecondDefeat) };
    static constexpr CastMember kMirrorKnight  { 41, u"unit41",         u"鏡の騎士",                             Sex::Unknown, AgeBand::Adult, kMirrorKnightSelf,  u"cd13", u"mir" };
    static constexpr CastMember kDuskKnight    { 42, u"unit42",         u"宵闇の騎士",                           Sex::Male,    AgeBand::Adult, kDuskKnightSelf,    u"cd14", u"dus" };
    static constexpr CastMember kIronKnight    { 43, u"unit43",         u"鉄塊の騎士",                           Sex::Male,    AgeBand::Adult, {},                 u"cd15", u"fon" };
    static constexpr CastMember kCrimsonKnight { 44, u"unit44",         u"紅蓮の騎士",                           Sex::Male,    AgeBand::Youth, kCrimsonKnightSelf, u"cd16", u"pou" };
    static constexpr CastMember kOdile         { 45, u"unit45",         u"オディール",                           Sex::Female,  AgeBand::Youth, kOdileSelf,         u"cd17", u"odi" };
    // The double while she still wears the princess's likeness (her arrival and
    // the meeting at the end of the trial), and the one page both speak at once.
    static constexpr CastMember kOtherLucienne { 45, u"unit45likeness", u"もう一人のリュシエンヌ",               Sex::Female,  AgeBand::Youth, kOdileSelf,         u"ca00", nullptr };
    static constexpr CastMember kBothLuciennes { 45, u"unit45both",     u"リュシエンヌ＆もう一人のリュシエンヌ", Sex::Female,  AgeBand::Youth, {},                 u"ca00", nullptr };
};

// The rows by their names.
inline constexpr const CastMember& kMathias = Knights34Rows::kMathias;
inline constexpr const CastMember& kTheo = Knights34Rows::kTheo;
inline constexpr const CastMember& kGuillaume = Knights34Rows::kGuillaume;
inline constexpr const CastMember& kBeggar36 = Knights34Rows::kBeggar36;
inline constexpr const CastMember& kStranger36 = Knights34Rows::kStranger36;
inline constexpr const CastMember& kBastien = Knights34Rows::kBastien;
inline constexpr const CastMember& kCedric = Knights34Rows::kCedric;
inline constexpr const CastMember& kOscar = Knights34Rows::kOscar;
inline constexpr const CastMember& kJacques = Knights34Rows::kJacques;
inline constexpr const CastMember& kMichel = Knights34Rows::kMichel;
inline constexpr const CastMember& kMirrorKnight = Knights34Rows::kMirrorKnight;
inline constexpr const CastMember& kDuskKnight = Knights34Rows::kDuskKnight;
inline constexpr const CastMember& kIronKnight = Knights34Rows::kIronKnight;
inline constexpr const CastMember& kCrimsonKnight = Knights34Rows::kCrimsonKnight;
inline constexpr const CastMember& kOdile = Knights34Rows::kOdile;
inline constexpr const CastMember& kOtherLucienne = Knights34Rows::kOtherLucienne;
inline constexpr const CastMember& kBothLuciennes = Knights34Rows::kBothLuciennes;
// clang-format on

inline constexpr const CastMember* kKnights34Cast[]
    = { &kMathias, &kTheo, &kGuillaume, &kBastien, &kCedric, &kOscar, &kJacques, &kMichel, &kMirrorKnight, &kDuskKnight,
          &kIronKnight, &kCrimsonKnight, &kOdile, &kOtherLucienne, &kBothLuciennes, &kBeggar36, &kStranger36 };

} // namespace GTav::Cast
