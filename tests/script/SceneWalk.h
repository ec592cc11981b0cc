// Plays registered scenes the way the registry-wide tests need them: once per
// choice path with scripted answers, optionally with the host stopping at a
// given wait, each run on a fresh script object, data object and drama. A
// run whose unscripted answers bring it back to a choice it has offered in
// the same state ends there (a menu that goes round without end). A scene may
// also be played replayed from the gallery (PlayMode::Replay, the collection
// mode); such a run lists every lasting change it made.
//
// A path is the list of answers its choices take. ChoicePaths walks them
// depth first: a run answers 0 wherever the answers run out and tells how
// many options each choice offered, and every other option of those choices
// becomes a path of its own. A choice reached again in a state the walk has
// seen (the same calls since the last wait, the same flags, variables,
// registers and game data) plays on as it did there, so its options and the
// choices after it are not walked again: a menu that comes round again, or
// choices after independent ones that leave no trace, add no paths.
//
// A scene written as steps can be played marked: a copy of its table with a
// marker step before every step, which the drama logs as
// "SetSprite(<MarkerLayer(table, step)>,null)". The markers tell which step
// made each wait; they change nothing else (labels are found by id, and a
// marker neither waits nor touches the last choice).
#pragma once

#include "script/kit/SceneKit.h"
#include "script/kit/SceneRegistry.h"
#include "script/state/InitialState.h"
#include "tests/script/FakeData.h"
#include "tests/script/FakeFun.h"
#include "tests/script/RecordingDrama.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace GTavTest
{

// A scene still waiting after this many waits never comes to an end.
inline constexpr int kRunawayWaits = 5000;
// More choice paths than this in one scene means the walk cannot cover it.
inline constexpr std::size_t kPathCap = 256;
// Marker layers: kMarkerLayer + table * kMarkerStride + step.
inline constexpr int kMarkerLayer = 1000000;
inline constexpr int kMarkerStride = 100000;

inline constexpr int MarkerLayer(int table, int step)
{
    return kMarkerLayer + table * kMarkerStride + step;
}

// A registered scene, or its marked copy: every table it reaches through
// Call steps is marked too (the copies call each other), so a marker names a
// table (0 the scene's own) and a step in it.
class PlayableScene
{
public:
    PlayableScene(const GTav::SceneDef& scene, bool marked)
        : _scene(scene)
    {
        if (marked && !scene.fn && scene.steps)
            Mark(scene);
    }
    PlayableScene(const PlayableScene&) = delete;
    PlayableScene& operator=(const PlayableScene&) = delete;

    const GTav::SceneDef& Def() const { return _tables.empty() ? _scene : _tables.front()->def; }
    bool Marked() const { return !_tables.empty(); }
    // The original step a marker stands for.
    const GTav::Step& StepAt(int table, int step) const
    {
        return _tables[static_cast<std::size_t>(table)]->originalSteps[static_cast<std::size_t>(step)];
    }

private:
    struct Table
    {
        const GTav::SceneDef* original = nullptr;
        GTav::SceneDef def;
        std::vector<GTav::Step> steps;
        // The original's steps, copied out once (a packed table answers
        // each step by value).
        std::vector<GTav::Step> originalSteps;
    };

    const GTav::SceneDef* Mark(const GTav::SceneDef& scene)
    {
        for (const std::unique_ptr<Table>& table : _tables)
            if (table->original == &scene)
                return &table->def;
        int id = static_cast<int>(_tables.size());
        _tables.push_back(std::make_unique<Table>());
        Table& table = *_tables.back();
        table.original = &scene;
        table.def = scene;
        table.steps.reserve(scene.steps.size() * 2);
        table.originalSteps.reserve(scene.steps.size());
        for (std::size_t i = 0; i < scene.steps.size(); ++i)
        {
            table.originalSteps.push_back(scene.steps[i]);
            table.steps.push_back(GTav::KitRaw::Make(GTav::Op::Sprite, MarkerLayer(id, static_cast<int>(i))));
            table.steps.push_back(scene.steps[i]);
        }
        table.def.steps = GTav::StepTable(table.steps);
        for (GTav::Step& step : table.steps)
            if (step.op == GTav::Op::Call && step.scene && !step.scene->fn && step.scene->steps)
                step.scene = Mark(*step.scene);
        return &table.def;
    }

    const GTav::SceneDef& _scene;
    std::vector<std::unique_ptr<Table>> _tables;
};

// How a scene is played: as the game plays it, or replayed from the gallery
// (the collection mode, game state 4).
enum class PlayMode
{
    Game,
    Replay,
};

struct SceneRun
{
    std::vector<int> answers;
    std::vector<std::string> calls;
    std::vector<int> optionCounts;
    std::vector<int> choiceWaits;
    std::vector<std::size_t> choiceStates; // the state each choice was offered in
    std::vector<std::u16string> paths;
    std::size_t longestText = 0;
    int waits = 0;
    std::size_t stopCall = 0; // calls logged up to the stopping wait; 0 when the host never stopped
    bool runaway = false;
    // The first wait this path does not share with a path walked before it:
    // a stop at an earlier wait plays as it did there, since a stopped
    // choice takes no answer.
    int firstOwnWait = 1;
    // Played in replay mode or asked for (Record::Effects): what the run
    // changed in the global flags, the variables, the unit and area records,
    // the game state and the shop's goods table, one line each
    // ("flag 44: -858993460 -> 1").
    std::vector<std::string> stateChanges;
    // Asked for (Record::Effects): what the run left in the script object's
    // registers ("register Work[12]: 0 -> 3").
    std::vector<std::string> registerChanges;
};

// What a run keeps besides the drama's calls: Effects adds the lasting
// changes and the registers' changes in any mode.
enum class Record
{
    Calls,
    Effects,
};

// The script object's registers, by name: a scene's effect on them shows as
// "register Work[12]: 0 -> 3".
struct RegisterRow
{
    const char* name;
    std::span<const std::int32_t> (*words)(const GTav::CGTavScr&);
};
template <auto Member> std::span<const std::int32_t> RegisterWords(const GTav::CGTavScr& s)
{
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(s.*Member)>>)
        return std::span<const std::int32_t>(s.*Member);
    else
        return std::span<const std::int32_t>(&(s.*Member), 1);
}
// clang-format off
inline constexpr RegisterRow kRegisters[] = {
    { "Round", &RegisterWords<&GTav::CGTavScr::Round> },
    { "Work", &RegisterWords<&GTav::CGTavScr::Work> },
    { "CallKind", &RegisterWords<&GTav::CGTavScr::CallKind> },
    { "Subject", &RegisterWords<&GTav::CGTavScr::Subject> },
    { "SubjectArea", &RegisterWords<&GTav::CGTavScr::SubjectArea> },
    { "Target", &RegisterWords<&GTav::CGTavScr::Target> },
    { "SubjectMaster", &RegisterWords<&GTav::CGTavScr::SubjectMaster> },
    { "SubjectValue", &RegisterWords<&GTav::CGTavScr::SubjectValue> },
    { "GiftId", &RegisterWords<&GTav::CGTavScr::GiftId> },
    { "Phase", &RegisterWords<&GTav::CGTavScr::Phase> },
    { "BattleKind", &RegisterWords<&GTav::CGTavScr::BattleKind> },
    { "RoundCount", &RegisterWords<&GTav::CGTavScr::RoundCount> },
    { "Action", &RegisterWords<&GTav::CGTavScr::Action> },
    { "Turn", &RegisterWords<&GTav::CGTavScr::Turn> },
    { "FactionAreas", &RegisterWords<&GTav::CGTavScr::FactionAreas> },
    { "FinanceDelegatedMonths", &RegisterWords<&GTav::CGTavScr::FinanceDelegatedMonths> },
    { "ManagementDelegatedTurns", &RegisterWords<&GTav::CGTavScr::ManagementDelegatedTurns> },
    { "EventProgress", &RegisterWords<&GTav::CGTavScr::EventProgress> },
    { "EventTrace", &RegisterWords<&GTav::CGTavScr::EventTrace> },
    { "EventResult", &RegisterWords<&GTav::CGTavScr::EventResult> },
    { "AudienceAnswer", &RegisterWords<&GTav::CGTavScr::AudienceAnswer> },
    { "Quality", &RegisterWords<&GTav::CGTavScr::Quality> },
};
// clang-format on

