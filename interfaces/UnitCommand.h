// A unit's command for the turn (IGTavData::IUnit::GetCommand), as the
// strategy phase sets it and the script's person start reads it. Commands 4
// and up mean different things for knights and for faction heads and lords.
#pragma once

namespace GTav
{

enum UnitCommand : int
{
    CmdExhausted = 0, // rests after overwork
    CmdStandby = 1, // recovers stamina
    CmdTraining = 2, // trains with its partner
    CmdDuel = 3, // meets or waits for a booked duel
    CmdChallenge = 4, // knight: challenges the lord of its destination
    CmdGift = 4, // lord: a gift to its partner
    CmdConversation = 5, // knight: talks with a partner knight
    CmdAssassination = 5, // lord: orders the assassination of its partner
    CmdLobbying = 6, // knight: lobbies at its destination
    CmdFunding = 6, // lord: offers funds to its partner lord
    CmdExploration = 7, // knight: explores
    CmdAidRequest = 7, // lord: asks its partner lord for aid
    CmdSuppression = 8, // knight: suppresses the riot at its destination
    CmdContract = 8, // lord: a contract with its partner knight
    CmdSummon = 9, // lord: summons one of its knights
    CmdLabyrinth = 10, // lord: enters the labyrinth
};

} // namespace GTav
