// A host object for the scenario library's tests: it runs until told to
// stop, and its window records the procedures added to and removed from
// its chain. Everything else answers null.
#pragma once

#include "interfaces/GSystem.h"

#include <vector>

namespace GTavTest
{

// A window that does nothing but keep a procedure chain and logs of every add and remove, so tests
// can check which procedures were hooked in and unhooked.
class FakeWindow final : public GCore::IGWindow
{
public:
    int AddRef() override { return 1; }
    int Release() override { return 1; }
    LResult WindowProc(HWnd, std::uint32_t, WParam, LParam) override { return 0; }
    // Logs the call even when proc is not in the chain, and erases every copy of proc from the
    // chain.
    void RemoveProc(IProc* proc) override
    {
        removed.push_back(proc);
        std::erase(chain, proc);
    }
    // Clears the chain without logging anything in removed.
    void RemoveAllProcs() override { chain.clear(); }
    // Inserts at the front, so the procedure added last comes first in the chain.
    void AddProc(IProc* proc) override
    {
        added.push_back(proc);
        chain.insert(chain.begin(), proc);
    }
    HWnd GetHwnd() override { return nullptr; }
    void Show(int) override { }
    int IsActive() override { return 1; }
    int IsForeground() override { return 1; }
    int IsIconic() override { return 0; }
    void SetEscClose(int) override { }
    void SetCursor(Cursor) override { }

    std::vector<IProc*> chain; // front first
    std::vector<IProc*> added;
    std::vector<IProc*> removed;
};

// Every service other than the window answers null.
class FakeHost final : public IGSystem
{
public:
    int IsRunning() override { return running ? 1 : 0; }
    GCore::IGDebug* GetDebug() override { return nullptr; }
    IFileSystem* GetFileSystem() override { return nullptr; }
    IConfig* GetConfig() override { return nullptr; }
    GCore::IGWindow* GetWindow() override { return &window; }
    ITimer* GetTimer() override { return nullptr; }
    IKeyboard* GetKeyboard() override { return nullptr; }
    IMouse* GetMouse() override { return nullptr; }
    IRegistry* GetRegistry() override { return nullptr; }
    IScreen* GetScreen() override { return nullptr; }
    IAudio* GetAudio() override { return nullptr; }
    IMovie* GetMovie() override { return nullptr; }
    IWriter* GetWriter() override { return nullptr; }
    IReader* GetReader() override { return nullptr; }
    IText* CreateText() override { return nullptr; }
    ISprite* CreateSprite() override { return nullptr; }
    IStage* CreateStage() override { return nullptr; }

    // Setting this to false makes FakeData::GetState answer 0, which ends the game for every state
    // predicate.
    bool running = true;
    FakeWindow window;
};

} // namespace GTavTest
