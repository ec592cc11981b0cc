/*
 * Records everything a test needs to check by acting as the engine's host. Config, timer,
 * keyboard, mouse, screen, audio, movie and debug are each small structs held in Host::Parts and
 * handed out by address; they read the per-frame input scripted on Host and append readable
 * strings to host->log. Timer::Wait is the clock: it advances host->frame, counts down the playing
 * voice and sound players, applies the frame's pointer position and stops the host at stopAt.
 * Text, sprites, stages, parts, players and surfaces are reference counted, and host->live counts
 * them while they exist. Registry routes debug warnings into Reports() once BindReports has bound
 * it.
 */
#include "tests/drama/FakeHost.h"

#include "core/Services.h"
#include "platform/Format.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <cstdio>

namespace fake
{

// A null text becomes "(null)", so log entries stay readable and no null pointer reaches the UTF-8
// conversion.
std::string U8(const char16_t* text)
{
    return text ? tav::ToUtf8(text) : std::string("(null)");
}

// Each fake object adjusts host->live for its whole lifetime, so the Host must outlive every
// object it created.
Counted::Counted(Host* h)
    : host(h)
{
    ++host->live;
}

Counted::~Counted()
{
    --host->live;
}

namespace
{

// Mixes reference counting into each fake interface. AddRef returns the new count, and Release
// deletes the object when the count reaches zero, returning what was left.
template <class Base> struct CountedBase : Base, Counted
{
    explicit CountedBase(Host* h)
        : Counted(h)
    {
    }
    int AddRef() override { return ++refs; }
    int Release() override
    {
        int left = --refs;
        if (left == 0)
            delete this;
        return left;
    }
};

// Formats a colour as eight uppercase hex digits, e.g. 0xBFFFFFFF gives "BFFFFFFF", as seen in the
// cross-fade entries. The 16-byte buffer fits the eight digits and the terminator.
std::string Hex(std::uint32_t v)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08X", v);
    return buffer;
}

// Two decimals, e.g. 0.5f gives "0.50", so volume and softness entries compare as exact strings.
std::string Level(float v)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}

// A fixed 800x600 surface with no pixels: Lock returns null. Its name is what screen.Draw entries
// show.
struct Surface : CountedBase<IGSystem::ISurface>
{
    std::string name;
    Surface(Host* h, std::string n)
        : CountedBase(h)
        , name(std::move(n))
    {
    }
    int GetWidth() override { return 800; }
    int GetHeight() override { return 600; }
    std::uint32_t* Lock(int*, int) override { return nullptr; }
    void Unlock() override { }
    int HasAlpha() override { return 0; }
};

struct Text : CountedBase<IGSystem::IText>
{
    std::string name;
    int x = 0;
    int y = 0;
    Text(Host* h, int id)
        : CountedBase(h)
        , name("text#" + std::to_string(id))
    {
    }
    void Append(const char16_t* text) override { host->Record(name + ".Append(" + U8(text) + ")"); }
    void NewLine() override { host->Record(name + ".NewLine"); }
    void Clear() override { host->Record(name + ".Clear"); }
    int LoadStyle(const char16_t* path) override
    {
        host->Record(name + ".LoadStyle(" + U8(path) + ")");
        // Succeeds only for a non-null path that is not listed in host->missing.
        return path && !host->missing.count(path);
    }
    void SetRunColor(std::uint32_t) override { }
    void SetPosition(int nx, int ny) override
    {
        x = nx;
        y = ny;
    }
    void GetPosition(int* px, int* py) override
    {
        *px = x;
        *py = y;
    }
    void SetColor(std::uint32_t argb) override { host->Record(name + ".SetColor(" + Hex(argb) + ")"); }
    void Show(int) override { }
    void Draw() override { host->Record("draw " + name); }
};

