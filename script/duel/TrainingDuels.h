// The labyrinth's training duels against the shadow opponent (unit 19,
// dressed as the tier's opponent for one duel), and the backdrop of the
// ending ceremony composed from the ceremony flags.
#pragma once

namespace GTav
{

class CGTavScr;

// Tiers 1 to 9: the duel's winner is left in Result (0 when both fell).
void RunTrainingDuel1(CGTavScr& s);
void RunTrainingDuel2(CGTavScr& s);
void RunTrainingDuel3(CGTavScr& s);
void RunTrainingDuel4(CGTavScr& s);
void RunTrainingDuel5(CGTavScr& s);
void RunTrainingDuel6(CGTavScr& s);
void RunTrainingDuel7(CGTavScr& s);
void RunTrainingDuel8(CGTavScr& s);
void RunTrainingDuel9(CGTavScr& s);

// The same by tier number; a tier outside 1 to 9 does nothing.
void RunTrainingDuel(CGTavScr& s, int tier);

// Clears layer 3 and sets the ceremony backdrop from work registers 22 to
// 28 (each set only when it holds 1).
void ComposeCeremonyPicture(CGTavScr& s);

} // namespace GTav
