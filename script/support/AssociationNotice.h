// The association's notices: its representative (the figure of unit 13 on
// layer 1, over the message backdrop) speaks pages of three lines, each
// with a click wait. Territory reports and the report of another side's duel
// use them.
#pragma once

namespace GTav
{

class CGTavScr;

// One page of a notice; at most one line holds a %s, which takes the text
// given to SpeakNotice.
struct NoticePage
{
    const char16_t* lines[3];
};

// Clears the screen, puts the backdrop, the representative and the text
// window up and shows them through a transition and a wait of that many
// frames; answers CanContinue.
int OpenAssociationScreen(CGTavScr& s, int frames);

// Speaks the pages in order, each through a transition of 0 frames and a
// click wait of 180; answers 0 as soon as a continue check fails, else 1.
int SpeakNotice(CGTavScr& s, const NoticePage* pages, int count, const char16_t* name);
template <int N> int SpeakNotice(CGTavScr& s, const NoticePage (&pages)[N], const char16_t* name)
{
    return SpeakNotice(s, pages, N, name);
}

} // namespace GTav
