// The player of the whole-trial test. Before every timer wait it looks at
// the frame the game presented (through the headless host's recorders),
// tells which screen is open (title, top menu, choice, catalog, yes/no
// question, save or load screen, options, the shop's screens, the seat's
// tax, finance and employment screens, strategy map, click wait) and
// scripts the input that answers it, as the replay file says. The castle
// stroll's rooms, the office, the collection and gallery lists are
// catalogs and choices like any other. It holds the skip key from the
// start, so text pages pass at once. At each turn's top menu it writes a
// digest line and compares it with the expected one; the first mismatch,
// or a screen it cannot answer, stops the host.
//
// The course: title -> new game -> the opening's questions -> "next turn"
// at every top menu (saving at the replay's save turns, one slot each) ->
// (the replay's orders on the strategy map) -> the ending -> title -> for each save in turn: load of that save -> the
// turns from there to the ending again, compared with the first run ->
// title -> (with "again": a new game, whose turns must match the first
// game's: nothing of the earlier games may leak into it but the flags and
// the few variables a new game keeps -> title) -> (with "collection": the
// title's collection mode) -> leave.
#pragma once

#include "host/headless/HeadlessSystem.h"
#include "tests/wholegame/Digest.h"
#include "tests/wholegame/GameObjects.h"
#include "tests/wholegame/Replay.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace WholeGame
{

enum class Screen
{
    Other,
    Title,
    TopMenu,
    Choice,
    Catalog,
    Question,
    SaveScreen,
    LoadScreen,
    Options,
    ShopScreen, // the shop's own screens: dress shop, dress-up, furniture room
    Finance, // the tax, finance or employment screen of the player's seat
    StrategyMap,
    ClickWait,
};

const char* ToString(Screen screen);

class Driver
{
public:
    struct Options
    {
        const Replay* replay = nullptr;
        bool compare = true; // false: record only (the expected lines are being rewritten)
        int variableCount = 0;
        std::vector<GRect> choiceRects; // the choice items' rectangles
        int quietLimit = 20000; // frames without a prompt before the run counts as stuck
        int retryLimit = 40; // answers to one screen before the run counts as stuck
        bool verbose = false; // the transcript notes what the text window said at a choice
        int turnLimit = 300; // answers within one turn before the run counts as going round in circles
        // The course ends after the first game: the title is left (without
        // the collection visit) instead of loading the saves. The rest is
        // played in a later run that resumes the course (see Course).
        bool firstGameOnly = false;
    };

    Driver(GHost::HeadlessSystem& host, ObjectsFunction objects, Options options);

    // The timer hook.
    void BeforeWait();

    // The digest lines of the first game, then those of the reloaded ones.
    const std::vector<std::string>& FirstRun() const { return _firstRun; }
    const std::vector<std::string>& Reloaded() const { return _reloaded; }
    // The digest lines of the new game after the reloaded one (replay "again").
    const std::vector<std::string>& SecondGame() const { return _secondGame; }
    // Empty unless the run was stopped: what went wrong.
    const std::string& Failure() const { return _failure; }
    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Warnings() const { return _warnings; }
    // Every prompt answered: "frame kind [key] -> answer".
    const std::vector<std::string>& Transcript() const { return _transcript; }
    int GamesStarted() const { return _gamesStarted; }

    // The course so far, after a first game (firstGameOnly), as text: its
    // digest lines, the answers given up to each save and the state before
    // each save's turn. A driver of the same replay resumes from it
    // (ResumeCourse) at the title, with that game's saves in place: it loads
    // them and plays on as the one that played the first game would have.
    std::string Course() const;
    // False with the reason for a text Course did not write.
    bool ResumeCourse(const std::string& text, std::string* error);
    int SlotSaves() const { return _slotSaves; }
    int Loads() const { return _loads; }

private:
    enum class Phase
    {
        BeforeGame,
        FirstGame,
        AfterFirstGame,
        Loading,
        ReloadedGame,
        AfterReloadedGame,
        SecondGame,
        Leaving,
    };

    struct Frame
    {
        Screen screen = Screen::Other;
        std::vector<const GHost::DrawRecord*> draws;
    };

    void CollectLogs();
    void CollectSaves();
    void CollectSounds();
    Frame Classify(int frame) const;
    // Which screen markers the picture's path holds, one bit each.
    std::uint32_t MarkersOf(const std::u16string& path) const;
    void Act(const Frame& frame);
    void OnTitle(const Frame& frame);
    void OnTopMenu(const Frame& frame);
    void OnChoice(const Frame& frame);
    void OnCatalog(const Frame& frame);
    // Clicks the row labelled _seekLabel, or turns to the next page.
    void SeekCatalogRow(const Frame& frame);
    void OnQuestion(const Frame& frame);
    // The shop's buy catalogue: the replay's rows chosen (turning its pages
    // as needed), then its buy button. False once that is done (or when
    // nothing is to be bought): the screen is then left as any shop screen.
    bool OnBuyCatalogue(const Frame& frame);
    // The seat's tax, finance and employment screens: the replay's clicks,
    // then done.
    void OnFinance(const Frame& frame);
    void OnSaveScreen(const Frame& frame, bool load);
    // The strategy map: in the player's orders, the replay's orders of the
    // turn one click at a time, then the end of the orders; else leave.
    void OnStrategyMap(const Frame& frame);
    // One click of an order: the unit's row, its menu entry, the target.
    struct MapStep
    {
        char kind = 'r'; // 'r' the unit's row, 'm' the menu entry, 'a' an area, 'p' a partner's row
        int id = 0; // unit or area
        int command = 0;
    };
    std::vector<MapStep> OrderSteps(int turn);
    bool ClickUnitRow(const Frame& frame, int unit);
    bool ClickArea(const Frame& frame, int area);
    void Digest(const std::string& label);
    void Fail(const std::string& why, const Frame* frame = nullptr);

    // Scripts a left click at (x, y): the pointer moves first, the button
    // goes down a few frames later (after any hover reaction) and up.
    void ClickAt(int x, int y);
    void ClickCentre(const GRect& rect);
    bool ClickSprite(const Frame& frame, std::u16string_view part);
    void Note(const std::string& kind, const std::string& key, const std::string& answer);
    // The answer for this showing of a prompt (see Replay: a list is used
    // in order).
    // False while the prompt answered last shows still (a retry).
    bool IsNewShowing(const std::string& kind, const std::string& key) const;
    std::string AnswerFor(const std::string& kind, const std::string& key, const std::string& fallback);

    GHost::HeadlessSystem& _host;
    ObjectsFunction _objects;
    Options _options;
    Phase _phase = Phase::BeforeGame;

    Screen _lastScreen = Screen::Other;
    int _sameCount = 0; // consecutive presented frames of the last screen
    int _busyUntil = 0; // no new answer before this frame
    int _lastPromptFrame = 0;
    int _retries = 0;
    int _answersThisTurn = 0;
    Screen _retryScreen = Screen::Other;

    int _gamesStarted = 0;
    int _slotSaves = 0;
    bool _savedThisVisit = false;
    int _loads = 0; // saves loaded so far
    bool _collectionVisited = false; // the title's collection mode
    bool _firstAfterLoad = false; // no digest yet since the last load
    bool _inGame = false; // a game has been seen running since the last title
    int _digestTurn = -1;
    std::map<int, Snapshot> _snapshots; // the first game's, by turn
    Snapshot _previous;
    // How often each prompt was answered, and the visits made per turn;
    // kept at the save and restored at the load, so the reloaded game gets
    // the answers the first one got from there.
    struct Progress
    {
        std::map<std::pair<std::string, std::string>, int> asked;
        std::map<int, int> visits;
        std::map<int, std::size_t> orderSteps; // by turn: the strategy-map clicks made
    };
    Progress _progress;
    std::vector<Progress> _progressAtSave; // by save
    // A prompt answered again while the same screen shows, and no decide
    // or cancel sound was heard since, is a retry of a click that went
    // astray: it gets the same answer. Otherwise it was shown anew.
    int _showing = 0; // grows whenever the screen changes
    bool _decided = false; // a decide or cancel sound since the last answer
    std::pair<std::string, std::string> _lastAsked;
    int _lastAskedShowing = -1;
    int _askedAgain = 0; // retries of the last prompt
    std::vector<std::u16string> _lastSaid; // the texts of the last frame that showed any, outside prompts
    std::map<std::string, int> _choicesThisTurn; // showings of each choice left to the driver, this turn
    int _emptyPages = 0; // catalog pages turned in a row without a row to choose
    int _financeShowing = -1; // the showing whose clicks are queued
    std::vector<std::string> _financeClicks;
    int _buyShowing = -1; // the showing of the buy catalogue whose clicks are queued
    std::vector<int> _buyClicks; // rows to choose (counted over the pages), -1 the buy button
    int _buyPage = 0; // the page of the buy catalogue shown
    std::string _seekLabel; // the label of the catalog row being looked for, page by page
    mutable std::unordered_map<std::u16string, std::uint32_t> _markersByPath; // see MarkersOf

    std::vector<std::string> _firstRun;
    std::vector<std::string> _reloaded;
    std::vector<std::string> _secondGame;
    std::string _failure;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _transcript;
};

} // namespace WholeGame
