/*
 * Maps a unit id, or the maid or regent constant, to its cast row and answers that row's voice
 * folder, or null when FindByUnit finds no row.
 */
#include "script/scene/VoiceCodes.h"

#include "cast/Cast.h"

namespace GTav
{

const char16_t* VoiceCode(int unit)
{
    const CastMember* row = unit == kVoiceMaid ? &Cast::kMaid
        : unit == kVoiceRegent                 ? &Cast::kRegent
                                               : Cast::FindByUnit(unit);
    return row ? row->voiceFolder : nullptr;
}

} // namespace GTav
