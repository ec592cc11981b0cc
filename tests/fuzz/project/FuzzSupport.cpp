/*
 * Gives every fuzzer a process-wide service registry and a way to drop raw input into a temporary
 * file. The registry answers only two service ids. For the debug id, it returns a debug object
 * that formats each error, warning and trace message into a local buffer and then discards the
 * text. This way the formatting code runs on fuzz-driven arguments without producing output. Setup
 * binds the registry once per process. WriteInput computes its per-process file path once, then
 * overwrites that file on every call.
 */
#include "FuzzSupport.h"

#include "core/Services.h"
#include "platform/FileIo.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <cstdlib>
#include <unistd.h>

namespace fuzz
{

namespace
{

class FormattingDebug final : public GCore::IGDebug
{
public:
    // Fixed counts: the object lives inside a static registry, so reference counting never frees
    // it.
    int AddRef() override { return 2; }
    int Release() override { return 1; }
    int GetValue() override { return 0; }
    void ErrorTag(const char16_t*) override { }
    void ErrorV(const char16_t*, const GCore::FormatArgs& args) override { Format(args); }
    void WarningTag(const char16_t*) override { }
    void WarningV(const char16_t*, const GCore::FormatArgs& args) override { Format(args); }
    void TraceTag(const char16_t*) override { }
    void TraceV(const char16_t*, const GCore::FormatArgs& args) override { Format(args); }
    void OutputV(const GCore::FormatArgs&) override { }
    void LogV(const GCore::FormatArgs&) override { }
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs&) override { }

private:
    static void Format(const GCore::FormatArgs& args)
    {
        // 1024 UTF-16 units; the result is never read, because only running the formatter matters.
        char16_t text[1024];
        tav::FormatV(text, 1024, args);
    }
};

class Registry final : public IGSystem::IRegistry
{
public:
    int Query(const GCore::Guid& guid, void** object) override
    {
        // The check service is reported as present (returns 1) with a null object.
        if (guid == GCore::GUID_Check)
            *object = nullptr;
        else if (guid == GCore::GUID_Debug)
            *object = &_debug;
        else
            return 0;
        // Unknown ids return 0 and leave *object unchanged.
        return 1;
    }

private:
    FormattingDebug _debug;
};

} // namespace

void Setup()
{
    // Later calls return at once, so each fuzzer may call Setup on every input.
    static bool bound = false;
    if (bound)
        return;
    static Registry registry;
    GCore::BindServices(&registry);
    bound = true;
}

std::u16string WriteInput(const std::uint8_t* data, std::size_t size)
{
    // Computed on the first call only, e.g. "/tmp/fuzz-input-1234" when TMPDIR is unset.
    static const std::string path = []
    {
        const char* folder = std::getenv("TMPDIR");
        return std::string(folder && *folder ? folder : "/tmp") + "/fuzz-input-" + std::to_string(::getpid());
    }();
    tav::File file;
    // The path is returned even if the file could not be created.
    if (file.CreateWrite(path))
        file.Write(data, size);
    return tav::FromUtf8(path);
}

} // namespace fuzz
