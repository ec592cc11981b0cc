// The course so far as text, for a later run to resume (Driver::Course,
// Driver::ResumeCourse). One record a line, its fields separated by tabs:
//
//   line DIGEST                     a digest line of the first game, in order
//   asked SAVE COUNT KIND KEY       the prompt's showings answered up to the
//                                   save (KEY, the rest of the line, may hold
//                                   any character but a line break)
//   visits SAVE TURN COUNT          the menu visits made at the turn
//   steps SAVE TURN COUNT           the strategy-map clicks made at the turn
//   snapshot TURN v|f|e N,N,...     the variables, flags or shop table at the
//                                   turn's digest, for the digest after a load
//
// SAVE counts the saves from 0; every save has a "save SAVE" line before its
// records.
#include "tests/wholegame/Driver.h"

#include <charconv>
#include <sstream>

namespace WholeGame
{

namespace
{

std::string Joined(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i ? "," : "") + std::to_string(numbers[i]);
    return text;
}

// The fields of a line split at its first `count` - 1 tabs (the last field
// takes the rest of the line).
std::vector<std::string> FieldsOfRecord(const std::string& line, std::size_t count)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (fields.size() + 1 < count)
    {
        const std::size_t tab = line.find('\t', from);
        if (tab == std::string::npos)
            break;
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

bool ToNumber(const std::string& text, int& number)
{
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failed == std::errc() && end == text.data() + text.size();
}

bool ToNumbers(const std::string& text, std::vector<int>& numbers)
{
    numbers.clear();
    std::istringstream in(text);
    for (std::string cell; std::getline(in, cell, ',');)
    {
        int number = 0;
        if (!ToNumber(cell, number))
            return false;
        numbers.push_back(number);
    }
    return true;
}

} // namespace

std::string Driver::Course() const
{
    std::ostringstream out;
    for (const std::string& line : _firstRun)
        out << "line\t" << line << '\n';
    for (std::size_t save = 0; save < _progressAtSave.size(); ++save)
    {
        const Progress& progress = _progressAtSave[save];
        out << "save\t" << save << '\n';
        for (const auto& [prompt, count] : progress.asked)
            out << "asked\t" << save << '\t' << count << '\t' << prompt.first << '\t' << prompt.second << '\n';
        for (const auto& [turn, count] : progress.visits)
            out << "visits\t" << save << '\t' << turn << '\t' << count << '\n';
        for (const auto& [turn, count] : progress.orderSteps)
            out << "steps\t" << save << '\t' << turn << '\t' << count << '\n';
    }
    // The digest after a load lists the changes since the one before the
    // save's turn.
    for (const int saveTurn : _options.replay->saveTurns)
        if (auto found = _snapshots.find(saveTurn - 1); found != _snapshots.end())
        {
            const Snapshot& snapshot = found->second;
            const std::string turn = std::to_string(found->first);
            out << "snapshot\t" << turn << "\tv\t" << Joined(snapshot.variables) << '\n';
            out << "snapshot\t" << turn << "\tf\t" << Joined(snapshot.flags) << '\n';
            out << "snapshot\t" << turn << "\te\t" << Joined(snapshot.items) << '\n';
        }
    return out.str();
}

bool Driver::ResumeCourse(const std::string& text, std::string* error)
{
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        auto fail = [&](const char* reason)
        {
            if (error)
                *error = "line " + std::to_string(number) + ": " + reason;
            return false;
        };
        const std::string kind = line.substr(0, line.find('\t'));
        if (kind == "line")
        {
            _firstRun.push_back(FieldsOfRecord(line, 2).back());
            continue;
        }
        if (kind == "save")
        {
            int save = 0;
            const std::vector<std::string> fields = FieldsOfRecord(line, 2);
            if (fields.size() != 2 || !ToNumber(fields[1], save) || save != static_cast<int>(_progressAtSave.size()))
                return fail("save N, the saves in order");
            _progressAtSave.emplace_back();
            continue;
        }
        if (kind == "snapshot")
        {
            const std::vector<std::string> fields = FieldsOfRecord(line, 4);
            int turn = 0;
            if (fields.size() != 4 || !ToNumber(fields[1], turn) || fields[2].size() != 1
                || std::string("vfe").find(fields[2][0]) == std::string::npos)
                return fail("snapshot TURN v|f|e NUMBERS");
            Snapshot& snapshot = _snapshots[turn];
            std::vector<int>& table
                = fields[2] == "v" ? snapshot.variables : (fields[2] == "f" ? snapshot.flags : snapshot.items);
            if (!ToNumbers(fields[3], table))
                return fail("snapshot TURN v|f|e NUMBERS");
            continue;
        }
        // The records of the save named last.
        const bool asked = kind == "asked";
        const std::vector<std::string> fields = FieldsOfRecord(line, asked ? 5 : 4);
        int save = -1;
        int first = 0;
        int second = 0;
        if ((!asked && kind != "visits" && kind != "steps") || fields.size() != (asked ? 5u : 4u)
            || !ToNumber(fields[1], save) || save + 1 != static_cast<int>(_progressAtSave.size())
            || !ToNumber(fields[2], first) || (!asked && !ToNumber(fields[3], second)))
            return fail("asked, visits or steps of the save named last");
        Progress& progress = _progressAtSave.back();
        if (asked)
            progress.asked[{ fields[3], fields[4] }] = first;
        else if (kind == "visits")
            progress.visits[first] = second;
        else
            progress.orderSteps[first] = static_cast<std::size_t>(second);
    }
    if (_firstRun.empty() || _progressAtSave.empty())
    {
        if (error)
            *error = "no first game's lines or saves";
        return false;
    }
    // At the title after the first game, its saves made.
    _phase = Phase::AfterFirstGame;
    _gamesStarted = 1;
    _slotSaves = static_cast<int>(_progressAtSave.size());
    return true;
}

} // namespace WholeGame
