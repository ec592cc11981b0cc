// The scene stage for the tests of the prologue, festival and ending
// scenes, with readers of texts, voices and choices and a walk over every
// path of a scene's choices.
#pragma once

#include "tests/common/SceneStage.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{

class EndingsFixture : public SceneStage
{
protected:
    // A fresh log, a running host and the given answers for the choices.
    void Reset(std::vector<int> answers = {}, int stopAtWait = 0)
    {
        SceneStage::Reset();
        drama.paths.clear();
        drama.stopAtWait = stopAtWait;
        drama.choices.assign(answers.begin(), answers.end());
    }

    // The message texts set, in order (one- and multi-line).
    Calls Texts() const
    {
        Calls out;
        for (const std::string& call : drama.calls)
            if ((call.rfind("SetText(1,", 0) == 0 && call != "SetText(1,null)")
                || call.rfind("SetTextLines(1,", 0) == 0)
                out.push_back(call);
        return out;
    }

    // Pages per speaker ("　　" for narration).
    std::map<std::string, int> SpeakerCounts() const
    {
        std::map<std::string, int> counts;
        for (const std::string& speaker : Speakers())
            ++counts[speaker];
        return counts;
    }

    // The voice files started, without the folder: "rol_00000201".
    Calls Voices() const
    {
        Calls out;
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("SetVoice(", 0) != 0 || call == "SetVoice(null)")
                continue;
            std::string path = call.substr(9, call.size() - 10);
            std::size_t slash = path.rfind('/');
            std::size_t dot = path.rfind('.');
            out.push_back(path.substr(slash + 1, dot - slash - 1));
        }
        return out;
    }

    // The number of choices the last run asked.
    int Choices() const { return static_cast<int>(Only("SelectChoice(").size()); }

    // Plays the scene once for every combination of choice answers (each
    // choice's options in turn, the prefix given first) and calls
    // visit(answers) after each run; answers the number of runs.
    template <class F> int ForEachPath(std::u16string_view name, F&& visit, std::vector<int> prefix = {})
    {
        Reset(prefix);
        Play(name);
        Calls asked = Only("SelectChoice(");
        if (asked.size() > prefix.size())
        {
            const std::string& choice = asked[prefix.size()];
            int options = 1 + static_cast<int>(std::count(choice.begin(), choice.end(), '|'));
            int runs = 0;
            for (int answer = 0; answer < options; ++answer)
            {
                std::vector<int> next = prefix;
                next.push_back(answer);
                runs += ForEachPath(name, visit, next);
            }
            return runs;
        }
        visit(prefix);
        return 1;
    }

    int Flag(int n) const { return drama.flags[n]; }
    int Flag(GTav::FlagId f) const { return drama.flags[f]; }
};

// "rol_00000201" for a voice code, bank, scene and line.
inline std::string VoiceName(const std::string& code, int bank, int scene, int line)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s_%04d%02d%02d", code.c_str(), bank, scene, line);
    return text;
}

// The voice names of lines `first` to `last` of a speaker, without `except`.
inline std::set<std::string> VoiceRange(
    const std::string& code, int bank, int scene, int first, int last, std::set<int> except = {})
{
    std::set<std::string> out;
    for (int line = first; line <= last; ++line)
        if (!except.count(line))
            out.insert(VoiceName(code, bank, scene, line));
    return out;
}

// Whether each speaker's lines of one bank and scene come in ascending
// order, leaving out the names listed (lines a Part places out of turn).
inline bool InOrder(const Calls& voices, const std::set<std::string>& outOfTurn = {})
{
    std::map<std::string, int> last;
    for (const std::string& voice : voices)
    {
        if (outOfTurn.count(voice) || voice.size() < 4)
            continue;
        std::string key = voice.substr(0, voice.size() - 2);
        int line = std::stoi(voice.substr(voice.size() - 2));
        auto it = last.find(key);
        if (it != last.end() && line <= it->second)
            return false;
        last[key] = line;
    }
    return true;
}

inline std::string Describe(const std::vector<int>& answers)
{
    std::string out = "answers";
    for (int answer : answers)
        out += " " + std::to_string(answer);
    return out;
}

} // namespace GTavTest
