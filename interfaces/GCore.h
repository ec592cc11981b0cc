// Core interfaces shared by every module: reference counting, service
// GUIDs, the debug, window, application and file services.
//
// Operation order inside each interface is fixed; modules built apart call
// each other only through these declarations.
#pragma once

#include "WinMsg.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace GCore
{

// A GUID in its usual four-field form.
struct Guid
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];

    friend bool operator==(const Guid&, const Guid&) = default;
};

inline constexpr Guid GUID_Check { 0xAC2E64FC, 0x3C74, 0x478C, { 0xBC, 0x84, 0x52, 0x31, 0xC7, 0x1C, 0x08, 0xE8 } };
inline constexpr Guid GUID_Debug { 0x463E24F9, 0x06C8, 0x4890, { 0x85, 0xB7, 0x5C, 0x66, 0xBC, 0x99, 0x61, 0x6E } };
inline constexpr Guid GUID_File { 0xD40015EC, 0x8052, 0x4CDA, { 0x94, 0x15, 0xCD, 0x18, 0x9D, 0x29, 0xCF, 0x3B } };
inline constexpr Guid GUID_App { 0xB3BB5311, 0xE69C, 0x4E40, { 0xB4, 0xE5, 0x7C, 0xA8, 0xB7, 0x04, 0x01, 0x05 } };
inline constexpr Guid GUID_Window { 0x136DDCC1, 0x2E98, 0x4C3A, { 0xB9, 0x02, 0xFA, 0x95, 0xC8, 0xE9, 0xD3, 0x6F } };

// Root of every counted interface. A new object starts with the count 1,
// held by its creator; Release deletes the object when the count reaches 0.
struct IGBase
{
    virtual int AddRef() = 0; // operation 0
    virtual int Release() = 0; // operation 1

protected:
    virtual ~IGBase() = default; // the deleting destructor, reached only through Release
};

// Releases the object in the slot, if any, and empties the slot.
template <class T> void SafeRelease(T*& slot)
{
    if (slot)
    {
        slot->Release();
        slot = nullptr;
    }
}

// One argument of a formatted text. The wide formatter reads these in place
// of a C variable argument list, so a conversion can be checked against the
// type it is given.
struct FormatArg
{
    enum class Kind : std::uint8_t
    {
        Int,
        UInt,
        Str,
        Char
    };
    Kind kind;
    union
    {
        std::int64_t i;
        std::uint64_t u;
        const char16_t* s;
        char16_t c;
    };

    FormatArg(int v)
        : kind(Kind::Int)
        , i(v)
    {
    }
    FormatArg(long v)
        : kind(Kind::Int)
        , i(v)
    {
    }
    FormatArg(long long v)
        : kind(Kind::Int)
        , i(v)
    {
    }
    FormatArg(unsigned v)
        : kind(Kind::UInt)
        , u(v)
    {
    }
    FormatArg(unsigned long v)
        : kind(Kind::UInt)
        , u(v)
    {
    }
    FormatArg(unsigned long long v)
        : kind(Kind::UInt)
        , u(v)
    {
    }
    FormatArg(char16_t v)
        : kind(Kind::Char)
        , c(v)
    {
    }
    FormatArg(const char16_t* v)
        : kind(Kind::Str)
        , s(v)
    {
    }
    FormatArg(const std::u16string& v)
        : kind(Kind::Str)
        , s(v.c_str())
    {
    }
};

// A format with its arguments: the stand-in for a wide va_list record.
struct FormatArgs
{
    const char16_t* format = nullptr; // null: no text
    const FormatArg* items = nullptr;
    std::size_t count = 0;
};

template <class... A> struct FormatPack
{
    static constexpr std::size_t kCount = sizeof...(A);
    FormatArg items[kCount == 0 ? 1 : kCount];
    FormatArgs args;
    FormatPack(const char16_t* format, const A&... a)
        : items { FormatArg(a)... }
        , args { format, items, kCount }
    {
    }
};

template <> struct FormatPack<>
{
    FormatArgs args;
    explicit FormatPack(const char16_t* format)
        : args { format, nullptr, 0 }
    {
    }
};

// Message-box types used by the debug service.
inline constexpr std::uint32_t MB_ICONHAND = 0x10;
inline constexpr std::uint32_t MB_ICONWARNING = 0x30;

