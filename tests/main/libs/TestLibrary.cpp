// A stand-in for the shop and scenario libraries in the main object's tests.
// It exports the handshake (TavVerify, TavCreateFun, TavCreateScript) and
// answers from section "Test" of the host's configuration:
//   Menu=1,0,...    answers of the top menu in turn; the last one repeats;
//                   5 opens the save screen and then answers 0
//   MemoryFrames=N  frames the collection mode runs at most (default 1000)
// Everything it is asked is written to the host's debug service as a trace
// with the tag "test", so a test reads one ordered log of the engine's
// fakes and of this library. Built four times:
//   TEST_LIBRARY_NAME  the name in its notes ("fun", "script", ...)
//   TEST_REFUSE        TavVerify refuses every version
//   TEST_BARE          only TavVerify is exported
#include "interfaces/Export.h"
#include "tests/common/Stubs.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{

using namespace GTav;
using namespace TavTest;

IGSystem* gHost = nullptr; // the host of the last object made, for the unload note

void Note(IGSystem* host, const std::u16string& text)
{
    if (!host)
        return;
    if (GCore::IGDebug* debug = host->GetDebug())
        debug->Trace(u"test", u"%s", text);
}

#ifndef TEST_BARE

std::u16string Hex(std::uint32_t value)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    std::u16string text;
    do
    {
        text.insert(text.begin(), kDigits[value & 15]);
        value >>= 4;
    } while (value);
    return u"0x" + text;
}

int ConfigInt(IGSystem* host, const char16_t* key, int fallback)
{
    IGSystem::IConfig* config = host ? host->GetConfig() : nullptr;
    return config ? config->GetInt(u"Test", key, fallback) : fallback;
}

class TestFun final : public Saving<StubFun>
{
public:
    TestFun(IGTavData* data, IGTavDrama* drama)
        : _data(data)
        , _drama(drama)
    {
    }

    int Release() override
    {
        if (--refs > 0)
            return refs;
        Note(_drama->GetHost(), u"fun.release");
        delete this;
        return 0;
    }
    IGSystem* GetHost() override { return _drama->GetHost(); }
    void GameEnd() override { Note(GetHost(), u"fun.end"); }
    IGTavData* GetData() override { return _data; }
    IGTavDrama* GetDrama() override { return _drama; }

    // The collection mode: runs until the state leaves 4 (Esc) or its
    // frames are used up.
    int MemoryMenu(IGTavScript*) override
    {
        Note(GetHost(), u"fun.memory");
        const int frames = ConfigInt(GetHost(), u"MemoryFrames", 1000);
        for (int i = 0; i < frames && _data->GetState() == kStateFun; ++i)
        {
            if (!_drama->WaitFrames(1))
                break;
        }
        Note(GetHost(), u"fun.memory.end");
        return 1;
    }

private:
    IGTavData* _data;
    IGTavDrama* _drama;
};

class TestScript final : public Saving<StubScript>
{
public:
    static constexpr int kMenuSaveScreen = 5;

    TestScript(IGTavData* data, IGTavDrama* drama, IGTavFun* fun)
        : _data(data)
        , _drama(drama)
        , _fun(fun)
        , _proc(new WindowHook(this))
        , _state(GTav::kStateBlockSize, 0)
    {
        const std::uint32_t size = GTav::kStateBlockSize;
        std::memcpy(_state.data(), &size, sizeof size);
        // Like the real script object: its window procedure joins the chain
        // when the object is made.
        void* window = nullptr;
        if (IGSystem* host = GetHost(); host && host->GetRegistry()->Query(GCore::GUID_Window, &window) && window)
        {
            _window = static_cast<GCore::IGWindow*>(window);
            _window->AddProc(_proc);
        }
        if (IGSystem::IConfig* config = GetHost()->GetConfig())
        {
            if (const char16_t* menu = config->GetString(u"Test", u"Menu"))
            {
                int value = 0;
                bool digits = false;
                for (const char16_t* c = menu;; ++c)
                {
                    if (*c >= u'0' && *c <= u'9')
                    {
                        value = value * 10 + (*c - u'0');
                        digits = true;
                    }
                    else
                    {
                        if (digits)
                            _menu.push_back(value);
                        value = 0;
                        digits = false;
                        if (!*c)
                            break;
                    }
                }
            }
        }
        if (_menu.empty())
            _menu.push_back(1);
    }

    int Release() override
    {
        if (--refs > 0)
            return refs;
        Note(GetHost(), u"script.release");
        if (_window)
            _window->RemoveProc(_proc);
        _proc->Release();
        delete this;
        return 0;
    }
    IGSystem* GetHost() override { return _drama->GetHost(); }
    void GameEnd() override { Note(GetHost(), u"script.end"); }
    IGTavData* GetData() override { return _data; }
    IGTavDrama* GetDrama() override { return _drama; }
    IGTavFun* GetFun() override { return _fun; }
    const std::uint8_t* GetInitialState() override { return _state.data(); }

    int MainMenu(IGTavStrategy*) override
    {
        const int answer = _menu[_next < _menu.size() ? _next : _menu.size() - 1];
        ++_next;
        Note(GetHost(), u"script.menu " + std::u16string(1, static_cast<char16_t>(u'0' + answer % 10)));
        if (answer == kMenuSaveScreen)
        {
            _data->OpenSaveScreen();
            Note(GetHost(), u"script.savescreen");
            return 0;
        }
        if (!answer)
            _drama->WaitFrames(1);
        return answer;
    }
    void InitTurnHead() override { Note(GetHost(), u"script.turnhead"); }
    int EndTurn() override
    {
        Note(GetHost(), u"script.endturn");
        return 0;
    }

private:
    struct WindowHook final : GCore::IGWindow::IProc
    {
        explicit WindowHook(TestScript* owner)
            : script(owner)
        {
        }
        int AddRef() override { return ++count; }
        int Release() override
        {
            const int left = --count;
            if (!left)
                delete this;
            return left;
        }
        int Proc(HWnd, std::uint32_t message, WParam, LParam) override
        {
            Note(script->GetHost(), u"script.proc " + Hex(message));
            return 0;
        }
        TestScript* script;
        int count = 1;
    };

    IGTavData* _data;
    IGTavDrama* _drama;
    IGTavFun* _fun;
    WindowHook* _proc;
    GCore::IGWindow* _window = nullptr;
    std::vector<std::uint8_t> _state;
    std::vector<int> _menu;
    std::size_t _next = 0;
};

#endif

__attribute__((destructor)) void OnUnload()
{
    Note(gHost, u"" TEST_LIBRARY_NAME ".unload");
}

} // namespace

TAV_EXPORT int TavVerify(int version)
{
#ifdef TEST_REFUSE
    (void)version;
    return 0;
#else
    return version == 20 ? 1 : 0;
#endif
}

#ifndef TEST_BARE

TAV_EXPORT GTav::IGTavFun* TavCreateFun(GTav::IGTavData* data, GTav::IGTavDrama* drama)
{
    gHost = drama->GetHost();
    Note(gHost, u"" TEST_LIBRARY_NAME ".create");
    return new TestFun(data, drama);
}

TAV_EXPORT GTav::IGTavScript* TavCreateScript(GTav::IGTavData* data, GTav::IGTavDrama* drama, GTav::IGTavFun* fun)
{
    gHost = drama->GetHost();
    Note(gHost, u"" TEST_LIBRARY_NAME ".create");
    return new TestScript(data, drama, fun);
}

#endif
