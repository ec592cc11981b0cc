// The variants glossary.md says not to write, with the word to write
// instead. The glossary check looks for them in every spoken line of every
// scene and in every text file under data/ the player can read.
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
};
// clang-format on

} // namespace GTav::Cast
