// The game's own message box: the text drawn with the game's Japanese font
// in a small window of its own, with one OK button. The window library's
// box draws with X core fonts, which show Japanese as garbage on a server
// without a Japanese locale and fonts, and it forks a child to draw itself
// that outlived a killed game. This one is drawn by the process itself, so
// it reads on any X server and no other process is ever made for it.
//
// The box is answered by a click on OK, Enter or Escape (in the box or in
// the game's window under it), or by closing its window. It also goes when
// the display connection is lost, when a stop signal arrives while it is
// up, or when the session ends (SDL_QUIT, handed back to the game); after a
// stop signal no box opens (nobody may be there to answer it). While it is
// up the game's window takes no presses; the releases, window events and
// SDL_QUIT meant for the game reach it after the box is gone, and so does
// the keyboard. The process's X error handlers (DisplayWatch.h) are in
// place while a box is up, also where the game's window is not open.
#pragma once

#include "host/common/Image.h"
#include "host/common/RowLayout.h"
#include "interfaces/GSystem.h"

#include <SDL.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GHost
{

class TextRenderer;

// The box's picture, where its button is in it and where its characters
// are drawn (each at its glyph picture's top-left corner).
struct MessageBoxPicture
{
    Image image;
    GRect button;
    std::vector<PlacedGlyph> glyphs;
};

// Lays out the message (its lines wrapped between words at the box's width)
// and draws the box, its OK button pressed or not. False when the picture
// cannot be made.
bool PaintMessageBox(TextRenderer& text, std::u16string_view message, bool pressed, MessageBoxPicture& picture);

// A box's title: the game's name and what the box is, by the icon of the
// message-box type (MB_ICONHAND: "tav — エラー", MB_ICONWARNING: "tav — 警告",
// ...), with the caller's caption after it when it is not the game's name.
std::string MessageBoxTitle(std::uint32_t type, std::string_view caption = {});

class MessageBoxWindow
{
public:
    // Opens the box's window over the parent (null: none), or null when SDL
    // cannot make it.
    static std::unique_ptr<MessageBoxWindow> Open(
        TextRenderer& text, const std::string& title, std::u16string_view message, SDL_Window* parent);
    ~MessageBoxWindow();
    MessageBoxWindow(const MessageBoxWindow&) = delete;
    MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

    // Takes one event; true once it answered the box.
    bool Take(const SDL_Event& event);
    // The events meant for the game that it must still see, in order.
    const std::vector<SDL_Event>& KeptForTheGame() const { return _kept; }

    std::uint32_t WindowId() const;
    const MessageBoxPicture& Picture() const { return _picture; }
    // The descriptor of the box's X connection (its events and a lost
    // server make it readable), or -1 where the box is not on X.
    int Connection() const { return _connection; }

private:
    MessageBoxWindow(TextRenderer& text, std::u16string_view message);
    bool IsOnButton(int x, int y) const;
    void Press(bool pressed);
    void Raise();
    void Show();
    void Name(const std::string& title);

    TextRenderer& _text;
    std::u16string _message;
    SDL_Window* _window = nullptr;
    MessageBoxPicture _picture;
    bool _pressed = false;
    int _connection = -1;
    std::vector<SDL_Event> _kept;
};

// Shows the box and waits until it is answered. False, at once, where no
// display a player can see is there (no display at all, or only SDL's
// drivers that show nothing) or after a stop signal: the caller's report on
// stderr is all there is then. Starts SDL's video for the box when it is
// not running.
bool ShowMessageBox(TextRenderer& text, const std::string& title, std::u16string_view message, SDL_Window* parent);

} // namespace GHost
