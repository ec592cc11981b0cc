#include "script/dispatch/DispatchCharaCall.h"

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/dispatch/CallServices.h"
#include "script/event/EventFrame.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"

namespace GTav
{

namespace
{

void Finish(CGTavScr& s, const DispatchRow& row)
{
    if (row.label)
        s.CallLabel = row.label;
    if (row.result != kResultUnchanged)
        s.EventResult = row.result;
}

void PlayRow(CGTavScr& s, const DispatchRow& row, const CallServices& services)
{
    switch (row.play)
    {
    case Play::Member:
    case Play::Search:
        // A unit outside the family's ids has no member: nothing plays,
        // and the call still counts as handled.
        if (HasMember(row.members, s.Subject))
            services.PlayMember(s, row.scene, s.Subject);
        break;
    case Play::Single:
        services.PlayRoot(s, row.scene);
        break;
    case Play::Nothing:
        break;
    }
}

void Serve(CGTavScr& s, const DispatchRow& row, const CallServices& services)
{
    if (row.caption)
        ShowAreaCaption(s);
    PlayRow(s, row, services);
    Finish(s, row);
}

// The search of an exploration: an event of the exploration rules takes the
// place of the knight's own line, caption and label included.
void Search(CGTavScr& s, const DispatchRow& row, const CallServices& services)
{
    services.RunExplorationRules(s);
    if (s.EventResult != kEventNone)
        return;
    Serve(s, row, services);
}

// With VarDebugTrace on, one message naming the row, the subject and the
// first trace values.
void ShowDebugLine(CGTavScr& s)
{
    s.Result() = ReadVar(s.Drama, VarDebugTrace);
    if (s.Result() < 1)
        return;
    OpenMessageScreen(s);
    s.Drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    OpenMessageScreen(s);
    ScriptText text;
    const std::int32_t* t = s.EventTrace;
    FormatScriptText(text, u"一言イベント：%s\r\nイベント起動ユニット番号：%d\r\n判定条件：%d／%d／%d／%d／%d",
        s.CallLabel ? s.CallLabel : u"", s.Subject, t[0], t[1], t[2], t[3], t[4]);
    ShowMessage(s, text);
}

} // namespace

void DispatchCharaCall(CGTavScr& s)
{
    DispatchCharaCall(s, GameCallServices());
}

void DispatchCharaCall(CGTavScr& s, const CallServices& services)
{
    const DispatchRow* row = FindDispatchRow(s);
    if (!row)
    {
        s.CallLabel = kExceptionLabel;
        s.EventResult = kEventNoScene;
    }
    else if (row->play == Play::Search)
        Search(s, *row, services);
    else
        Serve(s, *row, services);
    ShowDebugLine(s);
}

} // namespace GTav
