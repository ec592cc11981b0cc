/*
 * Keeps a fixed-size ring of recorded pages, each holding every text field's lines and a voice
 * path, and shows them on a scrollable screen of LogRng rows with a page indicator, navigation
 * buttons and a voice replay per row. Initialize reads the configuration and creates every sprite,
 * text and player, and must come before Add and Run; Clear releases them and empties the ring. Add
 * writes each page at the head of the ring. Run loads the background on its first call, starts at
 * the newest screen and loops drawing, hit-testing and reading the mouse until the screen closes.
 * Refresh rebuilds the row texts, the indicator and the button states from _scroll whenever the
 * scroll moves.
 */
#include "engine/drama/GDramaLog.h"

#include "core/Services.h"
#include "engine/button/TableFiles.h"
#include "engine/drama/ETextFields.h"
#include "interfaces/IEDrama.h"
#include "platform/Format.h"
#include "platform/FullWidth.h"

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

// Releases every host object this log created and resets the ring to empty: _head -1 means no page
// is kept. The button table and _max are left for Initialize to replace.
void CLog::Clear()
{
    GCore::SafeRelease(_indicator);
    GCore::SafeRelease(_background);
    _backgroundPath.clear();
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

// Answers null for a missing key and for an empty value alike, so callers test a single condition.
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

// Answers 1 once the ring and the rows are built. On 0 the rows are still empty because Clear
// already ran, so CanRun stays false. Example: LogMax 5000 with LogRng 4 passes the checks and is
// cut to 4096 and 4.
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
    // Style paths take a row and a field number, the icon path takes only a row number, and the
    // indicator format takes the shown position and the position count. A format with other
    // conversions is dropped with a warning.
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
    // The panel is read when the backlog first opens: most runs of the game
    // never open it, and reading it here would slow every start.
    _background = _host->CreateSprite();
    _backgroundPath = background ? background : u"";

    _indicator = _host->CreateText();
    GCore::PathText path;
    if (_indicator)
    {
        // The indicator's style uses row number rows, one past the last real row, with field 0, so
        // its path differs from every row's.
        if (style && tav::CanOpenDataFile(GCore::FormatInto(path, style, rows, 0)))
            _indicator->LoadStyle(path);
        _indicator->Clear();
    }
    _rows.resize(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
    {
        Row& row = _rows[r];
        row.icon = _host->CreateSprite();
        // Every row gets an icon sprite even when no icon format is set; Draw shows it only while
        // the row holds a voice.
        if (row.icon && icon)
            row.icon->Load(GCore::FormatInto(path, icon, r));
        // A zero or negative field count gives rows with no texts.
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
    // Every slot starts empty, and Add overwrites slots in place, so the ring is never reallocated
    // after this.
    _history.assign(static_cast<std::size_t>(max), Entry {});
    return 1;
}

// Counts from the oldest slot _tail to _head inclusive, wrapping around. With 6 slots, _tail 2 and
// _head 0: (0 - 2 + 6) % 6 + 1 = 5 pages.
int CLog::GetPageCount() const
{
    if (_head < 0 || _history.empty())
        return 0;
    const int size = static_cast<int>(_history.size());
    return (_head - _tail + size) % size + 1;
}

void CLog::Add(const CETextFields& fields, const std::u16string& voice)
{
    if (_history.empty() || _rows.empty())
        return;
    bool hasText = false;
    // Stops scanning at the first field that holds a nonempty line.
    for (int f = 0; f < fields.Count() && !hasText; ++f)
    {
        for (const auto& line : fields.GetLines(f))
            hasText |= !line.empty();
    }
    if (voice.empty() && !hasText)
        return;

    // The ring: positions grows with the pages until it reaches what can be
    // scrolled; from then on the oldest page gives way to the newest, so the
    // ring holds at most LogMax - 1 pages.
    const int size = static_cast<int>(_history.size());
    const int rows = static_cast<int>(_rows.size());
    // Trace with LogMax 6 and LogRng 2. The first page puts _head on _tail (0) and makes
    // _positions 1. The second page leaves it at 1, since both pages fit one screen. Pages three
    // to five raise it to 4 = 6 - 2. The sixth page advances _tail instead, leaving 5 pages and 4
    // positions, and from then on each page moves both ends.
    ++_head;
    if (_positions < size - rows)
    {
        if (_head >= rows || _head == _tail)
            ++_positions;
    }
    else
        ++_tail;
    if (_head >= size)
        _head = 0;
    if (_tail >= size)
        _tail = 0;

    // The slot is reused, so its old lines are cleared before the new fields are copied in.
    Entry& entry = _history[static_cast<std::size_t>(_head)];
    entry.lines.clear();
    for (int f = 0; f < fields.Count(); ++f)
        entry.lines.push_back(fields.GetLines(f));
    entry.voice = voice;
}

void CLog::EnableButton(int id, bool on)
{
    if (CGButton::CButton* button = _buttons.Find(id))
    {
        if (on)
            button->state |= CGButton::kEnabled;
        else
            button->state &= ~(CGButton::kEnabled | CGButton::kCurrent);
    }
}

// _scroll is the index of the page in the top row, counted from the oldest page. Run calls this
// when the screen opens and ScrollTo calls it on each move.
void CLog::Refresh()
{
    for (auto& row : _rows)
    {
        // A row without a page shows no voice icon either.
        row.voice.clear();
        for (IGSystem::IText* text : row.texts)
        {
            if (text)
                text->Clear();
        }
    }
    if (!_format.empty() && _indicator)
    {
        _indicator->Clear();
        GCore::ShortText page;
        // Shows _scroll + 1 out of _positions, in full-width characters cut to 63 units. With an
        // empty ring this is 0 and 0.
        GCore::FormatInto(page, _format.c_str(), _scroll + 1, _positions);
        std::u16string wide = tav::ToFullWidth(page.text);
        if (wide.size() > 63)
            wide.resize(63);
        _indicator->Append(wide.c_str());
    }
    for (int id = 1; id <= 6; ++id)
        EnableButton(id, true);
    // At the oldest position the three older buttons are disabled. At the newest position, or when
    // every page fits one screen, the three newer buttons are disabled.
    if (_scroll < 1)
    {
        for (int id : { 4, 5, 6 })
            EnableButton(id, false);
    }
    if (_positions <= _scroll + 1)
    {
        for (int id : { 1, 2, 3 })
            EnableButton(id, false);
    }
    const int size = static_cast<int>(_history.size());
    const int pages = GetPageCount();
    for (int i = 0; i < static_cast<int>(_rows.size()); ++i)
    {
        const int page = _scroll + i;
        // With an empty ring _scroll is -1, so no row is filled. When there are fewer pages than
        // rows, the rows past the last page stay blank.
        const bool shown = _scroll >= 0 && page < pages;
        if (shown)
            FillRow((_tail + page) % size, i);
        // Only a row with a voice offers its replay button.
        EnableButton(kFirstRowButton + i, shown && !_rows[static_cast<std::size_t>(i)].voice.empty());
    }
}

// Copies one ring slot into one row. The row gets the slot's voice and, for each field both sides
// have, every line followed by a line break; Refresh has cleared the texts beforehand.
void CLog::FillRow(int entry, int row)
{
    Row& target = _rows[static_cast<std::size_t>(row)];
    const Entry& source = _history[static_cast<std::size_t>(entry)];
    target.voice = source.voice;
    for (std::size_t f = 0; f < target.texts.size() && f < source.lines.size(); ++f)
    {
        IGSystem::IText* text = target.texts[f];
        if (!text)
            continue;
        for (const auto& line : source.lines[f])
        {
            text->Append(line.c_str());
            text->NewLine();
        }
    }
}

// Texts are drawn last, so they sit above the background, the buttons and the voice icons.
void CLog::Draw()
{
    if (_background)
        _background->Draw();
    _buttons.Draw();
    if (_indicator)
        _indicator->Draw();
    for (const auto& row : _rows)
    {
        if (!row.voice.empty() && row.icon)
            row.icon->Draw();
    }
    for (const auto& row : _rows)
    {
        for (IGSystem::IText* text : row.texts)
        {
            if (text)
                text->Draw();
        }
    }
}

// Runs before Run reads GetCurrent, so the button hit test reflects this frame's cursor.
void CLog::Animate()
{
    if (_background)
        _background->Advance(1);
    _buttons.HitTest();
    for (const auto& row : _rows)
    {
        if (row.icon)
            row.icon->Advance(0);
    }
}

// Stops whatever is playing first, so a new replay cuts off the previous one. The caller
// range-checks the row index.
void CLog::PlayVoice(int row)
{
    if (!_voice)
        return;
    _voice->Stop();
    const std::u16string& voice = _rows[static_cast<std::size_t>(row)].voice;
    if (!voice.empty() && _voice->Open(voice.c_str()))
        _voice->Play();
}

// Refreshes only on a real move, so Run plays the page sound only when the view actually changed.
bool CLog::ScrollTo(int position)
{
    if (position == _scroll)
        return false;
    _scroll = position;
    Refresh();
    return true;
}

// Returns when the player closes the screen (with the cancel sound), when the timer wait fails, or
// when the engine stops running. Each time the screen opens, the scroll is reset to the newest
// position.
void CLog::Run(IEDrama& drama)
{
    IGSystem::ITimer* timer = _host->GetTimer();
    IGSystem::IScreen* screen = _host->GetScreen();
    IGSystem::IMouse* mouse = _host->GetMouse();
    // The background is read only on the first opening; clearing the path keeps later openings
    // from reading it again.
    if (_background && !_backgroundPath.empty())
    {
        _background->Load(_backgroundPath.c_str());
        _backgroundPath.clear();
    }
    _scroll = _positions - 1;
    Refresh();
    if (timer)
        timer->Reset();
    // Without a timer the screen is refreshed once but the loop never runs.
    if (!timer || !drama.IsRunning())
        return;

    const int rows = static_cast<int>(_rows.size());
    const int newest = _positions - 1;
    int pressed = -1; // the button under the last left press
    bool rightArmed = false;
    // Seeded with the button under the cursor when the screen opens, so that button makes no
    // cursor sound.
    int current = _buttons.GetCurrent();
    auto close = [&]
    {
        if (_voice)
            _voice->Stop();
        drama.PlayCommonSound(IEDrama::kSoundCancel);
    };
    while (drama.IsRunning())
    {
        if (timer->IsFrameDue())
        {
            Draw();
            if (screen)
                screen->Present();
        }
        if (!timer->Wait())
            return;
        Animate();

        const std::uint32_t released = mouse ? mouse->GetReleased() : 0;
        const std::uint32_t pressedBits = mouse ? mouse->GetPressed() : 0;
        const int wheel = mouse ? mouse->GetWheel() : 0;
        const int hit = _buttons.GetCurrent();
        int target = _scroll;

        // A right release closes the screen only after a right press seen inside this loop. A
        // release whose press came before the screen opened is therefore ignored.
        if (pressedBits & IGSystem::kMouseRight)
            rightArmed = true;
        if ((released & IGSystem::kMouseRight) && rightArmed)
        {
            close();
            return;
        }
        if (pressedBits & IGSystem::kMouseLeft)
            pressed = hit;
        // A left click acts only when the press and the release land on the same button; releasing
        // anywhere else cancels it.
        if ((released & IGSystem::kMouseLeft) && pressed != -1)
        {
            const int button = pressed;
            pressed = -1;
            if (button == hit)
            {
                switch (button)
                {
                case 0:
                    close();
                    return;
                case 1:
                    // Targets are clamped to the range 0 to newest. With 10 positions, 4 rows and
                    // _scroll 7, button 2 gives min(11, 9) = 9.
                    target = std::min(_scroll + 1, newest);
                    break;
                case 2:
                    target = std::min(_scroll + rows, newest);
                    break;
                case 3:
                    target = newest;
                    break;
                case 4:
                    // With an empty ring _scroll is -1; buttons 4 and 6 leave it there instead of
                    // moving it to 0.
                    target = _scroll >= 1 ? _scroll - 1 : _scroll;
                    break;
                case 5:
                    target = std::max(_scroll - rows, 0);
                    break;
                case 6:
                    target = _scroll >= 1 ? 0 : _scroll;
                    break;
                default:
                    if (button >= kFirstRowButton && button < kFirstRowButton + rows)
                        PlayVoice(button - kFirstRowButton);
                    break;
                }
            }
        }
        // The wheel overrides any button target from the same frame. A positive wheel value goes
        // one page older, a negative value one page newer.
        if (wheel > 0 && _scroll > 0)
            target = _scroll - 1;
        else if (wheel < 0 && _scroll < newest)
            target = _scroll + 1;
        if (ScrollTo(target))
            drama.PlayCommonSound(IEDrama::kSoundPage);

        // The cursor sound plays when the cursor moves onto a different enabled button, not when
        // it moves off onto no button.
        if (hit != current && hit != -1)
        {
            CGButton::CButton* button = _buttons.Find(hit);
            if (button && (button->state & CGButton::kEnabled))
                drama.PlayCommonSound(IEDrama::kSoundCursor);
        }
        current = hit;
    }
}

} // namespace CGDrama
