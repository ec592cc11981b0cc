/*
 * Creates, sets up and tears down the script object that the engine drives through IGTavScript,
 * and answers the engine's calls that need only the record or the game variables. Create allocates
 * a SceneScript and keeps it only if Initialize succeeds. Initialize registers the variable and
 * flag tables with the drama, loads two text styles, resets the persistent flags and hooks a
 * window procedure, and the destructor unhooks and releases these. GameBegin clears the record and
 * the scenario variables before the new-game opening, and the save and load hooks store nothing
 * and answer 1.
 */
#include "script/CGTavScr.h"

#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/gallery/CSceneSet.h"
#include "script/kit/SceneScript.h"
#include "script/names/NameTables.h"
#include "script/opening/NewGame.h"
#include "script/state/InitialState.h"
#include "script/turn/TurnServices.h"

#include <cstring>
#include <new>

namespace GTav
{

namespace
{

constexpr const char16_t* kNameStyle = u"tav/tsf/nam.tsf";
constexpr const char16_t* kMessageStyle = u"tav/tsf/txt.tsf";

} // namespace

CGTavScr* CGTavScr::Create(IGTavData* data, IGTavDrama* drama, IGTavFun* fun)
{
    // nothrow: a failed allocation gives null, which Create returns instead of throwing.
    CGTavScr* script = new (std::nothrow) SceneScript(data, drama, fun);
    if (!script)
        return nullptr;
    if (!script->Initialize())
    {
        script->Release();
        return nullptr;
    }
    return script;
}

CGTavScr::CGTavScr(IGTavData* data, IGTavDrama* drama, IGTavFun* fun)
    : Data(data)
    , Drama(drama)
    , Fun(fun)
{
    // Nothing from an earlier object or game may leak into this one.
    ClearRecord();
}

CGTavScr::~CGTavScr()
{
    // Null when Initialize stopped before or at the procedure's allocation; then there is nothing
    // to unhook.
    if (_wndProc)
    {
        if (IGSystem* host = Drama->GetHost())
            if (GCore::IGWindow* window = host->GetWindow())
                window->RemoveProc(_wndProc);
        _wndProc->Release();
        _wndProc = nullptr;
    }
    // Runs whether or not InitVariables succeeded in Initialize.
    Drama->ReleaseVariables();
}

int CGTavScr::Initialize()
{
    if (!Drama->InitVariables(kBuildStamp, kFlagNameTable, kFlagCount, kVariableNameTable, kVariableCount))
        return 0;
    Drama->LoadTextStyle(0, kNameStyle);
    Drama->LoadTextStyle(1, kMessageStyle);
    ResetPersistentFlags(*this);
    _wndProc = new (std::nothrow) TWndProc<CGTavScr>(this, &CGTavScr::OnWindowMessage);
    if (!_wndProc)
        return 0;
    IGSystem* host = Drama->GetHost();
    // Without a host or a window, the procedure is kept but not registered, and Initialize still
    // answers 1.
    GCore::IGWindow* window = host ? host->GetWindow() : nullptr;
    if (window)
        window->AddProc(_wndProc);
    return 1;
}

void CGTavScr::ClearRecord()
{
    std::memset(Round, 0, sizeof(Round));
    std::memset(Work, 0, sizeof(Work));
    CallKind = 0;
    Subject = 0;
    SubjectArea = 0;
    Target = 0;
    SubjectMaster = 0;
    SubjectValue = 0;
    GiftId = 0;
    Phase = 0;
    BattleKind = 0;
    RoundCount = 0;
    Action = 0;
    Turn = 0;
    std::memset(FactionAreas, 0, sizeof(FactionAreas));
    FinanceDelegatedMonths = 0;
    ManagementDelegatedTurns = 0;
    EventProgress = 0;
    std::memset(EventTrace, 0, sizeof(EventTrace));
    EventResult = 0;
    EventName = nullptr;
    CallLabel = nullptr;
    AudienceAnswer = 0;
    Quality = 0;
}

int CGTavScr::OnWindowMessage(HWnd, std::uint32_t, WParam, LParam)
{
    return 0;
}

IGSystem* CGTavScr::GetHost()
{
    return Data->GetHost();
}

int CGTavScr::GameBegin()
{
    // The record is zeroed first, so the registers the opening uses, such as kDifficulty (Work
    // 50), start from 0.
    ClearRecord();
    ResetScenarioVariables(*this);
    Data->SetState(kStateNormal);
    // The opening scenes, the difficulty, the princess's starting values and
    // the first knights of both seats; it may make the game hard.
    StartNewGame(*this, GameTurnServices());
    return 1;
}

void CGTavScr::GameEnd() { }

// The script keeps nothing of its own in saves: its chunk is its tag alone.
int CGTavScr::GameSave(IGSystem::IWriter*)
{
    return 1;
}

int CGTavScr::GameLoad(IGSystem::IReader*)
{
    return 1;
}

int CGTavScr::GlobalSave(IGSystem::IWriter*)
{
    return 1;
}

int CGTavScr::GlobalLoad(IGSystem::IReader*)
{
    return 1;
}

IGTavData* CGTavScr::GetData()
{
    return Data;
}

IGTavDrama* CGTavScr::GetDrama()
{
    return Drama;
}

IGTavFun* CGTavScr::GetFun()
{
    return Fun;
}

int CGTavScr::IsFinanceManual()
{
    // VarFinanceDelegated 0 answers 1 (manual); any other value, say 2, answers 0.
    return ReadVar(Drama, VarFinanceDelegated) == 0 ? 1 : 0;
}

int CGTavScr::IsManagementManual()
{
    return ReadVar(Drama, VarManagementDelegated) == 0 ? 1 : 0;
}

int CGTavScr::IsLabyrinthOpen()
{
    return ReadVar(Drama, VarLabyrinthOpen) != 0 ? 1 : 0;
}

int CGTavScr::StartAreaTurn(int)
{
    // VarGameOver goes into Work 0. Unless it is 1, the call fields are reset for a fresh area
    // turn. The answer is 0 either way, and the area is ignored.
    Result() = ReadVar(Drama, VarGameOver);
    if (Result() != 1)
    {
        EventResult = 0;
        AudienceAnswer = 0;
        CallKind = CallNoSubject;
    }
    return 0;
}

const std::uint8_t* CGTavScr::GetInitialState()
{
    return InitialStateImage();
}

IGTavScript::ISceneSet* CGTavScr::BuildSceneSet(int category)
{
    return CSceneSet::Build(*this, category);
}

} // namespace GTav
