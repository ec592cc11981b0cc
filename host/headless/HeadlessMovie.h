// The movie player of the headless host: nothing is shown; playing runs the
// host's clock.
#pragma once

#include "host/headless/World.h"

namespace GHost
{

class HeadlessSystem;

// Play runs the host's clock for the movie length (frames) or until Stop,
// so scripted input (an Esc) can stop a movie while it plays.
class HeadlessMovie final : public IGSystem::IMovie
{
public:
    HeadlessMovie(std::shared_ptr<World> world, HeadlessSystem& host)
        : _world(std::move(world))
        , _host(host)
    {
    }

    int Open(const char16_t* path) override;
    void Play() override;
    void Stop() override;
    int IsDone() override { return _playing ? 0 : 1; }
    void SetVolume(float volume) override;
    float Volume() const { return _volume; }

private:
    std::shared_ptr<World> _world;
    HeadlessSystem& _host;
    std::u16string _path;
    bool _playing = false;
    float _volume = 1.0f;
};

} // namespace GHost
