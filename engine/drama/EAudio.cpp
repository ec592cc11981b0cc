/*
 * Owns the audio players and applies recorded music, sound and voice requests. The Set calls only
 * record a path in a Pending slot. The Apply calls later consume that slot once and act on the
 * players. Music alternates between two players chosen by _currentMusic, so one can fade down
 * while the other rises; the level ramps run as parts on the caller's stage. Without Create every
 * player is null, and the Apply calls only clear their flags.
 */
#include "engine/drama/EAudio.h"

#include "core/Services.h"
#include "engine/button/TableFiles.h"
#include "platform/Format.h"

#include <utility>

CEAudio::~CEAudio()
{
    Release();
}

// Release runs first, so calling Create again frees the old players. A device the host lacks
// leaves its player null.
void CEAudio::Create(IGSystem::IAudio* audio, const char16_t* commonFormat)
{
    Release();
    if (!audio)
        return;
    if (IGSystem::IAudioDevice* music = audio->GetMusic())
    {
        _musicPlayers[_currentMusic] = music->CreatePlayer();
        _musicPlayers[1 - _currentMusic] = music->CreatePlayer();
    }
    IGSystem::IAudioDevice* sound = audio->GetSound();
    if (sound)
        _sound = sound->CreatePlayer();
    if (IGSystem::IAudioDevice* voice = audio->GetVoice())
        _voicePlayer = voice->CreatePlayer();
    // The common sounds need both the sound device and a non-empty format. Otherwise _commonCount
    // stays 0 from Release, and PlayCommon plays nothing.
    if (sound && commonFormat && *commonFormat)
        CreateCommon(sound, commonFormat);
}

void CEAudio::CreateCommon(IGSystem::IAudioDevice* device, const char16_t* format)
{
    GCore::TagBuffer tag;
    if (!tav::IsIntegerFormat(format, 1))
    {
        // A path format from the configuration is used only when it holds
        // integer conversions; anything else could read past its arguments.
        GCore::ReportWarning(
            GCore::BuildTag(tag, u"CEDrama", u"Initialize"), u"%s: %s (%s)", u"Error", u"CmnSnd", format);
        return;
    }
    for (int i = 0; i < kCommonCount; ++i)
    {
        IGSystem::IPlayer* player = device->CreatePlayer();
        if (!player)
        {
            for (int j = 0; j < i; ++j)
                GCore::SafeRelease(_common[j]);
            _commonCount = 0;
            return;
        }
        _common[i] = player;
        GCore::PathText path;
        // Index i fills the single integer conversion, giving paths for 0 to 3. A path that cannot
        // be opened still keeps its player and is still counted.
        GCore::FormatInto(path, format, i);
        if (tav::CanOpenDataFile(path))
            player->Open(path);
        else
            GCore::ReportWarning(GCore::BuildTag(tag, u"CEDrama", u"Initialize"), u"%s: (%s)", u"NotFound", path.text);
    }
    _commonCount = kCommonCount;
}

void CEAudio::Release()
{
    // Both slots are released by index, so it does not matter which one is current; _currentMusic
    // itself is left as it is.
    GCore::SafeRelease(_musicPlayers[_currentMusic]);
    GCore::SafeRelease(_musicPlayers[1 - _currentMusic]);
    for (auto& player : _common)
        GCore::SafeRelease(player);
    _commonCount = 0;
    GCore::SafeRelease(_voicePlayer);
    GCore::SafeRelease(_sound);
    // Pending requests are dropped as well, so nothing recorded before Release is applied after a
    // new Create.
    _music = {};
    _soundPending = {};
    _voice = {};
}

void CEAudio::SetMusic(int fadeFrames, const char16_t* path)
{
    _music.set = true;
    // A null path is stored as empty, and ApplyMusic treats that as a request to stop the music.
    _music.path = path ? path : u"";
    _music.fade = fadeFrames;
}

void CEAudio::SetSound(const char16_t* path)
{
    _soundPending.set = true;
    _soundPending.path = path ? path : u"";
}

void CEAudio::SetVoice(const char16_t* path)
{
    _voice.set = true;
    _voice.path = path ? path : u"";
}

namespace
{

bool SamePath(IGSystem::IPlayer* player, const std::u16string& path)
{
    const char16_t* current = player->GetPath();
    return path == (current ? current : u"");
}

void OpenLooping(IGSystem::IPlayer* player, const std::u16string& path)
{
    if (!player->Open(path.c_str()))
    {
        GCore::TagBuffer tag;
        GCore::ReportWarning(GCore::BuildTag(tag, u"CEDrama", u"SetMusic"), u"%s: (%s)", u"NotFound", path.c_str());
    }
    player->SetLoops(-1);
}

float LevelOf(IGSystem::IPlayer* player)
{
    // A stopped or missing player counts as silent, whatever level it last held. ApplyMusic
    // compares these levels to choose which player takes the new track.
    return !player || player->IsStopped() ? 0.0f : player->GetLevel();
}

} // namespace

