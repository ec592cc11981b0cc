#include "script/scene/VoiceCodes.h"

#include <algorithm>
#include <iterator>

namespace GTav
{
namespace
{

struct VoiceRow
{
    int unit;
    const char16_t* code;
};

// clang-format off
// unit, voice folder and file prefix
constexpr VoiceRow kVoiceRows[] = {
    { kVoiceMaid, u"mai" }, { kVoiceRegent, u"reg" },
    {  1, u"lus" }, {  2, u"god" }, {  3, u"rao" }, {  4, u"bal" }, {  5, u"ern" },
    {  6, u"vic" }, {  7, u"gas" }, {  8, u"arn" }, {  9, u"ren" }, { 10, u"aug" },
    { 11, u"fer" }, { 12, u"pie" }, { 13, u"cel" },
    { 21, u"hug" }, { 22, u"sim" }, { 23, u"rol" }, { 24, u"mar" }, { 25, u"ric" },
    { 26, u"noe" }, { 27, u"thi" }, { 28, u"vin" }, { 29, u"dam" }, { 30, u"jul" },
    { 31, u"leo" }, { 32, u"ben" }, { 33, u"col" }, { 34, u"mat" }, { 35, u"teo" },
    { 36, u"gui" }, { 37, u"bas" }, { 38, u"ced" }, { 39, u"osc" }, { 40, u"mic" },
    { 41, u"mir" }, { 42, u"dus" }, { 43, u"fon" }, { 44, u"pou" }, { 45, u"odi" },
};
// clang-format on

} // namespace

const char16_t* VoiceCode(int unit)
{
    auto it = std::find_if(
        std::begin(kVoiceRows), std::end(kVoiceRows), [unit](const VoiceRow& row) { return row.unit == unit; });
    return it != std::end(kVoiceRows) ? it->code : nullptr;
}

} // namespace GTav
