/*
 * Fills a Replay from the text of a replay file and writes it back out. Parse reads the text one
 * line at a time, and the first word of each line picks its form. Answers, saves, visits, orders
 * and the bare flags go into their own fields and are also kept in header, together with comments
 * and blank lines. Only "turn" and "end" lines go to expected. Answer looks up a prompt's value by
 * kind and key. Render writes header followed by new digest lines, so that rewriting a replay
 * replaces only its expected lines.
 */
#include "tests/wholegame/Replay.h"

#include <charconv>
#include <sstream>

namespace WholeGame
{

namespace
{

// The next word of the line (up to an ASCII space) and the rest after it.
std::string TakeWord(std::string& rest)
{
    // With no space, the whole rest is the word and rest becomes empty. Two spaces in a row give
    // an empty word, and later checks refuse it.
    const std::size_t space = rest.find(' ');
    std::string word = rest.substr(0, space);
    rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
    return word;
}

} // namespace

bool Replay::Parse(const std::string& text, std::string* error)
{
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        // Drops the '\r' of a CRLF line end, so a line kept in header is rendered back without it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // error may be null, as when only the split flag is wanted, and number counts from 1.
        auto fail = [&](const char* reason)
        {
            if (error)
                *error = "line " + std::to_string(number) + ": " + reason;
            return false;
        };
        std::string rest = line;
        const std::string word = TakeWord(rest);
        // A blank line, a line that starts with a space, or any first word that begins with '#' is
        // kept as header.
        if (word.empty() || word[0] == '#')
            header.push_back(line);
        else if (word == "answer")
        {
            const std::string kind = TakeWord(rest);
            const std::string value = TakeWord(rest);
            // KEY is the whole remainder and may contain spaces. VALUE cannot, so "answer catalog
            // back *" gives kind catalog, value back and key "*".
            if (kind.empty() || value.empty() || rest.empty())
                return fail("answer KIND VALUE KEY");
            // A later line with the same kind and key overwrites the earlier value.
            answers[{ kind, rest }] = value;
            header.push_back(line);
        }
        else if (word == "save")
        {
            // A second save line replaces the turns of the first one.
            saveTurns.clear();
            while (!rest.empty())
            {
                const std::string number = TakeWord(rest);
                int turn = 0;
                const auto [end, failed] = std::from_chars(number.data(), number.data() + number.size(), turn);
                // Each number must be a whole positive integer above the one before it. "36 20"
                // fails at 20, and "soon" fails in from_chars.
                if (failed != std::errc() || end != number.data() + number.size() || turn < 1
                    || (!saveTurns.empty() && turn <= saveTurns.back()))
                    return fail("save TURN... (ascending)");
                saveTurns.push_back(turn);
            }
            if (saveTurns.empty())
                return fail("save TURN... (ascending)");
            header.push_back(line);
        }
        else if (word == "visit")
        {
            int turn = 0;
            const std::string number = TakeWord(rest);
            const auto [end, failed] = std::from_chars(number.data(), number.data() + number.size(), turn);
            if (failed != std::errc() || end != number.data() + number.size() || turn < 1
                || (rest != "stroll" && rest != "collection" && rest != "shop" && rest != "options"))
                return fail("visit TURN stroll|collection|shop|options");
            // For equal keys, a multimap keeps its entries in insertion order, so a turn's entries
            // keep their file order.
            visits.emplace(turn, rest);
            header.push_back(line);
        }
        else if (word == "order")
        {
            int turn = 0;
            const std::string number = TakeWord(rest);
            const auto [end, failed] = std::from_chars(number.data(), number.data() + number.size(), turn);
            // Only the turn is checked here; the unit, command and target text is stored as it
            // stands.
            if (failed != std::errc() || end != number.data() + number.size() || turn < 1 || rest.empty())
                return fail("order TURN UNIT COMMAND [aAREA|uUNIT]");
            orders.emplace(turn, rest);
            header.push_back(line);
        }
        else if (word == "again" && rest.empty())
        {
            again = true;
            header.push_back(line);
        }
        else if (word == "collection" && rest.empty())
        {
            titleCollection = true;
            header.push_back(line);
        }
        else if (word == "split" && rest.empty())
        {
            split = true;
            header.push_back(line);
        }
        else if (word == "turn" || word == "end")
            expected.push_back(line);
        else
            return fail("unknown line");
    }
    // Empty text parses as true and leaves every field empty.
    return true;
}

// The exact key wins; a "*" row for the kind is used only when no exact row exists. For example,
// ("choice", "はい") with neither returns the fallback.
std::string Replay::Answer(const std::string& kind, const std::string& key, const std::string& fallback) const
{
    if (auto found = answers.find({ kind, key }); found != answers.end())
        return found->second;
    if (auto found = answers.find({ kind, "*" }); found != answers.end())
        return found->second;
    return fallback;
}

std::string Replay::Render(const std::vector<std::string>& lines) const
{
    // Every line ends with "\n", so the rendered file ends with one too.
    std::string text;
    for (const std::string& line : header)
        text += line + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace WholeGame
