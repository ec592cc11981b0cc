#include "scenario/battle/BattleKit.h"

#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/VoiceCodes.h"

#include <string>

namespace GTav::Battle
{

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
    const CastMember* row = Cast::FindByUnit(unit);
    return row ? row->plate : Cast::kNarration.plate;
}

int FigureVariant(CGTavScr& s, int unit)
{
    const CastForms forms = Cast::UnitForms(unit);
    bool servesPrincess
        = forms.rule != FormRule::One && s.Data->Unit(static_cast<unsigned>(unit))->GetMaster() == kPrincessUnit;
    return FigureForm(forms, WornDress(forms.rule, servesPrincess, [&] { return ReadVar(s.Drama, VarUniform26) == 1; }));
}

const char16_t* FigurePath(ScriptText& buffer, const char16_t* code, int variant, int pose)
{
    // The kit's picture rule; a code is four characters (the cast sheet's).
    if (!code || std::char_traits<char16_t>::length(code) != 4)
        return nullptr;
    const Kit::FigureCode figure { code[0], code[1], code[2], code[3] };
    const Kit::FigurePath path = Kit::MakeFigurePath(figure, variant, pose / 10, pose % 10);
    return FormatScriptText(buffer, u"%s", path.data());
}

const char16_t* ScriptPosition(ScriptText& buffer, int file, int line)
{
    return FormatScriptText(buffer, u"scr/%d.txt(%d)", file, line);
}

} // namespace GTav::Battle
