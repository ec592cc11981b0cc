#include "engine/main/CGTav.h"

#include "core/Services.h"
#include "core/Window.h"
#include "engine/main/CGTavParts.h"
#include "interfaces/IEDrama.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "interfaces/IGTavScript.h"
#include "interfaces/IGTavStrategy.h"

#include <new>

namespace GTav
{

namespace
{

using VerifyFunction = int (*)(int version);
using CreateFunFunction = IGTavFun* (*)(IGTavData* data, IGTavDrama* drama);
using CreateScriptFunction = IGTavScript* (*)(IGTavData* data, IGTavDrama* drama, IGTavFun* fun);

const char16_t* InitializeTag(GCore::TagBuffer& tag)
{
    return GCore::BuildTag(tag, u"CGTav", u"Initialize");
}

} // namespace

CGTav::CGTav(IGSystem* host, CGTavParts* parts)
    : _host(host)
    , _parts(parts)
{
}

CGTav::~CGTav()
{
    ReleaseAll();
}

const char16_t* CGTav::ConfigString(const char16_t* section, const char16_t* key) const
{
    IGSystem::IConfig* config = _host ? _host->GetConfig() : nullptr;
    const char16_t* value = config ? config->GetString(section, key) : nullptr;
    return value && *value ? value : nullptr;
}

void CGTav::SetMovieVolume()
{
    IGSystem::IMovie* movie = _host->GetMovie();
    IGSystem::IAudio* audio = _host->GetAudio();
    if (!movie || !audio)
        return;
    if (IGSystem::IAudioDevice* music = audio->GetMusic())
        movie->SetVolume(music->GetVolume());
}

void* CGTav::OpenLibrary(CDll& library, const char16_t* key, const char* createName)
{
    GCore::TagBuffer tag;
    InitializeTag(tag);
    const char16_t* configured = ConfigString(u"Dll", key);
    if (!configured)
    {
        GCore::ReportError(tag, u"%s: %s %s", u"NotFound", u"Dll", key);
        return nullptr;
    }
    // The configuration text may change while the library runs; keep our own copy.
    const std::u16string path = configured;
    if (!library.Load(path.c_str()))
        return nullptr;
    auto verify = reinterpret_cast<VerifyFunction>(library.GetProc("TavVerify"));
    void* create = library.GetProc(createName);
    if (!verify || !create)
    {
        GCore::ReportError(tag, u"%s: (%s) %s", u"Failed", path, u"GetProcAddress");
        return nullptr;
    }
    if (!verify(kLibraryVersion))
    {
        GCore::ReportError(tag, u"%s: (%s) %s", u"Failed", path, u"Verify");
        return nullptr;
    }
    return create;
}

int CGTav::Initialize()
{
    ReleaseAll();
    if (!_host)
        return 0;

    SetMovieVolume();

    _drama = _parts->CreateDrama(_host);
    if (!_drama)
        return 0;
    _data = _parts->CreateData(_drama);
    if (!_data)
        return 0;

    auto createFun = reinterpret_cast<CreateFunFunction>(OpenLibrary(_funLibrary, u"TavFun", "TavCreateFun"));
    if (!createFun)
        return 0;
    _fun = createFun(_data, _drama);
    if (!_fun)
        return 0;

    auto createScript
        = reinterpret_cast<CreateScriptFunction>(OpenLibrary(_scriptLibrary, u"TavScript", "TavCreateScript"));
    if (!createScript)
        return 0;
    _script = createScript(_data, _drama, _fun);
    if (!_script)
        return 0;

    _strategy = _parts->CreateStrategy(_data, _drama, _fun, _script);
    if (!_strategy)
        return 0;

    _parts->Link(_drama, _data, _strategy, _script, _fun);

    if (const char16_t* music = ConfigString(u"Tav", u"TitMus"))
        _titleMusic = music;

    // Added last, so the main object sees every message before the strategy
    // and the script.
    _proc = new (std::nothrow) CWindow::TProc<CGTav>(this, &CGTav::WindowProc);
    if (!_proc)
        return 0;
    if (GCore::IGWindow* window = GCore::WindowService())
        window->AddProc(_proc);

    if (GCore::IGWindow* window = _host->GetWindow())
        window->Show(1);
    return 1;
}

void CGTav::ReleaseAll()
{
    if (_proc)
    {
        if (GCore::IGWindow* window = GCore::WindowService())
            window->RemoveProc(_proc);
        _proc->Release();
        _proc = nullptr;
    }
    // The strategy goes first: its release takes its own window procedure
    // out of the chain.
    GCore::SafeRelease(_strategy);
    GCore::SafeRelease(_script);
    GCore::SafeRelease(_fun);
    GCore::SafeRelease(_data);
    GCore::SafeRelease(_drama);
}

void CGTav::StopMovie()
{
    if (!_drama)
        return;
    IEDrama* engine = _parts->Engine(_drama);
    if (engine && !engine->IsMovieDone())
        _drama->PlayMovie(nullptr);
}

int CGTav::Ask(const std::u16string& question)
{
    if (!_drama || !_drama->IsConfirmOn())
        return 1;
    _questionOpen = 1;
    const int answer = _drama->Confirm(question.c_str(), 1);
    _questionOpen = 0;
    return answer;
}

bool CGTav::IsAnyQuestionOpen()
{
    return _questionOpen || (_drama && _parts->IsQuestionOpen(_drama));
}

int CGTav::WindowProc(HWnd, std::uint32_t message, WParam wParam, LParam)
{
    if (message == WM_CLOSE)
    {
        const char16_t* text = ConfigString(u"Tav", u"RemEoa");
        if (!text)
            return 0;
        if (IsAnyQuestionOpen())
            return 1;
        const std::u16string question = text;
        StopMovie();
        if (!Ask(question))
            return 1;
        // Confirmed: the window service's own handling of the close request
        // posts WM_DESTROY to the window (the engine has no queue of its own
        // to post to), and the procedures after this one leave it alone.
        return 0;
    }
    if (message == WM_CHAR && wParam == VK_ESCAPE)
    {
        StopMovie();
        const char16_t* text = ConfigString(u"Tav", u"RemRtt");
        if (!text)
            return 0;
        // Any other question open (the save screen's, a scene's) answers Esc
        // itself as no; asking ours over it would stack the two, and one
        // click would answer both.
        if (IsAnyQuestionOpen() || !_data || _data->IsTitle())
            return 1;
        const std::u16string question = text;
        if (!Ask(question))
            return 1;
        if (_data->IsFunMode())
            _data->SetState(kStateNone);
        else
            _data->GameEnd();
        return 1;
    }
    return 0;
}

} // namespace GTav
