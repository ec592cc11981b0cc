/*
 * Runs a paged list screen from which the player picks one entry, with kRows entries on each page.
 * CCatalog fills its entries either from caller arrays (Build) or from a "#CATALOG" table (Load).
 * Set then applies labels and marks and chooses the starting page. Run loads the button table
 * named in the "Tav" config section, shows pages and per-entry previews, and loops until an entry
 * is chosen, the player backs out, or frames stop. SelectCatalog and SelectCatalogFile drive this
 * order: take the caller's title, build or load, Set, optionally pick a start page, Run, then
 * clear the screen. They answer the entry index, or -1.
 */
#include "engine/catalog/Catalog.h"

#include "core/ButtonClick.h"
#include "core/Services.h"
#include "core/csv/Csv.h"
#include "core/files/FileLoad.h"
#include "engine/button/TableFiles.h"
#include "platform/Format.h"

#include <algorithm>
#include <string_view>

namespace GTav
{

namespace
{

// Colour values for SetTextColor: kActive for headings and marked entries, kInactive for unmarked
// entries.
constexpr std::uint32_t kActive = 0xFFFFFFFFu;
constexpr std::uint32_t kInactive = 0x7FFFFFFFu;

bool SameLetters(std::u16string_view a, std::u16string_view b)
{
    // Only ASCII a to z are folded; every other character must match exactly.
    auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

// The mark of a mark row ("#DATA" -> "DATA").
std::u16string_view MarkOf(const tav::CTableRows::Row& row)
{
    // An empty row yields an empty mark, which matches no name.
    return row.empty() ? std::u16string_view() : row[0].substr(1);
}

// A path cell relative to the table: empty for a missing, empty or "-" cell.
std::u16string PathCell(const char16_t* table, const tav::CTableRows::Row& row, std::size_t cell)
{
    if (row.size() <= cell || row[cell].empty() || row[cell] == u"-")
        return {};
    return tav::JoinTablePath(table, row[cell]);
}

// The lines of a decoded text file, without its last line break.
std::vector<std::u16string> SplitLines(std::u16string_view text)
{
    // Starts with one empty line, so text without breaks is a single line. "\r\n" counts as one
    // break, and "a\n\nb" gives a, an empty line, and b.
    std::vector<std::u16string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char16_t c = text[i];
        if (c == u'\r' || c == u'\n')
        {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.emplace_back();
        }
        else
            lines.back().push_back(c);
    }
    // Only the final empty line is dropped: "a\n" gives just a.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

void CGTavDrama::CCatalog::Build(const char16_t* const* images, const char16_t* const* hints, int count,
    const char16_t* textStyle, const char16_t* hintStyle)
{
    count = std::max(count, 0);
    // Rounds up: a count of 2*kRows+1 entries makes 3 pages, the last holding one entry.
    _pageCount = (count + kRows - 1) / kRows;
    _page = 0;
    _facade->SetTextColor(kTextField, kActive);
    if (textStyle)
        _facade->LoadTextStyle(kTextField, textStyle);
    _facade->SetTextColor(kHintField, kActive);
    if (hintStyle)
        _facade->LoadTextStyle(kHintField, hintStyle);
    // Entries are reset. The path arrays and their elements may be null, and the paths given are
    // used as they are, not joined to any folder.
    _entries.assign(static_cast<std::size_t>(count), CatalogEntry {});
    for (int i = 0; i < count; ++i)
    {
        if (images && images[i])
            _entries[static_cast<std::size_t>(i)].image = images[i];
        if (hints && hints[i])
            _entries[static_cast<std::size_t>(i)].hint = hints[i];
    }
}

int CGTavDrama::CCatalog::Load(const char16_t* path)
{
    GCore::TagBuffer tag;
    GCore::BuildTag(tag, u"CGTavDrama", u"CCatalog", u"Load");
    if (!path)
    {
        GCore::ReportError(tag, u"%s: (%s)", u"Error", u"null");
        return 0;
    }
    tav::CTableRows rows;
    if (!tav::LoadTableRows(path, rows))
        return 0;
    auto refuse = [&](const char16_t* no, const char16_t* what)
    {
        if (no)
            GCore::ReportError(tag, u"%s: (%s) %s %s", u"Error", path, no, what);
        else
            GCore::ReportError(tag, u"%s: (%s) %s", u"Error", path, what);
        return 0;
    };

    std::size_t at = rows.FindMark(0);
    // Header names are matched without regard to ASCII case.
    if (at == rows.Count() || !SameLetters(MarkOf(rows[at]), u"CATALOG"))
        return refuse(u"no", u"header");

    // Key rows, until all four keys have appeared or a mark row comes.
    bool line = false;
    bool page = false;
    bool hint = false;
    bool text = false;
    long pages = 0;
    for (++at; at < rows.Count(); ++at)
    {
        const auto& row = rows[at];
        // Key rows end at the next mark row; rows with fewer than two cells are skipped.
        if (!row.empty() && !row[0].empty() && row[0][0] == u'#')
            break;
        if (row.size() < 2)
            continue;
        std::u16string_view key = row[0];
        if (SameLetters(key, u"LINE"))
        {
            line = true;
            // The table's line count must equal the screen's fixed kRows.
            if (tav::ReadSignedCell(row[1]) != kRows)
                return refuse(nullptr, u"header");
        }
        else if (SameLetters(key, u"PAGE"))
        {
            page = true;
            pages = tav::ReadSignedCell(row[1]);
            // Only ten pages have a button; more could never be reached.
            if (pages < 0 || pages > kMostPages)
                return refuse(nullptr, u"header");
        }
        else if (SameLetters(key, u"HINT") || SameLetters(key, u"TEXT"))
        {
            const bool isHint = SameLetters(key, u"HINT");
            (isHint ? hint : text) = true;
            const int field = isHint ? kHintField : kTextField;
            _facade->SetTextColor(field, kActive);
            // An empty style cell still resets the field's colour.
            if (!row[1].empty())
                _facade->LoadTextStyle(field, tav::JoinTablePath(path, row[1]).c_str());
        }
        else if (SameLetters(key, u"TITLE") && _title.empty())
            _title = row[1];
        if (line && page && hint && text)
        {
            // Once all four keys are in, any rows before the next mark are skipped by FindMark.
            ++at;
            break;
        }
    }
    // HINT and TEXT are optional; LINE and PAGE are required.
    if (!line || !page)
        return refuse(nullptr, u"header");
    // When the key loop stopped on a mark row, at still points at it, so FindMark returns that
    // row.
    at = rows.FindMark(at);
    if (at == rows.Count() || !SameLetters(MarkOf(rows[at]), u"DATA"))
        return refuse(u"no", u"data");

    _pageCount = static_cast<int>(pages);
    _page = 0;
    // The table fixes the size at PAGE full pages; PAGE 0 leaves no entries.
    _entries.assign(static_cast<std::size_t>(_pageCount * kRows), CatalogEntry {});
    for (++at; at < rows.Count(); ++at)
    {
        const auto& row = rows[at];
        // Rows that do not start with an index (blank lines, remarks) hold no entry.
        if (row.empty() || row[0].empty() || row[0][0] < u'0' || row[0][0] > u'9')
            continue;
        // The base comes from the prefix, so "010" is read in octal as entry 8.
        unsigned long index = tav::ReadUnsignedCell(row[0], 0);
        // Indexes past the last page are ignored; a repeated index overwrites the earlier row.
        if (index >= _entries.size())
            continue;
        CatalogEntry& entry = _entries[index];
        entry.label = row.size() > 1 ? std::u16string(row[1]) : std::u16string();
        entry.image = PathCell(path, row, 2);
        entry.hint = PathCell(path, row, 3);
    }
    return 1;
}

int CGTavDrama::CCatalog::Set(
    const int* marks, const char16_t* const* labels, const char16_t* const* secondLabels, int count)
{
    // A count of 0 with every array null means all entries, so a loaded table can be marked from
    // its own labels.
    if (count == 0 && !marks && !labels && !secondLabels)
        count = static_cast<int>(_entries.size());
    count = std::max(count, 0);
    // Asking for more entries than exist only warns and fails.
    if (_entries.size() < static_cast<std::size_t>(count))
    {
        GCore::TagBuffer tag;
        GCore::ReportWarning(GCore::BuildTag(tag, u"CGTavDrama", u"CCatalog", u"Set"), u"%s", u"Error");
        return 0;
    }
    for (int i = 0; i < count; ++i)
    {
        CatalogEntry& entry = _entries[static_cast<std::size_t>(i)];
        // A null element leaves the entry's label as the table gave it, so a
        // caller can rename single entries of a shared table.
        if (labels && labels[i])
            entry.label = labels[i];
        if (secondLabels && secondLabels[i])
            entry.secondLabel = secondLabels[i];
        // Without marks an entry is marked when it has a label: "Inn" gives 1 and "" gives 0.
        entry.mark = marks ? marks[i] : (entry.label.empty() ? 0 : 1);
    }
    // The starting page is the one holding the first marked entry. With none marked, _page stays
    // as Build or Load set it.
    for (std::size_t i = 0; i < _entries.size(); ++i)
    {
        if (_entries[i].mark)
        {
            _page = static_cast<int>(i) / kRows;
            break;
        }
    }
    return 1;
}

bool CGTavDrama::CCatalog::PageHasEntries(int page) const
{
    for (int i = page * kRows; i < (page + 1) * kRows && i < static_cast<int>(_entries.size()); ++i)
    {
        const CatalogEntry& entry = _entries[static_cast<std::size_t>(i)];
        if (entry.mark || !entry.label.empty())
            return true;
    }
    return false;
}

void CGTavDrama::CCatalog::ShowPage(int page)
{
    // Out-of-range pages are ignored and leave _page as it was.
    if (page < 0 || page >= _pageCount)
        return;
    _page = page;
    const int first = page * kRows;
    // Only the last page can be partial; its rows past the end are blanked and their buttons
    // disabled.
    const int shown = std::min(kRows, static_cast<int>(_entries.size()) - first);
    for (int i = 0; i < kRows; ++i)
    {
        const int field = kFirstListField + i;
        if (i < shown)
        {
            const CatalogEntry& entry = _entries[static_cast<std::size_t>(first + i)];
            _facade->SetText(field, entry.label.c_str());
            // Unmarked entries stay listed but dimmed, and their buttons cannot be pressed.
            _facade->SetTextColor(field, entry.mark ? kActive : kInactive);
            _facade->EnableButton(kFirstEntryButton + i, entry.mark ? 1 : 0);
        }
        else
        {
            _facade->SetText(field, nullptr);
            _facade->EnableButton(kFirstEntryButton + i, 0);
        }
    }
}

void CGTavDrama::CCatalog::ShowEntry(int index)
{
    // The index is not checked here; Run only passes indexes its isEntry check accepted.
    const CatalogEntry& entry = _entries[static_cast<std::size_t>(index)];
    if (!entry.image.empty())
        _facade->SetSprite(1, entry.image.c_str());
    if (!entry.hint.empty())
    {
        // The hint is a text file whose decoded lines go to the hint field, one line each.
        if (CFileLoad::CStcM* block = GCore::LoadFile(entry.hint.c_str()))
        {
            std::uint32_t size = block->GetSize();
            const char16_t* text = GCore::DecodeText(block, size);
            if (text && *text)
            {
                std::vector<std::u16string> lines = SplitLines(text);
                std::vector<const char16_t*> pointers;
                for (const auto& line : lines)
                    pointers.push_back(line.c_str());
                _facade->SetTextLines(kHintField, pointers.data(), static_cast<int>(pointers.size()));
            }
            if (block)
                block->Release();
        }
    }
    // The text field shows the entry's second label, possibly empty.
    _facade->SetText(kTextField, entry.secondLabel.c_str());
}

void CGTavDrama::CCatalog::TakeTitleFromCaller()
{
    const CETextFields& fields = _facade->GetEngine()->GetFields();
    if (!fields.IsValid(kTitleField))
        return;
    std::u16string title;
    // Lines are joined without separators.
    for (const std::u16string& line : fields.GetLines(kTitleField))
        title += line;
    // An empty title field keeps whatever title was there before.
    if (title.empty())
        return;
    _title = std::move(title);
    // Taken: a list that fails to open leaves no heading for a later page.
    _facade->SetText(kTitleField, nullptr);
}

void CGTavDrama::CCatalog::ShowTitle(const char16_t* style)
{
    if (_title.empty())
        return;
    _facade->SetTextColor(kTitleField, kActive);
    if (style)
        _facade->LoadTextStyle(kTitleField, style);
    _facade->SetText(kTitleField, _title.c_str());
}

int CGTavDrama::CCatalog::Run(int mode)
{
    IGSystem* host = _facade->GetHost();
    IGSystem::IConfig* config = host->GetConfig();
    auto tavText = [config](const char16_t* key)
    {
        const char16_t* value = config ? config->GetString(u"Tav", key) : nullptr;
        // An empty config value counts as missing.
        return value && *value ? value : nullptr;
    };
    const char16_t* picture = tavText(u"CatSpr");
    const char16_t* table = tavText(u"CatBtn");
    const char16_t* styles = tavText(u"CatTsf");

    _facade->ClearScreen();
    _facade->SetSprite(0, picture);
    // A missing button table ends the screen at once, before any buttons are unloaded.
    if (!_facade->LoadButtons(table))
        return -1;
    // The style pattern must pass IsIntegerFormat, because FormatPath fills it with the row number
    // to get one style per row.
    if (styles && !tav::IsIntegerFormat(styles, 1))
    {
        GCore::TagBuffer tag;
        GCore::ReportWarning(
            GCore::BuildTag(tag, u"CGTavDrama", u"CCatalog", u"Run"), u"%s: %s (%s)", u"Error", u"CatTsf", styles);
        styles = nullptr;
    }
    for (int i = 0; styles && i < kRows; ++i)
    {
        GCore::PathText path;
        _facade->LoadTextStyle(kFirstListField + i, GCore::FormatPath(path, styles, i));
    }

    ShowTitle(tavText(u"CatTtl"));
    // The current page's button is shown checked.
    _facade->CheckButton(kFirstPageButton + _page, 1);
    _facade->EnableButton(kBackButton, mode == kNoBack ? 0 : 1);
    for (int k = 0; k < kMostPages; ++k)
        _facade->EnableButton(kFirstPageButton + k, k < _pageCount && PageHasEntries(k) ? 1 : 0);
    ShowPage(_page);

    _facade->SetTransition(0, nullptr, 0.0f);
    if (_facade->IsRunning() && _facade->IsEffectOn())
    {
        _facade->CaptureFadeFrom();
        _facade->Update();
        _facade->Draw();
        _facade->CaptureFadeTo();
    }
    _facade->RunCrossFade();
    if (IGSystem::ITimer* timer = host->GetTimer())
    {
        timer->Reset();
        timer->Wait();
    }
    // One hit test before the loop, so the first GetCurrentButton reflects where the pointer
    // already is.
    _facade->GetEngine()->GetButtons().HitTest();

    int answer = -1;
    int last = -1;
    CButtonClick click;
    auto isEntry = [&](int b)
    {
        // Also requires the index to fall inside the entries, so rows past the end of a partial
        // last page never count.
        return b >= kFirstEntryButton && b < kFirstEntryButton + kRows
            && _page * kRows + (b - kFirstEntryButton) < static_cast<int>(_entries.size());
    };
    auto isPage = [&](int b) { return b >= kFirstPageButton && b < kFirstPageButton + _pageCount; };
    while (_facade->IsRunning())
    {
        const int b = _facade->GetCurrentButton();
        // The preview changes only when the hovered button changes: image slot 1, hint and text
        // are cleared, then refilled for an entry.
        if (b != last)
        {
            _facade->SetSprite(1, nullptr);
            _facade->SetText(kHintField, nullptr);
            _facade->SetText(kTextField, nullptr);
            if (b == kBackButton)
                _facade->PlayCommonSound(IEDrama::kSoundCursor);
            else if (isEntry(b))
            {
                ShowEntry(_page * kRows + (b - kFirstEntryButton));
                _facade->PlayCommonSound(IEDrama::kSoundCursor);
            }
            else if (isPage(b) && !_facade->IsButtonChecked(b))
                _facade->PlayCommonSound(IEDrama::kSoundCursor);
            _facade->SetTransition(0, nullptr, 0.0f);
            last = b;
        }

        const std::uint32_t released = _facade->GetMouseReleased();
        if (click.Clicked({ b, _facade->GetMousePressed(), released, _facade->GetMouseState() }) != -1)
        {
            if (b == kBackButton)
            {
                _facade->PlayCommonSound(IEDrama::kSoundCancel);
                break;
            }
            // In kViewOnly mode entries can be previewed but never chosen.
            if (isEntry(b) && mode != kViewOnly)
            {
                answer = _page * kRows + (b - kFirstEntryButton);
                _facade->PlayCommonSound(IEDrama::kSoundDecide);
                break;
            }
            // Clicking the page that is already checked does nothing.
            if (isPage(b) && !_facade->IsButtonChecked(b))
            {
                _facade->CheckButton(kFirstPageButton + _page, 0);
                _facade->CheckButton(b, 1);
                ShowPage(b - kFirstPageButton);
                _facade->SetTransition(0, nullptr, 0.0f);
                _facade->PlayCommonSound(IEDrama::kSoundPage);
            }
        }
        // A right-button release backs out unless the mode is kNoBack.
        if ((released & IGSystem::kMouseRight) && mode != kNoBack)
        {
            _facade->PlayCommonSound(IEDrama::kSoundCancel);
            break;
        }
        // When frames stop, the loop ends and the answer keeps its value, -1 unless an entry was
        // chosen.
        if (!_facade->StepFrame())
            break;
    }
    // Reached on every exit from the loop, chosen or cancelled.
    _facade->UnloadButtons();
    return answer;
}

int CGTavDrama::SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const* secondLabels,
    const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
    const char16_t* hintStyle, int mode, int start)
{
    _drama->SetSkip(0);
    CCatalog catalog(this);
    // The title is taken first, so the caller's heading is shown on this screen and not left for a
    // later one.
    catalog.TakeTitleFromCaller();
    catalog.Build(images, hints, count, textStyle, hintStyle);
    if (!catalog.Set(marks, labels, secondLabels, count))
        return -1;
    // start is an entry index: start / kRows picks its page. Only _page matters here, because Run
    // clears the screen and redraws that page. A start outside the pages keeps the page Set chose.
    if (start >= 0 && start / CCatalog::kRows < catalog.GetPageCount())
        catalog.ShowPage(start / CCatalog::kRows);
    int answer = catalog.Run(mode);
    ClearScreen();
    return answer;
}

int CGTavDrama::SelectCatalogFile(const char16_t* table, const int* marks, const char16_t* const* labels,
    const char16_t* const* secondLabels, int count, int mode, int start)
{
    _drama->SetSkip(0);
    CCatalog catalog(this);
    catalog.TakeTitleFromCaller();
    // With count 0 and null arrays, Set marks every labelled entry of the table.
    if (!catalog.Load(table) || !catalog.Set(marks, labels, secondLabels, count))
        return -1;
    if (start >= 0 && start / CCatalog::kRows < catalog.GetPageCount())
        catalog.ShowPage(start / CCatalog::kRows);
    int answer = catalog.Run(mode);
    ClearScreen();
    return answer;
}

} // namespace GTav
