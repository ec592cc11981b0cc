/*
 * Keeps the SDL_mixer state that the window host's players share. MixerState opens and closes the
 * mixer and hands out channels from a table that doubles when full. It also keeps the eight most
 * recently decoded sounds, the device volumes, and a list of living players, so a volume change or
 * a close reaches each of them. A MixerPlayer holds one channel for its whole life, loads its
 * sound at Open and starts it at Play.
 */
#include "host/window/WindowAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace GHost
{

namespace
{

constexpr std::size_t kRecentSounds = 8;
constexpr int kFirstChannels = 16;

float ClampUnit(float value)
{
    // A NaN compares unequal to itself and becomes 0; other values are held to 0..1, so 1.5 gives
    // 1.
    return value != value ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// The path with its extension (if any) replaced.
std::u16string WithExtension(std::u16string_view path, std::u16string_view extension)
{
    std::size_t slash = path.find_last_of(u"/\\");
    std::size_t dot = path.rfind(u'.');
    // A dot counts only after the last separator: "a/b.wav" becomes "a/b" plus the extension,
    // while "dir.x/name" keeps its whole text.
    std::u16string_view stem = dot != std::u16string_view::npos && (slash == std::u16string_view::npos || dot > slash)
        ? path.substr(0, dot)
        : path;
    return std::u16string(stem) + std::u16string(extension);
}

} // namespace

MixerState::MixerState(std::shared_ptr<World> world)
    : _world(std::move(world))
{
}

MixerState::~MixerState()
{
    Close();
}

bool MixerState::Open(std::string* error)
{
    if (_open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        if (error)
            *error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        if (error)
            *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kFirstChannels);
    _channels.assign(kFirstChannels, false);
    _open = true;
    return true;
}

void MixerState::Close()
{
    if (!_open)
        return;
    // Players let go of their channels and chunks, and the cache is emptied, before the mixer
    // closes, so each chunk is freed while the mixer is still open.
    for (MixerPlayer* player : _players)
        player->Detach();
    _recent.clear();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

void MixerState::SetVolume(AudioDevice device, float volume)
{
    _volumes[static_cast<int>(device)] = ClampUnit(volume);
    for (MixerPlayer* player : _players)
    {
        if (player->Device() == device)
            player->ApplyVolume();
    }
}

int MixerState::AcquireChannel()
{
    if (!_open)
        return -1;
    auto free = std::find(_channels.begin(), _channels.end(), false);
    if (free == _channels.end())
    {
        std::size_t count = _channels.size() * 2;
        if (Mix_AllocateChannels(static_cast<int>(count)) != static_cast<int>(count))
            return -1;
        _channels.resize(count, false);
        free = _channels.begin() + static_cast<std::ptrdiff_t>(count / 2);
    }
    *free = true;
    return static_cast<int>(free - _channels.begin());
}

void MixerState::ReleaseChannel(int channel)
{
    if (_open && channel >= 0 && static_cast<std::size_t>(channel) < _channels.size())
    {
        Mix_HaltChannel(channel);
        _channels[static_cast<std::size_t>(channel)] = false;
    }
}

void MixerState::Remove(MixerPlayer* player)
{
    _players.erase(std::remove(_players.begin(), _players.end(), player), _players.end());
}

std::shared_ptr<Mix_Chunk> MixerState::Decode(std::u16string_view path)
{
    std::string bytes;
    if (!_world->ReadResource(path, bytes) || bytes.empty())
        return nullptr;
    // The reader points into bytes, which live until the load returns; the 1 tells the mixer to
    // close the reader itself.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk)
        return nullptr;
    return std::shared_ptr<Mix_Chunk>(chunk, [](Mix_Chunk* freed) { Mix_FreeChunk(freed); });
}

std::shared_ptr<Mix_Chunk> MixerState::LoadChunk(std::u16string_view path)
{
    if (!_open || path.empty())
        return nullptr;
    std::u16string key = World::NormalisePath(path);
    // A hit moves to the front, so the list stays newest first and the oldest of the eight is
    // dropped when a ninth sound is decoded; players keep their own shared pointers, so dropping
    // frees nothing still in use.
    for (auto it = _recent.begin(); it != _recent.end(); ++it)
    {
        if (it->first == key)
        {
            _recent.splice(_recent.begin(), _recent, it);
            return it->second;
        }
    }
    std::shared_ptr<Mix_Chunk> chunk = Decode(path);
    if (!chunk)
        chunk = Decode(WithExtension(path, u".ogg"));
    if (!chunk)
        chunk = Decode(WithExtension(path, u".wav"));
    if (!chunk)
        return nullptr;
    _recent.emplace_front(key, chunk);
    if (_recent.size() > kRecentSounds)
        _recent.pop_back();
    return chunk;
}

MixerPlayer::MixerPlayer(std::shared_ptr<MixerState> state, AudioDevice device)
    : _state(std::move(state))
    , _device(device)
{
    // The channel is -1 when the mixer is closed or cannot grow, and such a player stays silent.
    _channel = _state->AcquireChannel();
    _state->Add(this);
}

MixerPlayer::~MixerPlayer()
{
    // The channel is halted before the chunk's last reference can go, so the mixer never plays
    // freed samples.
    _state->ReleaseChannel(_channel);
    _chunk.reset();
    _state->Remove(this);
}

void MixerPlayer::Detach()
{
    if (_channel >= 0)
        Mix_HaltChannel(_channel);
    _channel = -1;
    _chunk.reset();
}

bool MixerPlayer::IsPlaying() const
{
    return _channel >= 0 && _chunk && _state->IsOpen() && Mix_Playing(_channel) != 0;
}

int MixerPlayer::Open(const char16_t* path)
{
    Stop();
    _chunk.reset();
    // An empty path, or a sound that cannot be loaded, still opens with 1; the player is then
    // silent.
    if (!path || !*path)
    {
        _path.clear();
        return 1;
    }
    _path = path;
    _chunk = _state->LoadChunk(_path);
    return 1;
}

void MixerPlayer::Play()
{
    if (_path.empty() || !_chunk || _channel < 0 || IsPlaying())
        return;
    ApplyVolume();
    // Negative loops repeat for ever (-1). Any other count passes through as the mixer's extra
    // repeats, so 0 plays once.
    Mix_PlayChannel(_channel, _chunk.get(), _loops < 0 ? -1 : _loops);
}

void MixerPlayer::Stop()
{
    if (_channel >= 0 && _state->IsOpen())
        Mix_HaltChannel(_channel);
}

void MixerPlayer::SetLevel(float level)
{
    _level = ClampUnit(level);
    ApplyVolume();
}

void MixerPlayer::ApplyVolume()
{
    if (_channel < 0 || !_state->IsOpen())
        return;
    // A level of 0.5 on a device at 0.8 gives 0.4 of MIX_MAX_VOLUME (128), that is 51.2, rounded
    // to 51.
    float volume = _level * _state->Volume(_device) * static_cast<float>(MIX_MAX_VOLUME);
    Mix_Volume(_channel, static_cast<int>(std::lround(volume)));
}

int SkippedMovie::Open(const char16_t* path)
{
    _path = path ? path : u"";
    return 1;
}

void SkippedMovie::Play()
{
    if (_card && !_path.empty())
        _card(_path);
}

} // namespace GHost