// The registers' words and texts as a run leaves them.
struct Registers
{
    std::vector<std::int32_t> words;
    std::vector<std::size_t> counts; // words per row of kRegisters
    std::string eventName;
    std::string callLabel;

    explicit Registers(const GTav::CGTavScr& s)
        : eventName(RecordingDrama::Text(s.EventName))
        , callLabel(RecordingDrama::Text(s.CallLabel))
    {
        for (const RegisterRow& row : kRegisters)
        {
            std::span<const std::int32_t> of = row.words(s);
            words.insert(words.end(), of.begin(), of.end());
            counts.push_back(of.size());
        }
    }
};

inline std::vector<std::string> RegisterChanges(const Registers& before, const Registers& after)
{
    std::vector<std::string> changes;
    std::size_t at = 0;
    for (std::size_t r = 0; r < std::size(kRegisters); ++r)
    {
        const char* name = kRegisters[r].name;
        const std::size_t count = before.counts[r];
        for (std::size_t i = 0; i < count; ++i, ++at)
            if (before.words[at] != after.words[at])
                changes.push_back(std::string("register ") + name + (count > 1 ? "[" + std::to_string(i) + "]" : "")
                    + ": " + std::to_string(before.words[at]) + " -> " + std::to_string(after.words[at]));
    }
    if (before.eventName != after.eventName)
        changes.push_back("register EventName: " + before.eventName + " -> " + after.eventName);
    if (before.callLabel != after.callLabel)
        changes.push_back("register CallLabel: " + before.callLabel + " -> " + after.callLabel);
    return changes;
}

