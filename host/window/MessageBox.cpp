#include "host/window/MessageBox.h"

#include "host/common/Raster.h"
#include "host/common/RowLayout.h"
#include "host/common/StopSignals.h"
#include "host/text/TextRenderer.h"
#include "host/window/DisplayWatch.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <algorithm>
#include <cstdlib>
#include <poll.h>

namespace GHost
{

namespace
{

constexpr int kTextSize = 16;
constexpr int kLineGap = 6;
constexpr int kPadding = 24;
constexpr int kTextWidth = 480;
// How far closing punctuation may hang past the text's right edge.
constexpr int kHangMargin = kPadding / 2;
// A longer message is cut here (its whole text is on stderr and in the log).
constexpr int kMostRows = 20;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 20;
constexpr int kBottomPadding = 18;

constexpr std::uint32_t kBackground = 0xFFF4F4F4u;
constexpr std::uint32_t kFrame = 0xFF8C8C8Cu;
constexpr std::uint32_t kInk = 0xFF1E1E1Eu;
constexpr std::uint32_t kButtonRim = 0xFF3D6FB8u; // the default button's
constexpr std::uint32_t kButtonFace = 0xFFE4E4E4u;
constexpr std::uint32_t kButtonPressed = 0xFFC4D3EAu;
constexpr char16_t kButtonLabel[] = u"OK";

constexpr char kGameName[] = "tav";
constexpr std::uint32_t kIconMask = 0xF0;
struct IconWord
{
    std::uint32_t icon;
    const char* word;
};
constexpr IconWord kIconWords[] = {
    { GCore::MB_ICONHAND, "エラー" },
    { 0x20, "確認" }, // MB_ICONQUESTION
    { GCore::MB_ICONWARNING, "警告" },
};
constexpr char kNoteWord[] = "お知らせ"; // MB_ICONASTERISK, or no icon

// The message's characters at their places, rows past kMostRows left out.
std::vector<PlacedGlyph> LayOut(TextRenderer& text, std::u16string_view message, int lineHeight)
{
    RowLayout rows(kPadding, kPadding, kTextWidth, lineHeight, kHangMargin);
    for (std::size_t i = 0; i < message.size();)
    {
        const char32_t c = NextCharacter(message, i);
        if (c == U'\r')
            continue;
        if (c == U'\n')
        {
            rows.NewLine();
            continue;
        }
        const TextRenderer::Glyph* glyph = text.GetGlyph(c, kTextSize);
        rows.Add(c, glyph ? GlyphSpan { glyph->advance, glyph->inkRight } : GlyphSpan { kTextSize, kTextSize }, kInk);
    }
    std::vector<PlacedGlyph> placed = rows.Take();
    const int lastTop = kPadding + (kMostRows - 1) * lineHeight;
    placed.erase(std::remove_if(placed.begin(), placed.end(), [&](const PlacedGlyph& g) { return g.y > lastTop; }),
        placed.end());
    return placed;
}

bool IsLost()
{
    return CurrentDisplayFault() == DisplayFault::Lost;
}

struct XWindow
{
    Display* display = nullptr;
    Window window = 0;
};

// The window's X display and window; none where it is not on X.
XWindow XWindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return XWindow { info.info.x11.display, info.info.x11.window };
}

// A rectangle in the colour with a one-pixel rim in another.
void FillFramed(const PixelTarget& target, const GRect& rect, std::uint32_t rim, std::uint32_t face)
{
    FillRect(target, rect, rim);
    FillRect(target, GRect { rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1 }, face);
}

void DrawButton(TextRenderer& text, const PixelTarget& target, const GRect& button, bool pressed)
{
    FillFramed(target, button, kButtonRim, pressed ? kButtonPressed : kButtonFace);
    text.DrawCentred(target, button, kButtonLabel, kTextSize, kInk);
}

} // namespace

bool PaintMessageBox(TextRenderer& text, std::u16string_view message, bool pressed, MessageBoxPicture& picture)
{
    const int lineHeight = text.LineHeight(kTextSize) + kLineGap;
    const std::vector<PlacedGlyph> placed = LayOut(text, message, lineHeight);
    int textBottom = kPadding + lineHeight;
    for (const PlacedGlyph& glyph : placed)
        textBottom = std::max(textBottom, glyph.y + lineHeight);
    const int width = kTextWidth + 2 * kPadding;
    const int buttonTop = textBottom + kButtonGap;
    const int height = buttonTop + kButtonHeight + kBottomPadding;
    if (!MakeImage(picture.image, width, height, false, kBackground))
        return false;
    picture.glyphs = placed;
    PixelTarget target = PixelTarget::Of(picture.image);
    FillFramed(target, GRect { 0, 0, width, height }, kFrame, kBackground);
    for (const PlacedGlyph& place : placed)
    {
        if (const TextRenderer::Glyph* glyph = text.GetGlyph(place.character, kTextSize))
            TextRenderer::DrawGlyph(target, *glyph, place.x, place.y, place.colour);
    }
    const int buttonLeft = (width - kButtonWidth) / 2;
    picture.button = GRect { buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight };
    DrawButton(text, target, picture.button, pressed);
    return true;
}

