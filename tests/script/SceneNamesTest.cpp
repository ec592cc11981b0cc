// Every scene name the scenes look up resolves to a registered scene. A
// scene found by name (FindScene, or a helper of its file that hands a name
// to FindScene) and not registered is skipped in silence by the game, so a
// name written wrong, or a scene kept unregistered in another group, loses
// what it should show without any report. The lookups are read from the
// sources: in every file of scenario/ that looks scenes up by name, each identifier-like literal
// (u"Scr0553TopicHisViewBride", u"BattleFlashSequence") is such a name, whatever path of the game or state of the
// variables leads to it.
#include "script/kit/SceneRegistry.h"
#include "tests/script/RecordingDrama.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace GTavTest
{
namespace
{

struct NameUse
{
    std::string file;
    std::string name;
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names the files that look scenes up by name hand to the lookup.
std::vector<NameUse> LookedUpNames()
{
    const std::regex lookup(R"(\bFindScene\s*\()");
    const std::regex name(R"rx(\bu"([A-Z][A-Za-z0-9]*)")rx");
    const std::regex definition(R"rx(\b(SceneFunction|Scene<[^>]*>|Member<[^>]*>)\(u"([A-Za-z0-9]+)")rx");
    std::vector<NameUse> uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TAV_SOURCE_DIR "/scenario"))
    {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h")
            continue;
        const std::string text = ReadFile(path);
        // A plain search first: a regex over every scene file is slow.
        if (text.find("FindScene") == std::string::npos || !std::regex_search(text, lookup))
            continue;
        std::set<std::string> own;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it)
            own.insert((*it)[2]);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
            if (!own.count((*it)[1]))
                uses.push_back({ path.lexically_relative(TAV_SOURCE_DIR).string(), (*it)[1] });
    }
    return uses;
}

bool IsRegistered(const std::string& name)
{
    std::u16string wide(name.begin(), name.end());
    for (const GTav::SceneDef* scene : GTav::AllScenes())
        if (scene->name && wide == scene->name)
            return true;
    return false;
}

TEST(SceneNames, EveryNameLookedUpIsRegistered)
{
    std::vector<NameUse> uses = LookedUpNames();
    ASSERT_FALSE(uses.empty());
    for (const NameUse& use : uses)
        EXPECT_TRUE(IsRegistered(use.name)) << use.file << ": " << use.name;
}

} // namespace
} // namespace GTavTest
