// The catalogue of every scene the script frame, the rules and the gallery
// call by name: single scenes (roots) and per-character families, whose
// members are keyed by unit id (area id for the territory reports, goods id
// for the treasure reports).
//
// The catalogue says which scenes exist in the game's design; the scene kit's
// registry (script/kit/SceneRegistry.h) says which of them are built. A
// known scene that is not built yet is absent: asking for it finds nothing
// and playing it plays nothing, exactly as for a unit without a member.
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

// One scene subsystem's part of the catalogue.
struct SceneGroupInfo
{
    const char16_t* title; // for reports
    std::span<const FamilyInfo> families;
    std::span<const char16_t* const> roots;
};

// A catalogued scene: a root (unit 0) or a family member.
struct SceneKey
{
    std::u16string_view name;
    int unit = 0;

    friend bool operator==(const SceneKey&, const SceneKey&) = default;
};

// Every group of the catalogue.
std::span<const SceneGroupInfo> SceneGroups();

// The goods ids of the treasure reports.
std::span<const int> TreasureGoodsIds();

// The gallery's scenes of a category (1 to 15, 21 to 40) in item order;
// empty for any other category.
std::span<const char16_t* const> GalleryRoots(int category);

// Every catalogued scene once: roots, then family members by family and id.
std::vector<SceneKey> KnownScenes();

// Whether the catalogue knows a root of that name.
bool IsKnownRoot(std::u16string_view name);

// The family of that name, or null.
const FamilyInfo* FindFamily(std::u16string_view name);

// Whether the catalogue knows the scene: a root for unit 0, else a family
// member whose id is in the family's set.
bool IsKnownScene(std::u16string_view name, int unit);

// The built scene of a root, or null when it is not built.
const SceneDef* FindRoot(std::u16string_view name);

// The built member of a family for the id, or null: not built, id 0, or an
// id outside a catalogued family's set.
const SceneDef* FindFamilyMember(std::u16string_view family, int id);

// Plays a root or a family member when it is built, with the script object;
// the scene's own result is ignored. Answers 1 when a scene played, 0 when
// there was none.
int PlayRoot(CGTavScr& s, std::u16string_view name);
int PlayFamilyMember(CGTavScr& s, std::u16string_view family, int id);

} // namespace GTav
