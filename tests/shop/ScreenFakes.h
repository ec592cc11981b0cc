// The shop's screens on the headless host: a copy of the shipped data
// folder (tests add their own pictures to it), a data object whose game can
// end, a drama that records sounds, music and catalog calls and answers them
// from a script, and a scenario that hands out goods and scene sets.
#pragma once

#include "ShopFakes.h"
#include "core/files/FileLoad.h"
#include "host/headless/HeadlessSystem.h"
#include "interfaces/IGTavScript.h"
#include "platform/Utf16.h"
#include "shop/CGTavFun.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace ShopTest
{

// A copy of the shipped data folder, made once for the test program.
class DataCopy
{
public:
    static const std::string& Root()
    {
        static DataCopy copy;
        return copy._root;
    }
    // Writes a file below the copy (a path with '/' separators).
    static void Write(const std::string& relative, const std::string& bytes)
    {
        std::filesystem::path file = Root() + "/" + relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Removes a file below the copy, for a case that needs it missing.
    static void Remove(const std::string& relative)
    {
        std::error_code ignored;
        std::filesystem::remove(Root() + "/" + relative, ignored);
    }
    // A UTF-16 text file with a byte-order mark.
    static void WriteText(const std::string& relative, std::u16string_view text)
    {
        std::string bytes = "\xFF\xFE";
        for (char16_t c : text)
        {
            bytes.push_back(static_cast<char>(c & 0xFF));
            bytes.push_back(static_cast<char>(c >> 8));
        }
        Write(relative, bytes);
    }

private:
    DataCopy()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tav-shop-XXXXXX").string();
        _root = ::mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::copy(
            std::string(TAV_SOURCE_DIR) + "/data/tav", _root + "/tav", std::filesystem::copy_options::recursive);
    }
    ~DataCopy()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    std::string _root;
};

// The host's file service over the data copy (the shop reads description
// texts through it when they are not in the working folder).
class FolderFiles final : public TavTest::HeapCounted<GCore::IGFile::ILoad>
{
public:
    IData* Load(const char16_t* path) override
    {
        std::string name = tav::ToUtf8(path ? path : u"");
        for (char& c : name)
            if (c == '\\')
                c = '/';
        std::ifstream in(DataCopy::Root() + "/" + name, std::ios::binary);
        if (!in)
            return nullptr;
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        CFileLoad::CStcM* block = CFileLoad::CStcM::Create(static_cast<std::uint32_t>(bytes.size()));
        if (block && !bytes.empty())
            std::copy(bytes.begin(), bytes.end(), block->Data());
        return block;
    }
};

class FakeArea final : public StubArea
{
public:
    const char16_t* GetName() const override { return u""; }
    int GetId() const override { return 1; }
    int GetKind() const override { return 1; }
    int IsSeat() const override { return 1; }
    int IsPlayerSeat() const override { return 1; }
    int GetStatus() const override { return 1; }
    int IsActive() const override { return 1; }
    int GetLord() const override { return 1; }
    int GetFaction() const override { return 1; }
    int SetStat(int, int value) override { return value; }
    float GetMoneyValue() const override { return moneyValue; }
    void SetMoneyValue(float value) override { moneyValue = value; }
    int FindRetainer(int) const override { return -1; }

    float moneyValue = 1.0f;
};

// A data object whose game ends when the test says so or the host stops.
class ScreenData final : public FakeData
{
public:
    explicit ScreenData(IGSystem* host)
        : FakeData(host)
        , _host(host)
    {
    }
    int IsEnded() const override { return ended || !_host->IsRunning() ? 1 : 0; }
    int IsFunMode() const override { return funMode ? 1 : 0; }
    const IArea* Area(unsigned id) const override { return id == 1 ? &area : nullptr; }
    IArea* Area(unsigned id) override { return id == 1 ? &area : nullptr; }

    bool ended = false;
    bool funMode = false;
    FakeArea area;

private:
    IGSystem* _host;
};

// One catalog screen shown: what was asked and what it was given.
struct CatalogCall
{
    std::u16string table; // empty for the array form
    int count;
    int mode;
    int start;
    std::vector<int> marks; // empty when none were given
    std::vector<std::u16string> labels;
};

class ScreenDrama final : public FakeDrama
{
public:
    ScreenDrama() { effectOn = 0; }

    void PlayCommonSound(int index) override { sounds.push_back(index); }
    void SetMusic(int fade, const char16_t* path) override { music.emplace_back(fade, path ? path : u""); }
    int Update() override
    {
        ++updates;
        return 1;
    }
    int Confirm(const char16_t* text, int question) override
    {
        confirms.emplace_back(text ? text : u"");
        confirmQuestions.push_back(question);
        return confirmAnswer;
    }
    int SelectCatalogFile(const char16_t* table, const int* marks, const char16_t* const* labels,
        const char16_t* const*, int count, int mode, int start) override
    {
        return Record(table ? table : u"", marks, labels, count, mode, start);
    }
    int SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const*, const char16_t* const*,
        const char16_t* const*, int count, const char16_t*, const char16_t*, int mode, int start) override
    {
        return Record(u"", marks, labels, count, mode, start);
    }

    // The answers of the next catalog screens; -1 once they are used up.
    std::deque<int> answers;
    std::vector<CatalogCall> calls;
    std::vector<int> sounds;
    std::vector<std::pair<int, std::u16string>> music;
    int updates = 0;
    std::vector<std::u16string> confirms;
    std::vector<int> confirmQuestions;
    int confirmAnswer = 1;
    std::function<void()> onCatalog; // runs before each catalog answers

private:
    int Record(
        const std::u16string& table, const int* marks, const char16_t* const* labels, int count, int mode, int start)
    {
        CatalogCall call { table, count, mode, start, {}, {} };
        for (int i = 0; marks && i < count; ++i)
            call.marks.push_back(marks[i]);
        for (int i = 0; labels && i < count; ++i)
            call.labels.emplace_back(labels[i] ? labels[i] : u"");
        calls.push_back(std::move(call));
        if (onCatalog)
            onCatalog();
        if (answers.empty())
            return -1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct GoodsRow
{
    int id;
    std::u16string name;
    int value;
};

struct SceneRow
{
    std::u16string title; // empty: a locked entry
};

// A scenario that hands out goods sets and scene sets from tables.
class FakeScript final : public Saving<StubScript>
{
public:
    class GoodsSet final : public HeapCounted<IGoodsSet>
    {
    public:
        struct Entry final : IItem
        {
            int IsEmpty() override { return row.name.empty() ? 1 : 0; }
            int GetId() override { return row.id; }
            const char16_t* GetName() override { return row.name.c_str(); }
            int GetValue() override { return row.value; }
            GoodsRow row;
        };
        GoodsSet(FakeScript& owner, const std::vector<GoodsRow>& rows)
            : _owner(owner)
            , entries(rows.size())
        {
            for (std::size_t i = 0; i < rows.size(); ++i)
                entries[i].row = rows[i];
            ++_owner.liveSets;
        }
        int GetCount() override { return static_cast<int>(entries.size()); }
        IItem* GetItem(int index) override { return &entries[index]; }
        IItem* Item(unsigned index) override { return index < entries.size() ? &entries[index] : nullptr; }

    private:
        ~GoodsSet() override { --_owner.liveSets; }
        FakeScript& _owner;

    public:
        std::vector<Entry> entries;
    };

    class SceneSet final : public HeapCounted<ISceneSet>
    {
    public:
        struct Entry final : IItem
        {
            int IsEmpty() override { return title.empty() ? 1 : 0; }
            int GetIndex() override { return index; }
            const char16_t* GetTitle() override { return title.c_str(); }
            int Run() override
            {
                owner->runs.emplace_back(category, index);
                return title.empty() ? 0 : 1;
            }
            FakeScript* owner = nullptr;
            int category = 0;
            int index = 0;
            std::u16string title;
        };
        SceneSet(FakeScript& owner, int category, const std::vector<SceneRow>& rows)
            : _owner(owner)
            , entries(rows.size())
        {
            for (std::size_t i = 0; i < rows.size(); ++i)
            {
                entries[i].owner = &owner;
                entries[i].category = category;
                entries[i].index = static_cast<int>(i);
                entries[i].title = rows[i].title;
            }
            ++_owner.liveSets;
        }
        int GetCount() override { return static_cast<int>(entries.size()); }
        IItem* GetItem(int index) override { return &entries[index]; }
        IItem* Item(int index) override { return &entries[index]; }

    private:
        ~SceneSet() override { --_owner.liveSets; }
        FakeScript& _owner;

    public:
        std::vector<Entry> entries;
    };

    ISceneSet* BuildSceneSet(int category) override
    {
        auto found = scenes.find(category);
        return new SceneSet(*this, category, found == scenes.end() ? std::vector<SceneRow>(20) : found->second);
    }
    IGoodsSet* BuildGoodsSet(int group, int view) override
    {
        asked.emplace_back(group, view);
        auto found = goods.find({ group, view != 0 ? 1 : 0 });
        return found == goods.end() ? nullptr : new GoodsSet(*this, found->second);
    }
    int CountInfoEntries(int group) override
    {
        auto found = infoCounts.find(group);
        return found == infoCounts.end() ? 0 : found->second;
    }

    // Goods by (group, view: 0 owned, 1 catalogue).
    std::map<std::pair<int, int>, std::vector<GoodsRow>> goods;
    std::map<int, int> infoCounts;
    std::map<int, std::vector<SceneRow>> scenes;
    std::vector<std::pair<int, int>> asked; // (group, view) of every goods set asked for
    std::vector<std::pair<int, int>> runs; // (category, index) of every scene run
    int liveSets = 0;
};

// A shop object on the headless host over the data copy, with the fakes
// above. Frames are counted by the host: one timer wait a screen frame.
class ScreenFixture : public ::testing::Test
{
protected:
    static GHost::HeadlessOptions Options()
    {
        GHost::HeadlessOptions options;
        options.dataRoot = DataCopy::Root();
        options.textPixels = false;
        return options;
    }

    ScreenFixture()
        : host(Options())
        , data(&host)
    {
        auto* files = new FolderFiles;
        host.SetService(GCore::GUID_File, static_cast<GCore::IGFile::ILoad*>(files));
        files->Release(); // the registry holds its own reference
        // A screen that never ends fails its test instead of hanging.
        host.StopAtFrame(kFrameCap);
        fun = new GTav::CGTavFun(&data, &drama);
    }
    ~ScreenFixture() override { fun->Release(); }

    // Points at (x, y) in the next frame and clicks there in the one after.
    void Click(int x, int y, std::uint32_t button = IGSystem::kMouseLeft)
    {
        host.Input().At(_at).MouseMove(x, y);
        host.Input().At(_at + 1).MouseTap(button);
        _at += 2;
    }
    // Only points at (x, y) for one frame.
    void Point(int x, int y)
    {
        host.Input().At(_at).MouseMove(x, y);
        ++_at;
    }
    // Presses the left button at (x, y), drags to (toX, toY) and releases there.
    void Drag(int x, int y, int toX, int toY)
    {
        host.Input().At(_at).MouseMove(x, y);
        host.Input().At(_at + 1).MouseDown(IGSystem::kMouseLeft);
        host.Input().At(_at + 2).MouseMove((x + toX) / 2, (y + toY) / 2);
        host.Input().At(_at + 3).MouseMove(toX, toY);
        host.Input().At(_at + 4).MouseUp(IGSystem::kMouseLeft);
        _at += 5;
    }
    void Wheel(int x, int y, int amount)
    {
        host.Input().At(_at).MouseMove(x, y);
        host.Input().At(_at + 1).Wheel(amount);
        _at += 2;
    }
    // The next frame that the script will use.
    int Next() const { return _at; }
    void StartAt(int frame) { _at = frame; }

    // The texts drawn in the frames so far, in order.
    std::vector<std::u16string> TextsDrawn() const
    {
        std::vector<std::u16string> texts;
        for (const auto& draw : const_cast<GHost::HeadlessSystem&>(host).Recorded().draws)
            if (draw.kind == GHost::DrawKind::Text && !draw.what.empty())
                texts.push_back(draw.what);
        return texts;
    }

    static constexpr int kFrameCap = 2000;

    GHost::HeadlessSystem host;
    ScreenData data;
    ScreenDrama drama;
    FakeScript script;
    GTav::CGTavFun* fun = nullptr;

private:
    int _at = 1;
};

} // namespace ShopTest
