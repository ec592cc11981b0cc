// Process-wide service slots of the core library, the error tag builder and
// the bounded text buffers every report and path goes through.
#pragma once

#include "interfaces/GCore.h"
#include "interfaces/GSystem.h"
#include "platform/Format.h"

#include <cstdint>

namespace GCore
{

// The four bound services; null until BindServices fills them.
IGDebug* Debug();
IGFile::ILoad* FileService();
CApp::IInstance* AppService();
IGWindow* WindowService();

// Fills the empty slots from the host's registry (probe first, then debug,
// file, application, window). 1 when all four are bound, 0 otherwise.
int BindServices(IGSystem::IRegistry* registry);

// Gives the process-wide objects back in unload order (window, font cache,
// archive-driver host, file, application, debug last).
void ReleaseServices();

// Hooks run by ReleaseServices between the window and the file service; the
// font cache and the archive-driver host register theirs when first made.
void SetFontCacheRelease(void (*release)());
void SetArchiveHostRelease(void (*release)());

// A tag such as "CGTav::Initialize": at most 255 units, always terminated.
struct TagBuffer
{
    char16_t text[256];
    std::uint32_t length;
    operator const char16_t*() const { return text; }
};

const char16_t* BuildTag(TagBuffer& tag, const char16_t* className, const char16_t* method);
const char16_t* BuildTag(TagBuffer& tag, const char16_t* className, const char16_t* subClass, const char16_t* method);

// Bounded buffers of fixed capacity: 512 (scene and message texts),
// 260 (paths) and 64 (short labels) units.
template <std::size_t N> struct TextBuffer
{
    char16_t text[N] = {};
    operator const char16_t*() const { return text; }
};
using LongText = TextBuffer<512>;
using PathText = TextBuffer<260>;
using ShortText = TextBuffer<64>;

template <std::size_t N, class... A>
const char16_t* FormatInto(TextBuffer<N>& buffer, const char16_t* format, const A&... a)
{
    tav::FormatText(buffer.text, N, format, a...);
    return buffer.text;
}

// The bounded formatters by buffer: at most 511, 259 and 63 units.
template <class... A> const char16_t* FormatLong(LongText& buffer, const char16_t* format, const A&... a)
{
    return FormatInto(buffer, format, a...);
}

template <class... A> const char16_t* FormatPath(PathText& buffer, const char16_t* format, const A&... a)
{
    return FormatInto(buffer, format, a...);
}

template <class... A> const char16_t* FormatShort(ShortText& buffer, const char16_t* format, const A&... a)
{
    return FormatInto(buffer, format, a...);
}

// Error and warning reports through the bound debug service; nothing when
// none is bound.
template <class... A> void ReportError(const char16_t* tag, const char16_t* format, const A&... a)
{
    if (IGDebug* debug = Debug())
        debug->Error(tag, format, a...);
}

template <class... A> void ReportWarning(const char16_t* tag, const char16_t* format, const A&... a)
{
    if (IGDebug* debug = Debug())
        debug->Warning(tag, format, a...);
}

} // namespace GCore
