// Music, sound, voice and the common interface sounds of the presentation
// engine. Music runs on two players so one track can fade out while the
// next fades in; the fades run on a stage the engine advances every frame.
// Like layers, music, sound and voice are recorded and applied later.
#pragma once

#include "interfaces/GSystem.h"

#include <string>

class CEAudio
{
public:
    static constexpr int kCommonCount = 4;

    CEAudio() = default;
    ~CEAudio();
    CEAudio(const CEAudio&) = delete;
    CEAudio& operator=(const CEAudio&) = delete;

    // Creates the players of the devices the host has; the common sounds
    // from commonFormat (a path format with one integer) when set.
    void Create(IGSystem::IAudio* audio, const char16_t* commonFormat);
    void Release();

    void SetMusic(int fadeFrames, const char16_t* path);
    void SetSound(const char16_t* path);
    void SetVoice(const char16_t* path);

    bool IsMusicPending() const { return _music.set; }
    bool IsVoicePending() const { return _voice.set; }
    const std::u16string& GetVoicePath() const { return _voice.path; }

    // Starts the pending music on stage (the music fades).
    void ApplyMusic(IGSystem::IStage* stage);
    // Starts the pending sound or voice; while skipping it only stops.
    void ApplySound(bool skipping);
    void ApplyVoice(bool skipping);
    void StopSoundAndVoice();

    void PlayCommon(int index);
    // True when there is no voice player or its voice has ended.
    bool IsVoiceDone();

    IGSystem::IPlayer* GetMusicPlayer(int index) const { return _musicPlayers[index]; }
    int GetCurrentMusic() const { return _currentMusic; }
    IGSystem::IPlayer* GetSoundPlayer() const { return _sound; }
    IGSystem::IPlayer* GetVoicePlayer() const { return _voicePlayer; }
    int CommonCount() const { return _commonCount; }

private:
    struct Pending
    {
        bool set = false;
        std::u16string path;
        int fade = 0;
    };
    void CreateCommon(IGSystem::IAudioDevice* device, const char16_t* format);
    void ApplyOne(Pending& pending, IGSystem::IPlayer* player, bool skipping, const char16_t* method);
    static void StartFade(IGSystem::IStage* stage, IGSystem::IPlayer* player, float from, float to);

    IGSystem::IPlayer* _musicPlayers[2] = {};
    int _currentMusic = 0;
    IGSystem::IPlayer* _sound = nullptr;
    IGSystem::IPlayer* _voicePlayer = nullptr;
    IGSystem::IPlayer* _common[kCommonCount] = {};
    int _commonCount = 0;
    Pending _music;
    Pending _soundPending;
    Pending _voice;
};
