// A scene function as scenario/ writes one, for the plate-door check
// (plate_door.sh): as it stands it compiles; each door, switched on by its
// name, must not.
#include "cast/Cast.h"
#include "script/kit/SceneScript.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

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
#elif defined(DOOR_NEW_ROW)
    // A row of the scene's own.
    static constexpr CastMember kUnmasked { 0, u"unmasked", u"ラウル", Sex::Male, AgeBand::Adult, {}, nullptr,
        nullptr };
    (void)kUnmasked;
#endif
    return masked.plate && drama->WaitClick(kPageWait);
}

} // namespace GTav