// The people's names as a new game has them: some scenes take a plate from
// the unit records.
inline void GiveNewGameNames(FakeData& data)
{
    const std::uint8_t* image = GTav::InitialStateImage();
    for (int i = 0; i < GTav::kUnitCount; ++i)
    {
        const std::size_t at = offsetof(GTav::StateBlock, units)
            + static_cast<std::size_t>(i) * sizeof(GTav::UnitRecord) + offsetof(GTav::UnitRecord, name);
        std::memcpy(data.block.units[i].name, image + at, sizeof data.block.units[i].name);
    }
}

inline bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The argument of a logged call after its prefix: "SetText(1,text)" with
// the prefix "SetText(1," gives "text".
inline std::string CallArgument(const std::string& call, std::string_view prefix)
{
    return call.substr(prefix.size(), call.size() - prefix.size() - 1);
}

// The items of a logged list "[a|b|c]".
inline std::vector<std::string> ListItems(const std::string& list)
{
    std::vector<std::string> items;
    if (list.size() < 2 || list.front() != '[')
        return items;
    const std::string inner = list.substr(1, list.size() - 2);
    std::size_t from = 0;
    for (std::size_t bar; (bar = inner.find('|', from)) != std::string::npos; from = bar + 1)
        items.push_back(inner.substr(from, bar - from));
    items.push_back(inner.substr(from));
    return items;
}

// The calls the recording drama counts as waits.
inline bool IsWaitCall(std::string_view call)
{
    for (std::string_view wait :
        { "WaitFrames(", "WaitClick(", "SelectChoice(", "StepFrame(", "SelectCatalog(", "SelectCatalogFile(" })
        if (StartsWith(call, wait))
            return true;
    return false;
}

inline void HashInto(std::size_t& hash, std::string_view bytes)
{
    hash = hash * 1000003u ^ std::hash<std::string_view> {}(bytes);
}

template <class T> void HashBytes(std::size_t& hash, const T& object)
{
    HashInto(hash, std::string_view(reinterpret_cast<const char*>(&object), sizeof object));
}

// The state a choice is offered in: the calls since the wait before it
// (where in the scene it stands), the drama's flags and variables, the
// script object's registers and the game data.
inline std::size_t ChoiceState(const RecordingDrama& drama, const FakeData& data, const GTav::CGTavScr& script)
{
    std::size_t hash = 0;
    for (std::size_t i = drama.calls.size(); i-- > 0;)
    {
        if (i + 1 < drama.calls.size() && IsWaitCall(drama.calls[i]))
            break;
        HashInto(hash, drama.calls[i]);
    }
    HashBytes(hash, drama.flags);
    HashBytes(hash, drama.variables);
    HashBytes(hash, script.Round);
    HashBytes(hash, script.Work);
    HashBytes(hash, script.EventTrace);
    HashBytes(hash, data.block);
    return hash;
}

