#include "scenario/battle/BattleKit.h"

#include "interfaces/GTavState.h"
#include "scenario/calls/CallCast.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/VoiceCodes.h"

namespace GTav::Battle
{

namespace
{

// clang-format off
constexpr const char16_t* kCastNames[] = {
    nullptr,
    CallCast::kPrincess, CallCast::kGodefroy, CallCast::kRaoul, CallCast::kBalthazar, CallCast::kErnest,
    CallCast::kVictor, CallCast::kGaston, CallCast::kArnaud, CallCast::kRene, CallCast::kMarguerite,
    CallCast::kFernand, CallCast::kPierre, CallCast::kCelestin,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    CallCast::kHugues, CallCast::kSimon, CallCast::kRoland, CallCast::kMarcel, CallCast::kRichard,
    CallCast::kNoel, CallCast::kThibault, CallCast::kVincent, CallCast::kDamien, CallCast::kJulien,
    CallCast::kLeon, CallCast::kBenoit, CallCast::kColin, CallCast::kMathias, CallCast::kTheo,
    CallCast::kGuillaume, CallCast::kBastien, CallCast::kCedric, CallCast::kOscar, CallCast::kMichel,
    CallCast::kMirrorKnight, CallCast::kDuskKnight, CallCast::kIronKnight, CallCast::kCrimsonKnight,
    CallCast::kOdile,
};
// clang-format on

constexpr int kCastCount = static_cast<int>(sizeof(kCastNames) / sizeof(kCastNames[0]));

} // namespace

void PutLines(CGTavScr& s, const char16_t* name, const char16_t* voice, const Lines& lines)
{
    const char16_t* const* l = lines.line;
    switch (lines.count)
    {
    case 1:
        voice ? SayVoice1(s, name, voice, l[0]) : Say1(s, name, l[0]);
        break;
    case 2:
        voice ? SayVoice2(s, name, voice, l[0], l[1]) : Say2(s, name, l[0], l[1]);
        break;
    default:
        voice ? SayVoice3(s, name, voice, l[0], l[1], l[2]) : Say3(s, name, l[0], l[1], l[2]);
        break;
    }
}

int ShowPage(CGTavScr& s)
{
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
    return CanContinue(s);
}

int PlayPage(CGTavScr& s, const char16_t* name, const char16_t* voice, const Lines& lines)
{
    PutLines(s, name, voice, lines);
    return ShowPage(s);
}

const char16_t* VoicePath(ScriptText& buffer, int character, int bank, int scene, int line)
{
    const char16_t* code = VoiceCode(character);
    if (!code)
        return nullptr;
    return FormatScriptText(buffer, u"tav/vce/%s/%s_%04d%02d%02d.wav", code, code, bank, scene, line);
}

const char16_t* CastName(int unit)
{
    if (unit > 0 && unit < kCastCount && kCastNames[unit])
        return kCastNames[unit];
    return CallCast::kNarration;
}

int FigureVariant(CGTavScr& s, int unit)
{
    if (unit == 28)
        return 2;
    bool knight = unit >= 21 && unit <= 40 && unit != 36;
    if (!knight || s.Data->Unit(static_cast<unsigned>(unit))->GetMaster() != kPrincessUnit)
        return 0;
    if (unit == 35)
        return 2;
    if (unit == 26)
        return s.Drama->GetVariable(VarUniform26) == 1 ? 1 : 0;
    return 1;
}

const char16_t* FigurePath(ScriptText& buffer, const char16_t* code, int variant, int pose)
{
    return FormatScriptText(buffer, u"tav/spr/cha/%s%d%03d.spr", code, variant, pose);
}

const char16_t* ScriptPosition(ScriptText& buffer, int file, int line)
{
    return FormatScriptText(buffer, u"scr/%d.txt(%d)", file, line);
}

} // namespace GTav::Battle
