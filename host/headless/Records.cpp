/*
 * Maps each record enum of the headless host to a short lowercase name for messages and dumps.
 * Every switch returns the name of a listed enumerator. A value outside the enumerators, such as
 * one cast from an out-of-range integer, falls through to "?".
 */
#include "host/headless/Records.h"

namespace GHost
{

const char* ToString(DrawKind kind)
{
    switch (kind)
    {
    case DrawKind::Fill:
        return "fill";
    case DrawKind::Surface:
        return "surface";
    case DrawKind::Sprite:
        return "sprite";
    case DrawKind::Text:
        return "text";
    case DrawKind::Effect:
        return "effect";
    }
    // Reached only for a value that matches no enumerator.
    return "?";
}

const char* ToString(LoadKind kind)
{
    switch (kind)
    {
    case LoadKind::Sprite:
        return "sprite";
    case LoadKind::Surface:
        return "surface";
    case LoadKind::Style:
        return "style";
    case LoadKind::Sound:
        return "sound";
    case LoadKind::Mask:
        return "mask";
    case LoadKind::Movie:
        return "movie";
    case LoadKind::Save:
        return "save";
    }
    return "?";
}

const char* ToString(AudioDevice device)
{
    switch (device)
    {
    case AudioDevice::Music:
        return "music";
    case AudioDevice::Sound:
        return "sound";
    case AudioDevice::Voice:
        return "voice";
    }
    return "?";
}

// PlayAction and MovieAction share the names open, close, play and stop, so a name alone does not
// tell which kind of record it came from; only the last action differs, finish against end.
const char* ToString(PlayAction action)
{
    switch (action)
    {
    case PlayAction::Open:
        return "open";
    case PlayAction::Close:
        return "close";
    case PlayAction::Play:
        return "play";
    case PlayAction::Stop:
        return "stop";
    case PlayAction::Finish:
        return "finish";
    }
    return "?";
}

const char* ToString(MovieAction action)
{
    switch (action)
    {
    case MovieAction::Open:
        return "open";
    case MovieAction::Close:
        return "close";
    case MovieAction::Play:
        return "play";
    case MovieAction::Stop:
        return "stop";
    case MovieAction::End:
        return "end";
    }
    return "?";
}

const char* ToString(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Error:
        return "error";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Trace:
        return "trace";
    case LogLevel::Output:
        return "output";
    case LogLevel::Log:
        return "log";
    case LogLevel::Box:
        return "box";
    }
    return "?";
}

} // namespace GHost