void CEAudio::StartFade(IGSystem::IStage* stage, IGSystem::IPlayer* player, float from, float to)
{
    // Without a stage there is no ramp, and the level jumps to the target at once.
    if (!stage)
    {
        player->SetLevel(to);
        return;
    }
    IGSystem::IStage::IPart* ramp = stage->CreateRamp(from, to);
    IGSystem::IStage::IPart* fade = ramp ? stage->CreateVolumeFade(player, ramp) : nullptr;
    if (fade)
        stage->Start(fade);
    // The local parts are released once Start has been called. If the ramp or the fade could not
    // be made, no fade runs and the level stays where it was.
    GCore::SafeRelease(fade);
    GCore::SafeRelease(ramp);
}

void CEAudio::ApplyMusic(IGSystem::IStage* stage)
{
    if (!_music.set)
        return;
    _music.set = false;
    if (stage)
        stage->Clear();
    IGSystem::IPlayer* current = _musicPlayers[_currentMusic];
    IGSystem::IPlayer* other = _musicPlayers[1 - _currentMusic];
    if (!current || !other)
        return;
    const std::u16string& path = _music.path;

    // A fade of 0 frames or less switches at once. The other player stops. For an empty path the
    // current player also stops. If the current player already holds the path, it stays at full
    // level. Otherwise it is reopened and restarted at full level.
    if (_music.fade <= 0)
    {
        if (stage)
        {
            stage->SetLength(0);
            stage->Complete();
        }
        other->Stop();
        if (path.empty())
        {
            current->Stop();
            return;
        }
        if (SamePath(current, path))
        {
            current->SetLevel(1.0f);
            if (current->IsStopped())
                current->Play();
            return;
        }
        current->Stop();
        OpenLooping(current, path);
        current->SetLevel(1.0f);
        current->Play();
        return;
    }

    if (stage)
    {
        stage->SetPosition(0);
        stage->SetLength(_music.fade);
    }
    float currentLevel = LevelOf(current);
    float otherLevel = LevelOf(other);
    // The quieter player takes the new track.
    if (otherLevel <= currentLevel)
    {
        // For example, if current is at 1.0 and other at 0.0, they swap: the silent player takes
        // the new track and the one at 1.0 fades out. Equal levels also swap.
        std::swap(current, other);
        std::swap(currentLevel, otherLevel);
        _currentMusic = 1 - _currentMusic;
    }
    // The player taking the new track always restarts from a stop, even if it already holds the
    // same path.
    current->Stop();
    // Only an audible player is faded out; one that is already silent is simply stopped.
    if (!other->IsStopped() && otherLevel > 0.0f)
    {
        if (SamePath(other, path))
        {
            // The track asked for is the one fading out: it fades back in.
            _currentMusic = 1 - _currentMusic;
            // Flipping _currentMusic back makes the fading player current again, and it rises from
            // its present level instead of restarting. The player stopped just before stays
            // silent.
            if (otherLevel < 1.0f)
                StartFade(stage, other, otherLevel, 1.0f);
            return;
        }
        StartFade(stage, other, otherLevel, 0.0f);
    }
    else
        other->Stop();
    if (path.empty())
        return;
    if (!SamePath(current, path))
        OpenLooping(current, path);
    // The level starts at 0, so the fade from 0 to 1 is heard rising from silence.
    current->SetLevel(0.0f);
    if (current->IsStopped())
        current->Play();
    StartFade(stage, current, 0.0f, 1.0f);
}

void CEAudio::ApplyOne(Pending& pending, IGSystem::IPlayer* player, bool skipping, const char16_t* method)
{
    if (!pending.set)
        return;
    pending.set = false;
    if (!player)
        return;
    // The player stops even when skipping, so skipping silences the previous sound or voice.
    player->Stop();
    if (skipping)
        return;
    // An empty path is opened as null, and only a failed open of a real path is reported. Play is
    // called in either case.
    const char16_t* path = pending.path.empty() ? nullptr : pending.path.c_str();
    if (!player->Open(path) && path)
    {
        GCore::TagBuffer tag;
        GCore::ReportWarning(GCore::BuildTag(tag, u"CEDrama", method), u"%s: (%s)", u"NotFound", path);
    }
    player->Play();
}

void CEAudio::ApplySound(bool skipping)
{
    ApplyOne(_soundPending, _sound, skipping, u"SetSound");
}

void CEAudio::ApplyVoice(bool skipping)
{
    ApplyOne(_voice, _voicePlayer, skipping, u"SetVoice");
}

void CEAudio::StopSoundAndVoice()
{
    if (_sound)
        _sound->Stop();
    if (_voicePlayer)
        _voicePlayer->Stop();
}

void CEAudio::PlayCommon(int index)
{
    // An index outside 0 to _commonCount - 1 plays nothing, and after a failed CreateCommon every
    // index falls outside that range.
    if (index >= 0 && index < _commonCount && _common[index])
        _common[index]->Play();
}

bool CEAudio::IsVoiceDone()
{
    return !_voicePlayer || _voicePlayer->IsDone();
}
