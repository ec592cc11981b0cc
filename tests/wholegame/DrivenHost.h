// The headless host with a hand on the clock: every timer wait first lets a
// callback look at the frame the game just drew and script input for the
// frames to come, then runs the host's own wait. Everything else is the
// headless host's.
#pragma once

#include "host/headless/HeadlessSystem.h"

#include <functional>
#include <utility>

namespace WholeGame
{

class DrivenHost final : public IGSystem
{
public:
    using BeforeWait = std::function<void()>;

    DrivenHost(GHost::HeadlessSystem& host, BeforeWait beforeWait)
        : _host(host)
        , _timer(*host.GetTimer(), std::move(beforeWait))
    {
    }

    int IsRunning() override { return _host.IsRunning(); }
    GCore::IGDebug* GetDebug() override { return _host.GetDebug(); }
    IFileSystem* GetFileSystem() override { return _host.GetFileSystem(); }
    IConfig* GetConfig() override { return _host.GetConfig(); }
    GCore::IGWindow* GetWindow() override { return _host.GetWindow(); }
    ITimer* GetTimer() override { return &_timer; }
    IKeyboard* GetKeyboard() override { return _host.GetKeyboard(); }
    IMouse* GetMouse() override { return _host.GetMouse(); }
    IRegistry* GetRegistry() override { return _host.GetRegistry(); }
    IScreen* GetScreen() override { return _host.GetScreen(); }
    IAudio* GetAudio() override { return _host.GetAudio(); }
    IMovie* GetMovie() override { return _host.GetMovie(); }
    IWriter* GetWriter() override { return _host.GetWriter(); }
    IReader* GetReader() override { return _host.GetReader(); }
    IText* CreateText() override { return _host.CreateText(); }
    ISprite* CreateSprite() override { return _host.CreateSprite(); }
    IStage* CreateStage() override { return _host.CreateStage(); }

private:
    class Timer final : public ITimer
    {
    public:
        Timer(ITimer& inner, BeforeWait beforeWait)
            : _inner(inner)
            , _beforeWait(std::move(beforeWait))
        {
        }
        int IsFrameDue() override { return _inner.IsFrameDue(); }
        void Reset() override { _inner.Reset(); }
        int Wait() override
        {
            if (_beforeWait)
                _beforeWait();
            return _inner.Wait();
        }
        int IsPaced() override { return _inner.IsPaced(); }
        void SetPaced(int on) override { _inner.SetPaced(on); }

    private:
        ITimer& _inner;
        BeforeWait _beforeWait;
    };

    GHost::HeadlessSystem& _host;
    Timer _timer;
};

} // namespace WholeGame
