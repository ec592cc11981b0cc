// A scene table as scenario/ writes one, for the plate-door check
// (plate_door.sh): as it stands it compiles; each door, switched on by its
// name, must not.
#include "cast/Cast.h"
#include "script/kit/SceneKit.h"

namespace GTav
{
namespace
{

using namespace Kit;

constexpr auto kMaskedLine = Steps(WindowWithFace(),
#if defined(DOOR_RAW_STEP)
    // A page built from the kit's raw step, its plate typed as text.
    WithText(Make(Op::Say, 1), u"ラウル", nullptr, u"……"),
#elif defined(DOOR_SET_SEEN_FLAG)
    // Another scene's seen flag set as a flag.
    SetFlag(SeenScr4200Openhearted, 1),
#endif
    Speaks<Cast::kMaskedMan>(u"……"), EndScene());

} // namespace

SceneDef MaskedLineScene()
{
    return Scene<kMaskedLine>(u"MaskedLine");
}

} // namespace GTav
