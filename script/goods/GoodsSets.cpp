// The script object's goods operations: the goods sets the shop lists, in
// the owned view (what the princess has) or the catalogue view (what the
// shop offers at her seat's level and at this time of the year), and the
// length of an information group.
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/goods/CGoodsSet.h"
#include "script/goods/GoodsTables.h"

#include <span>

namespace GTav
{

namespace
{

constexpr int kSeatArea = 1;
constexpr int kGoodsLevelStat = 2; // the seat's stat that sets the level of gifts, dresses and furniture
constexpr int kTopicLevelStat = 6; // the seat's stat that sets the level of information topics

// The festival turns: some goods are sold only then.
constexpr int kFestivalFirstTurn = 22;
constexpr int kFestivalLastTurn = 24;

// The indexes of each goods group that are offered only in the festival.
constexpr int kFestivalGifts[] = { 28, 70 };
constexpr int kFestivalDresses[] = { 4, 46, 48, 66, 68, 105, 107 };
constexpr int kFestivalFurniture[] = { 27, 51, 67, 83, 106, 134, 144 };

struct GroupSlice
{
    int first; // id of index 0
    int count;
    int levelStat;
    std::span<const int> festivalOnly;
};

// The group's slice of the tables; false for a group without a set.
bool SliceOf(int group, GroupSlice& slice)
{
    if (group >= 0 && group < kInfoGroupCount)
    {
        slice = { group * kTopicsPerGroup, kTopicsPerGroup, kTopicLevelStat, {} };
        return true;
    }
    switch (group)
    {
    case kGiftGroup:
        slice = { kFirstGift, 100, kGoodsLevelStat, kFestivalGifts };
        return true;
    case kDressGroup:
        slice = { kFirstDress, 140, kGoodsLevelStat, kFestivalDresses };
        return true;
    case kFurnitureGroup:
        slice = { kFirstFurniture, 160, kGoodsLevelStat, kFestivalFurniture };
        return true;
    default:
        return false;
    }
}

// The level of the seat's stat; 0 when the seat cannot be read.
int SeatLevel(CGTavScr& s, int stat)
{
    const IGTavData::IArea* seat = s.Data->Area(kSeatArea);
    return seat ? s.Data->ToLevel(seat->GetStat(stat)) : 0;
}

// Art supplies (gift 40) are not sold while knight 24's story runs: he is
// to receive them from the princess in that story.
constexpr int kArtSuppliesIndex = 40;

} // namespace

IGTavScript::IGoodsSet* CGTavScr::BuildGoodsSet(int group, int flag)
{
    GroupSlice slice;
    if (!SliceOf(group, slice))
        return nullptr;
    std::span<const GoodsRecord> records
        = GoodsTable().subspan(static_cast<std::size_t>(slice.first), static_cast<std::size_t>(slice.count));
    CGoodsSet* set = CGoodsSet::Create(records, Drama);
    if (!set)
        return nullptr;

    if (flag == 0)
    {
        for (int i = 0; i < slice.count; ++i)
            if (Fun->GetItemFlag(slice.first + i) == 0)
                set->Blank(i);
        return set;
    }

    const int level = SeatLevel(*this, slice.levelStat);
    for (int i = 0; i < slice.count; ++i)
        if (set->Record(i).attr > level)
            set->Blank(i);
    if (group == kGiftGroup && ReadVar(Drama, VarStoryActive24) == 1)
        set->Blank(kArtSuppliesIndex);
    const int turn = Data->GetTurn();
    if (turn < kFestivalFirstTurn || turn > kFestivalLastTurn)
        for (int index : slice.festivalOnly)
            set->Blank(index);
    return set;
}

// One contiguous table serves every group: 0 to 59 are the information
// groups, and the dress-up screen counts its seven slots as groups 70 to
// 76. A group past the tables counts 0 rather than reading beyond them.
int CGTavScr::CountInfoEntries(int group)
{
    constexpr int kGroups = kGoodsCount / kTopicsPerGroup;
    if (group < 0 || group >= kGroups)
        return 0;
    std::span<const GoodsRecord> table = GoodsTable();
    for (int i = kTopicsPerGroup - 1; i >= 0; --i)
        if (table[static_cast<std::size_t>(group * kTopicsPerGroup + i)].name[0] != 0)
            return i + 1;
    return 0;
}

} // namespace GTav
