// How the player's keys and mouse buttons reach the game.
//
//   keys                          game bits (IGSystem::kKey...)
//   Up / Left                     previous (0x1 / 0x2)
//   Down / Right                  next (0x4 / 0x8)
//   Enter, keypad Enter, Space    confirm (0x10)
//   Esc                           cancel (0x20); also WM_KEYDOWN Esc to the
//                                 main window (return to the title)
//   Ctrl (either)                 skip while held (0x40)
//   Page Up                       backlog (0x80)
//   Tab, Page Down                skip on and off (0x100)
//   F11, Alt+Enter                window / full screen (the host's own)
//
//   mouse: left 1, right 2 (cancel in the game's screens), middle 4; the
//   side buttons are the extra bits 1 and 2; the wheel gives +1 a notch up.
//
// Every key also goes to the main window as WM_KEYDOWN / WM_KEYUP with its
// virtual-key number, so window procedures see the keys they know.
#pragma once

#include "interfaces/WinMsg.h"

#include <SDL_keycode.h>
#include <cstdint>

namespace GHost
{

// The game's keyboard bits of a key; 0 for keys the game does not read.
std::uint32_t KeyBitsOf(SDL_Keycode key);

// The mouse bit of an SDL button (left 1, right 2, middle 4); 0 for others.
std::uint32_t MouseBitOf(std::uint8_t button);

// The extra bit of a side button (first 1, second 2); 0 for others.
std::uint32_t ExtraBitOf(std::uint8_t button);

// The virtual-key number of a key; 0 when it has none.
WParam VirtualKeyOf(SDL_Keycode key);

// True for the keys that switch between window and full screen.
bool IsFullScreenToggle(SDL_Keycode key, std::uint16_t modifiers);

// The wheel movement in the WM_MOUSEWHEEL unit (120 a notch).
inline constexpr int kWheelDelta = 120;

} // namespace GHost
