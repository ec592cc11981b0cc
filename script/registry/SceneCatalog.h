// The scene families the script frame plays per character, whose members are
// keyed by unit id (area id for the territory reports, goods id for the
// treasure reports), the gallery's scenes by category, and the frame's way
// of playing a scene by name.
//
// A single scene needs no line here: its caller (a rule block, a dispatcher
// row, an ending table, a Call step, a scene that plays it, or the frame's
// own code through FrameScene in script/registry/FrameScenes.h) names it,
// the gallery replays it once seen, and the scene kit's registry
// (script/kit/SceneRegistry.h) finds it. A family member that is not built
// yet is absent: asking for it finds nothing and playing it plays nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace GTav
{

class CGTavScr;
struct SceneDef;

// The ids that have a member in a family.
enum class MemberSet : std::uint8_t
{
    AllUnits, // units 1 to 13 and 21 to 45
    Lords, // units 1 to 13
    Knights, // units 21 to 45
    Summoned, // units 3 to 13 and 21 to 45
    Summoners, // units 2 to 13 and 21 to 45
    Areas, // areas 1 to 13
    AreasFrom2, // areas 2 to 13
    TreasureGoods, // the goods ids of the treasures found by exploring
};

// Whether the id has a member in a family with that set.
bool HasMember(MemberSet set, int id);

// The ids of a set in ascending order.
std::vector<int> MemberIds(MemberSet set);

struct FamilyInfo
{
    const char16_t* name;
    MemberSet members;
};

// One scene subsystem's families.
struct SceneGroupInfo
{
    const char16_t* title; // for reports
    std::span<const FamilyInfo> families;
};

// Every group of the catalogue.
std::span<const SceneGroupInfo> SceneGroups();

// The goods ids of the treasure reports.
std::span<const int> TreasureGoodsIds();

// The gallery's scenes of a category (1 to 15, 21 to 40) in item order;
// empty for any other category.
std::span<const char16_t* const> GalleryRoots(int category);

// The family of that name, or null.
const FamilyInfo* FindFamily(std::u16string_view name);

// Whether a caller can play the scene: a registered scene for unit 0, else
// a member of a catalogued family whose id is in the family's set.
bool IsKnownScene(std::u16string_view name, int unit);

// The registered scene of that name (unit 0), or null.
const SceneDef* FindRoot(std::u16string_view name);

// The built member of a family for the id, or null: not built, id 0, or an
// id outside a catalogued family's set.
const SceneDef* FindFamilyMember(std::u16string_view family, int id);

// Plays a scene by name or a family member when it is built, with the script object;
// the scene's own result is ignored. Answers 1 when a scene played, 0 when
// there was none.
int PlayRoot(CGTavScr& s, std::u16string_view name);
int PlayFamilyMember(CGTavScr& s, std::u16string_view family, int id);

} // namespace GTav
