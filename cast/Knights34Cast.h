// Knights 34 to 40, the dark knights 41 to 44 and the princess's mirror
// double (45). Units 46 to 59 never speak and have no row.
// Who they are and how they speak: scenario/cast/knights34.md.
#pragma once

#include "cast/CastMember.h"

namespace GTav::Cast
{

// clang-format off
// First-person words of each row: its usual word first. The iron knight
// never speaks of himself.
inline constexpr const char16_t* kMathiasSelf[] = { u"私" };
inline constexpr const char16_t* kTheoSelf[] = { u"僕" };
inline constexpr const char16_t* kGuillaumeSelf[] = { u"俺" };
inline constexpr const char16_t* kBastienSelf[] = { u"俺" };
inline constexpr const char16_t* kCedricSelf[] = { u"わし" };
inline constexpr const char16_t* kOscarSelf[] = { u"俺" };
inline constexpr const char16_t* kMichelSelf[] = { u"僕" };
inline constexpr const char16_t* kMirrorKnightSelf[] = { u"我" };
inline constexpr const char16_t* kDuskKnightSelf[] = { u"俺" };
inline constexpr const char16_t* kCrimsonKnightSelf[] = { u"俺" };
inline constexpr const char16_t* kOdileSelf[] = { u"わたくし" };

// Theo's standing figures in the princess's service are form 2, his face,
// portrait and downcast face form 1.
inline constexpr CastForms kTheoForms { FormRule::Service, 2, 1, kSecondPictures };

// The last column: forms (which unit pictures have a second form).
//                                          unit key                plate                                    sex           age             self                figure   voice
inline constexpr CastMember kMathias       { 34, u"unit34",         u"マティアス",                           Sex::Male,    AgeBand::Adult, kMathiasSelf,       u"cd06", u"mat", ServiceForms() };
inline constexpr CastMember kTheo          { 35, u"unit35",         u"テオ",                                 Sex::Male,    AgeBand::Youth, kTheoSelf,          u"cd07", u"teo", kTheoForms };
inline constexpr CastMember kGuillaume     { 36, u"unit36",         u"ギヨーム",                             Sex::Male,    AgeBand::Adult, kGuillaumeSelf,     u"cd08", u"gui" };
// Knight 36 before he is named: the beggar at the castle gate, and the
// stranger whose plate does not name him.
inline constexpr CastMember kBeggar36      { 36, u"unit36beggar",   u"物乞い",                               Sex::Male,    AgeBand::Adult, kGuillaumeSelf,     u"ce41", nullptr };
inline constexpr CastMember kStranger36    { 36, u"unit36stranger", u"謎の男",                               Sex::Male,    AgeBand::Adult, kGuillaumeSelf,     u"cd08", u"gui" };
inline constexpr CastMember kBastien       { 37, u"unit37",         u"バスチアン",                           Sex::Male,    AgeBand::Adult, kBastienSelf,       u"cd09", u"bas", ServiceForms() };
inline constexpr CastMember kCedric        { 38, u"unit38",         u"セドリック",                           Sex::Male,    AgeBand::Elder, kCedricSelf,        u"cd10", u"ced", ServiceForms() };
inline constexpr CastMember kOscar         { 39, u"unit39",         u"オスカー",                             Sex::Male,    AgeBand::Youth, kOscarSelf,         u"cd11", u"osc", ServiceForms(kSecondFace | kSecondDefeat) };
// Knight 39 under his own name, once he has given it (his knighting ending).
inline constexpr CastMember kJacques       { 39, u"unit39name",     u"ジャック",                             Sex::Male,    AgeBand::Youth, kOscarSelf,         u"cd11", u"osc", ServiceForms(kSecondFace | kSecondDefeat) };
inline constexpr CastMember kMichel        { 40, u"unit40",         u"ミシェル",                             Sex::Male,    AgeBand::Youth, kMichelSelf,        u"cd12", u"mic", ServiceForms(kSecondFace | kSecondDefeat) };
inline constexpr CastMember kMirrorKnight  { 41, u"unit41",         u"鏡の騎士",                             Sex::Unknown, AgeBand::Adult, kMirrorKnightSelf,  u"cd13", u"mir" };
inline constexpr CastMember kDuskKnight    { 42, u"unit42",         u"宵闇の騎士",                           Sex::Male,    AgeBand::Adult, kDuskKnightSelf,    u"cd14", u"dus" };
inline constexpr CastMember kIronKnight    { 43, u"unit43",         u"鉄塊の騎士",                           Sex::Male,    AgeBand::Adult, {},                 u"cd15", u"fon" };
inline constexpr CastMember kCrimsonKnight { 44, u"unit44",         u"紅蓮の騎士",                           Sex::Male,    AgeBand::Youth, kCrimsonKnightSelf, u"cd16", u"pou" };
inline constexpr CastMember kOdile         { 45, u"unit45",         u"オディール",                           Sex::Female,  AgeBand::Youth, kOdileSelf,         u"cd17", u"odi" };
// The double while she still wears the princess's likeness (her arrival and
// the meeting at the end of the trial), and the one page both speak at once.
inline constexpr CastMember kOtherLucienne { 45, u"unit45likeness", u"もう一人のリュシエンヌ",               Sex::Female,  AgeBand::Youth, kOdileSelf,         u"ca00", nullptr };
inline constexpr CastMember kBothLuciennes { 45, u"unit45both",     u"リュシエンヌ＆もう一人のリュシエンヌ", Sex::Female,  AgeBand::Youth, {},                 u"ca00", nullptr };
// clang-format on

inline constexpr const CastMember* kKnights34Cast[]
    = { &kMathias, &kTheo, &kGuillaume, &kBastien, &kCedric, &kOscar, &kJacques, &kMichel, &kMirrorKnight, &kDuskKnight,
          &kIronKnight, &kCrimsonKnight, &kOdile, &kOtherLucienne, &kBothLuciennes, &kBeggar36, &kStranger36 };

} // namespace GTav::Cast
