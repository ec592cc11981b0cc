// The faction heads, the lords and the bishop: units 2 to 13 (no other lord
// unit speaks), and the people of the lords' own stories. Who they are and
// how they speak: scenario/cast/lords.md.
#pragma once

#include "cast/CastMember.h"

namespace GTav::Cast
{

// clang-format off
struct LordsRows
{
    // The words each of them uses for themselves, the usual one first.
    static constexpr const char16_t* kGodefroySelf[] = { u"わし", u"我" }; // 我 only as 我が in his lordly speech
    static constexpr const char16_t* kRaoulSelf[] = { u"私", u"我" }; // 我 only in his oaths and declarations
    static constexpr const char16_t* kBalthazarSelf[] = { u"わし", u"我" }; // 我 only as 我が/我ら in an old warrior's oath or prayer
    static constexpr const char16_t* kErnestSelf[] = { u"私" };
    static constexpr const char16_t* kVictorSelf[] = { u"私", u"我" }; // 我 only as 我が in a host's welcome
    static constexpr const char16_t* kGastonSelf[] = { u"俺" }; // also 俺様 when he brags
    static constexpr const char16_t* kArnaudSelf[] = { u"僕" };
    static constexpr const char16_t* kReneSelf[] = { u"私", u"我" }; // 我 only as 我らが in his gallant flourishes
    static constexpr const char16_t* kMargueriteSelf[] = { u"わたくし" };
    static constexpr const char16_t* kFernandSelf[] = { u"わし" };
    static constexpr const char16_t* kPierreSelf[] = { u"ぼく" };
    static constexpr const char16_t* kCelestinSelf[] = { u"私", u"我" }; // 我 only as 我ら, the 協会 speaking as one

    // Columns: unit, key, plate, sex, age band, words for themselves, figure code, voice folder.
    static constexpr CastMember kGodefroy   {  2, u"unit2",  u"ゴドフロワ",   Sex::Male,   AgeBand::Elder,  kGodefroySelf,   u"ca03", u"god" };
    static constexpr CastMember kRaoul      {  3, u"unit3",  u"ラウル",       Sex::Male,   AgeBand::Adult,  kRaoulSelf,      u"ca05", u"rao" };
    static constexpr CastMember kBalthazar  {  4, u"unit4",  u"バルタザール", Sex::Male,   AgeBand::Elder,  kBalthazarSelf,  u"cb00", u"bal" };
    static constexpr CastMember kErnest     {  5, u"unit5",  u"エルネスト",   Sex::Male,   AgeBand::Middle, kErnestSelf,     u"cb01", u"ern" };
    static constexpr CastMember kVictor     {  6, u"unit6",  u"ヴィクトル",   Sex::Male,   AgeBand::Adult,  kVictorSelf,     u"cb02", u"vic" };
    static constexpr CastMember kGaston     {  7, u"unit7",  u"ガストン",     Sex::Male,   AgeBand::Adult,  kGastonSelf,     u"cb03", u"gas" };
    static constexpr CastMember kArnaud     {  8, u"unit8",  u"アルノー",     Sex::Male,   AgeBand::Child,  kArnaudSelf,     u"cb04", u"arn" };
    static constexpr CastMember kRene       {  9, u"unit9",  u"ルネ",         Sex::Male,   AgeBand::Adult,  kReneSelf,       u"cb05", u"ren" };
    static constexpr CastMember kMarguerite { 10, u"unit10", u"マルグリット", Sex::Female, AgeBand::Adult,  kMargueriteSelf, u"cb06", u"aug" };
    static constexpr CastMember kFernand    { 11, u"unit11", u"フェルナン",   Sex::Male,   AgeBand::Elder,  kFernandSelf,    u"cb07", u"fer" };
    static constexpr CastMember kPierre     { 12, u"unit12", u"ピエール",     Sex::Male,   AgeBand::Child,  kPierreSelf,     u"cb08", u"pie" };
    static constexpr CastMember kCelestin   { 13, u"unit13", u"セレスタン",   Sex::Male,   AgeBand::Adult,  kCelestinSelf,   u"ca04", u"cel" };

