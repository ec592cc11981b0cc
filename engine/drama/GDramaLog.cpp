#include "engine/drama/GDramaLog.h"

#include "core/Services.h"
#include "engine/button/TableFiles.h"
#include "engine/drama/ETextFields.h"
#include "platform/Format.h"

#include <algorithm>

namespace CGDrama
{

CLog::CLog(IGSystem* host)
    : _host(host)
    , _buttons(host)
{
}

CLog::~CLog()
{
    Clear();
}

void CLog::Clear()
{
    GCore::SafeRelease(_indicator);
    GCore::SafeRelease(_background);
    GCore::SafeRelease(_voice);
    for (auto& row : _rows)
    {
        GCore::SafeRelease(row.icon);
        for (auto& text : row.texts)
            GCore::SafeRelease(text);
    }
    _rows.clear();
    _history.clear();
    _tail = 0;
    _head = -1;
    _positions = 0;
    _scroll = 0;
}

namespace
{

const char16_t* ConfigText(IGSystem::IConfig* config, const char16_t* key)
{
    const char16_t* value = config->GetString(u"Drama", key);
    return value && *value ? value : nullptr;
}

// A path format from the configuration is used only when it holds no more
// than its integer conversions.
const char16_t* CheckedFormat(const char16_t* format, int conversions, const char16_t* key)
{
    if (!format || tav::IsIntegerFormat(format, conversions))
        return format;
    GCore::TagBuffer tag;
    GCore::ReportWarning(
        GCore::BuildTag(tag, u"CGDrama", u"CLog", u"Initialize"), u"%s: %s (%s)", u"Error", key, format);
    return nullptr;
}

} // namespace

int CLog::Initialize(int fieldCount)
{
    Clear();
    IGSystem::IConfig* config = _host ? _host->GetConfig() : nullptr;
    if (!config)
        return 0;
    int max = config->GetInt(u"Drama", u"LogMax", 256);
    int rows = config->GetInt(u"Drama", u"LogRng", 4);
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CGDrama", u"CLog", u"Initialize");
    if (max < 1 || rows < 1 || max < rows)
    {
        GCore::ReportError(tag, u"%s: %s", u"Error", u"profile");
        return 0;
    }
    // Sizes beyond these would only reserve memory nobody can scroll through.
    constexpr int kMostPages = 4096;
    constexpr int kMostRows = 64;
    if (max > kMostPages || rows > kMostRows)
    {
        GCore::ReportWarning(tag, u"%s: (%s) %d %d -> %d %d", u"count", u"LogMax LogRng", max, rows,
            std::min(max, kMostPages), std::min(rows, kMostRows));
        max = std::min(max, kMostPages);
        rows = std::min(rows, kMostRows);
    }
    const char16_t* buttons = ConfigText(config, u"LogBtn");
    const char16_t* background = ConfigText(config, u"LogSpr");
    const char16_t* style = CheckedFormat(ConfigText(config, u"LogTsf"), 2, u"LogTsf");
    const char16_t* icon = CheckedFormat(ConfigText(config, u"LogVce"), 1, u"LogVce");
    const char16_t* format = CheckedFormat(ConfigText(config, u"LogFmt"), 2, u"LogFmt");

    _buttons.Clear();
    if (buttons && !_buttons.Load(buttons))
        return 0;
    _format = format ? format : u"";
    IGSystem::IAudio* audio = _host->GetAudio();
    if (audio && audio->GetVoice())
        _voice = audio->GetVoice()->CreatePlayer();
    _background = _host->CreateSprite();
    if (_background && background)
        _background->Load(background);

    _indicator = _host->CreateText();
    GCore::PathText path;
    if (_indicator)
    {
        if (style && tav::CanOpenDataFile(GCore::FormatInto(path, style, rows, 0)))
            _indicator->LoadStyle(path);
        _indicator->Clear();
    }
    _rows.resize(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
    {
        Row& row = _rows[r];
        row.icon = _host->CreateSprite();
        if (row.icon && icon)
            row.icon->Load(GCore::FormatInto(path, icon, r));
        row.texts.resize(fieldCount > 0 ? static_cast<std::size_t>(fieldCount) : 0);
        for (int f = 0; f < fieldCount; ++f)
        {
            IGSystem::IText* text = _host->CreateText();
            row.texts[f] = text;
            if (!text)
                continue;
            if (style && tav::CanOpenDataFile(GCore::FormatInto(path, style, r, f)))
                text->LoadStyle(path);
            text->Clear();
        }
    }
    _max = max;
    _history.assign(static_cast<std::size_t>(max), Entry {});
    return 1;
}

void CLog::Add(const CETextFields&, const std::u16string&) { }

void CLog::Run() { }

} // namespace CGDrama
