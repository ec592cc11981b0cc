// The collection's lists shown through the engine's catalog screen: the
// presents received, the hints, the per-character information lists, the
// music room and the scene replay.
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavScript.h"
#include "platform/Format.h"
#include "shop/CGTavFun.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace GTav
{

namespace
{

constexpr int kViewMode = 1;
constexpr int kChooseMode = 3;

constexpr const char16_t* kPresentTable = u"tav\\ctl\\pre.ctl";
constexpr const char16_t* kHintTable = u"tav\\ctl\\hin.ctl";
constexpr const char16_t* kCharacterTable = u"tav\\ctl\\uni.ctl";
// The character list's entry 0 is the princess (unit 1); information group 1,
// which that entry opens in the information lists, holds the rules of the
// trial, so those lists name it by its topics and keep the table's other
// names.
constexpr const char16_t* kRulesGroupLabel = u"試練のきまり";
constexpr const char16_t* kInfoTable = u"tav\\ctl\\pri%02d.ctl";
constexpr const char16_t* kMusicTable = u"tav/ctl/mus.ctl";
constexpr const char16_t* kReplayCharacterTable = u"tav/ctl/uni.ctl";
constexpr const char16_t* kMusicPath = u"tav\\mus\\mus%02d.mlf";

constexpr int kFirstGiftId = 1200;
constexpr int kPresentCount = 100;
constexpr int kHintCount = 100;
constexpr int kCharacterCount = 60;
constexpr int kTopicsPerGroup = 20;
constexpr int kTrackCount = 30;
constexpr int kMusicFade = 30;
constexpr int kScenesPerSet = 20;
// The catalog screen shows the text a caller puts in this field as the
// list's heading; the scene list is built here, so it has no table TITLE.
constexpr int kCatalogTitleField = 4;
constexpr const char16_t* kSceneListTitle = u"回想シーン";

// Marks and labels for one catalog call; the label pointers point into the
// owned texts.
struct CatalogArrays
{
    explicit CatalogArrays(std::size_t count)
        : marks(count, 0)
        , texts(count)
        , labels(count, nullptr)
    {
    }
    void Set(std::size_t index, int mark, std::u16string text)
    {
        marks[index] = mark;
        texts[index] = std::move(text);
    }
    const char16_t* const* Labels()
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            labels[i] = texts[i].c_str();
        return labels.data();
    }

    std::vector<int> marks;
    std::vector<std::u16string> texts;
    std::vector<const char16_t*> labels;
};

} // namespace

int CGTavFun::PresentList()
{
    CatalogArrays lists(kPresentCount);
    for (int i = 0; i < kPresentCount; ++i)
    {
        const ItemRecord& item = _items[kFirstGiftId + i];
        lists.Set(i, item.Flag, item.Flag != 0 ? item.Name : std::u16string(kUnknownName));
    }
    while (!IsEnded() && _drama)
    {
        if (_drama->SelectCatalogFile(
                kPresentTable, lists.marks.data(), lists.Labels(), nullptr, kPresentCount, kViewMode, 0)
            == -1)
            break;
    }
    return 1;
}

int CGTavFun::HintList()
{
    while (!IsEnded() && _drama)
    {
        if (_drama->SelectCatalogFile(kHintTable, nullptr, nullptr, nullptr, kHintCount, kViewMode, 0) == -1)
            break;
    }
    return 1;
}

int CGTavFun::SelectInfoGroupEntry(int start)
{
    // A null label keeps the table's name for that entry.
    const char16_t* labels[kCharacterCount] = { kRulesGroupLabel };
    return _drama
        ? _drama->SelectCatalogFile(kCharacterTable, nullptr, labels, nullptr, kCharacterCount, kChooseMode, start)
        : -1;
}

int CGTavFun::InfoLists(IGTavScript* script)
{
    int start = 0;
    while (!IsEnded() && _drama)
    {
        const int chosen = SelectInfoGroupEntry(start);
        if (chosen < 0 || chosen >= kCharacterCount)
            break;
        const int group = chosen + 1;
        const int known = script ? std::clamp(script->CountInfoEntries(group), 0, kTopicsPerGroup) : 0;
        CatalogArrays lists(kTopicsPerGroup);
        for (int i = 0; i < kTopicsPerGroup; ++i)
        {
            const ItemRecord& item = _items[kTopicsPerGroup * group + i];
            if (item.Flag != 0)
                lists.Set(i, 1, item.Name);
            else
                lists.Set(i, 0, i < known ? std::u16string(kUnknownName) : std::u16string());
        }
        const std::u16string table = tav::Format(kInfoTable, group);
        while (!IsEnded())
        {
            if (_drama->SelectCatalogFile(
                    table.c_str(), lists.marks.data(), lists.Labels(), nullptr, kTopicsPerGroup, kViewMode, 0)
                == -1)
                break;
        }
        start = chosen;
    }
    return 1;
}

int CGTavFun::MusicRoom()
{
    int start = 0;
    while (!IsEnded() && _drama)
    {
        const int chosen
            = _drama->SelectCatalogFile(kMusicTable, nullptr, nullptr, nullptr, kTrackCount, kChooseMode, start);
        if (chosen < 0 || chosen >= kTrackCount)
            break;
        _drama->SetMusic(kMusicFade, tav::Format(kMusicPath, chosen + 1).c_str());
        _drama->Update();
        start = chosen;
    }
    return 1;
}

int CGTavFun::SceneReplay(IGTavScript* script)
{
    if (IsEnded() || !_drama || !script)
        return 1;
    int start = 0;
    for (;;)
    {
        const int chosen = _drama->SelectCatalogFile(
            kReplayCharacterTable, nullptr, nullptr, nullptr, kCharacterCount, kChooseMode, start);
        if (chosen < 0 || chosen >= kCharacterCount)
            break;
        Owned<IGTavScript::ISceneSet> set(script->BuildSceneSet(chosen + 1));
        const int count = set ? std::clamp(set->GetCount(), 0, kScenesPerSet) : 0;
        std::array<IGTavScript::ISceneSet::IItem*, kScenesPerSet> items {};
        CatalogArrays lists(kScenesPerSet);
        for (int i = 0; i < count; ++i)
        {
            items[i] = set->Item(i);
            if (items[i])
                lists.Set(i, items[i]->IsEmpty() ? 0 : 1, BoundedName(items[i]->GetTitle()));
        }

        int sceneStart = 0;
        while (!IsEnded())
        {
            _drama->SetText(kCatalogTitleField, kSceneListTitle);
            const int scene = _drama->SelectCatalog(lists.marks.data(), lists.Labels(), nullptr, nullptr, nullptr,
                count, nullptr, nullptr, kChooseMode, sceneStart);
            if (scene < 0 || scene >= count)
                break;
            if (items[scene])
                items[scene]->Run();
            _drama->SetMusic(kMusicFade, tav::Format(kMusicPath, 1).c_str());
            _drama->Update();
            sceneStart = scene;
        }
        set.Reset();
        if (IsEnded())
            break;
        start = chosen;
    }
    return 1;
}

} // namespace GTav
