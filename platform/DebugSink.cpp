/*
 * Routes message boxes, debug text and debugger breaks to stderr, to an in-memory record and to an
 * optional host box handler, all steered by one static SinkState. ShowMessageBox echoes, then
 * records, then calls the handler; OutputDebugText and BreakIntoDebugger only echo or record. Echo
 * goes through a fixed stack buffer, so it still runs while allocation-free mode blocks recording
 * and the handler.
 */
#include "platform/DebugSink.h"

#include "platform/Utf16.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tav
{

namespace
{

// The defaults match the header: recording off, echo on, no handler.
struct SinkState
{
    bool recording = false;
    bool echo = true;
    bool allocationFree = false;
    BoxHandler handler = nullptr;
    void* context = nullptr;
};

SinkState& State()
{
    static SinkState state;
    return state;
}

std::vector<SinkRecord>& Records()
{
    // Never destroyed: a report during static destruction must still work.
    static auto* records = new std::vector<SinkRecord>();
    return *records;
}

// Writes UTF-16 text to stderr as UTF-8 through a small stack buffer.
class StderrWriter
{
public:
    // The destructor flushes, so each scope's text reaches stderr in one pass of writes.
    ~StderrWriter() { Flush(); }
    void Put(const char16_t* text)
    {
        if (!text)
            return;
        for (std::size_t i = 0; text[i]; ++i)
        {
            char32_t c = text[i];
            // A surrogate pair becomes one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600. A lone surrogate becomes U+FFFD. A high surrogate at the end reads
            // the terminator, which fails the range test.
            if (c >= 0xD800 && c <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            {
                c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            }
            else if (c >= 0xD800 && c <= 0xDFFF)
            {
                c = 0xFFFD;
            }
            PutCode(c);
        }
    }
    void PutAscii(const char* text)
    {
        for (; *text; ++text)
            PutByte(static_cast<unsigned char>(*text));
    }

private:
    void PutCode(char32_t c)
    {
        // For example, U+00E9 takes the two-byte branch: 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
        if (c < 0x80)
        {
            PutByte(static_cast<unsigned char>(c));
        }
        else if (c < 0x800)
        {
            PutByte(static_cast<unsigned char>(0xC0 | (c >> 6)));
            PutByte(static_cast<unsigned char>(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            PutByte(static_cast<unsigned char>(0xE0 | (c >> 12)));
            PutByte(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
            PutByte(static_cast<unsigned char>(0x80 | (c & 0x3F)));
        }
        else
        {
            PutByte(static_cast<unsigned char>(0xF0 | (c >> 18)));
            PutByte(static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F)));
            PutByte(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
            PutByte(static_cast<unsigned char>(0x80 | (c & 0x3F)));
        }
    }
    void PutByte(unsigned char b)
    {
        if (_length == sizeof(_buffer))
            Flush();
        _buffer[_length++] = b;
    }
    void Flush()
    {
        std::size_t done = 0;
        while (done < _length)
        {
            const ssize_t n = write(STDERR_FILENO, _buffer + done, _length - done);
            // On an error or a zero-length write, the rest of the buffer is dropped, not retried.
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        _length = 0;
    }

    unsigned char _buffer[256];
    std::size_t _length = 0;
};

void Record(SinkRecord::Kind kind, HWnd owner, std::uint32_t type, const char16_t* caption, const char16_t* text)
{
    SinkState& state = State();
    // Allocation-free mode wins over recording, because building a record copies both strings into
    // the list.
    if (!state.recording || state.allocationFree)
        return;
    SinkRecord record;
    record.kind = kind;
    record.owner = owner;
    record.type = type;
    if (caption)
        record.caption = caption;
    if (text)
        record.text = text;
    Records().push_back(std::move(record));
}

} // namespace

void ShowMessageBox(HWnd owner, const char16_t* text, const char16_t* caption, std::uint32_t type)
{
    SinkState& state = State();
    if (state.echo)
    {
        StderrWriter out;
        out.PutAscii("[box] ");
        if (caption && *caption)
        {
            out.Put(caption);
            out.PutAscii(": ");
        }
        out.Put(text);
        out.PutAscii("\n");
    }
    Record(SinkRecord::Kind::Box, owner, type, caption, text);
    // The handler runs after echo and record, so stderr and the record already hold the box when
    // it is called.
    if (state.handler && !state.allocationFree)
        state.handler(state.context, owner, text, caption, type);
}

void OutputDebugText(const char16_t* text)
{
    if (State().echo)
    {
        StderrWriter out;
        out.Put(text);
        const std::size_t length = StrLen(text);
        // A newline is added only when the text lacks one, so text that already ends in a newline
        // gets no blank line after it.
        if (length == 0 || text[length - 1] != u'\n')
            out.PutAscii("\n");
    }
    Record(SinkRecord::Kind::Output, nullptr, 0, nullptr, text);
}

bool IsDebuggerAttached()
{
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[4096];
    std::size_t length = 0;
    for (;;)
    {
        // At most 4095 bytes are read, leaving room for the terminator that strstr needs.
        const ssize_t n = read(fd, buffer + length, sizeof(buffer) - 1 - length);
        if (n <= 0)
            break;
        length += static_cast<std::size_t>(n);
        if (length == sizeof(buffer) - 1)
            break;
    }
    close(fd);
    buffer[length] = 0;
    const char* field = std::strstr(buffer, "TracerPid:");
    if (!field)
        return false;
    field += std::strlen("TracerPid:");
    while (*field == ' ' || *field == '\t')
        ++field;
    // A tracer's pid is nonzero, so a first digit of 1 to 9 means a tracer is attached, while a
    // field of 0 means none.
    return *field >= '1' && *field <= '9';
}

void BreakIntoDebugger()
{
    // The break is recorded before the signal, so a test sees it whether or not a debugger is
    // attached.
    Record(SinkRecord::Kind::Break, nullptr, 0, nullptr, nullptr);
    if (IsDebuggerAttached())
        std::raise(SIGTRAP);
}

void SetSinkRecording(bool on)
{
    State().recording = on;
}

std::vector<SinkRecord> TakeSinkRecords()
{
    std::vector<SinkRecord> taken;
    // Swapping leaves the record empty, so each entry is taken exactly once.
    taken.swap(Records());
    return taken;
}

void SetSinkEcho(bool on)
{
    State().echo = on;
}

void SetBoxHandler(BoxHandler handler, void* context)
{
    State().handler = handler;
    State().context = context;
}

void SetSinkAllocationFree(bool on)
{
    State().allocationFree = on;
}

} // namespace tav
