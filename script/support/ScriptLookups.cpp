/*
 * Reads units, areas and the game-over variable through the script object, and shows messages and
 * yes-no questions on the message screen. Unit and area lookups route ids through Checked, so a
 * bad id reads record 0 instead of indexing outside the data arrays.
 */
#include "script/support/ScriptLookups.h"

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

constexpr const char16_t* kYes = u"はい";
constexpr const char16_t* kNo = u"いいえ";

unsigned Checked(int id, int count)
{
    // Negative ids and ids at or past the count both map to 0: with a count of 50, ids -1 and 50
    // both read record 0.
    return id >= 0 && id < count ? static_cast<unsigned>(id) : 0u;
}

} // namespace

bool ReadGameOver(CGTavScr& s)
{
    s.Result() = ReadVar(s.Drama, VarGameOver);
    return s.Result() == 1;
}

IGTavData::IUnit& UnitView(CGTavScr& s, int id)
{
    return *s.Data->Unit(Checked(id, s.Data->GetUnitCount()));
}

IGTavData::IArea& AreaView(CGTavScr& s, int id)
{
    return *s.Data->Area(Checked(id, s.Data->GetAreaCount()));
}

const char16_t* UnitName(CGTavScr& s, int id)
{
    const char16_t* name = UnitView(s, id).GetName();
    // A null name becomes the empty string, so callers can format it directly.
    return name ? name : u"";
}

const char16_t* AreaName(CGTavScr& s, int id)
{
    const char16_t* name = AreaView(s, id).GetName();
    return name ? name : u"";
}

int UnitArea(CGTavScr& s, int id)
{
    return UnitView(s, id).GetLocation();
}

int AreaLord(CGTavScr& s, int id)
{
    return AreaView(s, id).GetLord();
}

void ClearText(CGTavScr& s)
{
    KitRaw::Say1(s, nullptr, nullptr);
}

int ShowSystemMessage(CGTavScr& s, const char16_t* text)
{
    ClearText(s);
    OpenMessageScreen(s);
    return ShowMessageAndCheck(s, text);
}

int ShowMessageAndCheck(CGTavScr& s, const char16_t* text)
{
    ShowMessage(s, text);
    return CanContinue(s);
}

int AskYesNo(CGTavScr& s, const char16_t* question)
{
    KitRaw::Say1(s, nullptr, question);
    // Resets the transition before offering the two answers, as PageWait does before a click.
    s.Drama->SetTransition(0, nullptr, 0.0f);
    return Choose2(s, kYes, kNo);
}

int AskAfterList(CGTavScr& s, const char16_t* question)
{
    // A list screen ends with its layers emptied; asking straight away drew
    // the question and the answers over the list's last picture with no
    // panel behind them.
    ClearText(s);
    OpenMessageScreen(s);
    return AskYesNo(s, question);
}

} // namespace GTav
