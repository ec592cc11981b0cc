// What the headless host saw the game do, one plain vector per kind, so a
// test can assert on draws, loads, sounds, movies, saves and presents.
// Every record carries the host frame (the number of timer waits so far).
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GHost
{

enum class DrawKind
{
    Fill, // IScreen::Draw without a surface
    Surface, // IScreen::Draw with a surface; what = the surface's name
    Sprite, // ISprite::Draw; what = the sprite's path
    Text, // IText::Draw; what = the text, lines joined with '\n'
    Effect // IStage::DrawEffect; what = u"dissolve" or u"wipe"
};

struct DrawRecord
{
    DrawKind kind;
    std::u16string what;
    GRect dest; // on the screen
    GRect source; // in the surface or sprite picture (the frame's rectangle)
    std::uint32_t argb; // the colour given, the text colour, or the effect's colour
    int frame; // the sprite frame; the draw flags for surfaces
    int at;
};

enum class LoadKind
{
    Sprite, // ISprite::Load
    Surface, // IScreen::LoadSurface
    Style, // IText::LoadStyle
    Sound, // IPlayer::Open
    Mask, // IStage::LoadMask
    Movie, // IMovie::Open
    Save // IReader::Open
};

struct LoadRecord
{
    LoadKind kind;
    std::u16string path;
    bool found;
    int at;
};

enum class AudioDevice
{
    Music,
    Sound,
    Voice
};

enum class PlayAction
{
    Open,
    Close, // Open with null
    Play,
    Stop, // Stop while playing
    Finish // played to its end
};

struct PlayRecord
{
    AudioDevice device;
    int player; // numbered from 1 in creation order
    PlayAction action;
    std::u16string path;
    int at;
};

enum class MovieAction
{
    Open,
    Close,
    Play,
    Stop,
    End // Play returned (ended or stopped)
};

struct MovieRecord
{
    MovieAction action;
    std::u16string path;
    int at;
};

struct SaveRecord
{
    std::u16string path; // as the game gave it
    std::vector<std::uint8_t> bytes;
    bool ok;
    int at;
};

enum class LogLevel
{
    Error,
    Warning,
    Trace,
    Output, // IGDebug::Output
    Log, // IGDebug::Log
    Box // IGDebug::ShowBox
};

struct LogRecord
{
    LogLevel level;
    std::u16string tag; // the caption for boxes
    std::u16string text;
    int at;
};

struct Records
{
    std::vector<DrawRecord> draws;
    std::vector<LoadRecord> loads;
    std::vector<PlayRecord> plays;
    std::vector<MovieRecord> movies;
    std::vector<SaveRecord> saves;
    std::vector<int> presents; // the frame of each IScreen::Present
    std::vector<LogRecord> logs;

    void Clear()
    {
        draws.clear();
        loads.clear();
        plays.clear();
        movies.clear();
        saves.clear();
        presents.clear();
        logs.clear();
    }
};

// Readable names for messages and dumps.
const char* ToString(DrawKind kind);
const char* ToString(LoadKind kind);
const char* ToString(AudioDevice device);
const char* ToString(PlayAction action);
const char* ToString(MovieAction action);
const char* ToString(LogLevel level);

} // namespace GHost
