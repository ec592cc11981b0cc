/*
 * Implements the battle scenes' shared page and figure helpers on top of the scene kit.
 */
#include "scenario/battle/BattleKit.h"

#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

namespace GTav::Battle
{

int ShowPage(SceneScript& s)
{
    // A zero transition with no image makes the recorded page appear at once, before the click
    // wait.
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
    return CanContinue(s);
}

int PlayPage(SceneScript& s, const CastMember& row, Kit::VoiceLine voice, const Lines& lines)
{
    Kit::Speaks(s, row, voice, lines);
    return ShowPage(s);
}

int FigureVariant(SceneScript& s, int unit)
{
    return FigureForm(Cast::UnitForms(unit), Kit::UnitDress(s, unit, Kit::Uniform26::Read));
}

const char16_t* ScriptPosition(ScriptText& buffer, int file, int line)
{
    return FormatScriptText(buffer, u"scr/%d.txt(%d)", file, line);
}

} // namespace GTav::Battle
