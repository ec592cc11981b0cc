// The catalog screen: the engine's general list screen. Pages of ten
// labelled entries; while the pointer is over an entry its picture shows on
// layer 1, its hint text in text field 2 and its second label in field 3.
// Page buttons switch pages, the back button leaves; the screen answers the
// chosen entry. The entries come from the caller's arrays
// (IGTavDrama::SelectCatalog) or from a "CATALOG" table
// (IGTavDrama::SelectCatalogFile).
//
// A catalog table is a CSV table:
//   #CATALOG
//   LINE,10          rows per page (must be 10)
//   PAGE,3           pages (0 to 10)
//   HINT,hint.tsf    style of the hint field, relative to the table (may be empty)
//   TEXT,text.tsf    style of the second-label field (may be empty)
//   TITLE,text       the list's heading (optional; before the four keys above
//                    are complete)
//   #DATA
//   index,label,image,hint text file     (paths relative to the table; "-" none)
//
// Buttons of its button table ("CatBtn" of section "Tav"): 0 back; 1 to 9
// decoration; 10 to 19 the entries of the page; 20 to 29 the pages.
//
// The list's heading shows in text field 4 (style "CatTtl" of section
// "Tav"): the text a caller put in field 4 just before the call, else the
// table's TITLE. Without art the screen would not say what the list is for.
#pragma once

#include "engine/facade/CGTavDrama.h"

#include <string>
#include <vector>

namespace GTav
{

struct CatalogEntry
{
    int mark = 0; // nonzero: the entry can be chosen
    std::u16string label;
    std::u16string secondLabel;
    std::u16string image; // a sprite shown on layer 1
    std::u16string hint; // a UTF-16 or code page 932 text file shown in the hint field
};

class CGTavDrama::CCatalog
{
public:
    static constexpr int kHintField = 2;
    static constexpr int kTextField = 3;
    static constexpr int kTitleField = 4;
    static constexpr int kFirstListField = 10;
    static constexpr int kBackButton = 0;
    static constexpr int kFirstEntryButton = 10;
    static constexpr int kFirstPageButton = 20;
    static constexpr int kRows = 10;
    static constexpr int kMostPages = 10; // one page button each

    // Modes of Run: view only, no way back; any other value allows both.
    static constexpr int kViewOnly = 1;
    static constexpr int kNoBack = 2;

    explicit CCatalog(CGTavDrama* facade)
        : _facade(facade)
    {
    }

    // Entries for count items from the caller's arrays (any may be null).
    void Build(const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
        const char16_t* hintStyle);
    // Entries from a catalog table; 0 (reported) when it cannot be used.
    int Load(const char16_t* path);
    // Marks, labels and second labels for the first count entries; 0 (with a
    // warning) when the catalog holds fewer entries.
    int Set(const int* marks, const char16_t* const* labels, const char16_t* const* secondLabels, int count);
    void ShowPage(int page);
    bool PageHasEntries(int page) const;
    // The heading the caller left in the heading field, when there is one.
    void TakeTitleFromCaller();
    // The screen; answers the chosen entry or -1.
    int Run(int mode);

    int GetPageCount() const { return _pageCount; }
    int GetPage() const { return _page; }
    const std::vector<CatalogEntry>& GetEntries() const { return _entries; }
    const std::u16string& GetTitle() const { return _title; }

private:
    // Shows the entry of an entry button on layer 1 and in the hint and
    // text fields.
    void ShowEntry(int index);
    // Puts the heading, when there is one, in the heading field.
    void ShowTitle(const char16_t* style);

    CGTavDrama* _facade;
    int _pageCount = 0;
    int _page = 0;
    std::vector<CatalogEntry> _entries;
    std::u16string _title;
};

} // namespace GTav
