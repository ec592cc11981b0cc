// The script object as a scene function holds it: every call field and
// register of CGTavScr, with a narrower drama. Through it a scene shows
// pictures, plays music, sounds and transitions, waits and reports a script
// position; it writes no text and marks no seen flag (Kit::MarkSceneSeen
// marks the one its registration names). A page goes under a cast
// row's plate (Kit::Speaks, Line), a system message through ShowMessage and
// a unit's page under the name its record holds (SpeaksUnderName), so no
// scene function puts a plate of its own over a line, nor brings back a name
// that a mask hides.
//
// Every script object is one (CGTavScr::Create makes it), so the kit hands a
// scene function the object it plays on; the scene's helpers in script/ take
// it as the CGTavScr it is.
#pragma once

#include "script/CGTavScr.h"

namespace GTav
{

class SceneScript;

// The drama calls a scene function makes itself, each the engine's call of
// the same name.
class SceneStage
{
public:
    SceneStage(const SceneStage&) = delete;
    SceneStage& operator=(const SceneStage&) = delete;

    void ClearScreen() { Engine()->ClearScreen(); }
    void SetSprite(int layer, const char16_t* path) { Engine()->SetSprite(layer, path); }
    void SetTransition(int frames, const char16_t* mask, float softness)
    {
        Engine()->SetTransition(frames, mask, softness);
    }
    void SetMusic(int fadeFrames, const char16_t* path) { Engine()->SetMusic(fadeFrames, path); }
    void SetSound(const char16_t* path) { Engine()->SetSound(path); }
    int WaitFrames(int frames) { return Engine()->WaitFrames(frames); }
    int WaitClick(int autoFrames) { return Engine()->WaitClick(autoFrames); }
    int ReportScriptError(const char16_t* text) { return Engine()->ReportScriptError(text); }
    int SelectCatalogFile(const char16_t* table, const int* marks, const char16_t* const* labels,
        const char16_t* const* secondLabels, int count, int mode, int start)
    {
        return Engine()->SelectCatalogFile(table, marks, labels, secondLabels, count, mode, start);
    }

private:
    friend class SceneScript;
    explicit SceneStage(CGTavScr& script)
        : _script(script)
    {
    }
    IGTavDrama* Engine() const { return _script.Drama; }

    CGTavScr& _script;
};

class SceneScript final : public CGTavScr
{
public:
    // The drama as a scene holds it; it hides the script object's own.
    SceneStage* const Drama = &_stage;

private:
    friend class CGTavScr;
    SceneScript(IGTavData* data, IGTavDrama* drama, IGTavFun* fun)
        : CGTavScr(data, drama, fun)
    {
    }
    ~SceneScript() override = default;
    // Out of a scene's reach as well: the engine's whole drama.
    IGTavDrama* GetDrama() override { return CGTavScr::GetDrama(); }

    SceneStage _stage { *this };
};

// The object a scene function plays on: every script object is one.
inline SceneScript& AsSceneScript(CGTavScr& script)
{
    return static_cast<SceneScript&>(script);
}

} // namespace GTav