// Everything a scene may write that outlasts it.
struct GameState
{
    std::vector<int> flags;
    std::vector<int> variables;
    GTav::StateBlock block;
    int state = 0;
    std::vector<int> items;
    int money = 0;

    GameState(const RecordingDrama& drama, const FakeData& data, const FakeFun& fun)
        : flags(std::begin(drama.flags), std::end(drama.flags))
        , variables(std::begin(drama.variables), std::end(drama.variables))
        , block(data.block)
        , state(data.state)
        , items(std::begin(fun.items), std::end(fun.items))
        , money(fun.money)
    {
    }
};

inline void AddValueChanges(
    std::vector<std::string>& changes, const char* what, const std::vector<int>& before, const std::vector<int>& after)
{
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changes.push_back(std::string(what) + " " + std::to_string(i) + ": " + std::to_string(before[i]) + " -> "
                + std::to_string(after[i]));
}

// A field of a unit or area record: name, offset, 32-bit words.
struct RecordField
{
    const char* name;
    std::size_t offset;
    std::size_t words;
};

#define TAV_FIELD(Record, member)                                                                                      \
    {                                                                                                                  \
#member, offsetof(Record, member), sizeof(Record::member) / 4                                                  \
    }
inline constexpr RecordField kUnitFields[] = {
    TAV_FIELD(GTav::UnitRecord, id),
    TAV_FIELD(GTav::UnitRecord, name),
    TAV_FIELD(GTav::UnitRecord, unitClass),
    TAV_FIELD(GTav::UnitRecord, life),
    TAV_FIELD(GTav::UnitRecord, condition),
    TAV_FIELD(GTav::UnitRecord, ability),
    TAV_FIELD(GTav::UnitRecord, wounded),
    TAV_FIELD(GTav::UnitRecord, stamina),
    TAV_FIELD(GTav::UnitRecord, status),
    TAV_FIELD(GTav::UnitRecord, affinity),
    TAV_FIELD(GTav::UnitRecord, master),
    TAV_FIELD(GTav::UnitRecord, contractTerm),
    TAV_FIELD(GTav::UnitRecord, contract),
    TAV_FIELD(GTav::UnitRecord, goal),
    TAV_FIELD(GTav::UnitRecord, assessment),
    TAV_FIELD(GTav::UnitRecord, command),
    TAV_FIELD(GTav::UnitRecord, partner),
    TAV_FIELD(GTav::UnitRecord, acted),
    TAV_FIELD(GTav::UnitRecord, location),
    TAV_FIELD(GTav::UnitRecord, destination),
    TAV_FIELD(GTav::UnitRecord, homeArea),
    TAV_FIELD(GTav::UnitRecord, turnsHere),
    TAV_FIELD(GTav::UnitRecord, tacticCount),
    TAV_FIELD(GTav::UnitRecord, tactics),
    TAV_FIELD(GTav::UnitRecord, itinerary),
};
inline constexpr RecordField kAreaFields[] = {
    TAV_FIELD(GTav::AreaRecord, id),
    TAV_FIELD(GTav::AreaRecord, name),
    TAV_FIELD(GTav::AreaRecord, kind),
    TAV_FIELD(GTav::AreaRecord, status),
    TAV_FIELD(GTav::AreaRecord, condition),
    TAV_FIELD(GTav::AreaRecord, lord),
    TAV_FIELD(GTav::AreaRecord, faction),
    TAV_FIELD(GTav::AreaRecord, neighborCount),
    TAV_FIELD(GTav::AreaRecord, neighbors),
    TAV_FIELD(GTav::AreaRecord, stats),
    TAV_FIELD(GTav::AreaRecord, unrest),
    TAV_FIELD(GTav::AreaRecord, funds),
    TAV_FIELD(GTav::AreaRecord, revenue),
    TAV_FIELD(GTav::AreaRecord, taxPolicy),
    TAV_FIELD(GTav::AreaRecord, budget),
    TAV_FIELD(GTav::AreaRecord, riotLevel),
    TAV_FIELD(GTav::AreaRecord, moneyValue),
    TAV_FIELD(GTav::AreaRecord, reserved1),
    TAV_FIELD(GTav::AreaRecord, challenger),
    TAV_FIELD(GTav::AreaRecord, reserved2),
    TAV_FIELD(GTav::AreaRecord, retainerCount),
    TAV_FIELD(GTav::AreaRecord, retainers),
    TAV_FIELD(GTav::AreaRecord, offerGrade),
    TAV_FIELD(GTav::AreaRecord, offerTerm),
};
#undef TAV_FIELD

