/*
 * Builds one-line summaries of game state and compares them field by field. TakeSnapshot copies
 * the scenario variables, flags and shop item flags. MakeDigest writes fixed fields and then the
 * table entries that differ between two snapshots, so callers must keep the previous snapshot and
 * pass it with the new one. LabelOf and FieldsOf split a line back into its label and name=value
 * pairs, and Compare uses them to find the first disagreement.
 */
#include "tests/wholegame/Digest.h"

#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "tests/wholegame/GameObjects.h"

#include <sstream>

namespace WholeGame
{

namespace
{

// Units 2 to 13 get the short column set; unit 1 is written separately with more columns.
constexpr int kFirstLord = 2;
constexpr int kLastLord = 13;
// Area 1, whose retainers are listed under k1.
constexpr int kPlayerSeat = 1;

// Entries missing from `before` count as `unset`.
void AddChanges(
    std::ostringstream& out, char prefix, const std::vector<int>& before, const std::vector<int>& now, int unset)
{
    // Only indices in `now` are visited, so an entry present only in `before` is never listed.
    // With unset -1, before {0} and now {0,5}: index 1 has old -1 and gives " v1=5"; had it been 0
    // it would be skipped.
    for (std::size_t i = 0; i < now.size(); ++i)
    {
        const int old = i < before.size() ? before[i] : unset;
        // A first value of 0 is what the game starts from; it is not listed.
        if (now[i] != old && !(old == unset && now[i] == 0))
            out << ' ' << prefix << i << '=' << now[i];
    }
}

} // namespace

Snapshot TakeSnapshot(const GameObjects& objects, int variableCount)
{
    Snapshot snapshot;
    // Without a drama object, variables and flags stay empty and the digest lists no v or f
    // fields.
    if (objects.drama)
    {
        for (int i = 0; i < variableCount; ++i)
        {
            snapshot.variables.push_back(objects.drama->GetVariable(i));
            snapshot.flags.push_back(objects.drama->GetFlag(i));
        }
    }
    if (objects.fun)
        for (int id = 0; id < kItemCount; ++id)
            snapshot.items.push_back(objects.fun->GetItemFlag(id));
    return snapshot;
}

std::string MakeDigest(
    const std::string& label, const GameObjects& objects, const Snapshot& before, const Snapshot& now)
{
    std::ostringstream out;
    out << label;
    const GTav::IGTavData* data = objects.data;
    if (!data)
        return out.str() + " nodata";
    out << " state=" << data->GetState();
    if (objects.fun)
        out << " money=" << objects.fun->GetMoney();
    // Area 0 is never listed; ids run from 1 to count-1.
    for (int id = 1; id < data->GetAreaCount(); ++id)
    {
        const GTav::IGTavData::IArea* area = data->Area(static_cast<unsigned>(id));
        if (area->IsActive())
            out << " a" << id << '=' << area->GetFunds() << '/' << area->GetLord();
    }
    const GTav::IGTavData::IUnit* princess = data->Unit(1);
    out << " u1=" << princess->GetLife() << ',' << princess->GetHonor() << '/' << princess->GetHonorMax() << ','
        << princess->GetProwess() << ',' << princess->GetWisdom() << ',' << princess->GetStamina() << ','
        << princess->GetLocation() << ',' << princess->GetCommand();
    for (int id = kFirstLord; id <= kLastLord; ++id)
    {
        const GTav::IGTavData::IUnit* lord = data->Unit(static_cast<unsigned>(id));
        out << " u" << id << '=' << lord->GetLife() << ',' << lord->GetHonor() << ',' << lord->GetLocation() << ','
            << lord->GetCommand();
    }
    const GTav::IGTavData::IArea* seat = data->Area(kPlayerSeat);
    out << " k1=";
    // Retainers are joined by commas, as in "k1=21,24"; a seat with none gives "k1=".
    for (int i = 0; i < seat->GetRetainerCount(); ++i)
        out << (i ? "," : "") << seat->GetRetainer(i);
    AddChanges(out, 'v', before.variables, now.variables, GTav::IGTavDrama::kUnsetValue);
    AddChanges(out, 'f', before.flags, now.flags, GTav::IGTavDrama::kUnsetValue);
    // Items use 0 as unset, so an item absent before and 0 now compares equal and is never listed.
    AddChanges(out, 'e', before.items, now.items, 0);
    return out.str();
}

// "turn 5 state=8" gives "turn 5"; "end money=3" gives "end".
std::string LabelOf(const std::string& line)
{
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word != "turn")
        return word;
    std::string number;
    in >> number;
    return word + " " + number;
}

Fields FieldsOf(const std::string& line)
{
    Fields fields;
    std::istringstream in(line);
    std::string word;
    // Words without '=' (the label) are dropped. The split is at the first '=', so "a1=4000/1"
    // gives ("a1", "4000/1").
    while (in >> word)
    {
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos)
            fields.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return fields;
}

std::string Compare(const std::string& expected, const std::string& actual, const std::string& ignored)
{
    const std::string label = LabelOf(expected);
    // A label mismatch is reported before any field is looked at.
    if (LabelOf(actual) != label)
        return "expected \"" + label + "\", got \"" + LabelOf(actual) + "\"";
    auto kept = [&](const std::string& line)
    {
        Fields fields = FieldsOf(line);
        // Only the first character of a name is tested: ignoring "f" drops every field whose name
        // starts with 'f'.
        std::erase_if(fields,
            [&](const auto& field)
            { return !field.first.empty() && ignored.find(field.first[0]) != std::string::npos; });
        return fields;
    };
    const Fields want = kept(expected);
    const Fields got = kept(actual);
    // Fields are matched by position, so one extra or missing field shifts all later ones; only
    // the first difference is returned.
    for (std::size_t i = 0; i < want.size() || i < got.size(); ++i)
    {
        if (i >= got.size())
            return label + ": field " + want[i].first + " expected " + want[i].second + ", missing";
        if (i >= want.size())
            return label + ": field " + got[i].first + " not expected, got " + got[i].second;
        if (want[i].first != got[i].first)
            return label + ": field " + want[i].first + " expected " + want[i].second + ", got field " + got[i].first
                + "=" + got[i].second;
        if (want[i].second != got[i].second)
            return label + ": field " + want[i].first + " expected " + want[i].second + ", got " + got[i].second;
    }
    return {};
}

} // namespace WholeGame
