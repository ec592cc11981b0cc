// The two pages that end prologue chapter 2 (the chancellor refuses his
// oath, the old general is outraged), which the lords' refusal scene shows
// again on their own.
#pragma once

namespace GTav::PrologueShared
{

// clang-format off
inline constexpr const char16_t* kRefusalLine1 = u"このゴドフロワ、小娘に捧げる剣など持たぬ！";
inline constexpr const char16_t* kRefusalLine2 = u"王への誓い、謹んでお断り申し上げる！";
inline constexpr const char16_t* kOutrageLine1 = u"な……何を申されるか、宰相殿！";
inline constexpr const char16_t* kOutrageLine2 = u"剣誓の儀で剣を拒むなど、血迷われたか！";
// clang-format on

} // namespace GTav::PrologueShared
