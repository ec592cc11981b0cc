// Audio of the headless host: nothing is heard, but every player keeps its
// path, level and loops, plays for a set number of frames and records what
// the game asked of it.
#pragma once

#include "host/headless/World.h"

namespace GHost
{

// A player plays for the host's play length of its path (frames), times
// (loops + 1) plays; loops -1 plays until stopped. Files need not exist.
class HeadlessPlayer final : public Counted<IGSystem::IPlayer>
{
public:
    HeadlessPlayer(std::shared_ptr<World> world, AudioDevice device);
    ~HeadlessPlayer() override;

    const char16_t* GetPath() override { return _path.c_str(); }
    int Open(const char16_t* path) override;
    void Play() override;
    void Stop() override;
    int IsStopped() override { return _playing ? 0 : 1; }
    void SetLoops(int loops) override { _loops = loops; }
    int IsDone() override { return _playing ? 0 : 1; }
    void SetLevel(float level) override;
    float GetLevel() override { return _level; }

    // One frame of playing.
    void Tick();

    int Id() const { return _id; }
    AudioDevice Device() const { return _device; }
    int Loops() const { return _loops; }
    bool IsPlaying() const { return _playing; }

private:
    std::shared_ptr<World> _world;
    AudioDevice _device;
    int _id;
    std::u16string _path;
    bool _playing = false;
    int _loops = 0;
    float _level = 1.0f;
    long long _elapsed = 0;
    long long _length = 0;
};

class HeadlessDevice final : public IGSystem::IAudioDevice
{
public:
    HeadlessDevice(std::shared_ptr<World> world, AudioDevice device)
        : _world(std::move(world))
        , _device(device)
    {
    }

    void SetVolume(float volume) override;
    float GetVolume() override { return _volume; }
    IGSystem::IPlayer* CreatePlayer() override { return new HeadlessPlayer(_world, _device); }

private:
    std::shared_ptr<World> _world;
    AudioDevice _device;
    float _volume = 1.0f;
};

class HeadlessAudio final : public IGSystem::IAudio
{
public:
    HeadlessAudio(std::shared_ptr<World> world, bool music, bool sound, bool voice);

    IGSystem::IAudioDevice* GetMusic() override { return _hasMusic ? &_music : nullptr; }
    IGSystem::IAudioDevice* GetSound() override { return _hasSound ? &_sound : nullptr; }
    IGSystem::IAudioDevice* GetVoice() override { return _hasVoice ? &_voice : nullptr; }

private:
    HeadlessDevice _music;
    HeadlessDevice _sound;
    HeadlessDevice _voice;
    bool _hasMusic;
    bool _hasSound;
    bool _hasVoice;
};

} // namespace GHost
