/*
 * Builds a frame-keyed queue of input events, either from chained builder calls or by parsing the
 * line-based text form, and hands the events out as the host's frames advance. Every builder adds
 * at the current frame set by At, except Click, which puts its release one frame later. Parse sets
 * that frame for each line and then calls the same builders. Events sit in a multimap keyed by
 * frame, so TakeDue removes everything up to a frame, with each frame's events in the order they
 * were added.
 */
#include "host/headless/InputScript.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace GHost
{

namespace
{

// Pairs a name from the text form with the bits it stands for.
struct Name
{
    const char* name;
    std::uint32_t bits;
};

constexpr Name kKeys[] = {
    { "prev", 0x1 },
    { "prev2", 0x2 },
    { "next", 0x4 },
    { "next2", 0x8 },
    { "confirm", 0x10 },
    { "cancel", 0x20 },
    { "skip", 0x40 },
    { "backlog", 0x80 },
    { "skiptoggle", 0x100 },
};

constexpr Name kButtons[] = {
    { "left", 0x1 },
    { "right", 0x2 },
    { "middle", 0x4 },
};

// Reads an optional sign, then decimal, or hexadecimal after a 0x or 0X prefix; the whole text
// must be used, so "12a" or "-" fail, and "-0x10" gives -16.
bool ReadNumber(std::string_view text, long long& value)
{
    int base = 10;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    if (negative)
        value = -value;
    return true;
}

// Names joined with '|', or a number (hex with 0x or without).
template <std::size_t N> bool ReadBits(std::string_view text, const Name (&names)[N], std::uint32_t& bits)
{
    // Each '|'-separated part is matched against the names, and an unknown part is read as hex
    // with or without 0x; "confirm|0x40" gives 0x50 and "10" gives 0x10, while an empty part
    // between bars fails.
    bits = 0;
    while (!text.empty())
    {
        std::size_t bar = text.find('|');
        std::string_view part = text.substr(0, bar);
        // When there is no bar the rest of the text is consumed; otherwise the bar itself is
        // dropped as well.
        text.remove_prefix(bar == std::string_view::npos ? text.size() : bar + 1);
        bool known = false;
        for (const Name& name : names)
        {
            if (part == name.name)
            {
                bits |= name.bits;
                known = true;
            }
        }
        if (!known)
        {
            long long value = 0;
            if (part.size() > 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X'))
                part.remove_prefix(2);
            auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
            if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0
                || value > 0xFFFFFFFFll)
                return false;
            bits |= static_cast<std::uint32_t>(value);
        }
    }
    // A zero mask is refused, so "0" alone fails.
    return bits != 0;
}

} // namespace

InputScript& InputScript::At(int frame)
{
    // Negative frames are clamped to 0.
    _frame = frame < 0 ? 0 : frame;
    return *this;
}

InputScript& InputScript::Add(int frame, const InputEvent& event)
{
    // multimap::emplace puts an event after any others with the same frame, which keeps the
    // per-frame order that TakeDue hands out.
    _events.emplace(frame, event);
    return *this;
}

InputScript& InputScript::KeyDown(std::uint32_t keys)
{
    return Add(_frame, InputEvent { InputEvent::Kind::KeyDown, keys });
}

InputScript& InputScript::KeyUp(std::uint32_t keys)
{
    return Add(_frame, InputEvent { InputEvent::Kind::KeyUp, keys });
}

InputScript& InputScript::KeyTap(std::uint32_t keys)
{
    // The release follows the press at the same frame, so both come out of one TakeDue in that
    // order.
    return KeyDown(keys).KeyUp(keys);
}

InputScript& InputScript::MouseMove(int x, int y)
{
    InputEvent event { InputEvent::Kind::MouseMove };
    event.x = x;
    event.y = y;
    return Add(_frame, event);
}

InputScript& InputScript::MouseDown(std::uint32_t buttons)
{
    return Add(_frame, InputEvent { InputEvent::Kind::MouseDown, buttons });
}

InputScript& InputScript::MouseUp(std::uint32_t buttons)
{
    return Add(_frame, InputEvent { InputEvent::Kind::MouseUp, buttons });
}

InputScript& InputScript::MouseTap(std::uint32_t buttons)
{
    return MouseDown(buttons).MouseUp(buttons);
}

InputScript& InputScript::Click(std::uint32_t buttons)
{
    MouseDown(buttons);
    // The release goes to the next frame without moving _frame, so later calls still add at the
    // current frame.
    return Add(_frame + 1, InputEvent { InputEvent::Kind::MouseUp, buttons });
}

InputScript& InputScript::Wheel(int amount)
{
    InputEvent event { InputEvent::Kind::Wheel };
    // The wheel amount travels in the x field.
    event.x = amount;
    return Add(_frame, event);
}

InputScript& InputScript::Extra(std::uint32_t bits)
{
    return Add(_frame, InputEvent { InputEvent::Kind::Extra, bits });
}

InputScript& InputScript::Message(std::uint32_t message, WParam wParam, LParam lParam)
{
    InputEvent event { InputEvent::Kind::Message, message };
    event.wParam = wParam;
    event.lParam = lParam;
    return Add(_frame, event);
}

InputScript& InputScript::Close()
{
    return Message(WM_CLOSE);
}

InputScript& InputScript::Esc()
{
    // The pump's translation adds the character message.
    return Message(WM_KEYDOWN, VK_ESCAPE);
}

InputScript& InputScript::Quit()
{
    return Add(_frame, InputEvent { InputEvent::Kind::Quit });
}

bool InputScript::Parse(std::string_view text, std::string* error)
{
    int lineNumber = 0;
    // previous starts at the current frame, so a first line of "+N" counts from At's frame, which
    // is 1 unless set.
    int previous = _frame;
    while (!text.empty())
    {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Everything from '#' onward is a comment; the line is then split on whitespace, and blank
        // lines are skipped.
        if (std::size_t hash = line.find('#'); hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;

        auto fail = [&](const char* reason)
        {
            if (error)
                *error = "line " + std::to_string(lineNumber) + ": " + reason;
            return false;
        };
        long long number = 0;
        // Offsets and absolute frames alike must lie in 0 to 100000000; a bare "+" fails because
        // the number after it is empty.
        bool relative = w[0].front() == '+';
        if (!ReadNumber(relative ? std::string_view(w[0]).substr(1) : std::string_view(w[0]), number) || number < 0
            || number > 100000000)
            return fail("frame");
        // After a line at frame 10, "+5" gives 15, which becomes the base for the next relative
        // line.
        int frame = relative ? previous + static_cast<int>(number) : static_cast<int>(number);
        previous = frame;
        At(frame);

        const std::string& what = w.size() > 1 ? w[1] : std::string();
        std::uint32_t bits = 0;
        if (what == "key" && w.size() == 4)
        {
            if (!ReadBits(w[3], kKeys, bits))
                return fail("keys");
            if (w[2] == "down")
                KeyDown(bits);
            else if (w[2] == "up")
                KeyUp(bits);
            else if (w[2] == "tap")
                KeyTap(bits);
            else
                return fail("key action");
        }
        else if (what == "mouse" && w.size() == 5 && w[2] == "move")
        {
            long long x = 0;
            long long y = 0;
            if (!ReadNumber(w[3], x) || !ReadNumber(w[4], y) || x < -100000 || x > 100000 || y < -100000 || y > 100000)
                return fail("position");
            MouseMove(static_cast<int>(x), static_cast<int>(y));
        }
        else if (what == "mouse" && w.size() > 2 && w[2] == "move")
            return fail("position");
        else if (what == "mouse" && w.size() == 4)
        {
            if (!ReadBits(w[3], kButtons, bits))
                return fail("buttons");
            if (w[2] == "down")
                MouseDown(bits);
            else if (w[2] == "up")
                MouseUp(bits);
            else if (w[2] == "tap")
                MouseTap(bits);
            else if (w[2] == "click")
                Click(bits);
            else
                return fail("mouse action");
        }
        else if (what == "wheel" && w.size() == 3)
        {
            if (!ReadNumber(w[2], number) || number < -100000 || number > 100000)
                return fail("wheel");
            Wheel(static_cast<int>(number));
        }
        else if (what == "extra" && w.size() == 3)
        {
            long long value = 0;
            // extra is always hex: a missing 0x prefix is added, so "40" reads as 0x40.
            if (!ReadNumber(w[2].rfind("0x", 0) == 0 ? w[2] : "0x" + w[2], value) || value < 0 || value > 0xFFFFFFFFll)
                return fail("extra");
            Extra(static_cast<std::uint32_t>(value));
        }
        else if (what == "close" && w.size() == 2)
            Close();
        else if (what == "esc" && w.size() == 2)
            Esc();
        else if (what == "quit" && w.size() == 2)
            Quit();
        else if (what == "message" && w.size() >= 3 && w.size() <= 5)
        {
            // A missing wParam or lParam stays 0.
            long long values[3] = {};
            for (std::size_t i = 2; i < w.size(); ++i)
            {
                if (!ReadNumber(w[i], values[i - 2]))
                    return fail("message");
            }
            // The message number must fit in 32 bits; wParam and lParam are only cast.
            if (values[0] < 0 || values[0] > 0xFFFFFFFFll)
                return fail("message");
            Message(
                static_cast<std::uint32_t>(values[0]), static_cast<WParam>(values[1]), static_cast<LParam>(values[2]));
        }
        else
            return fail("event");
    }
    return true;
}

std::vector<InputEvent> InputScript::TakeDue(int frame)
{
    std::vector<InputEvent> due;
    // upper_bound finds the first event after the frame, so a call for frame 3 takes the events of
    // frames 1 to 3 and leaves frame 4's.
    auto end = _events.upper_bound(frame);
    for (auto it = _events.begin(); it != end; ++it)
        due.push_back(it->second);
    _events.erase(_events.begin(), end);
    return due;
}

int InputScript::LastFrame() const
{
    // The multimap is ordered by frame, so its last entry has the largest frame.
    return _events.empty() ? -1 : _events.rbegin()->first;
}

} // namespace GHost