struct Sprite : CountedBase<IGSystem::ISprite>
{
    std::string name;
    std::u16string path;
    int frame = 0;
    int x = 0;
    int y = 0;
    Sprite(Host* h, int id)
        : CountedBase(h)
        , name("sprite#" + std::to_string(id))
    {
    }
    void Show(int) override { }
    // Returns -1 with nothing loaded, otherwise the path's entry in host->finalFrames, or 0 when
    // the path has none.
    int GetFinalFrame() override
    {
        if (path.empty())
            return -1;
        auto found = host->finalFrames.find(path);
        return found == host->finalFrames.end() ? 0 : found->second;
    }
    int GetFrame() override { return frame; }
    void SetFrame(int f) override
    {
        // Clamps to [0, final frame], e.g. with finalFrames 7, SetFrame(100) records SetFrame(7).
        // With nothing loaded the upper bound is 0.
        frame = std::clamp(f, 0, std::max(GetFinalFrame(), 0));
        host->Record(name + ".SetFrame(" + std::to_string(frame) + ")");
    }
    void Advance(int n) override
    {
        frame = std::min(frame + n, std::max(GetFinalFrame(), 0));
        // Single-frame ticks go unlogged, so only catch-up jumps such as Advance(19) appear in the
        // log.
        if (n != 1)
            host->Record(name + ".Advance(" + std::to_string(n) + ")");
    }
    void SetPosition(int nx, int ny) override
    {
        x = nx;
        y = ny;
    }
    void SetScale(float, float) override { }
    void GetBounds(GPoint* a, GPoint* b) override
    {
        *a = {};
        *b = {};
    }
    void Draw() override
    {
        // An unloaded sprite draws nothing. A loaded one records "draw <path>@x,y".
        if (!path.empty())
            host->Record("draw " + U8(path.c_str()) + "@" + std::to_string(x) + "," + std::to_string(y));
    }
    int IsEmpty() override { return path.empty(); }
    // The frame resets before the path check. A failed load clears the path, so IsEmpty then
    // reports true.
    int Load(const char16_t* p) override
    {
        host->Record(name + ".Load(" + U8(p) + ")");
        frame = 0;
        if (!p || host->missing.count(p))
        {
            path.clear();
            return 0;
        }
        path = p;
        return 1;
    }
    ISprite* Clone() override { return nullptr; }
    void SetHold(int) override { }
};

struct Player : CountedBase<IGSystem::IPlayer>
{
    std::string name;
    std::u16string path;
    bool stopped = true;
    int left = 0;
    float level = 1.0f;
    Player(Host* h, std::string n)
        : CountedBase(h)
        , name(std::move(n))
    {
    }
    const char16_t* GetPath() override { return path.c_str(); }
    // Opening always leaves the player stopped and is recorded before the path check. A null or
    // missing path clears the path and returns 0.
    int Open(const char16_t* p) override
    {
        host->Record(name + ".Open(" + U8(p) + ")");
        stopped = true;
        if (!p || host->missing.count(p))
        {
            path.clear();
            return 0;
        }
        path = p;
        return 1;
    }
    void Play() override
    {
        host->Record(name + ".Play");
        stopped = false;
        // Starts the countdown at host->voiceLength. Each Wait lowers it through AdvancePlayers,
        // so with voiceLength 12 IsDone turns true after twelve waits.
        left = host->voiceLength;
    }
    void Stop() override
    {
        host->Record(name + ".Stop");
        stopped = true;
        left = 0;
    }
    int IsStopped() override { return stopped; }
    void SetLoops(int n) override { host->Record(name + ".SetLoops(" + std::to_string(n) + ")"); }
    int IsDone() override { return stopped || left <= 0; }
    void SetLevel(float v) override
    {
        level = v;
        host->Record(name + ".SetLevel(" + Level(v) + ")");
    }
    float GetLevel() override { return level; }
};

struct Part : CountedBase<IGSystem::IStage::IPart>
{
    std::string kind;
    Part(Host* h, std::string k)
        : CountedBase(h)
        , kind(std::move(k))
    {
    }
};

