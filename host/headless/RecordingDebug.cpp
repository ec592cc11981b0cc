/*
 * Wraps a core debug service. Each report becomes a LogRecord stamped with the current host frame.
 * It is given to the listener and appended to the record list when those are set, then passed on
 * to the wrapped service if there is one. Detach clears the record list, frame pointer and
 * listener, so later reports reach only the wrapped service.
 */
#include "host/headless/RecordingDebug.h"

#include "platform/Format.h"

namespace GHost
{

namespace
{

// Formatted text is produced with a limit of this capacity less one.
constexpr std::size_t kTextCapacity = 1024;

} // namespace

RecordingDebug::RecordingDebug(GCore::IGDebug* inner, std::vector<LogRecord>* records, const int* frame)
    : _inner(inner)
    , _records(records)
    , _frame(frame)
{
}

RecordingDebug::~RecordingDebug()
{
    // Gives back the reference of inner that the constructor took over.
    GCore::SafeRelease(_inner);
}

void RecordingDebug::Detach()
{
    _records = nullptr;
    _frame = nullptr;
    _listener = nullptr;
}

void RecordingDebug::Record(LogLevel level, const char16_t* tag, const GCore::FormatArgs* args)
{
    // No formatting is done when nothing would receive the record.
    if (!_records && !_listener)
        return;
    LogRecord record { level, tag ? std::u16string(tag) : std::u16string(),
        args ? tav::FormatString(*args, kTextCapacity - 1) : std::u16string(), _frame ? *_frame : 0 };
    // The listener sees the record before it is moved into the list.
    if (_listener)
        _listener(record);
    if (_records)
        _records->push_back(std::move(record));
}

void RecordingDebug::ErrorTag(const char16_t* tag)
{
    Record(LogLevel::Error, tag, nullptr);
    if (_inner)
        _inner->ErrorTag(tag);
}

void RecordingDebug::ErrorV(const char16_t* tag, const GCore::FormatArgs& args)
{
    Record(LogLevel::Error, tag, &args);
    if (_inner)
        _inner->ErrorV(tag, args);
}

void RecordingDebug::WarningTag(const char16_t* tag)
{
    Record(LogLevel::Warning, tag, nullptr);
    if (_inner)
        _inner->WarningTag(tag);
}

void RecordingDebug::WarningV(const char16_t* tag, const GCore::FormatArgs& args)
{
    Record(LogLevel::Warning, tag, &args);
    if (_inner)
        _inner->WarningV(tag, args);
}

void RecordingDebug::TraceTag(const char16_t* tag)
{
    Record(LogLevel::Trace, tag, nullptr);
    if (_inner)
        _inner->TraceTag(tag);
}

void RecordingDebug::TraceV(const char16_t* tag, const GCore::FormatArgs& args)
{
    Record(LogLevel::Trace, tag, &args);
    if (_inner)
        _inner->TraceV(tag, args);
}

void RecordingDebug::OutputV(const GCore::FormatArgs& args)
{
    Record(LogLevel::Output, nullptr, &args);
    if (_inner)
        _inner->OutputV(args);
}

void RecordingDebug::LogV(const GCore::FormatArgs& args)
{
    Record(LogLevel::Log, nullptr, &args);
    if (_inner)
        _inner->LogV(args);
}

void RecordingDebug::ShowBoxV(std::uint32_t type, const char16_t* caption, const GCore::FormatArgs& args)
{
    Record(LogLevel::Box, caption, &args);
    if (_inner)
        _inner->ShowBoxV(type, caption, args);
}

} // namespace GHost
