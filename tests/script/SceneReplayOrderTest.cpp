// A gallery replay plays the same whatever was replayed before it. For every
// root of the gallery that reads a variable another root's replay writes,
// the writer is replayed on a path that writes it and then the reader on
// each of its choice paths, through the gallery's own entries on one script
// object: the reader must show exactly what it shows replayed alone.
#include "script/gallery/CSceneSet.h"
#include "script/registry/SceneCatalog.h"
#include "tests/script/SceneWalk.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

constexpr std::size_t kReadersPerCase = 12;
// Paths studied per root: enough for every root but the longest menus, and
// the writers write on their first ones.
constexpr std::size_t kStudiedPaths = 24;
constexpr int kUnlockFlags = 66; // the gallery's unlock flags are 0 to 65

struct Entry
{
    int category = 0;
    int index = 0;
    std::u16string_view name;
};

struct Path
{
    std::vector<int> answers;
    int waits = 0;
};

// What a root's replays do: its paths, the variables it reads on any of
// them, and for each variable it writes, a path that writes it.
struct RootReplays
{
    Entry entry;
    std::vector<Path> paths;
    std::set<int> reads;
    std::map<int, Path> writes;
};

int VariableOf(const std::string& text, std::string_view prefix)
{
    return std::atoi(text.c_str() + prefix.size());
}

std::vector<RootReplays> StudyRoots()
{
    std::vector<RootReplays> roots;
    std::set<std::u16string_view> named;
    for (int category = 1; category <= 40; ++category)
    {
        std::span<const char16_t* const> names = GTav::GalleryRoots(category);
        for (std::size_t i = 0; i < names.size() && i < GTav::CSceneSet::kEntryCount; ++i)
        {
            const GTav::SceneDef* scene = GTav::FindRoot(names[i]);
            if (!scene || !named.insert(names[i]).second)
                continue;
            RootReplays root;
            root.entry = { category, static_cast<int>(i), names[i] };
            for (const SceneRun& run : ChoicePaths(*scene, kStudiedPaths, PlayMode::Replay).runs)
            {
                Path path { run.answers, run.waits };
                root.paths.push_back(path);
                for (const std::string& call : run.calls)
                    if (StartsWith(call, "GetVariable("))
                        root.reads.insert(VariableOf(call, "GetVariable("));
                for (const std::string& change : run.stateChanges)
                    if (StartsWith(change, "variable "))
                        root.writes.emplace(VariableOf(change, "variable "), path);
            }
            roots.push_back(std::move(root));
        }
    }
    return roots;
}

const std::vector<RootReplays>& Roots()
{
    static const std::vector<RootReplays> roots = StudyRoots();
    return roots;
}

// The gallery on one script object: every entry unlocked, each replay run
// by its entry.
class Gallery
{
public:
    Gallery()
    {
        GiveNewGameNames(_data);
        _script = GTav::CGTavScr::Create(&_data, &_drama, &_fun);
        _data.state = GTav::kStateFun;
        for (int flag = 0; flag < kUnlockFlags; ++flag)
            _drama.flags[flag] = 1;
        if (_script)
        {
            _script->SubjectArea = 1;
            _script->Target = 1;
        }
    }
    ~Gallery()
    {
        if (_script)
            _script->Release();
    }
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // What the replay showed: the calls without the flag and variable
    // accesses.
    std::vector<std::string> Replay(const Entry& entry, const Path& path)
    {
        if (!_script)
            return { "no script object" };
        _drama.calls.clear();
        _drama.choices.assign(path.answers.begin(), path.answers.end());
        _drama.host.running = true;
        _drama.waits = 0;
        _drama.stopAtWait = path.waits + 1; // a menu the path left going round stops one round later
        GTav::CSceneSet* set = GTav::CSceneSet::Build(*_script, entry.category);
        if (!set)
            return { "no gallery page" };
        set->Item(entry.index)->Run();
        set->Release();
        return _drama.Presentation();
    }

private:
    RecordingDrama _drama;
    FakeData _data { &_drama.host };
    FakeFun _fun;
    GTav::CGTavScr* _script = nullptr;
};