// The position only moves up to length, and IsDone holds once it gets there. Start takes a
// reference to each effect part, kept in running until Clear or destruction releases it.
struct Stage : CountedBase<IGSystem::IStage>
{
    std::string name;
    int length = 0;
    int position = 0;
    std::vector<Part*> running;
    Stage(Host* h, int id)
        : CountedBase(h)
        , name("stage#" + std::to_string(id))
    {
    }
    ~Stage() override { Drop(); }
    void Drop()
    {
        for (Part* part : running)
            part->Release();
        running.clear();
    }
    void Note(const std::string& what) { host->Record(name + "." + what); }
    void SetLength(int n) override
    {
        length = n;
        Note("SetLength(" + std::to_string(n) + ")");
    }
    void SetPosition(int n) override
    {
        position = n;
        Note("SetPosition(" + std::to_string(n) + ")");
    }
    void Advance(int n) override
    {
        position = std::min(position + n, length);
        if (n != 1)
            Note("Advance(" + std::to_string(n) + ")");
    }
    int IsDone() override { return position >= length; }
    void Complete() override
    {
        position = length;
        Note("Complete");
    }
    void DrawEffect() override { host->Record("draw effect " + name); }
    // Records "Create<kind>" and hands the caller the new part's initial reference.
    Part* Make(const std::string& kind)
    {
        Note("Create" + kind);
        return new Part(host, kind);
    }
    IPart* CreateColourRamp(std::uint32_t a, std::uint32_t b) override
    {
        return Make("ColourRamp(" + Hex(a) + "," + Hex(b) + ")");
    }
    IPart* CreateSoftness(float s) override { return Make("Softness(" + Level(s) + ")"); }
    IPart* CreateRamp(float a, float b) override { return Make("Ramp(" + Level(a) + "," + Level(b) + ")"); }
    // A null or missing mask path records the failure and returns null instead of a part.
    IPart* LoadMask(const char16_t* path) override
    {
        if (!path || host->missing.count(path))
        {
            Note("LoadMask failed");
            return nullptr;
        }
        return Make("Mask(" + U8(path) + ")");
    }
    IPart* CreateVolumeFade(IGSystem::IPlayer* player, IPart*) override
    {
        // Casts the player to this file's Player to read its name, so the player passed in must
        // come from a fake Device.
        return Make("VolumeFade(" + static_cast<Player*>(player)->name + ")");
    }
    IPart* CreateMaskWipe(IGSystem::ISurface*, IPart*, IPart*, IPart*) override { return Make("MaskWipe"); }
    IPart* CreateDissolve(IGSystem::ISurface*, IPart*) override { return Make("Dissolve"); }
    void Start(IPart* effect) override
    {
        effect->AddRef();
        running.push_back(static_cast<Part*>(effect));
        Note("Start(" + static_cast<Part*>(effect)->kind + ")");
    }
    void Clear() override
    {
        Drop();
        Note("Clear");
    }
};

struct Config : IGSystem::IConfig
{
    Host* host;
    explicit Config(Host* h)
        : host(h)
    {
    }
    // Keys are "section/key" in UTF-8. An empty stored value counts as absent, so a setting set to
    // u"" reads like one never set.
    const std::u16string* Find(const char16_t* section, const char16_t* key)
    {
        auto found = host->config.find(U8(section) + "/" + U8(key));
        return found == host->config.end() || found->second.empty() ? nullptr : &found->second;
    }
    const char16_t* GetString(const char16_t* section, const char16_t* key) override
    {
        const std::u16string* value = Find(section, key);
        return value ? value->c_str() : nullptr;
    }
    int GetInt(const char16_t* section, const char16_t* key, int fallback) override
    {
        const std::u16string* value = Find(section, key);
        // Base 0 follows C prefixes: "4" gives 4, "0x10" gives 16, "010" gives 8. Text that is not
        // a number makes std::stol throw.
        return value ? static_cast<int>(std::stol(tav::ToUtf8(*value), nullptr, 0)) : fallback;
    }
    std::uint32_t GetHex(const char16_t* section, const char16_t* key, std::uint32_t fallback) override
    {
        const std::u16string* value = Find(section, key);
        // Always read as hex, with or without a 0x prefix, so "FF" gives 255.
        return value ? static_cast<std::uint32_t>(std::stoul(tav::ToUtf8(*value), nullptr, 16)) : fallback;
    }
    // Logs "section/key=value" to host->written and stores the value as well, so later reads see
    // it.
    void SetInt(const char16_t* section, const char16_t* key, int value) override
    {
        std::string name = U8(section) + "/" + U8(key);
        host->written.push_back(name + "=" + std::to_string(value));
        host->config[name] = tav::FromUtf8(std::to_string(value));
    }
    // Flushing only counts calls, which a test can compare against an expected number.
    void Flush() override { ++host->flushes; }
};

