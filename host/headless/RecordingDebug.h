// The headless host's debug service: records every report (whatever the
// levels) and hands it on to the core library's debug service, which keeps
// the log file.
#pragma once

#include "host/headless/Records.h"
#include "interfaces/GCore.h"
#include "interfaces/RefCounted.h"

#include <functional>

namespace GHost
{

class RecordingDebug final : public RefCounted<GCore::IGDebug>
{
public:
    // Takes over one reference of inner (may be null).
    RecordingDebug(GCore::IGDebug* inner, std::vector<LogRecord>* records, const int* frame);
    RecordingDebug(const RecordingDebug&) = delete;
    RecordingDebug& operator=(const RecordingDebug&) = delete;

    // Called with each record as it is made (the runner prints them).
    void SetListener(std::function<void(const LogRecord&)> listener) { _listener = std::move(listener); }
    // Where records go; null records nothing.
    void SetRecords(std::vector<LogRecord>* records) { _records = records; }
    // Stops recording (the host is going away); reports still reach the log.
    void Detach();
    int GetValue() override { return _inner ? _inner->GetValue() : 0; }
    void ErrorTag(const char16_t* tag) override;
    void ErrorV(const char16_t* tag, const GCore::FormatArgs& args) override;
    void WarningTag(const char16_t* tag) override;
    void WarningV(const char16_t* tag, const GCore::FormatArgs& args) override;
    void TraceTag(const char16_t* tag) override;
    void TraceV(const char16_t* tag, const GCore::FormatArgs& args) override;
    void OutputV(const GCore::FormatArgs& args) override;
    void LogV(const GCore::FormatArgs& args) override;
    void ShowBoxV(std::uint32_t type, const char16_t* caption, const GCore::FormatArgs& args) override;

private:
    ~RecordingDebug() override;
    void Record(LogLevel level, const char16_t* tag, const GCore::FormatArgs* args);

    GCore::IGDebug* _inner;
    std::vector<LogRecord>* _records;
    const int* _frame;
    std::function<void(const LogRecord&)> _listener;
};

} // namespace GHost