std::string MessageBoxTitle(std::uint32_t type, std::string_view caption)
{
    const char* word = kNoteWord;
    for (const IconWord& row : kIconWords)
    {
        if ((type & kIconMask) == row.icon)
            word = row.word;
    }
    std::string title = std::string(kGameName) + " — " + word;
    if (!caption.empty() && caption != kGameName)
        title += "（" + std::string(caption) + "）";
    return title;
}

MessageBoxWindow::MessageBoxWindow(TextRenderer& text, std::u16string_view message)
    : _text(text)
    , _message(message)
{
}

std::unique_ptr<MessageBoxWindow> MessageBoxWindow::Open(
    TextRenderer& text, const std::string& title, std::u16string_view message, SDL_Window* parent)
{
    std::unique_ptr<MessageBoxWindow> box(new MessageBoxWindow(text, message));
    if (!PaintMessageBox(text, message, false, box->_picture))
        return nullptr;
    const Image& image = box->_picture.image;
    box->_window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, image.width, image.height, SDL_WINDOW_HIDDEN);
    if (!box->_window)
        return nullptr;
    WatchDisplayConnection(box->_window);
    box->Name(title);
    using ConnectionNumber = int (*)(Display*);
    const XWindow x = XWindowOf(box->_window);
    if (auto connection = XlibFunction<ConnectionNumber>("XConnectionNumber"); connection && x.display)
        box->_connection = connection(x.display);
    if (parent)
        SDL_SetWindowModalFor(box->_window, parent);
    // Each step asks the X server; after a lost connection Xlib takes no
    // more requests safely, and the box stops there (the caller's wait ends
    // at once).
    if (!IsLost())
        SDL_ShowWindow(box->_window);
    box->Raise();
    box->Show();
    return box;
}

MessageBoxWindow::~MessageBoxWindow()
{
    // On a dead display connection SDL would wait for the server's answer
    // to the window's going: the window is left to the end of the process.
    if (_window && CurrentDisplayFault() != DisplayFault::Lost)
        SDL_DestroyWindow(_window);
}

std::uint32_t MessageBoxWindow::WindowId() const
{
    return SDL_GetWindowID(_window);
}

bool MessageBoxWindow::IsOnButton(int x, int y) const
{
    const GRect& button = _picture.button;
    return x >= button.left && x < button.right && y >= button.top && y < button.bottom;
}

void MessageBoxWindow::Press(bool pressed)
{
    if (pressed == _pressed)
        return;
    _pressed = pressed;
    PaintMessageBox(_text, _message, _pressed, _picture);
    Show();
}

// A click on the game's window under the box lets a window manager raise
// and focus that window, the box behind it where no click reaches it (the
// window manager does not take the box for a modal one): the box comes back
// on top with the focus.
void MessageBoxWindow::Raise()
{
    if (!IsLost())
        SDL_RaiseWindow(_window);
}

// SDL names a window through the C library's locale, which the game
// leaves at "C": there Xlib refuses the title's Japanese, so SDL sets no
// _NET_WM_NAME and puts the UTF-8 bytes in WM_NAME as Latin-1 text, and a
// window manager drew "tav â". The box names its window in UTF-8 itself,
// in both properties, whatever the player's locale.
void MessageBoxWindow::Name(const std::string& title)
{
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using ChangeProperty = int (*)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int);
    const XWindow x = XWindowOf(_window);
    const auto intern = XlibFunction<InternAtom>("XInternAtom");
    const auto change = XlibFunction<ChangeProperty>("XChangeProperty");
    if (!x.display || !intern || !change || IsLost())
        return;
    const Atom utf8 = intern(x.display, "UTF8_STRING", False);
    const Atom netName = intern(x.display, "_NET_WM_NAME", False);
    for (const Atom name : { netName, static_cast<Atom>(XA_WM_NAME) })
    {
        // Each request only on a connection that still stands.
        if (IsLost())
            return;
        change(x.display, x.window, name, utf8, 8, PropModeReplace,
            reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    }
}

void MessageBoxWindow::Show()
{
    if (IsLost())
        return;
    SDL_Surface* window = SDL_GetWindowSurface(_window);
    Image& image = _picture.image;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (window && picture)
    {
        SDL_BlitSurface(picture, nullptr, window, nullptr);
        SDL_UpdateWindowSurface(_window);
    }
    SDL_FreeSurface(picture);
}