// Each 32-bit word of a record that changed, named by its field:
// "unit 1 affinity[31]: 0 -> 500".
template <class Record>
void AddRecordChanges(std::vector<std::string>& changes, const char* what, int id, const Record& before,
    const Record& after, std::span<const RecordField> fields)
{
    static_assert(sizeof(Record) % 4 == 0);
    const auto* a = reinterpret_cast<const unsigned char*>(&before);
    const auto* b = reinterpret_cast<const unsigned char*>(&after);
    for (const RecordField& field : fields)
        for (std::size_t word = 0; word < field.words; ++word)
        {
            std::size_t at = field.offset + word * 4;
            std::int32_t was = 0;
            std::int32_t now = 0;
            std::memcpy(&was, a + at, 4);
            std::memcpy(&now, b + at, 4);
            if (was == now)
                continue;
            std::string name = std::string(what) + " " + std::to_string(id) + " " + field.name;
            if (field.words > 1)
                name += "[" + std::to_string(word) + "]";
            changes.push_back(name + ": " + std::to_string(was) + " -> " + std::to_string(now));
        }
}

inline std::vector<std::string> StateChanges(const GameState& before, const GameState& after)
{
    std::vector<std::string> changes;
    AddValueChanges(changes, "flag", before.flags, after.flags);
    AddValueChanges(changes, "variable", before.variables, after.variables);
    if (before.block.turn != after.block.turn)
        changes.push_back("turn: " + std::to_string(before.block.turn) + " -> " + std::to_string(after.block.turn));
    for (int i = 0; i < GTav::kUnitCount; ++i)
        AddRecordChanges(changes, "unit", i, before.block.units[i], after.block.units[i], kUnitFields);
    for (int i = 0; i < GTav::kAreaCount; ++i)
        AddRecordChanges(changes, "area", i, before.block.areas[i], after.block.areas[i], kAreaFields);
    if (before.state != after.state)
        changes.push_back("game state: " + std::to_string(before.state) + " -> " + std::to_string(after.state));
    AddValueChanges(changes, "goods", before.items, after.items);
    if (before.money != after.money)
        changes.push_back("shop money: " + std::to_string(before.money) + " -> " + std::to_string(after.money));
    return changes;
}

// Sets up the state a scene is played in, after the fresh one is made (a
// duel's exchange in the registers, a unit's stamina in the game data).
using Prepare = void (*)(const GTav::SceneDef& scene, GTav::CGTavScr& script, FakeData& data);

// Plays the scene with those answers; stopAtWait 0 plays it to its end.
inline SceneRun PlayScene(const GTav::SceneDef& scene, const std::vector<int>& answers, int stopAtWait = 0,
    PlayMode mode = PlayMode::Game, Record record = Record::Calls, Prepare prepare = nullptr)
{
    RecordingDrama drama;
    FakeData data(&drama.host);
    GiveNewGameNames(data);
    FakeFun fun;
    SceneRun run;
    run.answers = answers;
    GTav::CGTavScr* script = GTav::CGTavScr::Create(&data, &drama, &fun);
    if (!script)
        return run;
    const bool replay = mode == PlayMode::Replay;
    if (replay)
        data.state = GTav::kStateFun;
    drama.calls.clear();
    drama.choices.assign(answers.begin(), answers.end());
    drama.stopAtWait = stopAtWait > 0 ? stopAtWait : kRunawayWaits;
    script->SubjectArea = 1; // a call names the area it happens in
    script->Target = 1; // and the lord or unit it concerns, here the princess
    if (prepare)
        prepare(scene, *script, data);
    // A menu the player may go round without end (a subject heard again, a
    // reading asked again) comes back to a choice in a state this run has
    // already offered it in once the scripted answers have run out: the
    // answers of 0 that follow would repeat the same round for ever, so the
    // run ends there as if the host had stopped (no runaway).
    std::set<std::size_t> offeredUnscripted;
    drama.choiceState = [&drama, &data, script, &offeredUnscripted]
    {
        std::size_t state = ChoiceState(drama, data, *script);
        if (drama.choices.empty() && !offeredUnscripted.insert(state).second)
            drama.host.running = false;
        return state;
    };
    const bool effects = replay || record == Record::Effects;
    std::optional<GameState> before;
    std::optional<Registers> registersBefore;
    if (effects)
        before.emplace(drama, data, fun);
    if (record == Record::Effects)
        registersBefore.emplace(*script);
    GTav::RunScene(*script, scene);
    if (effects)
        run.stateChanges = StateChanges(*before, GameState(drama, data, fun));
    if (registersBefore)
        run.registerChanges = RegisterChanges(*registersBefore, Registers(*script));
    run.calls = std::move(drama.calls); // before the object's release adds its own calls
    script->Release();
    run.optionCounts = std::move(drama.optionCounts);
    run.choiceWaits = std::move(drama.choiceWaits);
    run.choiceStates = std::move(drama.choiceStates);
    run.paths = std::move(drama.paths);
    run.longestText = drama.longestText;
    run.waits = drama.waits;
    run.stopCall = drama.stopCall;
    run.runaway = stopAtWait <= 0 && drama.stopCall != 0;
    return run;
}

