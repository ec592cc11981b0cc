// Knights 21 to 27, the candidate knights. Who they are and how they speak:
// scenario/cast/knights21.md.
#pragma once

#include "cast/CastMember.h"

namespace GTav::Cast
{

// clang-format off
struct Knights21Rows
{
    static constexpr const char16_t* kHuguesSelf[] = { u"僕" };
    static constexpr const char16_t* kSimonSelf[] = { u"俺" };
    static constexpr const char16_t* kRolandSelf[] = { u"俺" };
    static constexpr const char16_t* kMarcelSelf[] = { u"私" };
    // A boy who says 僕, and 私 when he stands on his dignity as a knight.
    static constexpr const char16_t* kRichardSelf[] = { u"僕", u"私" };
    static constexpr const char16_t* kNoelSelf[] = { u"僕" };
    static constexpr const char16_t* kThibaultSelf[] = { u"俺" };

    // Noel wears the princess's colours only in the uniform she gives him.
    static constexpr CastForms kNoelForms { FormRule::ServiceInUniform, 1, 1, kSecondPictures };

    // Columns: unit, key, name plate, sex, age band, first-person words, figure code, voice folder, forms.
    static constexpr CastMember kHugues   { 21, u"unit21", u"ユーグ",     Sex::Male, AgeBand::Youth,  kHuguesSelf,   u"cc00", u"hug", ServiceForms() };
    static constexpr CastMember kSimon    { 22, u"unit22", u"シモン",     Sex::Male, AgeBand::Adult,  kSimonSelf,    u"cc01", u"sim", ServiceForms() };
    static constexpr CastMember kRoland   { 23, u"unit23", u"ロラン",     Sex::Male, AgeBand::Middle, kRolandSelf,   u"cc02", u"rol", ServiceForms() };
    static constexpr CastMember kMarcel   { 24, u"unit24", u"マルセル",   Sex::Male, AgeBand::Adult,  kMarcelSelf,   u"cc03", u"mar", ServiceForms() };
    static constexpr CastMember kRichard  { 25, u"unit25", u"リシャール", Sex::Male, AgeBand::Youth,  kRichardSelf,  u"cc04", u"ric", ServiceForms() };
    static constexpr CastMember kNoel     { 26, u"unit26", u"ノエル",     Sex::Male, AgeBand::Youth,  kNoelSelf,     u"cc05", u"noe", kNoelForms };
    static constexpr CastMember kThibault { 27, u"unit27", u"ティボー",   Sex::Male, AgeBand::Adult,  kThibaultSelf, u"cc06", u"thi", ServiceForms() };
};

// The rows by their names.
inline constexpr const CastMember& kHugues = Knights21Rows::kHugues;
inline constexpr const CastMember& kSimon = Knights21Rows::kSimon;
inline constexpr const CastMember& kRoland = Knights21Rows::kRoland;
inline constexpr const CastMember& kMarcel = Knights21Rows::kMarcel;
inline constexpr const CastMember& kRichard = Knights21Rows::kRichard;
inline constexpr const CastMember& kNoel = Knights21Rows::kNoel;
inline constexpr const CastMember& kThibault = Knights21Rows::kThibault;
// clang-format on

inline constexpr const CastMember* kKnights21Cast[]
    = { &kHugues, &kSimon, &kRoland, &kMarcel, &kRichard, &kNoel, &kThibault };

} // namespace GTav::Cast