// The first call where two replays part, for the failure message.
std::string Parting(const std::vector<std::string>& alone, const std::vector<std::string>& after)
{
    std::size_t i = 0;
    while (i < alone.size() && i < after.size() && alone[i] == after[i])
        ++i;
    auto at = [](const std::vector<std::string>& calls, std::size_t n)
    { return n < calls.size() ? calls[n] : std::string("(the end)"); };
    return "call " + std::to_string(i) + ": alone " + at(alone, i) + ", after " + at(after, i) + " ("
        + std::to_string(alone.size()) + " calls alone, " + std::to_string(after.size()) + " after)";
}

struct ReaderSlice
{
    std::size_t first = 0;
    std::size_t end = 0;
};

void PrintTo(const ReaderSlice& slice, std::ostream* out)
{
    *out << slice.first << "-" << slice.end;
}

std::vector<ReaderSlice> ReaderSlices()
{
    std::vector<ReaderSlice> slices;
    // The gallery has some 350 roots; the slices cover more than that and
    // the ones past the end check nothing.
    for (std::size_t first = 0; first < 480; first += kReadersPerCase)
        slices.push_back({ first, first + kReadersPerCase });
    return slices;
}

class GalleryReplays : public ::testing::TestWithParam<ReaderSlice>
{
};

TEST_P(GalleryReplays, PlayAsAloneAfterAnyOther)
{
    const std::vector<RootReplays>& roots = Roots();
    ASSERT_GT(roots.size(), 300u);
    std::string failures;
    for (std::size_t r = GetParam().first; r < GetParam().end && r < roots.size(); ++r)
    {
        const RootReplays& reader = roots[r];
        // One writer per variable the reader reads, each writer once.
        std::map<std::size_t, Path> writers;
        for (int variable : reader.reads)
            for (std::size_t w = 0; w < roots.size(); ++w)
            {
                auto written = roots[w].writes.find(variable);
                if (w == r || written == roots[w].writes.end())
                    continue;
                writers.emplace(w, written->second);
                break;
            }
        for (const auto& [w, writerPath] : writers)
            for (const Path& path : reader.paths)
            {
                std::vector<std::string> alone = Gallery().Replay(reader.entry, path);
                Gallery gallery;
                gallery.Replay(roots[w].entry, writerPath);
                std::vector<std::string> after = gallery.Replay(reader.entry, path);
                if (alone != after)
                {
                    failures += RecordingDrama::Text(std::u16string(reader.entry.name).c_str()) + " "
                        + AnswersText(path.answers) + " after "
                        + RecordingDrama::Text(std::u16string(roots[w].entry.name).c_str()) + " "
                        + AnswersText(writerPath.answers) + ": " + Parting(alone, after) + "\n";
                    break;
                }
            }
    }
    EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(Registry, GalleryReplays, ::testing::ValuesIn(ReaderSlices()),
    [](const ::testing::TestParamInfo<ReaderSlice>& info)
    { return "Readers" + std::to_string(info.param.first) + "To" + std::to_string(info.param.end - 1); });

// The case the gallery first got wrong: after the maid's flight (whose
// epilogue ends the game), the black noble's proposal still holds its
// council on the path that thinks his offer over.
TEST(GalleryReplayOrder, TheProposalKeepsItsCouncilAfterAFlight)
{
    const RootReplays* proposal = nullptr;
    const RootReplays* flight = nullptr;
    for (const RootReplays& root : Roots())
    {
        if (root.entry.name == u"Scr0553WantToBeFiancee")
            proposal = &root;
        if (root.writes.count(105) && root.entry.name != u"Scr0553WantToBeFiancee" && !flight)
            flight = &root;
    }
    ASSERT_NE(proposal, nullptr);
    ASSERT_NE(flight, nullptr);
    std::size_t longest = 0;
    for (const Path& path : proposal->paths)
    {
        std::vector<std::string> alone = Gallery().Replay(proposal->entry, path);
        Gallery gallery;
        gallery.Replay(flight->entry, flight->writes.at(105));
        std::vector<std::string> after = gallery.Replay(proposal->entry, path);
        EXPECT_TRUE(after == alone) << AnswersText(path.answers) << ": " << Parting(alone, after);
        longest = std::max(longest, alone.size());
    }
    EXPECT_GT(longest, 0u);
}

} // namespace
} // namespace GTavTest