struct ScenePaths
{
    std::vector<SceneRun> runs; // one full run per path
    bool capped = false; // the scene has more than kPathCap paths
};

// `from`: only the paths that begin with these answers (a part of a dear
// walk, walked on its own); `seen`: the choice states a walk over the paths
// before them has already offered (their choices are not walked again).
inline ScenePaths ChoicePaths(const GTav::SceneDef& scene, std::size_t cap = kPathCap, PlayMode mode = PlayMode::Game,
    Record record = Record::Calls, Prepare prepare = nullptr, const std::vector<int>& from = {},
    std::set<std::size_t> seen = {})
{
    ScenePaths out;
    std::vector<std::vector<int>> pending { from };
    std::set<std::size_t> seenStates = std::move(seen);
    while (!pending.empty())
    {
        if (out.runs.size() >= cap)
        {
            out.capped = true;
            break;
        }
        std::vector<int> prefix = std::move(pending.back());
        pending.pop_back();
        SceneRun run = PlayScene(scene, prefix, 0, mode, record, prepare);
        if (!prefix.empty() && prefix.size() <= run.choiceWaits.size())
            run.firstOwnWait = run.choiceWaits[prefix.size() - 1] + 1;
        std::vector<int> full = prefix;
        full.resize(run.optionCounts.size(), 0);
        run.answers = full;
        if (!run.runaway)
        {
            // Later choices first, so the walk goes depth first.
            for (std::size_t j = prefix.size(); j < full.size(); ++j)
            {
                if (j < run.choiceStates.size() && !seenStates.insert(run.choiceStates[j]).second)
                    break;
                for (int option = run.optionCounts[j] - 1; option >= 1; --option)
                {
                    std::vector<int> next(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(j));
                    next.push_back(option);
                    pending.push_back(std::move(next));
                }
            }
        }
        out.runs.push_back(std::move(run));
    }
    return out;
}

struct Marker
{
    int table = -1; // -1: not a marker
    int step = -1;
};

// The table and step a marker call names.
inline Marker MarkerOf(std::string_view call)
{
    constexpr std::string_view kPrefix = "SetSprite(";
    if (!StartsWith(call, kPrefix))
        return {};
    long layer = 0;
    for (std::size_t i = kPrefix.size(); i < call.size() && call[i] >= '0' && call[i] <= '9'; ++i)
        layer = layer * 10 + (call[i] - '0');
    if (layer < kMarkerLayer)
        return {};
    layer -= kMarkerLayer;
    return { static_cast<int>(layer / kMarkerStride), static_cast<int>(layer % kMarkerStride) };
}

inline std::string SceneTitle(const GTav::SceneDef& scene)
{
    std::string title = RecordingDrama::Text(scene.name);
    if (scene.unit)
        title += "#" + std::to_string(scene.unit);
    return title;
}

inline std::string AnswersText(const std::vector<int>& answers)
{
    std::string text = "[";
    for (std::size_t i = 0; i < answers.size(); ++i)
        text += (i ? "," : "") + std::to_string(answers[i]);
    return text + "]";
}

