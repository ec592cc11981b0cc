// A scene function as scenario/ writes one, for the plate-door check
// (plate_door.sh): as it stands it compiles; each door, switched on by its
// name, must not.
#include "cast/Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

#if defined(DOOR_OPENING_RUN) || defined(DOOR_OPENING_RUN_PACKED)
// Another scene's opening, copied with its seen flag.
constexpr auto kPlantedOpening = Kit::Steps(Kit::SceneOpening(SeenScr4200Openhearted), Kit::EndScene());
#endif

int MaskedPage(SceneScript& s)
{
    SceneStage* drama = s.Drama;
    drama->SetSprite(kLayerBackdrop, kPlainBackdrop);
    const CastMember& masked = Cast::kMaskedMan;
#if defined(DOOR_DRAMA_TEXT)
    // The plate written as text over the masked man's line.
    drama->SetText(kNameField, Cast::kRaoul.plate);
#elif defined(DOOR_COPIED_ROW)
    // The mask's row copied, its hidden name put back.
    CastMember unmasked = masked;
    (void)unmasked;
#elif defined(DOOR_OTHER_SEEN_FLAG)
    // Another scene's seen flag marked on a branch a story variable opens.
    if (ReadVar(s, VarProgress23) == 7)
        drama->MarkSeen(SeenScr4200Openhearted.Index());
#elif defined(DOOR_WRITE_SEEN_FLAG)
    // Another scene's seen flag written as a flag on a story branch.
    if (ReadVar(s, VarProgress23) == 7)
        WriteFlag(s, SeenScr4200Openhearted, 1);
#elif defined(DOOR_SEEN_AS_PLAIN_FLAG)
    // Another scene's seen flag turned into a plain flag by its number.
    if (ReadVar(s, VarProgress23) == 7)
        WriteFlag(s, FlagId(SeenScr4200Openhearted.Index()), 1);
#elif defined(DOOR_OPENING_RUN)
    // Another scene's opening run as plain steps on a story branch.
    if (ReadVar(s, VarProgress23) == 7)
        RunSteps(s, kPlantedOpening, u"PrincessDefeat");
#elif defined(DOOR_OPENING_RUN_PACKED)
    // The same, packed as a registered table is.
    if (ReadVar(s, VarProgress23) == 7)
        RunSteps<kPlantedOpening>(s, u"PrincessDefeat");
#elif defined(DOOR_NEW_ROW)
    // A row of the scene's own.
    static constexpr CastMember kUnmasked { 0, u"unmasked", u"ラウル", Sex::Male, AgeBand::Adult, {}, nullptr,
        nullptr };
    (void)kUnmasked;
#endif
    return masked.plate && drama->WaitClick(kPageWait);
}

} // namespace GTav
