// A debug service that records every error and warning with its formatted
// text, and a scope that binds it into the core's service slots.
#pragma once

#include "core/Services.h"
#include "platform/Format.h"
#include "platform/Utf16.h"
#include "tests/common/Stubs.h"

#include <string>
#include <vector>

namespace TavTest
{

struct Report
{
    std::string kind; // "error" or "warning"
    std::string tag;
    std::string text;
};

// The bound debug service of a test: every report with its formatted text.
class RecordingDebug : public StubDebug
{
public:
    std::vector<Report> reports;
    std::vector<std::string> boxes; // what was shown to the player, formatted

    void ErrorV(const char16_t* tag, const GCore::FormatArgs& args) override { Add("error", tag, args); }
    void WarningV(const char16_t* tag, const GCore::FormatArgs& args) override { Add("warning", tag, args); }
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs& args) override
    {
        boxes.push_back(tav::ToUtf8(tav::FormatString(args)));
    }

private:
    void Add(const char* kind, const char16_t* tag, const GCore::FormatArgs& args)
    {
        reports.push_back({ kind, tav::ToUtf8(tag ? tag : u""), tav::ToUtf8(tav::FormatString(args)) });
    }
};

// Binds the recording debug service into the core's slot while it lives.
class DebugBinding
{
public:
    explicit DebugBinding(RecordingDebug& debug)
        : _registry(debug)
    {
        // Only the probe and the debug service are known; binding stops at
        // the file service, with the debug slot filled.
        GCore::BindServices(&_registry);
    }
    ~DebugBinding() { GCore::ReleaseServices(); }
    DebugBinding(const DebugBinding&) = delete;
    DebugBinding& operator=(const DebugBinding&) = delete;

private:
    struct Registry : IGSystem::IRegistry
    {
        explicit Registry(RecordingDebug& d)
            : debug(d)
        {
        }
        int Query(const GCore::Guid& guid, void** object) override
        {
            *object = nullptr;
            if (guid == GCore::GUID_Check)
                return 1;
            if (guid == GCore::GUID_Debug)
            {
                *object = static_cast<GCore::IGDebug*>(&debug);
                return 1;
            }
            return 0;
        }
        RecordingDebug& debug;
    };
    Registry _registry;
};

} // namespace TavTest
