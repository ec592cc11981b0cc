#include "scenario/freetime/StrollFrame.h"

#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"

namespace GTav
{

void EnterRoom(SceneScript& s, const char16_t* sound, VarId stateVariable)
{
    s.Drama->SetSound(sound);
    s.Result() = ReadVar(s, stateVariable);
    s.Band() = s.Data->GetTurn();
}

int Owned(SceneScript& s, int id)
{
    return TestAndSetEventFired(s, id, 0);
}

void PlayRoomScene(SceneScript& s, const SceneDef& scene)
{
    RunScene(s, scene);
}

void PlayChatterAndClose(
    SceneScript& s, int turn, std::initializer_list<PickedScene> chatter, int window, const SceneDef& close)
{
    int last = window;
    for (PickedScene scene : chatter)
    {
        if (turn <= last)
        {
            PlayRoomScene(s, scene());
            break;
        }
        last += window;
    }
    PlayRoomScene(s, close);
}

} // namespace GTav
