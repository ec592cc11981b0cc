/*
 * Records a headless movie's open, play, stop, end and close in the world, and plays it by ticking
 * the host.
 */
#include "host/headless/HeadlessMovie.h"

#include "host/headless/HeadlessSystem.h"

#include <algorithm>

namespace GHost
{

int HeadlessMovie::Open(const char16_t* path)
{
    if (!path || !*path)
    {
        if (!_path.empty())
            _world->RecordMovie(MovieAction::Close, _path);
        _path.clear();
        return 1;
    }
    _path = path;
    _world->RecordLoad(LoadKind::Movie, _path, true);
    _world->RecordMovie(MovieAction::Open, _path);
    return 1;
}

void HeadlessMovie::Play()
{
    if (_path.empty() || _playing)
        return;
    _playing = true;
    _world->RecordMovie(MovieAction::Play, _path);
    // Play blocks until the movie length runs out, Stop is called during a tick, or the host stops
    // running.
    for (int i = 0; i < _world->movieLength && _playing && _host.IsRunning(); ++i)
        _host.Tick();
    _playing = false;
    // End is recorded even after a Stop.
    _world->RecordMovie(MovieAction::End, _path);
}

void HeadlessMovie::Stop()
{
    if (!_playing)
        return;
    _playing = false;
    _world->RecordMovie(MovieAction::Stop, _path);
}

void HeadlessMovie::SetVolume(float volume)
{
    // NaN becomes 0.
    _volume = volume != volume ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

} // namespace GHost