// The debug service: error, warning and trace reports with a tag, written to
// a log file, shown in a box or breaking into a debugger by level.
struct IGDebug : IGBase
{
    virtual int GetValue() = 0; // 2
    virtual void ErrorTag(const char16_t* tag) = 0; // 3
    virtual void ErrorV(const char16_t* tag, const FormatArgs&) = 0; // 4
    virtual void WarningTag(const char16_t* tag) = 0; // 6
    virtual void WarningV(const char16_t* tag, const FormatArgs&) = 0; // 7
    virtual void TraceTag(const char16_t* tag) = 0; // 9
    virtual void TraceV(const char16_t* tag, const FormatArgs&) = 0; // 10
    virtual void OutputV(const FormatArgs&) = 0; // 12
    virtual void LogV(const FormatArgs&) = 0; // 14
    virtual void ShowBoxV(std::uint32_t type, const char16_t* caption, const FormatArgs&) = 0; // 16

    // The printf forms (operations 5, 8, 11, 13, 15, 17) pack their arguments.
    template <class... A> void Error(const char16_t* tag, const char16_t* format, const A&... a)
    {
        FormatPack<A...> p(format, a...);
        ErrorV(tag, p.args);
    }
    template <class... A> void Warning(const char16_t* tag, const char16_t* format, const A&... a)
    {
        FormatPack<A...> p(format, a...);
        WarningV(tag, p.args);
    }
    template <class... A> void Trace(const char16_t* tag, const char16_t* format, const A&... a)
    {
        FormatPack<A...> p(format, a...);
        TraceV(tag, p.args);
    }
    template <class... A> void Output(const char16_t* format, const A&... a)
    {
        FormatPack<A...> p(format, a...);
        OutputV(p.args);
    }
    template <class... A> void Log(const char16_t* format, const A&... a)
    {
        FormatPack<A...> p(format, a...);
        LogV(p.args);
    }
    template <class... A>
    void ShowBox(std::uint32_t type, const char16_t* caption, const char16_t* format, const A&... a)
    {
        FormatPack<A...> p(format, a...);
        ShowBoxV(type, caption, p.args);
    }
};

// The window service: owns the main window and offers its messages to a
// chain of registered procedures, newest first.
struct IGWindow : IGBase
{
    struct IProc : IGBase
    {
        virtual int Proc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) = 0; // 2
    };

    virtual LResult WindowProc(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) = 0; // 2
    virtual void RemoveProc(IProc* proc) = 0; // 3
    virtual void RemoveAllProcs() = 0; // 4
    virtual void AddProc(IProc* proc) = 0; // 5
    virtual HWnd GetHwnd() = 0; // 6
    virtual void Show(int on) = 0; // 7
    virtual int IsActive() = 0; // 8
    virtual int IsForeground() = 0; // 9
    virtual int IsIconic() = 0; // 10
    virtual void SetEscClose(int on) = 0; // 11
    virtual void SetCursor(Cursor cursor) = 0; // 12
};

// The file service: serves data files out of packages.
namespace IGFile
{
struct ILoad : IGBase
{
    struct IData : IGBase
    {
        virtual std::uint32_t GetSize() = 0; // 2
        virtual const std::uint8_t* GetBuffer() = 0; // 3
        virtual int Read(void* buffer, std::uint32_t size, std::uint32_t offset) = 0; // 4
        virtual IData* Clone() = 0; // 5
    };
    virtual IData* Load(const char16_t* path) = 0; // 2
};
} // namespace IGFile

} // namespace GCore

// The application service: message pump, filters and waitable objects.
namespace CApp
{

struct IFilter : GCore::IGBase
{
    virtual int Filter(const Msg* message) = 0; // 2
};

// A waitable handle is a file descriptor that polls readable when signalled.
struct IWaitable : GCore::IGBase
{
    virtual void OnSignal(WaitHandle handle) = 0; // 2
    virtual int GetHandleCount() = 0; // 3
    virtual WaitHandle GetHandle(int index) = 0; // 4
};

struct IInstance : GCore::IGBase
{
    virtual int IsRunning() = 0; // 2
    virtual void Quit() = 0; // 3
    virtual int PumpMessages() = 0; // 4
    virtual void WaitIdle() = 0; // 5
    virtual int HandleMessage(HWnd window, std::uint32_t message, WParam wParam, LParam lParam) = 0; // 6
    virtual int Filter(const Msg* message) = 0; // 7
    virtual void AddFilter(IFilter* filter) = 0; // 8
    virtual void RemoveAllFilters() = 0; // 9
    virtual void RemoveFilter(IFilter* filter) = 0; // 10
    virtual void PollWaitables() = 0; // 11
    virtual void AddWaitable(IWaitable* waitable) = 0; // 12
    virtual void RemoveAllWaitables() = 0; // 13
    virtual void RemoveWaitable(IWaitable* waitable) = 0; // 14
    virtual void OnTimer(HWnd window, std::uint32_t message, std::uintptr_t timerId, std::uint32_t time) = 0; // 15
};

} // namespace CApp
