// Knights 28 to 33. Who they are and how they speak: scenario/cast/knights28.md.
#pragma once

#include "cast/CastMember.h"

namespace GTav::Cast
{

// clang-format off
struct Knights28Rows
{
    static constexpr const char16_t* kVincentSelf[] = { u"俺" };
    static constexpr const char16_t* kDamienSelf[] = { u"私" };
    static constexpr const char16_t* kJulienSelf[] = { u"私" };
    static constexpr const char16_t* kLeonSelf[] = { u"私" };
    static constexpr const char16_t* kBenoitSelf[] = { u"わたし" };
    static constexpr const char16_t* kColinSelf[] = { u"私" };

    // Vincent wears his second form (2) whatever his service.
    static constexpr CastForms kVincentForms { FormRule::Always, 2, 2, kSecondPictures };

    // The last column: forms (which unit pictures have a second form).
    //                                   unit key           plate          sex        age             self          figure  voice
    static constexpr CastMember kVincent { 28, u"unit28", u"ヴァンサン", Sex::Male, AgeBand::Adult, kVincentSelf, u"cd00", u"vin", kVincentForms };
    static constexpr CastMember kDamien  { 29, u"unit29", u"ダミアン",   Sex::Male, AgeBand::Youth, kDamienSelf,  u"cd01", u"dam", ServiceForms() };
    static constexpr CastMember kJulien  { 30, u"unit30", u"ジュリアン", Sex::Male, AgeBand::Youth, kJulienSelf,  u"cd02", u"jul", ServiceForms(kSecondDefeat) };
    static constexpr CastMember kLeon    { 31, u"unit31", u"レオン",     Sex::Male, AgeBand::Adult, kLeonSelf,    u"cd03", u"leo", ServiceForms(kSecondDefeat) };
    static constexpr CastMember kBenoit  { 32, u"unit32", u"ブノワ",     Sex::Male, AgeBand::Adult, kBenoitSelf,  u"cd04", u"ben", ServiceForms(kSecondFace | kSecondDefeat) };
    static constexpr CastMember kColin   { 33, u"unit33", u"コラン",     Sex::Male, AgeBand::Adult, kColinSelf,   u"cd05", u"col", ServiceForms(kSecondFace | kSecondDefeat) };
};

// The rows by their names.
inline constexpr const CastMember& kVincent = Knights28Rows::kVincent;
inline constexpr const CastMember& kDamien = Knights28Rows::kDamien;
inline constexpr const CastMember& kJulien = Knights28Rows::kJulien;
inline constexpr const CastMember& kLeon = Knights28Rows::kLeon;
inline constexpr const CastMember& kBenoit = Knights28Rows::kBenoit;
inline constexpr const CastMember& kColin = Knights28Rows::kColin;
// clang-format on

inline constexpr const CastMember* kKnights28Cast[] = { &kVincent, &kDamien, &kJulien, &kLeon, &kBenoit, &kColin };

} // namespace GTav::Cast