struct Timer : IGSystem::ITimer
{
    Host* host;
    explicit Timer(Host* h)
        : host(h)
    {
    }
    // Always due, so the frame clock moves only through Wait.
    int IsFrameDue() override { return 1; }
    void Reset() override { host->Record("timer.Reset"); }
    // Returns 0 at once, without advancing, when the host is no longer running. Otherwise the
    // order is: frame up, "wait" logged, players counted down, pointer moved, stopAt checked,
    // onWait called. With stopAt 4, the wait reaching frame 4 returns 0 and skips onWait. onWait
    // may itself clear running, which makes that wait return 0.
    int Wait() override
    {
        if (!host->running)
            return 0;
        ++host->frame;
        host->Record("wait");
        host->AdvancePlayers();
        const FrameInput& in = host->Current();
        // A negative x in the scripted frame leaves the pointer where it was.
        if (in.x >= 0)
        {
            host->mouseX = in.x;
            host->mouseY = in.y;
        }
        if (host->stopAt >= 0 && host->frame >= host->stopAt)
        {
            host->running = false;
            return 0;
        }
        if (host->onWait)
            host->onWait(host->frame);
        return host->running ? 1 : 0;
    }
    int IsPaced() override { return host->paced; }
    void SetPaced(int on) override
    {
        host->paced = on;
        host->Record("timer.SetPaced(" + std::to_string(on) + ")");
    }
};

struct Keyboard : IGSystem::IKeyboard
{
    Host* host;
    explicit Keyboard(Host* h)
        : host(h)
    {
    }
    // The index argument is ignored; each call returns the current frame's scripted masks.
    std::uint32_t GetHeld(int) override { return host->Current().keyHeld; }
    std::uint32_t GetPressed(int) override { return host->Current().keyPressed; }
    std::uint32_t GetReleased(int) override { return host->Current().keyReleased; }
};

struct Mouse : IGSystem::IMouse
{
    Host* host;
    explicit Mouse(Host* h)
        : host(h)
    {
    }
    int GetX() override { return host->mouseX; }
    int GetY() override { return host->mouseY; }
    int GetWheel() override { return host->Current().wheel; }
    void SetPosition(int x, int y) override
    {
        host->mouseX = x;
        host->mouseY = y;
    }
    std::uint32_t GetHeld() override { return host->Current().mouseHeld; }
    std::uint32_t GetPressed() override { return host->Current().mousePressed; }
    std::uint32_t GetReleased() override { return host->Current().mouseReleased; }
    std::uint32_t GetExtra() override { return 0; }
};

struct Screen : IGSystem::IScreen
{
    Host* host;
    int captures = 0;
    explicit Screen(Host* h)
        : host(h)
    {
    }
    IGSystem::ISurface* LoadSurface(const char16_t*) override { return nullptr; }
    IGSystem::ISurface* CreateSurface(int, int, int) override { return new Surface(host, "surface"); }
    IGSystem::ISurface* GetBackBuffer() override { return nullptr; }
    IGSystem::ISurface* Capture() override
    {
        std::string name = "capture#" + std::to_string(++captures);
        host->Record("screen.Capture " + name);
        return new Surface(host, name);
    }
    // Records the surface name, or "fill" when no surface is given, and the colour. The rectangles
    // and the int argument are not recorded.
    void Draw(const GRect*, IGSystem::ISurface* surface, const GRect*, int, std::uint32_t argb) override
    {
        host->Record("screen.Draw(" + (surface ? static_cast<Surface*>(surface)->name : std::string("fill")) + ","
            + Hex(argb) + ")");
    }
    void Present() override { host->Record("present"); }
    int IsFullScreen() override { return host->fullScreen; }
    // Each request is recorded, but the state only changes when refuseFullScreen is off, so a test
    // can check how the engine handles a refused switch.
    void SetFullScreen(int on) override
    {
        host->Record("screen.SetFullScreen(" + std::to_string(on) + ")");
        if (!host->refuseFullScreen)
            host->fullScreen = on;
    }
    IGSystem::ISurface* CreateGlyph(char16_t, int, int, int, std::uint32_t, std::uint32_t) override { return nullptr; }
};

