// Where message boxes, debugger output and debugger breaks go. There is no
// dialog in the core library: a box is written to stderr (UTF-8) and, when
// recording is on, kept in a list a test or the headless host reads; the
// window host installs a handler that shows a real dialog. A break reaches
// the debugger only when one is attached.
#pragma once

#include "interfaces/WinMsg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tav
{

struct SinkRecord
{
    enum class Kind
    {
        Box,
        Output,
        Break
    };
    Kind kind = Kind::Box;
    HWnd owner = nullptr;
    std::uint32_t type = 0;
    std::u16string caption; // empty when the box had none
    std::u16string text;
};

// A box with an owner window (may be null), text and caption (either may
// be null) and a message-box type.
void ShowMessageBox(HWnd owner, const char16_t* text, const char16_t* caption, std::uint32_t type);

// Text for a debugger's output window: stderr and the record.
void OutputDebugText(const char16_t* text);

// Breaks into the debugger when one is attached; otherwise only recorded.
void BreakIntoDebugger();

// True when a tracer (debugger) is attached to this process.
bool IsDebuggerAttached();

// Recording (off at start): every box, output and break is kept until taken.
void SetSinkRecording(bool on);
std::vector<SinkRecord> TakeSinkRecords();

// Writing to stderr (on at start).
void SetSinkEcho(bool on);

// A host's own box: called in place of nothing; stderr and the record
// still see every box.
using BoxHandler
    = void (*)(void* context, HWnd owner, const char16_t* text, const char16_t* caption, std::uint32_t type);
void SetBoxHandler(BoxHandler handler, void* context);

// While on, the sink neither records nor calls the box handler, so a report
// made when memory has run out allocates nothing.
void SetSinkAllocationFree(bool on);

} // namespace tav
