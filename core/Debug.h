// The debug service: error, warning and trace reports written to a log
// file, shown in a message box or breaking into a debugger by level.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/RefCounted.h"

#include <cstdint>
#include <string>

namespace CDebug
{

class CInstance final : public RefCounted<GCore::IGDebug>
{
public:
    // Levels: a report of a kind acts on the file, the box or a break when
    // that level is at least the kind's threshold (error 1, warning 3,
    // trace 7; traces never break).
    struct Settings
    {
        HWnd owner = nullptr; // owner window of the boxes
        int value = 0; // answered by GetValue
        int fileLevel = 0;
        int boxLevel = 0;
        int breakLevel = 0;
        // The log file as the system names it: its bytes as they came (a
        // folder's name need not be UTF-8, and UTF-16 could not carry it
        // back); empty: no log.
        std::string logPath;
    };

    static constexpr int kErrorThreshold = 1;
    static constexpr int kWarningThreshold = 3;
    static constexpr int kTraceThreshold = 7;
    static constexpr std::uint32_t kErrorBox = 0x12010;
    static constexpr std::uint32_t kWarningBox = 0x12030;
    static constexpr std::uint32_t kTraceBox = 0x12000;
    static constexpr std::uint32_t kBoxFlags = 0x12000; // task-modal, set foreground
    static constexpr std::size_t kTextCapacity = 1024; // at most 1023 units of text

    // The count starts at 1, held by the creator.
    explicit CInstance(const Settings& settings);
    CInstance(const CInstance&) = delete;
    CInstance& operator=(const CInstance&) = delete;
    int GetValue() override;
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
    ~CInstance() override = default;

    struct Kind
    {
        int threshold;
        const char16_t* word;
        std::uint32_t boxType;
        bool breaks;
    };
    void Report(const Kind& kind, const char16_t* tag, const GCore::FormatArgs& args);

    HWnd _owner;
    int _value;
    int _fileLevel;
    int _boxLevel;
    int _breakLevel;
    std::string _logPath; // made once so a report needs no allocation
};

} // namespace CDebug