// Scenes with more choice paths than kPathCap that the walk still covers
// whole. Columns: scene, path cap, reason.
struct PathCap
{
    std::u16string_view scene;
    std::size_t cap;
    const char* reason;
};
inline constexpr PathCap kPathCaps[] = {
    { u"Scr0000Opening", 512,
        "sixteen choices over the four prologue parts; three keep their answer in a register "
        "for later pages, so the parts after them are walked once per kept answer (between "
        "256 and 512 paths)" },
};

inline std::size_t PathCapOf(std::u16string_view scene)
{
    for (const PathCap& row : kPathCaps)
        if (row.scene == scene)
            return row.cap;
    return kPathCap;
}

// The scenes of one test case, by index in the registry.
struct SceneDeal
{
    std::string name;
    std::vector<std::size_t> scenes;
};

inline void PrintTo(const SceneDeal& deal, std::ostream* out)
{
    *out << deal.name;
}

// The registry dealt like cards into `slices` test cases, so that
// neighbours (a family's members, a story's scenes, often alike in cost) go
// to different cases; a scene with a path cap of its own, far dearer than
// any other, is a case alone.
inline std::vector<SceneDeal> DealRegistry(std::size_t slices)
{
    std::span<const GTav::SceneDef* const> scenes = GTav::AllScenes();
    std::vector<SceneDeal> deals;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i]->unit == 0 && PathCapOf(scenes[i]->name ? scenes[i]->name : u"") > kPathCap)
            deals.push_back({ "Alone" + SceneTitle(*scenes[i]), { i } });
    const std::size_t alone = deals.size();
    for (std::size_t slice = 0; slice < slices; ++slice)
    {
        char name[64];
        std::snprintf(name, sizeof name, "Slice%02zuOf%02zu", slice, slices);
        deals.push_back({ name, {} });
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < scenes.size(); ++i)
    {
        bool isAlone = false;
        for (std::size_t d = 0; d < alone; ++d)
            isAlone = isAlone || deals[d].scenes.front() == i;
        if (!isAlone)
            deals[alone + next++ % slices].scenes.push_back(i);
    }
    return deals;
}

// A part of a dear scene's walk, played on its own: the paths that begin
// with `from`. A part split off the walk of the paths that begin with
// `walk` takes the choice states the first path of that walk offers as seen
// (the whole walk plays that path first), up to `seenUpTo` choices of it;
// the part that path leads into (`leads`) checks its stops from where the
// whole walk's path begins its own.
struct WalkPart
{
    std::vector<int> from;
    std::vector<int> walk;
    std::size_t seenUpTo = 0;
    bool leads = false;
};

// Every choice of a path.
inline constexpr std::size_t kAllChoices = static_cast<std::size_t>(-1);

// The walk of the paths that begin with `walk`, split by the next two
// choices of its first path: each option of the second, then the other
// options of the first, as parts of their own (a walk whose first path
// offers fewer choices stays whole).
inline std::vector<WalkPart> SplitWalk(const GTav::SceneDef& scene, const std::vector<int>& walk, PlayMode mode)
{
    const SceneRun first = PlayScene(scene, walk, 0, mode);
    const std::size_t next = walk.size();
    if (first.optionCounts.size() < next + 2)
        return { { walk, {}, 0, false } };
    // In the order the whole walk plays them.
    std::vector<WalkPart> parts;
    for (int option = 0; option < first.optionCounts[next + 1]; ++option)
    {
        std::vector<int> from = walk;
        from.push_back(0);
        from.push_back(option);
        // The part the first path leads into sees only the states before
        // it; the walk offers its own.
        const bool leads = option == 0;
        parts.push_back({ from, walk, leads ? next + 2 : kAllChoices, leads });
    }
    for (int option = 1; option < first.optionCounts[next]; ++option)
    {
        std::vector<int> from = walk;
        from.push_back(option);
        parts.push_back({ from, walk, kAllChoices, false });
    }
    return parts;
}

