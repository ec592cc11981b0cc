/*
 * Gives each player an id from the shared world's counter and lists it in the world while it
 * lives. Tick counts its frames of play, and every open, play, stop, close and finish is recorded
 * in the world. Levels and volumes are clamped to 0..1.
 */
#include "host/headless/HeadlessAudio.h"

#include <algorithm>

namespace GHost
{

namespace
{

float ClampUnit(float value)
{
    // NaN, the only value unequal to itself, becomes 0.
    return value != value ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

HeadlessPlayer::HeadlessPlayer(std::shared_ptr<World> world, AudioDevice device)
    : _world(std::move(world))
    , _device(device)
    , _id(++_world->nextPlayer)
{
    // The destructor removes this pointer again, so the list holds only live players.
    _world->players.push_back(this);
}

HeadlessPlayer::~HeadlessPlayer()
{
    auto& players = _world->players;
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

int HeadlessPlayer::Open(const char16_t* path)
{
    if (_playing)
    {
        _playing = false;
        _world->RecordPlay(_device, _id, PlayAction::Stop, _path);
    }
    if (!path || !*path)
    {
        if (!_path.empty())
            _world->RecordPlay(_device, _id, PlayAction::Close, _path);
        _path.clear();
        return 1;
    }
    _path = path;
    // The load is recorded as found, whatever the path.
    _world->RecordLoad(LoadKind::Sound, _path, true);
    _world->RecordPlay(_device, _id, PlayAction::Open, _path);
    return 1;
}

void HeadlessPlayer::Play()
{
    if (_path.empty() || _playing)
        return;
    _playing = true;
    _elapsed = 0;
    _length = _world->PlayLengthOf(_path);
    _world->RecordPlay(_device, _id, PlayAction::Play, _path);
}

void HeadlessPlayer::Stop()
{
    if (!_playing)
        return;
    _playing = false;
    _world->RecordPlay(_device, _id, PlayAction::Stop, _path);
}

void HeadlessPlayer::SetLevel(float level)
{
    _level = ClampUnit(level);
}

void HeadlessPlayer::Tick()
{
    if (!_playing)
        return;
    ++_elapsed;
    if (_loops < 0)
        return;
    // With a length of 30 and 2 loops, the player finishes on its 90th tick.
    if (_elapsed >= _length * (static_cast<long long>(_loops) + 1))
    {
        _playing = false;
        _world->RecordPlay(_device, _id, PlayAction::Finish, _path);
    }
}

void HeadlessDevice::SetVolume(float volume)
{
    _volume = ClampUnit(volume);
}

HeadlessAudio::HeadlessAudio(std::shared_ptr<World> world, bool music, bool sound, bool voice)
    : _music(world, AudioDevice::Music)
    , _sound(world, AudioDevice::Sound)
    , _voice(world, AudioDevice::Voice)
    , _hasMusic(music)
    , _hasSound(sound)
    , _hasVoice(voice)
{
}

} // namespace GHost
