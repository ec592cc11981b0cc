// The close of the trial: at the end of the last turn the princess names the
// person who comes to her mind (her partner for the ending) among those whose
// route reached its ending lead-in; the partner's lead-in, the throne judged
// by the swords sworn to each faction, the pair epilogues and the partner's
// ending follow, and the reward list closes the game.
//
// The values it decides are kept in the script object's EventTrace, so that
// the trace screen shows them under "エンディング判定":
//   0 a partner lead-in played, 1 knights 21 to 27 serving the princess,
//   2 the lord total T, 3 the sword-oath value the oath scene leaves,
//   4 to 6 the swords of factions 1 to 3, 7 the partner, 8 an ending played,
//   9 the epilogue stage runs, 10 and 11 what the partner's lead-in left.
#pragma once

namespace GTav
{

class CGTavScr;
class CallServices;

// The selection marks: entry k stands for unit k + 1.
inline constexpr int kPartnerEntryCount = 60;

// Trace slots of the choice.
inline constexpr int kTraceLeadInPlayed = 0;
inline constexpr int kTraceCandidateKnights = 1;
inline constexpr int kTraceLordTotal = 2;
inline constexpr int kTraceSwordOath = 3;
inline constexpr int kTraceFaction1 = 4; // 4 to 6: factions 1 to 3
inline constexpr int kTracePartner = 7;
inline constexpr int kTraceEndingPlayed = 8;
inline constexpr int kTraceEpilogueStage = 9;
inline constexpr int kTraceLeadInOutcome = 10;
inline constexpr int kTraceLeadInOutcome2 = 11;

// Which units the princess can name now: 1 can be chosen, 0 shown inactive.
void ComputePartnerMarks(CGTavScr& s, int (&marks)[kPartnerEntryCount]);

// Runs the whole close of the trial; scenes are played by name through the
// services (absent scenes play nothing).
void ChooseEndingPartner(CGTavScr& s);
void ChooseEndingPartner(CGTavScr& s, const CallServices& services);

} // namespace GTav
