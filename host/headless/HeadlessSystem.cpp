/*
 * Builds the headless host around a shared World. Parts owns every device the IGSystem getters
 * hand out, as well as the service registry and the message queue, and the constructor wires save
 * and load hooks into the world's records. Each Tick is one virtual frame: the frame-end callback
 * runs, the counter grows, scripted input for the new frame applies, players advance, and queued
 * window messages are pumped either by the application service or directly here. IsRunning
 * combines the running flag, the stop frame and the application service's own state. Destruction
 * clears the world's service pointers before releasing the services, and keeps the queue alive
 * while the engine still holds the window or application.
 */
#include "host/headless/HeadlessSystem.h"

#include "core/App.h"
#include "core/Debug.h"
#include "core/Window.h"
#include "core/package/PackageFileService.h"
#include "host/common/SaveStorage.h"
#include "host/common/ServiceRegistry.h"
#include "host/headless/HeadlessAudio.h"
#include "host/headless/HeadlessInput.h"
#include "host/headless/HeadlessMovie.h"
#include "host/headless/HeadlessScreen.h"
#include "host/headless/HeadlessSprite.h"
#include "host/headless/HeadlessStage.h"
#include "host/headless/HeadlessText.h"
#include "host/headless/RecordingDebug.h"
#include "host/headless/World.h"
#include "platform/MessageQueue.h"
#include "platform/Utf16.h"

#include <vector>

namespace GHost
{

namespace
{

class HeadlessTimer final : public IGSystem::ITimer
{
public:
    HeadlessTimer(HeadlessSystem& host, const World& world)
        : _host(host)
        , _world(world)
    {
    }

    // Without a due function every frame is due; otherwise it is asked with the current frame
    // count.
    int IsFrameDue() override { return !due || due(_world.frame) ? 1 : 0; }
    // Resets only count, for TimerResets.
    void Reset() override { ++resets; }
    int Wait() override
    {
        // A wait is one Tick with no sleep, answering whether the host still runs after it.
        if (!_host.IsRunning())
            return 0;
        _host.Tick();
        return _host.IsRunning();
    }
    int IsPaced() override { return paced ? 1 : 0; }
    void SetPaced(int on) override { paced = on != 0; }

    std::function<bool(int)> due;
    int resets = 0;
    bool paced = true;

private:
    HeadlessSystem& _host;
    const World& _world;
};

class HeadlessFileSystem final : public IGSystem::IFileSystem
{
public:
    explicit HeadlessFileSystem(World& world)
        : _world(world)
    {
    }
    // The file service most recently set through SetServiceRaw; null once it is removed or the
    // host is destroyed.
    GCore::IGFile::ILoad* GetLoader() override { return _world.files; }

private:
    World& _world;
};

// Message queues that must outlive their host because a service made on
// them is still held elsewhere (an engine library that keeps its service
// slots until it is unloaded). They stay reachable and are never freed.
std::vector<tav::MessageQueue*>& OrphanQueues()
{
    // Allocated and never deleted, so the list outlives static destruction too.
    static auto* queues = new std::vector<tav::MessageQueue*>;
    return *queues;
}

} // namespace

struct HeadlessSystem::Parts
{
    // Members are built in declaration order, and input is declared before keyboard and mouse, so
    // the state they are given exists first. The writer and reader use the save root, or the data
    // root when it is empty.
    Parts(HeadlessSystem& host, const std::shared_ptr<World>& world)
        : screen(world)
        , audio(world, world->options.music, world->options.sound, world->options.voice)
        , movie(world, host)
        , writer(world->options.saveRoot.empty() ? world->options.dataRoot : world->options.saveRoot)
        , reader(world->options.saveRoot.empty() ? world->options.dataRoot : world->options.saveRoot)
        , keyboard(input)
        , mouse(input)
        , timer(host, *world)
        , fileSystem(*world)
        , queue(new tav::MessageQueue)
    {
    }

    HostConfig config;
    HeadlessScreen screen;
    HeadlessAudio audio;
    HeadlessMovie movie;
    SaveWriter writer;
    SaveReader reader;
    InputState input;
    InputScript script;
    HeadlessKeyboard keyboard;
    HeadlessMouse mouse;
    HeadlessTimer timer;
    HeadlessFileSystem fileSystem;
    tav::MessageQueue* queue;
    ServiceRegistry registry;

