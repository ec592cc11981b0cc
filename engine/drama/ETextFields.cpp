/*
 * Manages numbered text fields, each owning a host text object with two lists: lines, as the
 * setters last gave them, and shown, as last written into the object. The setters replace lines
 * and mark the field pending. MarkPending counts each field once in _pendingCount, so ApplyPending
 * can return early when nothing is marked. Writing always goes through Write, which rebuilds the
 * object and records shown. Show writes a page without touching lines, which is why Holds compares
 * against lines and Shown reports shown.
 */
#include "engine/drama/ETextFields.h"

CETextFields::~CETextFields()
{
    Release();
}

void CETextFields::Create(IGSystem* host, int count)
{
    Release();
    _fields.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (auto& field : _fields)
        field.text = host ? host->CreateText() : nullptr;
}

void CETextFields::Release()
{
    for (auto& field : _fields)
        GCore::SafeRelease(field.text);
    _fields.clear();
    _pendingCount = 0;
}

int CETextFields::LoadStyle(int field, const char16_t* path)
{
    if (!IsValid(field) || !_fields[field].text)
        return 0;
    return _fields[field].text->LoadStyle(path);
}

void CETextFields::SetColor(int field, std::uint32_t argb)
{
    if (IsValid(field) && _fields[field].text)
        _fields[field].text->SetColor(argb);
}

void CETextFields::SetText(int field, const char16_t* text)
{
    if (!IsValid(field))
        return;
    // Marked before the lines are replaced, so a null text still applies as an emptied field.
    MarkPending(field);
    Lines& lines = _fields[field].lines;
    lines.clear();
    if (text)
        lines.emplace_back(text);
}

void CETextFields::SetLines(int field, const char16_t* const* lines, int count)
{
    if (!IsValid(field))
        return;
    MarkPending(field);
    Lines& stored = _fields[field].lines;
    stored.clear();
    // A null array leaves the field empty; null entries become empty lines.
    if (!lines)
        return;
    for (int i = 0; i < count; ++i)
        stored.emplace_back(lines[i] ? lines[i] : u"");
}

void CETextFields::MarkPending(int field)
{
    // Counting only unmarked fields keeps _pendingCount equal to the number of marked fields: two
    // SetText calls on one field count 1.
    if (!_fields[field].pending)
    {
        _fields[field].pending = true;
        ++_pendingCount;
    }
}

void CETextFields::ApplyPending()
{
    if (_pendingCount == 0)
        return;
    for (auto& field : _fields)
    {
        if (!field.pending)
            continue;
        field.pending = false;
        Write(field, field.lines);
    }
    _pendingCount = 0;
}

void CETextFields::Write(Field& field, const Lines& lines)
{
    // With no text object, shown is not updated either.
    if (!field.text)
        return;
    field.text->Clear();
    // Lines {"a","b"} become Append a, NewLine, Append b.
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (i > 0)
            field.text->NewLine();
        field.text->Append(lines[i].c_str());
    }
    field.shown = lines;
}

// Empty strings do not count: the page {{""},{}} has no text.
bool CETextFields::HasText(const Page& page)
{
    for (const Lines& lines : page)
    {
        for (const std::u16string& line : lines)
        {
            if (!line.empty())
                return true;
        }
    }
    return false;
}

CETextFields::Page CETextFields::Shown() const
{
    Page page;
    for (const auto& field : _fields)
        page.push_back(field.shown);
    return page;
}

bool CETextFields::Holds(const Page& page) const
{
    if (page.size() != _fields.size())
        return false;
    for (std::size_t i = 0; i < page.size(); ++i)
    {
        if (_fields[i].lines != page[i])
            return false;
    }
    return true;
}

void CETextFields::Show(const Page& page)
{
    // Extra page entries and extra fields are passed over; fields beyond the page keep what they
    // show.
    for (std::size_t i = 0; i < page.size() && i < _fields.size(); ++i)
        Write(_fields[i], page[i]);
}

void CETextFields::DropPending()
{
    for (auto& field : _fields)
        field.pending = false;
    _pendingCount = 0;
}

void CETextFields::ClearObjects()
{
    for (auto& field : _fields)
    {
        if (field.text)
            field.text->Clear();
        // Cleared with the object, so Shown reports each field as empty.
        field.shown.clear();
    }
}

void CETextFields::EmptyLines()
{
    for (auto& field : _fields)
        field.lines.clear();
}

void CETextFields::DrawAll()
{
    for (auto& field : _fields)
    {
        if (field.text)
            field.text->Draw();
    }
}