// The parts a scene's walk is played in: a scene with a path cap of its own
// (far dearer than any other) one walk per option of its first choice, each
// split by its next two choices; any other scene whole ({}).
inline std::vector<WalkPart> WalkParts(const GTav::SceneDef& scene, PlayMode mode = PlayMode::Game)
{
    if (PathCapOf(scene.name ? scene.name : u"") <= kPathCap)
        return { {} };
    SceneRun first = PlayScene(scene, {}, 0, mode);
    std::vector<WalkPart> parts;
    for (int option = 0; option < (first.optionCounts.empty() ? 0 : first.optionCounts.front()); ++option)
        for (WalkPart& part : SplitWalk(scene, { option }, mode))
            parts.push_back(std::move(part));
    return parts.empty() ? std::vector<WalkPart> { {} } : parts;
}

// The choice states the first path of the part's walk offers before the
// part, as the whole walk sees them: each new one, up to the first offered
// again.
inline std::set<std::size_t> SeenBefore(
    const GTav::SceneDef& scene, const WalkPart& part, PlayMode mode, Prepare prepare)
{
    std::set<std::size_t> seen;
    if (part.seenUpTo == 0)
        return seen;
    const SceneRun first = PlayScene(scene, part.walk, 0, mode, Record::Calls, prepare);
    for (std::size_t j = part.walk.size(); j < first.choiceStates.size() && j < part.seenUpTo; ++j)
        if (!seen.insert(first.choiceStates[j]).second)
            break;
    return seen;
}

// The paths of a part of a scene's walk (the whole walk for {}).
inline ScenePaths WalkPartPaths(const GTav::SceneDef& scene, const WalkPart& part, PlayMode mode = PlayMode::Game,
    Record record = Record::Calls, Prepare prepare = nullptr)
{
    ScenePaths paths = ChoicePaths(scene, PathCapOf(scene.name ? scene.name : u""), mode, record, prepare, part.from,
        SeenBefore(scene, part, mode, prepare));
    if (part.leads && !paths.runs.empty())
    {
        // The whole walk plays this path as the first of `walk` (of the
        // scene, for a walk of answers 0 only).
        SceneRun& first = paths.runs.front();
        std::size_t own = part.walk.size();
        while (own > 0 && part.walk[own - 1] == 0)
            --own;
        first.firstOwnWait = own == 0 || own > first.choiceWaits.size() ? 1 : first.choiceWaits[own - 1] + 1;
    }
    return paths;
}

// The scenes of one test case, each with the part of its walk the case
// plays: a slice of the registry, or a part of a dear scene's walk alone.
struct WalkDeal
{
    std::string name;
    std::vector<std::pair<std::size_t, WalkPart>> parts; // scene index, part of its walk
};

inline void PrintTo(const WalkDeal& deal, std::ostream* out)
{
    *out << deal.name;
}

// The registry dealt as DealRegistry deals it, a dear scene's walk (played
// in `mode`) split into parts of a case each.
inline std::vector<WalkDeal> DealWalks(std::size_t slices, PlayMode mode = PlayMode::Game)
{
    std::vector<WalkDeal> deals;
    for (const SceneDeal& slice : DealRegistry(slices))
    {
        WalkDeal deal { slice.name, {} };
        for (std::size_t index : slice.scenes)
        {
            std::vector<WalkPart> parts = WalkParts(*GTav::AllScenes()[index], mode);
            if (parts.size() == 1)
            {
                deal.parts.push_back({ index, parts.front() });
                continue;
            }
            for (std::size_t part = 0; part < parts.size(); ++part)
                deals.push_back({ slice.name + "Part" + std::to_string(part), { { index, parts[part] } } });
        }
        if (!deal.parts.empty())
            deals.push_back(std::move(deal));
    }
    return deals;
}

// The failures of a test case's scenes: the first few of each scene in
// full, then their count.
class SceneReport
{
public:
    explicit SceneReport(std::size_t shown)
        : _shown(shown)
    {
    }

    void Add(const std::string& scene, const std::vector<std::string>& failures)
    {
        if (failures.empty())
            return;
        ++_failing;
        for (std::size_t f = 0; f < failures.size() && f < _shown; ++f)
            _text += failures[f] + "\n";
        if (failures.size() > _shown)
            _text += "  ... " + std::to_string(failures.size()) + " failures in " + scene + "\n";
    }
    std::size_t Failing() const { return _failing; }
    const std::string& Text() const { return _text; }

private:
    std::size_t _shown;
    std::size_t _failing = 0;
    std::string _text;
};

} // namespace GTavTest
