// Keyboard, mouse and window events for the headless host, frame by frame.
// Events of frame N take effect when the host's timer reaches frame N (after
// the N-th ITimer::Wait); events for a frame already passed take effect at
// the next wait. Within a frame, events apply in the order they were added.
//
// Text form (the runner's --input file), one event a line, '#' comments:
//
//   FRAME EVENT [ARGUMENTS]
//
// FRAME is a frame number, or +N for N frames after the previous line's
// frame. Events:
//   key down|up|tap KEYS      KEYS: names or a hex number joined with '|':
//                             prev (0x1), prev2 (0x2), next (0x4), next2 (0x8),
//                             confirm (0x10), cancel (0x20), skip (0x40),
//                             backlog (0x80), skiptoggle (0x100)
//   mouse move X Y            the pointer in screen pixels
//   mouse down|up|tap BUTTONS left (1), right (2), middle (4) or a hex number
//   mouse click BUTTONS       down at FRAME, up at FRAME + 1
//   wheel N                   wheel movement this frame, > 0 up
//   extra BITS                the mouse's extra bits (hex), kept until changed
//   close                     a close request to the main window (WM_CLOSE)
//   esc                       the Esc key to the main window (WM_KEYDOWN; the pump
//                             adds WM_CHAR 27)
//   message MSG [WPARAM [LPARAM]]  any window message (numbers, hex with 0x)
//   quit                      the host stops running
// "tap" presses and releases within the one frame.
#pragma once

#include "interfaces/WinMsg.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace GHost
{

struct InputEvent
{
    enum class Kind
    {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        Extra,
        Message,
        Quit
    };
    Kind kind = Kind::Quit;
    std::uint32_t bits = 0; // keys or buttons; the message number
    int x = 0; // pointer x; wheel movement
    int y = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

class InputScript
{
public:
    // Following calls add events at this frame.
    InputScript& At(int frame);
    int CurrentFrame() const { return _frame; }

    InputScript& KeyDown(std::uint32_t keys);
    InputScript& KeyUp(std::uint32_t keys);
    InputScript& KeyTap(std::uint32_t keys); // down and up within the frame
    InputScript& MouseMove(int x, int y);
    InputScript& MouseDown(std::uint32_t buttons);
    InputScript& MouseUp(std::uint32_t buttons);
    InputScript& MouseTap(std::uint32_t buttons);
    InputScript& Click(std::uint32_t buttons); // down now, up at the next frame
    InputScript& Wheel(int amount);
    InputScript& Extra(std::uint32_t bits);
    InputScript& Message(std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
    InputScript& Close();
    InputScript& Esc();
    InputScript& Quit();
    InputScript& Add(int frame, const InputEvent& event);

    // Reads the text form and adds its events; false with "line N: reason"
    // at the first bad line (events of earlier lines stay added).
    bool Parse(std::string_view text, std::string* error = nullptr);

    // Takes out every event due at or before the frame, in order.
    std::vector<InputEvent> TakeDue(int frame);
    bool IsEmpty() const { return _events.empty(); }
    // The frame of the last event left; -1 when none.
    int LastFrame() const;
    void Clear() { _events.clear(); }

private:
    std::multimap<int, InputEvent> _events;
    int _frame = 1;
};

} // namespace GHost