struct Device : IGSystem::IAudioDevice
{
    Host* host;
    std::string kind;
    // Refers to a slot of host->volumes, so volume changes are visible on the host.
    float& volume;
    Device(Host* h, std::string k, float& v)
        : host(h)
        , kind(std::move(k))
        , volume(v)
    {
    }
    void SetVolume(float v) override
    {
        volume = v;
        host->Record(kind + ".SetVolume(" + Level(v) + ")");
    }
    float GetVolume() override { return volume; }
    IGSystem::IPlayer* CreatePlayer() override;
};

struct Audio : IGSystem::IAudio
{
    Host* host;
    Device music;
    Device sound;
    Device voice;
    explicit Audio(Host* h)
        : host(h)
        , music(h, "music", h->volumes[0])
        , sound(h, "sound", h->volumes[1])
        , voice(h, "voice", h->volumes[2])
    {
    }
    // Each device is null while its host flag is off.
    IGSystem::IAudioDevice* GetMusic() override { return host->hasMusic ? &music : nullptr; }
    IGSystem::IAudioDevice* GetSound() override { return host->hasSound ? &sound : nullptr; }
    IGSystem::IAudioDevice* GetVoice() override { return host->hasVoice ? &voice : nullptr; }
};

struct Movie : IGSystem::IMovie
{
    Host* host;
    explicit Movie(Host* h)
        : host(h)
    {
    }
    int Open(const char16_t* path) override
    {
        host->Record("movie.Open(" + U8(path) + ")");
        return path && !host->missing.count(path);
    }
    void Play() override { host->Record("movie.Play"); }
    void Stop() override { host->Record("movie.Stop"); }
    // Reports done at once, so any wait on a movie ends immediately.
    int IsDone() override { return 1; }
    void SetVolume(float v) override { host->Record("movie.SetVolume(" + Level(v) + ")"); }
};

// AddRef and Release return constants, so this object is never deleted through them. Put writes
// "<level> <tag>: <message>", and a null tag leaves the tag empty; a warning without a tag
// therefore reads "W : message".
struct Debug : GCore::IGDebug
{
    std::vector<std::string>* sink;
    explicit Debug(std::vector<std::string>* s)
        : sink(s)
    {
    }
    int AddRef() override { return 2; }
    int Release() override { return 1; }
    int GetValue() override { return 0; }
    void Put(const char* level, const char16_t* tag, const GCore::FormatArgs& args)
    {
        sink->push_back(
            std::string(level) + " " + (tag ? U8(tag) : std::string()) + ": " + tav::ToUtf8(tav::FormatString(args)));
    }
    void ErrorTag(const char16_t*) override { }
    void ErrorV(const char16_t* tag, const GCore::FormatArgs& args) override { Put("E", tag, args); }
    void WarningTag(const char16_t*) override { }
    void WarningV(const char16_t* tag, const GCore::FormatArgs& args) override { Put("W", tag, args); }
    void TraceTag(const char16_t*) override { }
    void TraceV(const char16_t*, const GCore::FormatArgs&) override { }
    void OutputV(const GCore::FormatArgs&) override { }
    void LogV(const GCore::FormatArgs&) override { }
    void ShowBoxV(std::uint32_t, const char16_t*, const GCore::FormatArgs&) override { }
};

// One counter shared by all devices names each player, e.g. the third player created, on the sound
// device, is "sound3". Every music player is kept. The first voice player becomes voicePlayer. Any
// other player fills soundPlayer only while that slot is empty.
IGSystem::IPlayer* Device::CreatePlayer()
{
    auto* player = new Player(host, kind + std::to_string(++host->nextPlayer));
    if (kind == "music")
        host->musicPlayers.push_back(player);
    else if (kind == "voice" && !host->voicePlayer)
        host->voicePlayer = player; // the engine's own; later ones belong to screens
    else if (!host->soundPlayer)
        host->soundPlayer = player;
    return player;
}

} // namespace