    // People of the lords' own stories: lord 10's smugglers, lord 12's steward,
    // his wolf and the neighbouring kingdom's army, and lord 7's barbarians.
    static constexpr const char16_t* kSmugglerBossSelf[] = { u"あたし" };
    static constexpr const char16_t* kRoughSelf[] = { u"俺" };
    static constexpr const char16_t* kPierresStewardSelf[] = { u"わたくし" };
    static constexpr const char16_t* kForeignGeneralSelf[] = { u"私" };
    static constexpr const char16_t* kFlameWolfSelf[] = { u"我" };
    static constexpr CastMember kSmugglerBoss   { 0, u"smugglerboss",   u"密輸団の女頭目", Sex::Female, AgeBand::Adult, kSmugglerBossSelf,   u"ce52", nullptr };
    static constexpr CastMember kKnifeThrower   { 0, u"knifethrower",   u"ナイフ使い",     Sex::Male,   AgeBand::Adult, kRoughSelf,          u"ce53", nullptr };
    static constexpr CastMember kPierresSteward { 0, u"steward12",      u"じいや",         Sex::Male,   AgeBand::Elder, kPierresStewardSelf, u"ce34", nullptr };
    static constexpr CastMember kForeignSoldier { 0, u"foreignsoldier", u"隣国の兵士",     Sex::Male,   AgeBand::Adult, kRoughSelf,          u"ce45", nullptr };
    static constexpr CastMember kForeignGeneral { 0, u"foreigngeneral", u"隣国の将軍",     Sex::Male,   AgeBand::Middle, kForeignGeneralSelf, u"ce63", nullptr };
    static constexpr CastMember kFlameWolf      { 0, u"flamewolf",      u"炎狼",           Sex::Unknown, AgeBand::Elder, kFlameWolfSelf,     u"cf03", nullptr };
    static constexpr CastMember kBarbarianChief { 0, u"barbarianchief", u"蛮族の族長",     Sex::Male,   AgeBand::Adult, kRoughSelf,          u"ce63", nullptr };
    static constexpr CastMember kBarbarian      { 0, u"barbarian",      u"蛮族",           Sex::Male,   AgeBand::Adult, kRoughSelf,          u"ce64", nullptr };
    // The battle scenes: lord 7's barbarians as a war band.
    static constexpr CastMember kBarbarianBand { 0, u"barbarianband", u"蛮族の一団", Sex::Male, AgeBand::Adult, kRoughSelf, u"cf01", nullptr }; // the barbarians met as enemies while exploring
    // The court's story scenes (the regent, the maid, the bishop).
    static constexpr CastMember kBishopUnmasked { 13, u"unit13unmasked", u"素顔の司教", Sex::Male, AgeBand::Adult, kCelestinSelf, u"ce60", nullptr }; // the faces the princess imagines under the bishop's mask in his ending; the pages beside them stay under his own plate
};

// The rows by their names.
inline constexpr const CastMember& kGodefroy = LordsRows::kGodefroy;
inline constexpr const CastMember& kRaoul = LordsRows::kRaoul;
inline constexpr const CastMember& kBalthazar = LordsRows::kBalthazar;
inline constexpr const CastMember& kErnest = LordsRows::kErnest;
inline constexpr const CastMember& kVictor = LordsRows::kVictor;
inline constexpr const CastMember& kGaston = LordsRows::kGaston;
inline constexpr const CastMember& kArnaud = LordsRows::kArnaud;
inline constexpr const CastMember& kRene = LordsRows::kRene;
inline constexpr const CastMember& kMarguerite = LordsRows::kMarguerite;
inline constexpr const CastMember& kFernand = LordsRows::kFernand;
inline constexpr const CastMember& kPierre = LordsRows::kPierre;
inline constexpr const CastMember& kCelestin = LordsRows::kCelestin;
inline constexpr const CastMember& kSmugglerBoss = LordsRows::kSmugglerBoss;
inline constexpr const CastMember& kKnifeThrower = LordsRows::kKnifeThrower;
inline constexpr const CastMember& kPierresSteward = LordsRows::kPierresSteward;
inline constexpr const CastMember& kForeignSoldier = LordsRows::kForeignSoldier;
inline constexpr const CastMember& kForeignGeneral = LordsRows::kForeignGeneral;
inline constexpr const CastMember& kFlameWolf = LordsRows::kFlameWolf;
inline constexpr const CastMember& kBarbarianChief = LordsRows::kBarbarianChief;
inline constexpr const CastMember& kBarbarian = LordsRows::kBarbarian;
inline constexpr const CastMember& kBarbarianBand = LordsRows::kBarbarianBand;
inline constexpr const CastMember& kBishopUnmasked = LordsRows::kBishopUnmasked;
// clang-format on

inline constexpr const CastMember* kLordsCast[] = { &kGodefroy, &kRaoul, &kBalthazar, &kErnest, &kVictor, &kGaston,
    &kArnaud, &kRene, &kMarguerite, &kFernand, &kPierre, &kCelestin, &kSmugglerBoss, &kKnifeThrower, &kPierresSteward,
    &kForeignSoldier, &kForeignGeneral, &kFlameWolf, &kBarbarianChief, &kBarbarian, &kBishopUnmasked,
    // The battle scenes.
    &kBarbarianBand };

} // namespace GTav::Cast
