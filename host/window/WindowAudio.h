// Sound of the window host through SDL_mixer. Every player has a mixer
// channel of its own and plays a whole decoded file, so the two music
// players can cross-fade (the presentation engine fades them through a
// stage). A channel's volume is the player's level times its device's
// volume.
//
// A sound path names the file to play: WAV, Ogg Vorbis or any format the
// mixer recognises by its contents, whatever the name's extension; when it
// is missing or cannot be decoded, the same name with ".ogg" and then
// ".wav" is tried. A sound that cannot be had is silence: the player opens,
// and playing it ends at once.
//
// Movies: no decoder is built in, so a movie is done at once; the window
// host shows a card with its name for a moment in its place.
#pragma once

#include "host/headless/Records.h"
#include "host/headless/World.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace GHost
{

class MixerPlayer;

// What the players share with their host; outlives it while a player lives.
class MixerState
{
public:
    explicit MixerState(std::shared_ptr<World> world);
    ~MixerState();

    // Opens the mixer; false with the reason when there is no sound output.
    bool Open(std::string* error = nullptr);
    // Stops every player and closes the mixer.
    void Close();
    bool IsOpen() const { return _open; }

    float Volume(AudioDevice device) const { return _volumes[static_cast<int>(device)]; }
    void SetVolume(AudioDevice device, float volume);

    int AcquireChannel();
    void ReleaseChannel(int channel);
    std::shared_ptr<Mix_Chunk> LoadChunk(std::u16string_view path);

    void Add(MixerPlayer* player) { _players.push_back(player); }
    void Remove(MixerPlayer* player);

private:
    std::shared_ptr<Mix_Chunk> Decode(std::u16string_view path);

    std::shared_ptr<World> _world;
    bool _open = false;
    float _volumes[3] = { 1.0f, 1.0f, 1.0f };
    std::vector<bool> _channels; // in use
    std::vector<MixerPlayer*> _players;
    std::list<std::pair<std::u16string, std::shared_ptr<Mix_Chunk>>> _recent; // newest first
};

class MixerPlayer final : public Counted<IGSystem::IPlayer>
{
public:
    MixerPlayer(std::shared_ptr<MixerState> state, AudioDevice device);
    ~MixerPlayer() override;

    const char16_t* GetPath() override { return _path.c_str(); }
    int Open(const char16_t* path) override;
    void Play() override;
    void Stop() override;
    int IsStopped() override { return IsPlaying() ? 0 : 1; }
    void SetLoops(int loops) override { _loops = loops; }
    int IsDone() override { return IsPlaying() ? 0 : 1; }
    void SetLevel(float level) override;
    float GetLevel() override { return _level; }

    // Puts the channel's volume in line with the level and the device.
    void ApplyVolume();
    // The mixer is closing: stop and let go of the sound.
    void Detach();

    AudioDevice Device() const { return _device; }
    int Channel() const { return _channel; }
    bool HasSound() const { return _chunk != nullptr; }

private:
    bool IsPlaying() const;

    std::shared_ptr<MixerState> _state;
    AudioDevice _device;
    int _channel = -1;
    std::u16string _path;
    std::shared_ptr<Mix_Chunk> _chunk;
    int _loops = 0;
    float _level = 1.0f;
};

class MixerDevice final : public IGSystem::IAudioDevice
{
public:
    MixerDevice(std::shared_ptr<MixerState> state, AudioDevice device)
        : _state(std::move(state))
        , _device(device)
    {
    }

    void SetVolume(float volume) override { _state->SetVolume(_device, volume); }
    float GetVolume() override { return _state->Volume(_device); }
    IGSystem::IPlayer* CreatePlayer() override { return new MixerPlayer(_state, _device); }

private:
    std::shared_ptr<MixerState> _state;
    AudioDevice _device;
};

class MixerAudio final : public IGSystem::IAudio
{
public:
    explicit MixerAudio(const std::shared_ptr<MixerState>& state)
        : _music(state, AudioDevice::Music)
        , _sound(state, AudioDevice::Sound)
        , _voice(state, AudioDevice::Voice)
    {
    }

    IGSystem::IAudioDevice* GetMusic() override { return &_music; }
    IGSystem::IAudioDevice* GetSound() override { return &_sound; }
    IGSystem::IAudioDevice* GetVoice() override { return &_voice; }

private:
    MixerDevice _music;
    MixerDevice _sound;
    MixerDevice _voice;
};

class SkippedMovie final : public IGSystem::IMovie
{
public:
    // Shown for the movie while it "plays" (nothing when unset).
    using Card = std::function<void(const std::u16string& path)>;
    void SetCard(Card card) { _card = std::move(card); }

    int Open(const char16_t* path) override;
    void Play() override;
    void Stop() override { }
    int IsDone() override { return 1; }
    void SetVolume(float volume) override { _volume = volume; }

    const std::u16string& Path() const { return _path; }
    float Volume() const { return _volume; }

private:
    std::u16string _path;
    float _volume = 1.0f;
    Card _card;
};

} // namespace GHost