// Holds every service by value for the Host's lifetime. Debug writes into host->debugLog rather
// than into Reports().
struct Host::Parts
{
    explicit Parts(Host* h)
        : config(h)
        , timer(h)
        , keyboard(h)
        , mouse(h)
        , screen(h)
        , audio(h)
        , movie(h)
        , debug(&h->debugLog)
    {
    }
    Config config;
    Timer timer;
    Keyboard keyboard;
    Mouse mouse;
    Screen screen;
    Audio audio;
    Movie movie;
    Debug debug;
};

// Parts gets this Host's pointer, and every service keeps it raw.
Host::Host()
    : parts(std::make_unique<Parts>(this))
{
}

Host::~Host() = default;

// Press and hold are set on frame at, and release on at+1. Using |= lets several buttons, or a key
// on the same frame, combine.
void Host::Click(int at, std::uint32_t button)
{
    input[at].mousePressed |= button;
    input[at].mouseHeld |= button;
    input[at + 1].mouseReleased |= button;
}

// Returns the log entries starting with the prefix, in log order. An empty prefix returns the
// whole log.
std::vector<std::string> Host::Entries(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const auto& entry : log)
    {
        if (entry.compare(0, prefix.size(), prefix) == 0)
            out.push_back(entry);
    }
    return out;
}

int Host::Count(const std::string& entry) const
{
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Uses find, not operator[], so reading an unscripted frame returns one shared empty FrameInput
// and never adds entries to input.
const FrameInput& Host::Current() const
{
    static const FrameInput kNone;
    auto found = input.find(frame);
    return found == input.end() ? kNone : found->second;
}

// Only voicePlayer and soundPlayer count down; music players never do. The count stops at 0.
void Host::AdvancePlayers()
{
    for (IPlayer* p : { voicePlayer, soundPlayer })
    {
        if (auto* player = static_cast<Player*>(p); player && !player->stopped && player->left > 0)
            --player->left;
    }
}

GCore::IGDebug* Host::GetDebug()
{
    return &parts->debug;
}

IGSystem::IConfig* Host::GetConfig()
{
    return &parts->config;
}

IGSystem::ITimer* Host::GetTimer()
{
    return &parts->timer;
}

IGSystem::IKeyboard* Host::GetKeyboard()
{
    return &parts->keyboard;
}

IGSystem::IMouse* Host::GetMouse()
{
    return &parts->mouse;
}

IGSystem::IScreen* Host::GetScreen()
{
    return &parts->screen;
}

// Null while hasAudio is off, as GetMovie is with hasMovie.
IGSystem::IAudio* Host::GetAudio()
{
    return hasAudio ? &parts->audio : nullptr;
}

IGSystem::IMovie* Host::GetMovie()
{
    return hasMovie ? &parts->movie : nullptr;
}

// Each new object is numbered by pre-incrementing its own counter. The number appears in its log
// name, e.g. "sprite#5".
IGSystem::IText* Host::CreateText()
{
    return new Text(this, ++nextText);
}

IGSystem::ISprite* Host::CreateSprite()
{
    return new Sprite(this, ++nextSprite);
}

IGSystem::IStage* Host::CreateStage()
{
    return new Stage(this, ++nextStage);
}

// A function-local static that lasts across tests, so a test that checks it clears it first.
std::vector<std::string>& Reports()
{
    static std::vector<std::string> reports;
    return reports;
}

namespace
{

struct Registry : IGSystem::IRegistry
{
    Debug debug { &Reports() };
    // GUID_Check succeeds with a null object, and GUID_Debug returns this Debug, which writes into
    // Reports(). Any other GUID fails with 0.
    int Query(const GCore::Guid& guid, void** object) override
    {
        if (guid == GCore::GUID_Check)
        {
            *object = nullptr;
            return 1;
        }
        if (guid == GCore::GUID_Debug)
        {
            *object = static_cast<GCore::IGDebug*>(&debug);
            return 1;
        }
        return 0;
    }
};

} // namespace

// Binds the registry only while GCore::Debug() returns null, so a debug service that is already
// bound stays in place.
void BindReports()
{
    static Registry registry;
    if (!GCore::Debug())
        GCore::BindServices(&registry);
}

} // namespace fake
