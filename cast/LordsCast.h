// The faction heads, the lords and the bishop: units 2 to 13 (no other lord
// unit speaks), and the people of the lords' own stories. Who they are and
// how they speak: scenario/cast/lords.md.
#pragma once

#include "cast/CastMember.h"

namespace GTav::Cast
{

// clang-format off
// The words each of them uses for themselves, the usual one first.
inline constexpr const char16_t* kGodefroySelf[] = { u"わし", u"我" }; // 我 only as 我が in his lordly speech
inline constexpr const char16_t* kRaoulSelf[] = { u"私", u"我" }; // 我 only in his oaths and declarations
inline constexpr const char16_t* kBalthazarSelf[] = { u"わし", u"我" }; // 我 only as 我が/我ら in an old warrior's oath or prayer
inline constexpr const char16_t* kErnestSelf[] = { u"私" };
inline constexpr const char16_t* kVictorSelf[] = { u"私", u"我" }; // 我 only as 我が in a host's welcome
inline constexpr const char16_t* kGastonSelf[] = { u"俺" }; // also 俺様 when he brags
inline constexpr const char16_t* kArnaudSelf[] = { u"僕" };
inline constexpr const char16_t* kReneSelf[] = { u"私", u"我" }; // 我 only as 我らが in his gallant flourishes
inline constexpr const char16_t* kMargueriteSelf[] = { u"わたくし" };
inline constexpr const char16_t* kFernandSelf[] = { u"わし" };
inline constexpr const char16_t* kPierreSelf[] = { u"ぼく" };
inline constexpr const char16_t* kCelestinSelf[] = { u"私", u"我" }; // 我 only as 我ら, the 協会 speaking as one

// Columns: unit, key, plate, sex, age band, words for themselves, figure code, voice folder.
inline constexpr CastMember kGodefroy   {  2, u"unit2",  u"ゴドフロワ",   Sex::Male,   AgeBand::Elder,  kGodefroySelf,   u"ca03", u"god" };
inline constexpr CastMember kRaoul      {  3, u"unit3",  u"ラウル",       Sex::Male,   AgeBand::Adult,  kRaoulSelf,      u"ca05", u"rao" };
inline constexpr CastMember kBalthazar  {  4, u"unit4",  u"バルタザール", Sex::Male,   AgeBand::Elder,  kBalthazarSelf,  u"cb00", u"bal" };
inline constexpr CastMember kErnest     {  5, u"unit5",  u"エルネスト",   Sex::Male,   AgeBand::Middle, kErnestSelf,     u"cb01", u"ern" };
inline constexpr CastMember kVictor     {  6, u"unit6",  u"ヴィクトル",   Sex::Male,   AgeBand::Adult,  kVictorSelf,     u"cb02", u"vic" };
inline constexpr CastMember kGaston     {  7, u"unit7",  u"ガストン",     Sex::Male,   AgeBand::Adult,  kGastonSelf,     u"cb03", u"gas" };
inline constexpr CastMember kArnaud     {  8, u"unit8",  u"アルノー",     Sex::Male,   AgeBand::Child,  kArnaudSelf,     u"cb04", u"arn" };
inline constexpr CastMember kRene       {  9, u"unit9",  u"ルネ",         Sex::Male,   AgeBand::Adult,  kReneSelf,       u"cb05", u"ren" };
inline constexpr CastMember kMarguerite { 10, u"unit10", u"マルグリット", Sex::Female, AgeBand::Adult,  kMargueriteSelf, u"cb06", u"aug" };
inline constexpr CastMember kFernand    { 11, u"unit11", u"フェルナン",   Sex::Male,   AgeBand::Elder,  kFernandSelf,    u"cb07", u"fer" };
inline constexpr CastMember kPierre     { 12, u"unit12", u"ピエール",     Sex::Male,   AgeBand::Child,  kPierreSelf,     u"cb08", u"pie" };
inline constexpr CastMember kCelestin   { 13, u"unit13", u"セレスタン",   Sex::Male,   AgeBand::Adult,  kCelestinSelf,   u"ca04", u"cel" };

// People of the lords' own stories: lord 10's smugglers, lord 12's steward,
// his wolf and the neighbouring kingdom's army, and lord 7's barbarians.
inline constexpr const char16_t* kSmugglerBossSelf[] = { u"あたし" };
inline constexpr const char16_t* kRoughSelf[] = { u"俺" };
inline constexpr const char16_t* kPierresStewardSelf[] = { u"わたくし" };
inline constexpr const char16_t* kForeignGeneralSelf[] = { u"私" };
inline constexpr const char16_t* kFlameWolfSelf[] = { u"我" };
inline constexpr CastMember kSmugglerBoss   { 0, u"smugglerboss",   u"密輸団の女頭目", Sex::Female, AgeBand::Adult, kSmugglerBossSelf,   u"ce52", nullptr };
inline constexpr CastMember kKnifeThrower   { 0, u"knifethrower",   u"ナイフ使い",     Sex::Male,   AgeBand::Adult, kRoughSelf,          u"ce53", nullptr };
inline constexpr CastMember kPierresSteward { 0, u"steward12",      u"じいや",         Sex::Male,   AgeBand::Elder, kPierresStewardSelf, u"ce34", nullptr };
inline constexpr CastMember kForeignSoldier { 0, u"foreignsoldier", u"隣国の兵士",     Sex::Male,   AgeBand::Adult, kRoughSelf,          u"ce45", nullptr };
inline constexpr CastMember kForeignGeneral { 0, u"foreigngeneral", u"隣国の将軍",     Sex::Male,   AgeBand::Middle, kForeignGeneralSelf, u"ce63", nullptr };
inline constexpr CastMember kFlameWolf      { 0, u"flamewolf",      u"炎狼",           Sex::Unknown, AgeBand::Elder, kFlameWolfSelf,     u"cf03", nullptr };
inline constexpr CastMember kBarbarianChief { 0, u"barbarianchief", u"蛮族の族長",     Sex::Male,   AgeBand::Adult, kRoughSelf,          u"ce63", nullptr };
inline constexpr CastMember kBarbarian      { 0, u"barbarian",      u"蛮族",           Sex::Male,   AgeBand::Adult, kRoughSelf,          u"ce64", nullptr };
// The battle scenes: lord 7's barbarians as a war band.
inline constexpr CastMember kBarbarianBand { 0, u"barbarianband", u"蛮族の一団", Sex::Male, AgeBand::Adult, kRoughSelf, u"cf01", nullptr }; // the barbarians met as enemies while exploring
// The court's story scenes (the regent, the maid, the bishop).
inline constexpr CastMember kBishopUnmasked { 13, u"unit13unmasked", u"素顔の司教", Sex::Male, AgeBand::Adult, kCelestinSelf, u"ce60", nullptr }; // the faces the princess imagines under the bishop's mask in his ending; the pages beside them stay under his own plate
// clang-format on

inline constexpr const CastMember* kLordsCast[] = { &kGodefroy, &kRaoul, &kBalthazar, &kErnest, &kVictor, &kGaston,
    &kArnaud, &kRene, &kMarguerite, &kFernand, &kPierre, &kCelestin, &kSmugglerBoss, &kKnifeThrower, &kPierresSteward,
    &kForeignSoldier, &kForeignGeneral, &kFlameWolf, &kBarbarianChief, &kBarbarian, &kBishopUnmasked,
    // The battle scenes.
    &kBarbarianBand };

} // namespace GTav::Cast
