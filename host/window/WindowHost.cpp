/*
 * Runs the game in a real SDL window over the same in-memory world, screen, stage and input that
 * the headless host uses. Open builds the world, font, sprites, frame composer (real time only),
 * window and mixer, then registers the core's debug, file, app and window services on an
 * SdlWindowSystem queue. Each frame the game's Timer::Wait paces the clock and calls PumpEvents,
 * which turns SDL events into input state and queued window messages, fires timers and pumps the
 * app's messages. Present copies the world's screen picture into a streaming texture. Calls that
 * reach the display go through TalkToDisplay, and a lost display or a caught signal posts
 * WM_DESTROY once.
 */
#include "host/window/WindowHost.h"

#include "core/App.h"
#include "core/Debug.h"
#include "core/Window.h"
#include "core/package/PackageFileService.h"
#include "host/common/DataPath.h"
#include "host/common/SaveStorage.h"
#include "host/common/ServiceRegistry.h"
#include "host/common/StopSignals.h"
#include "host/headless/HeadlessInput.h"
#include "host/headless/HeadlessScreen.h"
#include "host/headless/HeadlessStage.h"
#include "host/headless/World.h"
#include "host/text/TextRenderer.h"
#include "host/window/DisplayWatch.h"
#include "host/window/FrameClock.h"
#include "host/window/FrameComposer.h"
#include "host/window/KeyMap.h"
#include "host/window/MessageBox.h"
#include "host/window/Placeholder.h"
#include "host/window/SdlWindowSystem.h"
#include "host/window/SpriteLibrary.h"
#include "host/window/WindowAudio.h"
#include "host/window/WindowSprite.h"
#include "host/window/WindowText.h"
#include "platform/DebugSink.h"
#include "platform/Utf16.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace GHost
{

namespace
{

// The game's picture is 800 by 600: the world's screen, the texture and the renderer's logical
// size all use it.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr char16_t kHostSection[] = u"Host";

struct VolumeKey
{
    AudioDevice device;
    const char16_t* key;
};
// The key under the Host section that keeps each device's volume, in percent.
constexpr VolumeKey kVolumeKeys[] = {
    { AudioDevice::Music, u"MusicVolume" },
    { AudioDevice::Sound, u"SoundVolume" },
    { AudioDevice::Voice, u"VoiceVolume" },
};

// Drivers that open no window anyone can see (IsUnseenVideoDriver) are
// taken only when asked for by name (SDL_VIDEODRIVER), as the tests do: the
// game would otherwise run unseen where SDL finds no display.
bool IsVideoDriverAsked(const char* driver)
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A substring match: a hint naming the driver anywhere counts, and a missing driver or hint
    // gives false.
    return driver && asked && std::strstr(asked, driver) != nullptr;
}

constexpr char kNoDisplay[] = "no display to open the game's window on (is this a desktop session? DISPLAY and "
                              "WAYLAND_DISPLAY name the display)";

class FileSystem final : public IGSystem::IFileSystem
{
public:
    GCore::IGFile::ILoad* GetLoader() override { return files; }
    // Set by Open once the file service exists, and cleared by the destructor.
    GCore::IGFile::ILoad* files = nullptr;
};

class Mouse final : public HeadlessMouse
{
public:
    // Keeps references to the Parts' window and renderer fields, not their values, so it sees them
    // once OpenWindow has set them.
    Mouse(InputState& state, SDL_Window*& window, SDL_Renderer*& renderer)
        : HeadlessMouse(state)
        , _window(window)
        , _renderer(renderer)
    {
    }
    void SetPosition(int x, int y) override
    {
        HeadlessMouse::SetPosition(x, y);
        // After a lost connection Xlib takes no request safely.
        if (!_window || !_renderer || CurrentDisplayFault() == DisplayFault::Lost)
            return;
        int windowX = x;
        int windowY = y;
        // The game's position is in the 800 by 600 picture. Adding 0.5 aims at the pixel's centre
        // before the renderer scales it to window pixels, so with the window exactly twice the
        // size x 10 becomes 21.
        SDL_RenderLogicalToWindow(
            _renderer, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, &windowX, &windowY);
        SDL_WarpMouseInWindow(_window, windowX, windowY);
    }

private:
    SDL_Window*& _window;
    SDL_Renderer*& _renderer;
};

class Timer final : public IGSystem::ITimer
{
public:
    explicit Timer(WindowHost& host)
        : _host(host)
        , _clock(FrameClock::System())
    {
    }

    // Outside real time every frame is due at once.
    int IsFrameDue() override { return !realTime || _clock.IsFrameDue() ? 1 : 0; }
    void Reset() override { _clock.Reset(); }
    int Wait() override
    {
        // A stopped host returns at once, neither waiting nor pumping.
        if (!_host.IsRunning())
            return 0;
        if (realTime)
            _clock.Wait();
        ++frame;
        _host.PumpEvents();
        // Checked after the pump, so a stop caused by this frame's events ends the loop in the
        // same call.
        return _host.IsRunning();
    }
    int IsPaced() override { return _clock.IsPaced() ? 1 : 0; }
    void SetPaced(int on) override { _clock.SetPaced(on != 0); }

    FrameClock& Clock() { return _clock; }

    bool realTime = true;
    int frame = 0;

private:
    WindowHost& _host;
    FrameClock _clock;
};

class Screen final : public IGSystem::IScreen
{
public:
    Screen(WindowHost& host, const std::shared_ptr<World>& world, std::shared_ptr<TextRenderer> text)
        : _host(host)
        , _world(world)
        , _memory(world)
        , _text(std::move(text))
    {
    }

    IGSystem::ISurface* LoadSurface(const char16_t* path) override { return _memory.LoadSurface(path); }
    IGSystem::ISurface* CreateSurface(int width, int height, int alpha) override
    {
        return _memory.CreateSurface(width, height, alpha);
    }
    IGSystem::ISurface* GetBackBuffer() override
    {
        if (composer)
            composer->Touched();
        return _memory.GetBackBuffer();
    }
    IGSystem::ISurface* Capture() override
    {
        // Waiting draws are flushed first, so the capture holds them.
        if (composer)
            composer->Flush();
        return _memory.Capture();
    }
    void Draw(
        const GRect* dest, IGSystem::ISurface* surface, const GRect* source, int flags, std::uint32_t argb) override;
    void Present() override { _host.PresentFrame(); }
    int IsFullScreen() override;
    void SetFullScreen(int on) override;
    IGSystem::ISurface* CreateGlyph(
        char16_t character, int face, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour) override;

    SDL_Window* window = nullptr;
    std::shared_ptr<FrameComposer> composer; // null: draws go into the picture at once

private:
    WindowHost& _host;
    std::shared_ptr<World> _world;
    HeadlessScreen _memory;
    std::shared_ptr<TextRenderer> _text;
};

void Screen::Draw(const GRect* dest, IGSystem::ISurface* surface, const GRect* source, int flags, std::uint32_t argb)
{
    // A draw with no surface is a fill: it is queued as a FillDraw over the given rectangle or,
    // with none, the whole screen.
    if (composer && !surface)
    {
        const Image& picture = _world->Screen();
        composer->Add(FillDraw { dest ? *dest : GRect { 0, 0, picture.width, picture.height }, argb });
        return;
    }
    // A surface of ours is drawn from its pixels as they stand now, kept
    // until the surface is written again: every shop screen draws its
    // pictures from surfaces, and each frame used to be drawn and shown
    // anew while nothing on it changed. Another surface's pixels (and the
    // screen's own picture, which the waiting draws have not reached yet)
    // may change after this call: it is drawn now.
    auto* memory = dynamic_cast<MemorySurface*>(surface);
    if (composer && memory && memory != _world->backBuffer)
    {
        // The snapshot fixes the surface's pixels as they are now, and an empty one draws nothing.
        std::shared_ptr<const Image> pixels = memory->Snapshot();
        if (pixels->IsEmpty())
            return;
        const Image& picture = _world->Screen();
        const GRect whole { 0, 0, pixels->width, pixels->height };
        PictureDraw draw;
        // A missing rectangle means the whole screen for the destination and the whole surface for
        // the source.
        draw.dest = dest ? *dest : GRect { 0, 0, picture.width, picture.height };
        draw.source = source ? *source : whole;
        draw.argb = argb;
        draw.image = std::move(pixels);
        composer->Add(std::move(draw));
        return;
    }
    // Any other draw lands in the picture now, after the waiting draws, so the order on screen is
    // kept.
    if (composer)
        composer->FlushForDirectDraw();
    _memory.Draw(dest, surface, source, flags, argb);
}

// A stage whose effects are drawn in their place among the composer's
// draws.
class ComposedStage final : public Counted<IGSystem::IStage>
{
public:
    ComposedStage(const std::shared_ptr<World>& world, std::shared_ptr<FrameComposer> composer)
        : _stage(new HeadlessStage(world))
        , _composer(std::move(composer))
    {
    }

    void SetLength(int frames) override { _stage->SetLength(frames); }
    void SetPosition(int frame) override { _stage->SetPosition(frame); }
    void Advance(int frames) override { _stage->Advance(frames); }
    int IsDone() override { return _stage->IsDone(); }
    void Complete() override { _stage->Complete(); }
    void DrawEffect() override
    {
        // The waiting draws are flushed only when an effect is on stage, so the effect is drawn
        // over them in their order.
        if (_stage->EffectCount() > 0)
            _composer->FlushForDirectDraw();
        _stage->DrawEffect();
    }
    IPart* CreateColourRamp(std::uint32_t fromArgb, std::uint32_t toArgb) override
    {
        return _stage->CreateColourRamp(fromArgb, toArgb);
    }
    IPart* CreateSoftness(float softness) override { return _stage->CreateSoftness(softness); }
    IPart* CreateRamp(float from, float to) override { return _stage->CreateRamp(from, to); }
    IPart* LoadMask(const char16_t* path) override { return _stage->LoadMask(path); }
    IPart* CreateVolumeFade(IGSystem::IPlayer* player, IPart* ramp) override
    {
        return _stage->CreateVolumeFade(player, ramp);
    }
    IPart* CreateMaskWipe(IGSystem::ISurface* oldPicture, IPart* mask, IPart* ramp, IPart* softness) override
    {
        return _stage->CreateMaskWipe(oldPicture, mask, ramp, softness);
    }
    IPart* CreateDissolve(IGSystem::ISurface* oldPicture, IPart* colourRamp) override
    {
        return _stage->CreateDissolve(oldPicture, colourRamp);
    }
    void Start(IPart* effect) override { _stage->Start(effect); }
    void Clear() override { _stage->Clear(); }

private:
    // Private, so the stage is not deleted directly; it gives back its reference to the inner
    // stage.
    ~ComposedStage() override { _stage->Release(); }

    HeadlessStage* _stage; // one reference
    std::shared_ptr<FrameComposer> _composer;
};

int Screen::IsFullScreen()
{
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 ? 1 : 0;
}

void Screen::SetFullScreen(int on)
{
    // A change is made only when the state really changes, and never once the display is lost.
    // Full screen takes the desktop's size instead of changing the video mode.
    if (window && (on != 0) != (IsFullScreen() != 0) && CurrentDisplayFault() != DisplayFault::Lost)
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

IGSystem::ISurface* Screen::CreateGlyph(
    char16_t character, int, int size, int outline, std::uint32_t fill, std::uint32_t outlineColour)
{
    // The game passes half the character size and half the outline; the
    // glyph fills a square cell of the whole size plus the whole outline
    // (half of it on each side).
    if (size < 1 || size > 128 || outline < 0 || outline > 32 || !_text)
        return nullptr;
    // With size 12 and outline 2: pixel size 24 and a 28 by 28 cell. The outlined glyph is drawn
    // at 0, 0 and the filled one 2 pixels in, inside the outline.
    int pixelSize = 2 * size;
    int width = outline;
    int cell = 2 * (size + outline);
    Image image;
    if (!MakeImage(image, cell, cell, true, 0))
        return nullptr;
    PixelTarget target = PixelTarget::Of(image);
    if (width > 0)
    {
        if (const TextRenderer::Glyph* glyph = _text->GetGlyph(character, pixelSize, width))
            TextRenderer::DrawGlyph(target, *glyph, 0, 0, outlineColour);
    }
    if (const TextRenderer::Glyph* glyph = _text->GetGlyph(character, pixelSize))
        TextRenderer::DrawGlyph(target, *glyph, width, width, fill);
    return new MemorySurface(std::move(image), u"glyph");
}

// Message queues that must outlive their host because the core's services
// made on them are still held by someone: kept, never freed.
std::vector<SdlWindowSystem*>& OrphanSystems()
{
    // Allocated and never deleted, so the list and the queues in it survive static destruction at
    // exit.
    static auto* systems = new std::vector<SdlWindowSystem*>;
    return *systems;
}

} // namespace

struct WindowHost::Parts
{
    // The keyboard and mouse are bound to the input state, and the mouse also to the window and
    // renderer fields, which are still null here.
    explicit Parts(WindowHost& host)
        : keyboard(input)
        , mouse(input, window, renderer)
        , timer(host)
    {
    }

    WindowHostOptions options;
    bool sdlStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;

    std::shared_ptr<World> world;
    std::shared_ptr<FrameComposer> composer; // in real time only
    std::shared_ptr<TextRenderer> text;
    std::shared_ptr<SpriteLibrary> sprites;
    std::shared_ptr<MixerState> mixer;
    std::unique_ptr<MixerAudio> audio;
    std::string audioProblem;
    SkippedMovie movie;
    std::unique_ptr<Screen> screen;
    SaveWriter writer;
    SaveReader reader;
    LayeredConfig config;

    InputState input;
    HeadlessKeyboard keyboard;
    Mouse mouse;
    Timer timer;
    FileSystem fileSystem;
    ServiceRegistry registry;
    // Owned by the host unless the app or window service is still referenced when the host goes;
    // the destructor then keeps it among the orphans.
    SdlWindowSystem* system = nullptr;

    CDebug::CInstance* debug = nullptr; // our own references
    CArchive::CInstance* files = nullptr;
    CApp::CInstance* app = nullptr;
    CWindow::CInstance* windowService = nullptr;

    // Installed before SDL starts, so SDL leaves SIGINT and SIGTERM to it;
    // joins the player's handlers where it runs under tavplay.
    std::unique_ptr<StopSignals> signals;
    bool stopping = false; // the host asked the game to stop (signal, display)

    bool running = true;
    // presents counts every PresentFrame call, and shown counts only those whose display calls
    // completed.
    int presents = 0;
    int shown = 0;
};

namespace
{

// The debug service's message boxes (a failed save, a missing file), drawn
// by the host with the game's font over the game's window. The sink has
// written the text on stderr already; after a lost display that is all.
void ShowBox(void* context, HWnd, const char16_t* text, const char16_t* caption, std::uint32_t type)
{
    // The context is the Parts registered with SetBoxHandler in Open; the destructor clears the
    // handler before they go.
    WindowHost::Parts& p = *static_cast<WindowHost::Parts*>(context);
    const std::string title = MessageBoxTitle(type, caption ? tav::ToUtf8(caption) : std::string());
    const std::u16string_view message = text ? std::u16string_view(text) : std::u16string_view();
    bool shown = false;
    TalkToDisplay([&] { shown = ShowMessageBox(*p.text, title, message, p.window); });
    // When the box could not be shown, the text also goes to the debug log.
    if (!shown && p.debug)
        p.debug->Log(u"%s\r\n", std::u16string(message).c_str());
}

constexpr char kLostWhileOpening[] = "the display connection was lost while the game's window was made";

// SDL's video, the game's window, its renderer and the streaming texture
// the screen's picture goes through; every step asks the X server.
bool OpenWindow(WindowHost::Parts& p, std::string& error)
{
    // With "0", closing the window does not become SDL_QUIT but a window close event, which
    // PumpEvents turns into WM_CLOSE so the game may ask.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    {
        error = std::string(kNoDisplay) + "; SDL: " + SDL_GetError();
        return false;
    }
    p.sdlStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsUnseenVideoDriver(driver) && !IsVideoDriverAsked(driver))
    {
        error = std::string(kNoDisplay) + "; SDL found only its \"" + driver + "\" video driver, which shows nothing";
        return false;
    }
    // Created hidden, and resizable down to half the picture's size.
    p.window = SDL_CreateWindow("tav", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!p.window)
    {
        error = std::string("SDL window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(p.window, kScreenWidth / 2, kScreenHeight / 2);
    WatchDisplayConnection(p.window);
    p.renderer = SDL_CreateRenderer(p.window, -1, SDL_RENDERER_ACCELERATED);
    // A software renderer is the fallback when no accelerated one can be made.
    if (!p.renderer)
        p.renderer = SDL_CreateRenderer(p.window, -1, SDL_RENDERER_SOFTWARE);
    if (!p.renderer)
    {
        error = std::string("SDL renderer: ") + SDL_GetError();
        return false;
    }
    // The renderer scales the 800 by 600 picture to whatever size the window has.
    SDL_RenderSetLogicalSize(p.renderer, kScreenWidth, kScreenHeight);
    p.texture = SDL_CreateTexture(
        p.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (!p.texture)
    {
        error = std::string("SDL texture: ") + SDL_GetError();
        return false;
    }
    // On any failure the objects made so far stay in the Parts, and the destructor destroys each
    // one that is set.
    return true;
}

} // namespace

WindowHost::WindowHost()
    : _parts(std::make_unique<Parts>(*this))
{
}

std::unique_ptr<WindowHost> WindowHost::Create(const WindowHostOptions& options, std::string& error)
{
    std::unique_ptr<WindowHost> host(new WindowHost);
    // A host that fails to open is destroyed here, and its destructor undoes whatever Open had
    // built.
    if (!host->Open(options, error))
        return nullptr;
    return host;
}

bool WindowHost::Open(const WindowHostOptions& options, std::string& error)
{
    Parts& p = *_parts;
    p.options = options;
    p.timer.realTime = options.realTime;
    // Without a defaults path, the defaults are tav.ini in the data root.
    std::string defaults = options.defaultsPath.empty() ? JoinPath(options.dataRoot, "tav.ini") : options.defaultsPath;
    if (!p.config.Open(defaults, options.configPath, &error))
        return false;

    HeadlessOptions memory;
    memory.dataRoot = options.dataRoot;
    memory.saveRoot = options.saveRoot;
    memory.width = kScreenWidth;
    memory.height = kScreenHeight;
    p.world = std::make_shared<World>(memory);
    p.world->recording = false;

    p.text = std::make_shared<TextRenderer>();
    if (!p.text->Open(options.font, &error))
        return false;
    p.sprites = std::make_shared<SpriteLibrary>(p.world, p.text);
    p.movie.SetCard([this](const std::u16string& path) { ShowMovieCard(path); });
    // A composer gathers draws only in real time; otherwise sprites draw into the screen at once.
    if (options.realTime)
    {
        p.composer = std::make_shared<FrameComposer>(p.world);
        p.sprites->SetComposer(p.composer);
    }

    // Signals are caught before SDL starts, and display faults are reset and watched before the
    // window is opened.
    p.signals = std::make_unique<StopSignals>();
    ForgetDisplayFault();
    WatchDisplayErrors();
    bool opened = false;
    // TalkToDisplay returns false when the display was lost during the call, and that is reported
    // apart from OpenWindow's own errors.
    if (!TalkToDisplay([&] { opened = OpenWindow(p, error); }))
    {
        error = kLostWhileOpening;
        return false;
    }
    if (!opened)
        return false;

    p.screen = std::make_unique<Screen>(*this, p.world, p.text);
    p.screen->window = p.window;
    p.screen->composer = p.composer;
    // The window goes full screen when asked for, or in Saved mode when the config's Host
    // FullScreen is not 0.
    bool fullScreen = options.mode == ScreenMode::FullScreen
        || (options.mode == ScreenMode::Saved && p.config.GetInt(kHostSection, u"FullScreen", 0) != 0);
    if (fullScreen)
        p.screen->SetFullScreen(1);

    p.mixer = std::make_shared<MixerState>(p.world);
    // Without sound, GetAudio returns null and audioProblem holds the reason, which LogStart and
    // AudioProblem report.
    if (!options.audio)
        p.audioProblem = "sound is off";
    else if (p.mixer->Open(&p.audioProblem))
    {
        p.audio = std::make_unique<MixerAudio>(p.mixer);
        for (const VolumeKey& volume : kVolumeKeys)
        {
            // Volumes are stored in percent: 150 is held to 100 and gives 1.0, and 40 gives 0.4.
            int percent = std::clamp(p.config.GetInt(kHostSection, volume.key, 100), 0, 100);
            p.mixer->SetVolume(volume.device, static_cast<float>(percent) / 100.0f);
        }
    }
    p.writer.SetRoot(options.saveRoot);
    // Every save written goes through NoteSave, which watches for the global save after a lost
    // display.
    p.writer.SetSaveHook([this](const char16_t* path, const std::vector<std::uint8_t>&, bool) { NoteSave(path); });
    p.reader.SetRoot(options.saveRoot);

    // The core's services, on a window system fed from SDL's events.
    p.system = new SdlWindowSystem(p.window, [] { return static_cast<std::uint64_t>(SDL_GetTicks64()); });
    // Messages the queue dispatches go to the services held in the registry.
    p.system->SetDispatcher([this](const Msg& message) -> LResult { return _parts->registry.Dispatch(message); });
    CDebug::CInstance::Settings settings;
    settings.owner = p.window;
    // The debug service writes a log file, at the warning level, only when a log path is given.
    if (!options.logPath.empty())
    {
        settings.fileLevel = CDebug::CInstance::kWarningThreshold;
        settings.logPath = options.logPath;
    }
    p.debug = new CDebug::CInstance(settings);
    // Each service is stored under its GUID with the interface the game asks for, which GetDebug
    // and GetWindow read back.
    p.registry.Set(GCore::GUID_Debug, p.debug, static_cast<GCore::IGDebug*>(p.debug));
    p.files = new CArchive::CInstance;
    p.registry.Set(GCore::GUID_File, p.files, static_cast<GCore::IGFile::ILoad*>(p.files));
    // The app and window services are built on the queue, which is why the destructor must know
    // whether they are still held.
    p.app = new CApp::CInstance(p.system);
    p.registry.Set(GCore::GUID_App, p.app, static_cast<CApp::IInstance*>(p.app));
    p.windowService = new CWindow::CInstance(p.system, p.window);
    p.registry.Set(GCore::GUID_Window, p.windowService, static_cast<GCore::IGWindow*>(p.windowService));
    p.world->debug = p.debug;
    p.writer.SetDebug(p.debug);
    p.reader.SetDebug(p.debug);
    p.world->files = p.files;
    p.fileSystem.files = p.files;
    if (options.messageBoxes)
        tav::SetBoxHandler(&ShowBox, &p);

    // The debug service exists by now, and LogStart writes through it.
    LogStart();

    // Black until the game draws its first picture.
    PresentFrame();
    return true;
}

WindowHost::~WindowHost()
{
    Parts& p = *_parts;
    // The box handler goes first, so no box can reach Parts that are being taken down.
    tav::SetBoxHandler(nullptr, nullptr);
    if (p.world)
    {
        p.world->debug = nullptr;
        p.world->files = nullptr;
    }
    p.fileSystem.files = nullptr;
    p.writer.SetDebug(nullptr);
    p.reader.SetDebug(nullptr);
    p.registry.Clear();
    // Set when the app or window service keeps references after the host's release; the queue they
    // use is then kept instead of deleted. Each Release runs whatever held already is, since it is
    // on the left of ||.
    bool held = false;
    if (p.windowService)
        held = p.windowService->Release() > 0 || held;
    if (p.app)
        held = p.app->Release() > 0 || held;
    if (p.files)
        p.files->Release();
    if (p.debug)
        p.debug->Release();
    if (p.system)
    {
        // The dispatcher captures this host, so it is cleared before the queue may be kept beyond
        // it.
        p.system->SetDispatcher(nullptr);
        if (held)
            OrphanSystems().push_back(p.system);
        else
            delete p.system;
    }

    // The host's own settings, kept for the next start.
    if (p.screen)
        p.config.SetInt(kHostSection, u"FullScreen", p.screen->IsFullScreen());
    if (p.audio)
    {
        for (const VolumeKey& volume : kVolumeKeys)
        {
            // A volume of 0.4 is saved as 40, and only when audio was opened.
            int percent = static_cast<int>(std::lround(p.mixer->Volume(volume.device) * 100.0f));
            p.config.SetInt(kHostSection, volume.key, percent);
        }
    }
    // Settings are written only when Open got as far as the screen.
    if (p.screen)
        p.config.Flush();

    // The audio devices go before the mixer closes, and the mixer closes before SDL quits.
    p.audio.reset();
    if (p.mixer)
        p.mixer->Close();
    p.screen.reset();
    // On a dead display connection SDL would wait for X events that never
    // come (a window is hidden before it goes, and hiding waits for the
    // server's answer), and a call left at the loss may hold Xlib's lock:
    // the window, its renderer and SDL itself are left to the end of the
    // process.
    TalkToDisplay(
        [&]
        {
            // SDL objects are destroyed in the reverse order of their creation in OpenWindow.
            if (p.texture)
                SDL_DestroyTexture(p.texture);
            if (p.renderer)
                SDL_DestroyRenderer(p.renderer);
            if (p.window)
                SDL_DestroyWindow(p.window);
            if (p.sdlStarted)
                SDL_Quit();
        });
}

void WindowHost::LogStart()
{
    Parts& p = *_parts;
    const char* video = SDL_GetCurrentVideoDriver();
    const char* audio = p.audio ? SDL_GetCurrentAudioDriver() : nullptr;
    // With no audio the line reads "none" with the reason, such as "sound is off".
    const std::string audioText = audio ? audio : "none (" + p.audioProblem + ")";
    const std::u16string line = tav::FromUtf8(std::string("tav ") + TAV_GAME_VERSION + " started: data "
        + p.options.dataRoot + ", video " + (video ? video : "none") + ", audio " + audioText + "\r\n");
    p.debug->Log(u"%s", line.c_str());
}

void WindowHost::NoteDisplayLost()
{
    NoteDisplayFault(DisplayFault::Lost);
}

bool WindowHost::IsDisplayLost()
{
    return CurrentDisplayFault() == DisplayFault::Lost;
}

// A signal or a lost display: the game stops at once without its quit
// question (nobody may be there to answer it) and writes the global save on
// its way out, as on SDL_QUIT.
void WindowHost::StopForEnding()
{
    Parts& p = *_parts;
    const int signal = StopSignals::Caught();
    const DisplayFault display = CurrentDisplayFault();
    // Acts once per host, and only when a signal was caught or the display shows a fault.
    if (p.stopping || (signal == 0 && display == DisplayFault::Intact))
        return;
    p.stopping = true;
    // A lost display is named before a protocol error, and a signal only when the display is
    // intact; the signal number is logged either way, 0 when none was caught.
    const char16_t* cause = display == DisplayFault::Lost ? u"the display connection was lost"
        : display == DisplayFault::ProtocolError          ? u"an X protocol error"
                                                          : u"a signal";
    if (p.debug)
        p.debug->Warning(u"WindowHost", u"%s: %s (%d)", u"Stopped", cause, signal);
    // The message is WM_DESTROY and not WM_CLOSE, so the game skips its quit question.
    p.system->Post(p.window, WM_DESTROY, 0, 0);
}

void WindowHost::NoteSave(const char16_t* path)
{
    Parts& p = *_parts;
    // Acts only after a lost display and when the options give a callback. Both paths are resolved
    // against the save root before they are compared, so another spelling of the same file still
    // matches.
    if (!IsDisplayLost() || !p.options.onSavedAfterDisplayLoss)
        return;
    const char16_t* global = p.config.GetString(u"Tav", u"SavGbl");
    std::string saved;
    std::string named;
    if (global && ResolveSavePath(p.options.saveRoot, path, saved) && ResolveSavePath(p.options.saveRoot, global, named)
        && saved == named)
        p.options.onSavedAfterDisplayLoss();
}

void WindowHost::PumpEvents()
{
    Parts& p = *_parts;
    // Input begins a new frame before this frame's events are applied.
    p.input.BeginFrame();
    if (p.options.onFrame)
        p.options.onFrame(*this);
    // A stop is checked before the events, so its WM_DESTROY is queued ahead of them.
    StopForEnding();
    HWnd window = p.window;
    auto apply = [&](InputEvent::Kind kind, std::uint32_t bits, int x = 0, int y = 0)
    {
        InputEvent event;
        event.kind = kind;
        event.bits = bits;
        event.x = x;
        event.y = y;
        p.input.Apply(event);
    };
    // A dead display connection has no more events.
    TalkToDisplay(
        [&]
        {
            SDL_Event event;
            // The loss is checked before each event, so polling stops at the first event after the
            // display goes.
            while (!IsDisplayLost() && SDL_PollEvent(&event))
            {
                switch (event.type)
                {
                case SDL_QUIT:
                case SDL_APP_TERMINATING:
                    // SIGINT, SIGTERM (SDL's own handlers) or the desktop session
                    // ending: the game stops at once without its quit question and
                    // writes the global save on its way out. A closed window
                    // (WM_CLOSE) still asks.
                    p.system->Post(window, WM_DESTROY, 0, 0);
                    break;
                case SDL_WINDOWEVENT:
                    switch (event.window.event)
                    {
                    case SDL_WINDOWEVENT_CLOSE:
                        p.system->Post(window, WM_CLOSE, 0, 0);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        p.system->Post(window, WM_SIZE, SIZE_MINIMIZED, 0);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        p.system->Post(window, WM_SIZE, SIZE_RESTORED, 0);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        p.system->Post(window, WM_SHOWWINDOW, 1, 0);
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        p.system->Post(window, WM_SHOWWINDOW, 0, 0);
                        break;
                    // Each of the two calls releases every held bit at once.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Keys and buttons let go while another window had the
                        // focus must not stay held (a stuck Ctrl would skip).
                        apply(InputEvent::Kind::KeyUp, p.input.keyHeld);
                        apply(InputEvent::Kind::MouseUp, p.input.mouseHeld);
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The picture already in the texture is shown again, without waiting for
                        // the game's next frame.
                        SDL_RenderClear(p.renderer);
                        SDL_RenderCopy(p.renderer, p.texture, nullptr, nullptr);
                        SDL_RenderPresent(p.renderer);
                        break;
                    default:
                        break;
                    }
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                {
                    bool down = event.type == SDL_KEYDOWN;
                    SDL_Keycode key = event.key.keysym.sym;
                    // The full-screen key belongs to the host: it toggles once per press, ignores
                    // repeats and never reaches the game.
                    if (down && IsFullScreenToggle(key, event.key.keysym.mod))
                    {
                        if (!event.key.repeat)
                            p.screen->SetFullScreen(p.screen->IsFullScreen() ? 0 : 1);
                        break;
                    }
                    // Repeats reach neither the input state nor the queue.
                    if (event.key.repeat)
                        break;
                    if (std::uint32_t bits = KeyBitsOf(key))
                        apply(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, bits);
                    if (WParam virtualKey = VirtualKeyOf(key))
                        p.system->Post(window, down ? WM_KEYDOWN : WM_KEYUP, virtualKey, 0);
                    break;
                }
                case SDL_MOUSEMOTION:
                    apply(InputEvent::Kind::MouseMove, 0, event.motion.x, event.motion.y);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                {
                    bool down = event.type == SDL_MOUSEBUTTONDOWN;
                    // The position is applied first, so the press registers where the button went
                    // down.
                    apply(InputEvent::Kind::MouseMove, 0, event.button.x, event.button.y);
                    if (std::uint32_t bit = MouseBitOf(event.button.button))
                        apply(down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, bit);
                    // The whole extra set is written each time: the button's bit is added on press
                    // and cleared on release, and the other bits are kept.
                    if (std::uint32_t extra = ExtraBitOf(event.button.button))
                        apply(InputEvent::Kind::Extra, down ? p.input.extra | extra : p.input.extra & ~extra);
                    break;
                }
                case SDL_MOUSEWHEEL:
                {
                    // A flipped wheel reports an inverted y; negating it gives notches one meaning
                    // whichever way the wheel is set.
                    int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
                    if (notches == 0)
                        break;
                    apply(InputEvent::Kind::Wheel, 0, notches);
                    // The delta goes in WParam's high 16 bits as a signed 16-bit value: one notch
                    // down, -1 times kWheelDelta, is stored as its two's complement in those bits.
                    auto delta = static_cast<std::uint16_t>(static_cast<std::int16_t>(notches * kWheelDelta));
                    p.system->Post(window, WM_MOUSEWHEEL, static_cast<WParam>(delta) << 16, 0);
                    break;
                }
                case SDL_RENDER_DEVICE_RESET:
                    // After a device reset the streaming texture's contents are gone, so it is
                    // made again and filled at the next present.
                    SDL_DestroyTexture(p.texture);
                    p.texture = SDL_CreateTexture(
                        p.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
                    break;
                default:
                    break;
                }
            }
        });

    // Timers and the app's messages run after every SDL event has been turned into input or
    // queued, and also after a lost display.
    p.system->FireDueTimers();
    if (p.app)
        p.app->PumpMessages();
}

void WindowHost::PresentFrame()
{
    Parts& p = *_parts;
    // The clock and the presents count every call, including frames that change nothing.
    p.timer.Clock().OnPresent();
    ++p.presents;
    // A frame that changed nothing leaves the window as it is.
    if (p.composer && !p.composer->EndFrame())
        return;
    Image& screen = p.world->Screen();
    const bool shown = TalkToDisplay(
        [&]
        {
            // Each row is 4 bytes a pixel, matching the ARGB8888 texture.
            if (p.texture)
                SDL_UpdateTexture(p.texture, nullptr, screen.pixels.data(), screen.width * 4);
            SDL_SetRenderDrawColor(p.renderer, 0, 0, 0, 255);
            SDL_RenderClear(p.renderer);
            if (p.texture)
                SDL_RenderCopy(p.renderer, p.texture, nullptr, nullptr);
            SDL_RenderPresent(p.renderer);
        });
    if (shown)
        ++p.shown;
}

void WindowHost::ShowMovieCard(const std::u16string& path)
{
    Parts& p = *_parts;
    Image card;
    // When no card can be painted, the movie passes with nothing shown.
    if (!PaintPlaceholder(DescribeMovieCard(path), card, p.sprites->Painter()))
        return;
    for (int frame = 0; frame < kMovieCardFrames && IsRunning(); ++frame)
    {
        // A press is checked only from the second frame on, so the card shows at least once.
        if (frame > 0 && (p.mouse.GetPressed() || p.keyboard.GetPressed(0)))
            break;
        // Waiting draws are flushed before the picture is overwritten, so they cannot land on the
        // card.
        if (p.composer)
            p.composer->FlushForDirectDraw();
        Image& screen = p.world->Screen();
        // The card is copied only when its size matches the screen's; otherwise the screen is
        // shown as it stands.
        if (screen.width == card.width && screen.height == card.height)
            screen.pixels = card.pixels;
        PresentFrame();
        // Wait paces and pumps events, so a closed window or a stop ends the loop through
        // IsRunning.
        p.timer.Wait();
    }
    // The game's next frame is drawn over the card whatever its list.
    if (p.composer)
        p.composer->Touched();
}

void WindowHost::Stop()
{
    _parts->running = false;
}

LayeredConfig& WindowHost::Config()
{
    return _parts->config;
}

Image& WindowHost::BackBufferImage()
{
    if (_parts->composer)
        _parts->composer->Touched();
    return _parts->world->Screen();
}

int WindowHost::Frame() const
{
    return _parts->timer.frame;
}

int WindowHost::PresentCount() const
{
    return _parts->presents;
}

int WindowHost::ShownCount() const
{
    return _parts->shown;
}

int WindowHost::SeeThroughCopies() const
{
    return _parts->sprites->SeeThroughCopies();
}

bool WindowHost::IsWindowShown() const
{
    return _parts->system && _parts->system->IsShown();
}

const std::string& WindowHost::AudioProblem() const
{
    return _parts->audioProblem;
}

const WindowHostOptions& WindowHost::Options() const
{
    return _parts->options;
}

int WindowHost::IsRunning()
{
    // The host is stopped when told to stop, or when the app service reports it no longer runs.
    if (!_parts->running)
        return 0;
    if (_parts->app && !_parts->app->IsRunning())
        return 0;
    return 1;
}

GCore::IGDebug* WindowHost::GetDebug()
{
    return static_cast<GCore::IGDebug*>(_parts->registry.Find(GCore::GUID_Debug));
}

IGSystem::IFileSystem* WindowHost::GetFileSystem()
{
    return &_parts->fileSystem;
}

IGSystem::IConfig* WindowHost::GetConfig()
{
    return &_parts->config;
}

GCore::IGWindow* WindowHost::GetWindow()
{
    return static_cast<GCore::IGWindow*>(_parts->registry.Find(GCore::GUID_Window));
}

IGSystem::ITimer* WindowHost::GetTimer()
{
    return &_parts->timer;
}

IGSystem::IKeyboard* WindowHost::GetKeyboard()
{
    return &_parts->keyboard;
}

IGSystem::IMouse* WindowHost::GetMouse()
{
    return &_parts->mouse;
}

IGSystem::IRegistry* WindowHost::GetRegistry()
{
    return &_parts->registry;
}

IGSystem::IScreen* WindowHost::GetScreen()
{
    return _parts->screen.get();
}

IGSystem::IAudio* WindowHost::GetAudio()
{
    return _parts->audio.get();
}

IGSystem::IMovie* WindowHost::GetMovie()
{
    return &_parts->movie;
}

IGSystem::IWriter* WindowHost::GetWriter()
{
    return &_parts->writer;
}

IGSystem::IReader* WindowHost::GetReader()
{
    return &_parts->reader;
}

IGSystem::IText* WindowHost::CreateText()
{
    return new WindowText(_parts->world, _parts->text, _parts->composer);
}

IGSystem::ISprite* WindowHost::CreateSprite()
{
    return new WindowSprite(_parts->sprites);
}

IGSystem::IStage* WindowHost::CreateStage()
{
    // In real time, stages draw their effects among the composer's draws; otherwise the headless
    // stage is used as it is.
    if (_parts->composer)
        return new ComposedStage(_parts->world, _parts->composer);
    return new HeadlessStage(_parts->world);
}

} // namespace GHost
