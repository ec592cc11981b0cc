/*
 * Answers catalogue questions over the families that SceneGroups lists: which ids a MemberSet
 * admits, which family a name names, and whether a scene can be found or played. The families are
 * gathered once into a name-sorted index that FindFamily binary-searches. The scenes themselves
 * come from the scene kit's FindScene and FindMember. The catalogue only filters out ids that a
 * family's set excludes, then plays what remains through RunScene.
 */
#include "script/registry/SceneCatalog.h"

#include "script/kit/SceneKit.h"
#include "script/kit/SceneRegistry.h"

#include <algorithm>

namespace GTav
{

namespace
{

// Units 1 to kLastLord are lords and kFirstKnight to kLastKnight are knights, so ids 14 to 20 are
// in no unit set.
constexpr int kFirstKnight = 21;
constexpr int kLastKnight = 45;
constexpr int kLastLord = 13;
constexpr int kLastCatalogArea = 13; // the areas whose scenes the catalogue lists

// Every family, sorted by name.
const std::vector<const FamilyInfo*>& Families()
{
    // Built on the first call only. Sorting compares the names as UTF-16 code units, the same
    // comparison FindFamily's lower_bound uses, which the binary search relies on.
    static const std::vector<const FamilyInfo*> families = []
    {
        std::vector<const FamilyInfo*> sorted;
        for (const SceneGroupInfo& group : SceneGroups())
            for (const FamilyInfo& family : group.families)
                sorted.push_back(&family);
        std::sort(sorted.begin(), sorted.end(),
            [](const FamilyInfo* a, const FamilyInfo* b)
            { return std::u16string_view(a->name) < std::u16string_view(b->name); });
        return sorted;
    }();
    return families;
}

} // namespace

bool HasMember(MemberSet set, int id)
{
    bool lord = id >= 1 && id <= kLastLord;
    bool knight = id >= kFirstKnight && id <= kLastKnight;
    switch (set)
    {
    case MemberSet::AllUnits:
        return lord || knight;
    case MemberSet::Lords:
        return lord;
    case MemberSet::Knights:
        return knight;
    case MemberSet::Summoned:
        // For example, id 2 is a Summoner but not Summoned, and id 1 is in neither set.
        return (lord && id >= 3) || knight;
    case MemberSet::Summoners:
        return (lord && id >= 2) || knight;
    case MemberSet::Areas:
        return id >= 1 && id <= kLastCatalogArea;
    case MemberSet::AreasFrom2:
        return id >= 2 && id <= kLastCatalogArea;
    case MemberSet::TreasureGoods:
    {
        std::span<const int> goods = TreasureGoodsIds();
        return std::find(goods.begin(), goods.end(), id) != goods.end();
    }
    }
    // Reached only for a value outside the enumerators.
    return false;
}

std::vector<int> MemberIds(MemberSet set)
{
    std::vector<int> ids;
    if (set == MemberSet::TreasureGoods)
    {
        std::span<const int> goods = TreasureGoodsIds();
        ids.assign(goods.begin(), goods.end());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Scans 1 to kLastKnight, the widest range any set other than the goods covers; the goods ids
    // above are sorted because their table is not.
    for (int id = 1; id <= kLastKnight; ++id)
        if (HasMember(set, id))
            ids.push_back(id);
    return ids;
}

const FamilyInfo* FindFamily(std::u16string_view name)
{
    const std::vector<const FamilyInfo*>& families = Families();
    auto it = std::lower_bound(families.begin(), families.end(), name,
        [](const FamilyInfo* family, std::u16string_view key) { return std::u16string_view(family->name) < key; });
    return it != families.end() && std::u16string_view((*it)->name) == name ? *it : nullptr;
}

bool IsKnownScene(std::u16string_view name, int unit)
{
    // Unit 0 names a single registered scene rather than a family member.
    if (unit == 0)
        return FindScene(name) != nullptr;
    const FamilyInfo* family = FindFamily(name);
    return family && HasMember(family->members, unit);
}

const SceneDef* FindRoot(std::u16string_view name)
{
    return FindScene(name);
}

const SceneDef* FindFamilyMember(std::u16string_view family, int id)
{
    if (id == 0)
        return nullptr;
    const FamilyInfo* info = FindFamily(family);
    // A family absent from the catalogue is not filtered, so any nonzero id goes on to FindMember.
    if (info && !HasMember(info->members, id))
        return nullptr;
    return FindMember(family, id);
}

int PlayRoot(CGTavScr& s, std::u16string_view name)
{
    // Looked up by the member's key, so that a lookup inside a scene is not
    // reported twice; a caller names only registered scenes, so a miss is a
    // fault.
    const SceneDef* scene = FindMember(name, 0);
    if (!scene)
    {
        ReportUnregisteredScene(s, name);
        return 0;
    }
    RunScene(s, *scene);
    return 1;
}

int PlayFamilyMember(CGTavScr& s, std::u16string_view family, int id)
{
    const SceneDef* scene = FindFamilyMember(family, id);
    if (!scene)
        return 0;
    RunScene(s, *scene);
    return 1;
}

} // namespace GTav
