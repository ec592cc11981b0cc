// The numbered text fields of the presentation engine: one host text object
// and its list of lines each. Setters replace the lines and mark the field
// pending; a transition applies the pending fields to their text objects.
#pragma once

#include "interfaces/GSystem.h"

#include <cstdint>
#include <string>
#include <vector>

class CETextFields
{
public:
    using Lines = std::vector<std::u16string>;
    // The lines of every field, in field order: what a page shows.
    using Page = std::vector<Lines>;

    CETextFields() = default;
    ~CETextFields();
    CETextFields(const CETextFields&) = delete;
    CETextFields& operator=(const CETextFields&) = delete;

    // Creates count empty fields with unstyled text objects (a text object the
    // host cannot create stays missing).
    void Create(IGSystem* host, int count);
    void Release();

    int Count() const { return static_cast<int>(_fields.size()); }
    bool IsValid(int field) const { return field >= 0 && field < Count(); }

    int LoadStyle(int field, const char16_t* path);
    void SetColor(int field, std::uint32_t argb);
    void SetText(int field, const char16_t* text);
    void SetLines(int field, const char16_t* const* lines, int count);

    bool HasPending() const { return _pendingCount > 0; }
    // Writes the lines of every pending field into its text object, in
    // ascending order, and clears the marks.
    void ApplyPending();
    void DropPending();
    // Clears every text object; the stored lines stay.
    void ClearObjects();
    // Empties every field's lines (the text objects keep what they show).
    void EmptyLines();
    void DrawAll();

    // What the text objects show now (nothing after ClearObjects).
    Page Shown() const;
    // Whether a page has a line with text in it.
    static bool HasText(const Page& page);
    // Whether every field still holds the page's lines.
    bool Holds(const Page& page) const;
    // Writes a page into the text objects, leaving the fields' lines as
    // they are.
    void Show(const Page& page);

    const Lines& GetLines(int field) const { return _fields[field].lines; }
    IGSystem::IText* GetText(int field) const { return _fields[field].text; }

private:
    void MarkPending(int field);

    struct Field
    {
        IGSystem::IText* text = nullptr;
        Lines lines;
        Lines shown; // what the text object was last given
        bool pending = false;
    };
    void Write(Field& field, const Lines& lines);
    std::vector<Field> _fields;
    int _pendingCount = 0;
};
