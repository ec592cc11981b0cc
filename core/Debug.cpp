/*
 * Turns error, warning and trace reports into log-file lines, message boxes and debugger breaks.
 * Each report method passes a static Kind (threshold, word, box type, whether it may break) to
 * Report, which compares that threshold with the three levels copied in at construction. OutputV,
 * LogV and ShowBoxV ignore the levels and go straight to the debugger output, the log file or a
 * box.
 */
#include "core/Debug.h"

#include "platform/DebugSink.h"
#include "platform/Format.h"
#include "platform/LogFile.h"

namespace CDebug
{

namespace
{

// The argument set the Tag methods pass in place of a caller's format and values.
constexpr GCore::FormatArgs kNoText {};

} // namespace

CInstance::CInstance(const Settings& settings)
    : _owner(settings.owner)
    , _value(settings.value)
    , _fileLevel(settings.fileLevel)
    , _boxLevel(settings.boxLevel)
    , _breakLevel(settings.breakLevel)
    , _logPath(settings.logPath)
{
}

int CInstance::GetValue()
{
    return _value;
}

void CInstance::ErrorTag(const char16_t* tag)
{
    ErrorV(tag, kNoText);
}

void CInstance::ErrorV(const char16_t* tag, const GCore::FormatArgs& args)
{
    static constexpr Kind kError { kErrorThreshold, u"error", kErrorBox, true };
    Report(kError, tag, args);
}

void CInstance::WarningTag(const char16_t* tag)
{
    WarningV(tag, kNoText);
}

void CInstance::WarningV(const char16_t* tag, const GCore::FormatArgs& args)
{
    static constexpr Kind kWarning { kWarningThreshold, u"warning", kWarningBox, true };
    Report(kWarning, tag, args);
}

void CInstance::TraceTag(const char16_t* tag)
{
    TraceV(tag, kNoText);
}

void CInstance::TraceV(const char16_t* tag, const GCore::FormatArgs& args)
{
    static constexpr Kind kTrace { kTraceThreshold, u"trace", kTraceBox, false };
    Report(kTrace, tag, args);
}

// Each output acts when its level is at least the kind's threshold. With fileLevel 3, boxLevel 1
// and breakLevel 0, an error goes to the file and a box, a warning goes only to the file, a trace
// goes nowhere, and nothing breaks.
void CInstance::Report(const Kind& kind, const char16_t* tag, const GCore::FormatArgs& args)
{
    const bool toFile = _fileLevel >= kind.threshold;
    const bool toBox = _boxLevel >= kind.threshold;
    if (toFile || toBox)
    {
        // The text is formatted once for both outputs, into a stack buffer, so a report allocates
        // nothing.
        char16_t text[kTextCapacity];
        tav::FormatV(text, kTextCapacity, args);
        const bool hasTag = tag && *tag;
        const bool hasText = text[0] != 0;
        if (toFile)
        {
            // Tag and text give a "[tag] word" line followed by the text line; with neither, the
            // file gets nothing.
            if (hasTag && hasText)
                Log(u"[%s] %s\r\n%s\r\n", tag, kind.word, static_cast<const char16_t*>(text));
            else if (hasText)
                Log(u"%s\r\n", static_cast<const char16_t*>(text));
            else if (hasTag)
                Log(u"[%s] %s\r\n", tag, kind.word);
        }
        if (toBox)
            tav::ShowMessageBox(_owner, text, hasTag ? tag : nullptr, kind.boxType);
    }
    // The break is checked apart from the outputs, so it happens even with file and box off;
    // traces never break.
    if (kind.breaks && _breakLevel >= kind.threshold)
        tav::BreakIntoDebugger();
}

void CInstance::OutputV(const GCore::FormatArgs& args)
{
    char16_t text[kTextCapacity];
    tav::FormatV(text, kTextCapacity, args);
    tav::OutputDebugText(text);
}

void CInstance::LogV(const GCore::FormatArgs& args)
{
    // Without a log path nothing is formatted, and a zero-length text writes nothing.
    if (_logPath.empty())
        return;
    char16_t text[kTextCapacity];
    const std::size_t length = tav::FormatV(text, kTextCapacity, args);
    if (length == 0)
        return;
    // The debug service never reports about itself: a lost entry is lost.
    tav::AppendUtf16Le(_logPath.c_str(), text, length);
}

void CInstance::ShowBoxV(std::uint32_t type, const char16_t* caption, const GCore::FormatArgs& args)
{
    char16_t text[kTextCapacity];
    tav::FormatV(text, kTextCapacity, args);
    // The caller's type is added to kBoxFlags, so these flags always go with it.
    tav::ShowMessageBox(_owner, text, caption, type + kBoxFlags);
}

} // namespace CDebug
