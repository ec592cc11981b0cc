// Routines several scenes share: the page announcing a challenge before the
// player answers it, three selectors that let the character named by a call
// field speak its own line, and the throne vote that closes a trial run
// outside the in-game states. None answers anything the callers use.
#pragma once

namespace GTav
{

class CGTavScr;

// The narration page of a challenge: SubjectArea is the challenged area,
// Subject the challenger.
void ShowChallengeNotice(CGTavScr& s);

// The rescue cry of the character in EventTrace entry 7 (units 2 to 14 and
// 21 to 40); any other id shows nothing.
void SayRescueLine(CGTavScr& s);

// A knight's (Subject, 21 to 45) reply to a challenger; any other id reports
// its script position and shows nothing.
void SayChallengeReply(CGTavScr& s);

// A knight's (Subject, 21 to 45) one-line thanks; any other id reports its
// script position and shows nothing.
void SayThanksReply(CGTavScr& s);

// Counts the supporters of every faction over the active areas 1 to 19 and
// names the first seat that holds a majority, or that nobody did.
void TallyThroneVote(CGTavScr& s);

} // namespace GTav