bool MessageBoxWindow::Take(const SDL_Event& event)
{
    const std::uint32_t box = WindowId();
    switch (event.type)
    {
    case SDL_QUIT:
        _kept.push_back(event);
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.windowID != box)
        {
            _kept.push_back(event);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_TAKE_FOCUS)
                Raise();
        }
        else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            return true;
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            Show();
        return false;
    case SDL_KEYDOWN:
    {
        // In any window of the game: a window manager may leave the focus
        // on the game's window under the box.
        const SDL_Keycode key = event.key.keysym.sym;
        return !event.key.repeat && (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE);
    }
    case SDL_KEYUP:
        if (event.key.windowID != box)
            _kept.push_back(event);
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.windowID != box)
            Raise();
        else if (event.button.button == SDL_BUTTON_LEFT)
            Press(IsOnButton(event.button.x, event.button.y));
        return false;
    case SDL_MOUSEBUTTONUP:
    {
        if (event.button.windowID != box)
        {
            _kept.push_back(event);
            return false;
        }
        if (event.button.button != SDL_BUTTON_LEFT)
            return false;
        const bool answered = _pressed && IsOnButton(event.button.x, event.button.y);
        Press(false);
        return answered;
    }
    default:
        return false;
    }
}

namespace
{

// Sleeps until the box's X connection has something (the player's input,
// a lost server) or a stop signal is caught; at most a second, for what
// other threads may post. A box woken a hundred times a second to poll
// took twice the CPU of the game's wait before it. A box not on X polls
// every 10 ms.
void SleepUntilInput(int connection)
{
    constexpr Uint32 kPollMilliseconds = 10;
    constexpr int kLongestSleepMilliseconds = 1000;
    if (connection < 0)
    {
        SDL_Delay(kPollMilliseconds);
        return;
    }
    pollfd waits[] = { { connection, POLLIN, 0 }, { StopSignals::WakeUpDescriptor(), POLLIN, 0 } };
    ::poll(waits, 2, kLongestSleepMilliseconds);
}

// Until the box is answered, the display is lost or a stop signal comes.
// SDL's own wait for events is not used: it sends its wake-ups on a second
// X connection of SDL's own, to the window it waits for (a BadWindow once
// that window is gone, and requests on a connection without the game's
// handlers). SDL reads and flushes the connection each time it is asked
// for an event, so the box sleeps only when SDL has read all there is.
void WaitForAnswer(MessageBoxWindow& box)
{
    for (;;)
    {
        if (IsLost() || StopSignals::Caught() != 0)
            return;
        SDL_Event event;
        if (!SDL_PollEvent(&event))
            SleepUntilInput(box.Connection());
        else if (box.Take(event))
            return;
    }
}

// SDL's video for a box shown before the game's window opens. A display
// server that has just started (or a busy one) may refuse the first
// connection: where a display is named it is tried again a few times
// before the box is given up.
bool StartVideo()
{
    constexpr int kAttempts = 3;
    constexpr Uint32 kPauseMilliseconds = 300;
    const bool named = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    for (int attempt = 1; attempt <= (named ? kAttempts : 1); ++attempt)
    {
        if (attempt > 1)
            SDL_Delay(kPauseMilliseconds);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
    }
    return false;
}

// The game's window has the keyboard again (on an X server without a
// window manager the box took it, and it went nowhere when the box went).
void GiveBackTheKeyboard(SDL_Window* parent)
{
    if (!parent || CurrentDisplayFault() == DisplayFault::Lost)
        return;
    SDL_RaiseWindow(parent);
    SDL_SetWindowInputFocus(parent);
}

} // namespace

bool ShowMessageBox(TextRenderer& text, const std::string& title, std::u16string_view message, SDL_Window* parent)
{
    // After a stop signal nobody may be there to answer: the game ends at
    // once, the message told on stderr and in the log only.
    if (CurrentDisplayFault() == DisplayFault::Lost || StopSignals::Caught() != 0)
        return false;
    const bool startsVideo = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (startsVideo)
        WatchDisplayErrors();
    if (startsVideo && !StartVideo())
        return false;
    bool shown = false;
    // The box's picture goes to the window as it is (no GL renderer made
    // for it, which would make its window again), and the click that gives
    // it the focus is its click too (SDL drops a click that comes with the
    // focus, and OK would not answer the first time).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!IsUnseenVideoDriver(SDL_GetCurrentVideoDriver()))
    {
        if (std::unique_ptr<MessageBoxWindow> box = MessageBoxWindow::Open(text, title, message, parent))
        {
            shown = true;
            WaitForAnswer(*box);
            std::vector<SDL_Event> kept = box->KeptForTheGame();
            box.reset();
            GiveBackTheKeyboard(parent);
            for (SDL_Event& event : kept)
                SDL_PushEvent(&event);
        }
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, nullptr);
    if (startsVideo && CurrentDisplayFault() != DisplayFault::Lost)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

} // namespace GHost