    RecordingDebug* debug = nullptr; // our own reference
    CApp::CInstance* app = nullptr; // our own reference
    CWindow::CInstance* window = nullptr; // our own reference
    // Only the address matters: it is the window handle on every posted and sent message.
    char windowTag = 0; // its address is the main window's handle

    bool running = true;
    // -1 means no stop frame.
    int stopAt = -1;
    // -1 means scripted input never stops the host.
    int inputGrace = -1;
    int lastInputFrame = 0;
    std::function<void(int frame)> frameEnd;
};

HeadlessSystem::HeadlessSystem(HeadlessOptions options)
    : _world(std::make_shared<World>(options))
    , _parts(std::make_unique<Parts>(*this, _world))
{
    if (!_world->options.configPath.empty())
        _parts->config.Open(_world->options.configPath);
    World* world = _world.get();
    // While recording is on, each save is kept with its bytes, its outcome and its frame. The raw
    // world pointer stays valid because _parts, which owns the writer, is destroyed before _world.
    _parts->writer.SetSaveHook(
        [world](const char16_t* path, const std::vector<std::uint8_t>& image, bool ok)
        {
            if (world->recording)
                world->records.saves.push_back(SaveRecord { std::u16string(TextOf(path)), image, ok, world->frame });
        });
    _parts->reader.SetOpenHook(
        [world](const char16_t* path, bool opened) { world->RecordLoad(LoadKind::Save, TextOf(path), opened); });
    // The dispatcher captures this, so the destructor clears it before the queue can outlive the
    // host.
    _parts->queue->SetDispatcher([this](const Msg& message) -> LResult { return _parts->registry.Dispatch(message); });
    if (_world->options.services)
        InstallServices();
}

void HeadlessSystem::InstallServices()
{
    CDebug::CInstance::Settings settings;
    if (!_world->options.logPath.empty())
    {
        // A log path also lowers the file threshold to trace level.
        settings.fileLevel = CDebug::CInstance::kTraceThreshold;
        settings.logPath = _world->options.logPath;
    }
    _parts->debug = new RecordingDebug(new CDebug::CInstance(settings), &_world->records.logs, &_world->frame);
    SetService(GCore::GUID_Debug, static_cast<GCore::IGDebug*>(_parts->debug));

    auto* files = new CArchive::CInstance;
    for (const std::string& package : _world->options.packages)
    {
        std::u16string path = tav::FromUtf8(package);
        if (!files->AddPackage(path.c_str()))
            _parts->debug->Warning(u"HeadlessSystem::AddPackage", u"%s: (%s)", u"Failed", path.c_str());
    }
    SetService(GCore::GUID_File, static_cast<GCore::IGFile::ILoad*>(files));
    // The registry keeps its own reference, so the local one is dropped; app and window keep
    // theirs in Parts for the destructor.
    files->Release();

    _parts->app = new CApp::CInstance(_parts->queue);
    SetService(GCore::GUID_App, static_cast<CApp::IInstance*>(_parts->app));

    _parts->window = new CWindow::CInstance(_parts->queue, &_parts->windowTag);
    SetService(GCore::GUID_Window, static_cast<GCore::IGWindow*>(_parts->window));
}

HeadlessSystem::~HeadlessSystem()
{
    // The debug service is detached first, before anything it might log about is torn down.
    if (_parts->debug)
        _parts->debug->Detach();
    // The world and the save streams stop pointing at services before the registry drops them.
    _world->files = nullptr;
    _world->debug = nullptr;
    _parts->writer.SetDebug(nullptr);
    _parts->reader.SetDebug(nullptr);
    _parts->registry.Clear();

    // When the engine still holds the window or application service, their
    // message queue must stay: it is kept (without its dispatcher) forever.
    bool held = false;
    // A count above 0 after our release means the engine still holds the object, and with it the
    // queue.
    if (_parts->window)
        held = _parts->window->Release() > 0 || held;
    if (_parts->app)
        held = _parts->app->Release() > 0 || held;
    if (_parts->debug)
        _parts->debug->Release();
    // The dispatcher captures this host, so it must go before the queue is kept.
    _parts->queue->SetDispatcher(nullptr);
    if (held)
        OrphanQueues().push_back(_parts->queue);
    else
        delete _parts->queue;
}

const HeadlessOptions& HeadlessSystem::Options() const
{
    return _world->options;
}

HostConfig& HeadlessSystem::Config()
{
    return _parts->config;
}

void HeadlessSystem::SetRunning(bool running)
{
    _parts->running = running;
}

void HeadlessSystem::StopAtFrame(int frame)
{
    _parts->stopAt = frame;
}

void HeadlessSystem::StopWhenInputEnds(int graceFrames)
{
    _parts->inputGrace = graceFrames;
    _parts->lastInputFrame = _world->frame;
}

int HeadlessSystem::Frame() const
{
    return _world->frame;
}

void HeadlessSystem::SetFrameDue(std::function<bool(int frame)> due)
{
    _parts->timer.due = std::move(due);
}

int HeadlessSystem::TimerResets() const
{
    return _parts->timer.resets;
}

void HeadlessSystem::Advance(int frames)
{
    for (int i = 0; i < frames && IsRunning(); ++i)
        Tick();
}

InputScript& HeadlessSystem::Input()
{
    return _parts->script;
}

void HeadlessSystem::SendMessage(std::uint32_t message, WParam wParam, LParam lParam)
{
    _parts->queue->Dispatch(Msg { &_parts->windowTag, message, wParam, lParam });
}

void HeadlessSystem::SetPlayLength(int frames)
{
    // Negative lengths become 0.
    _world->playLength = frames < 0 ? 0 : frames;
}

void HeadlessSystem::SetPlayLength(std::u16string_view path, int frames)
{
    // The key is the normalised path, so case and slash differences still find it.
    _world->playLengths[World::NormalisePath(path)] = frames < 0 ? 0 : frames;
}

void HeadlessSystem::SetMovieLength(int frames)
{
    _world->movieLength = frames < 0 ? 0 : frames;
}

void HeadlessSystem::SetServiceRaw(const GCore::Guid& guid, GCore::IGBase* object, void* asInterface)
{
    _parts->registry.Set(guid, object, asInterface);
    // The file and debug services are also mirrored into the world and the save streams;
    // RemoveService passes null and clears them there too.
    if (guid == GCore::GUID_File)
        _world->files = static_cast<GCore::IGFile::ILoad*>(asInterface);
    if (guid == GCore::GUID_Debug)
    {
        _world->debug = static_cast<GCore::IGDebug*>(asInterface);
        _parts->writer.SetDebug(_world->debug);
        _parts->reader.SetDebug(_world->debug);
    }
}

void HeadlessSystem::RemoveService(const GCore::Guid& guid)
{
    SetServiceRaw(guid, nullptr, nullptr);
}

void HeadlessSystem::FailNextSave(WriteStep step)
{
    _parts->writer.FailNextSave(step);
}

const std::string& HeadlessSystem::SaveRoot() const
{
    // The same fallback the writer and reader were built with.
    return _world->options.saveRoot.empty() ? _world->options.dataRoot : _world->options.saveRoot;
}

Records& HeadlessSystem::Recorded()
{
    return _world->records;
}

void HeadlessSystem::SetRecording(bool on)
{
    _world->recording = on;
    // Turning recording off also stops storing debug logs, while the listener keeps hearing them.
    if (_parts->debug)
        _parts->debug->SetRecords(on ? &_world->records.logs : nullptr);
}

void HeadlessSystem::SetLogListener(std::function<void(const LogRecord&)> listener)
{
    if (_parts->debug)
        _parts->debug->SetListener(std::move(listener));
}

Image& HeadlessSystem::BackBufferImage()
{
    return _world->Screen();
}

void HeadlessSystem::SetFrameEnd(std::function<void(int frame)> frameEnd)
{
    _parts->frameEnd = std::move(frameEnd);
}

void HeadlessSystem::Tick()
{
    // The callback sees the frame that ends: the first Tick from frame 0 calls it with 0, and
    // Frame then answers 1.
    if (_parts->frameEnd)
        _parts->frameEnd(_world->frame);
    ++_world->frame;
    _parts->input.BeginFrame();
    // Any due event, even a Quit, moves the input-end grace window forward.
    std::vector<InputEvent> events = _parts->script.TakeDue(_world->frame);
    if (!events.empty())
        _parts->lastInputFrame = _world->frame;
    for (const InputEvent& event : events)
    {
        // Message events are posted and delivered below in the same Tick; Quit stops the host;
        // every other kind updates keyboard and mouse state.
        if (event.kind == InputEvent::Kind::Message)
            _parts->queue->Post(&_parts->windowTag, event.bits, event.wParam, event.lParam);
        else if (event.kind == InputEvent::Kind::Quit)
            _parts->running = false;
        else
            _parts->input.Apply(event);
    }

    // Iterating over a copy keeps the loop valid if a player's Tick changes the world's player
    // list.
    for (HeadlessPlayer* player : std::vector<HeadlessPlayer*>(_world->players))
        player->Tick();

    // With no application service the queue is drained here, and WM_QUIT stops the host, leaving
    // later messages queued.
    if (auto* app = static_cast<CApp::IInstance*>(_parts->registry.Find(GCore::GUID_App)))
        app->PumpMessages();
    else
    {
        Msg message;
        while (_parts->queue->Peek(message))
        {
            if (message.message == WM_QUIT)
            {
                _parts->running = false;
                break;
            }
            _parts->queue->Translate(message);
            _parts->queue->Dispatch(message);
        }
    }

    // With a grace of 5, the last event at frame 12 and an empty script, the host stops at the end
    // of the Tick that reaches frame 17.
    if (_parts->inputGrace >= 0 && _parts->script.IsEmpty()
        && _world->frame >= _parts->lastInputFrame + _parts->inputGrace)
        _parts->running = false;
}

int HeadlessSystem::IsRunning()
{
    if (!_parts->running)
        return 0;
    // With stopAt 100, this answers 0 once Frame reaches 100, which also ends Advance and Wait
    // early.
    if (_parts->stopAt >= 0 && _world->frame >= _parts->stopAt)
        return 0;
    if (auto* app = static_cast<CApp::IInstance*>(_parts->registry.Find(GCore::GUID_App)); app && !app->IsRunning())
        return 0;
    return 1;
}

GCore::IGDebug* HeadlessSystem::GetDebug()
{
    return static_cast<GCore::IGDebug*>(_parts->registry.Find(GCore::GUID_Debug));
}

IGSystem::IFileSystem* HeadlessSystem::GetFileSystem()
{
    return &_parts->fileSystem;
}

IGSystem::IConfig* HeadlessSystem::GetConfig()
{
    return &_parts->config;
}

GCore::IGWindow* HeadlessSystem::GetWindow()
{
    return static_cast<GCore::IGWindow*>(_parts->registry.Find(GCore::GUID_Window));
}

IGSystem::ITimer* HeadlessSystem::GetTimer()
{
    return &_parts->timer;
}

IGSystem::IKeyboard* HeadlessSystem::GetKeyboard()
{
    return &_parts->keyboard;
}

IGSystem::IMouse* HeadlessSystem::GetMouse()
{
    return &_parts->mouse;
}

IGSystem::IRegistry* HeadlessSystem::GetRegistry()
{
    return &_parts->registry;
}

IGSystem::IScreen* HeadlessSystem::GetScreen()
{
    return &_parts->screen;
}

IGSystem::IAudio* HeadlessSystem::GetAudio()
{
    // Audio and movie answer null when the options switch them off.
    return _world->options.audio ? &_parts->audio : nullptr;
}

IGSystem::IMovie* HeadlessSystem::GetMovie()
{
    return _world->options.movie ? &_parts->movie : nullptr;
}

IGSystem::IWriter* HeadlessSystem::GetWriter()
{
    return &_parts->writer;
}

IGSystem::IReader* HeadlessSystem::GetReader()
{
    return &_parts->reader;
}

IGSystem::IText* HeadlessSystem::CreateText()
{
    // Each call makes a new object for the caller; the host keeps no reference to it.
    return new HeadlessText(_world);
}

IGSystem::ISprite* HeadlessSystem::CreateSprite()
{
    return new HeadlessSprite(_world);
}

IGSystem::IStage* HeadlessSystem::CreateStage()
{
    return new HeadlessStage(_world);
}

} // namespace GHost
