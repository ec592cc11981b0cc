// The variants glossary.md says not to write, with the word to write
// instead. The glossary check looks for them in every spoken line and name
// plate of every scene and in every text file under data/ the player can
// read; the plates and written forms below are checked the same way.
#pragma once

namespace GTav::Cast
{

struct GlossaryStray
{
    const char16_t* stray;
    const char16_t* write;
    bool alsoInScenes; // false: a word with an innocent meaning in a story (a lesson's 試験), checked in data only
};

// clang-format off
// Columns: the stray, the glossary's word, whether scenes are checked too.
inline constexpr GlossaryStray kGlossaryStrays[] = {
    { u"継承試験", u"試練", true },
    { u"試験", u"試練", false },
    { u"剣の誓い", u"剣誓の儀", true },
    { u"誓約の儀", u"剣誓の儀", true },
    { u"誓いの儀", u"剣誓の儀", true },
    { u"剣の儀", u"剣誓の儀", true },
    { u"王座", u"玉座", true },
    { u"執政", u"摂政 or 家令", true },
    { u"大臣", u"宰相", true },
    { u"大司教", u"司教", true },
    { u"神父", u"司教", true },
    { u"教会", u"協会", true },
    { u"伝令", u"紋章官", true },
    { u"王騎士", u"騎士王", true },
    { u"建国王", u"騎士王", true },
    { u"誓約の日", u"剣誓の儀", true },
    { u"誓いの日", u"剣誓の儀", true },
    { u"王位継承の試練", u"試練", true },
    { u"黒の貴族", u"黒貴族", true },
    { u"黒の貴公子", u"黒貴族", true },
    { u"華麗", u"華美 (the budget sector)", false },
    { u"カラス", u"鴉 (knight 34's raven)", true },
    { u"カア", u"カァ (the raven's cry)", true },
    { u"黒き貴族", u"黒衣の貴族 (the legend, and the festival play's role)", true },
    { u"～", u"〜 (the wave dash)", true },
    { u"遊説", u"工作 (the knights' lobbying order)", true },
};

// Name plates a page never shows: the person has a plate of their own.
// Columns: the plate, the one to show.
struct PlateStray
{
    const char16_t* plate;
    const char16_t* write;
};
inline constexpr PlateStray kPlateStrays[] = {
    { u"家令", u"じいや (lord 12's steward; 家令 is his office, said in lines)" },
};

// Written forms: a pattern (ECMAScript, over the text's characters) that
// finds a form the glossary rejects, with the form to write. Checked in
// every spoken line and in the texts under data/tav/txt.
struct StrayForm
{
    const wchar_t* pattern;
    const char16_t* write;
};
inline constexpr StrayForm kStrayForms[] = {
    // Money is written as the shop shows it: half-width digits and G.
    { L"[０-９]", u"half-width digits and G for money (500G), kanji for a count (金貨五十枚)" },
    { L"[〇一二三四五六七八九十百千万][GＧ]", u"half-width digits before G (200G)" },
    { L"Ｇ", u"G" },
    { L"[0-9]+(?![0-9G])", u"G after an amount of money (500G)" },
};
// clang-format on

} // namespace GTav::Cast
