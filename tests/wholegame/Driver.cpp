#include "tests/wholegame/Driver.h"

#include "interfaces/IGTavData.h"
#include "platform/Utf16.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace WholeGame
{

namespace
{

// Pictures that tell the screens apart.
constexpr std::u16string_view kQuestionPanel = u"tav/spr/sys/rem.spr";
constexpr std::u16string_view kChoiceCursor = u"tav/spr/sys/sel.spr";
constexpr std::u16string_view kWaitMark = u"tav/spr/sys/hak.spr";
constexpr std::u16string_view kCatalogPanel = u"tav/btn/cat_panel_";
constexpr std::u16string_view kSavePicture = u"tav/spr/bac/sav0.spr";
constexpr std::u16string_view kLoadPicture = u"tav/spr/bac/sav1.spr";
constexpr std::u16string_view kTitleButton = u"tav/btn/title_";
constexpr std::u16string_view kTopButton = u"tav/btn/top_";
constexpr std::u16string_view kFinanceTitles[]
    = { u"tav/btn/tax_title_", u"tav/btn/fin_title_", u"tav/btn/emp_title_" };
constexpr std::u16string_view kMapPanel = u"tav/btn/str_panel_";
constexpr std::u16string_view kOptionsButton = u"tav/btn/opt_window_";
// The exits of the shop's own screens (the shop writes its paths with '\').
constexpr std::u16string_view kShopExits[] = { u"\\dre\\dre_exit", u"\\fur\\bot11" };
// The buy catalogue (of furniture, gifts or information topics) among them:
// its page buttons, its buy button (disabled while nothing is chosen) and
// its list, ten rows of 40 pixels from (400, 40) on the page shown.
constexpr std::u16string_view kBuyPage = u"\\cat\\cat_page";
constexpr std::u16string_view kBuyButton = u"\\dre\\buy00";
constexpr int kBuyListLeft = 400;
constexpr int kBuyListTop = 40;
constexpr int kBuyListWidth = 320;
constexpr int kBuyRowHeight = 40;
constexpr int kBuyRowsPerPage = 10;

// Button images.
constexpr std::u16string_view kNewGame = u"title_new_";
constexpr std::u16string_view kLoadGame = u"title_load_";
constexpr std::u16string_view kLeave = u"title_exit_";
constexpr std::u16string_view kTitleCollection = u"title_collection_";
constexpr std::u16string_view kNextTurn = u"top_affairs_";
constexpr std::u16string_view kSaveGame = u"top_save_";
constexpr std::u16string_view kCatalogRow = u"cat_row_";
constexpr std::u16string_view kCatalogPage = u"sav_page";
constexpr std::u16string_view kSaveRow = u"sav_row_";
constexpr std::u16string_view kBack = u"/back_1"; // normal or under the pointer, not disabled
// The strategy map's leave button while it ends the orders and runs the week.
constexpr std::u16string_view kEndOfOrders = u"/str_end_1";
// Any state of that button: the map is in the player's orders.
constexpr std::u16string_view kOrdersMode = u"/str_end_";
// The unit list's rows, the command menu's entries
// and the area buttons.
constexpr std::u16string_view kMapRow = u"str_row";
constexpr std::u16string_view kMapMenuEntry = u"str_menu_";
constexpr std::u16string_view kMapArea = u"str_area";
constexpr std::u16string_view kDisabledImage = u"_8.spr";
constexpr std::u16string_view kDisabledArea = u"d.spr"; // an area button's state letter
constexpr int kAreaNameRise = 15; // an area's name is written this far above its button's top
constexpr int kDuel = 3; // the command the menus leave out
constexpr int kFirstKnight = 21; // units from here on are knights: their menu starts with the move
constexpr std::u16string_view kYes = u"confirm_yes_";
constexpr std::u16string_view kNo = u"confirm_no_";
constexpr std::u16string_view kOk = u"confirm_ok_";
constexpr std::u16string_view kDone = u"str_done_";

// The common sounds of a choice made and of a step back.
constexpr std::u16string_view kDecideSound = u"tav/snd/sys00.wav";
constexpr std::u16string_view kCancelSound = u"tav/snd/sys01.wav";

constexpr int kRoundsBeforeLeaving = 8; // showings of a menu within a turn before the driver takes its last option
constexpr int kPressDelay = 7; // frames between the pointer's move and the press
constexpr int kSettle = 5; // frames after the release before the next answer

bool Contains(const std::u16string& text, std::u16string_view part)
{
    return text.find(part) != std::u16string::npos;
}

bool IsSprite(const GHost::DrawRecord* draw, std::u16string_view part)
{
    return draw->kind == GHost::DrawKind::Sprite && Contains(draw->what, part);
}

// A key for the replay file: one line, no line breaks.
std::string KeyOf(const std::u16string& text)
{
    std::string key = tav::ToUtf8(text);
    std::replace(key.begin(), key.end(), '\n', '|');
    return key.empty() ? std::string("-") : key;
}

// The sprites of a kind, top to bottom.
std::vector<const GHost::DrawRecord*> SpritesOf(
    const std::vector<const GHost::DrawRecord*>& draws, std::u16string_view part)
{
    std::vector<const GHost::DrawRecord*> found;
    for (const GHost::DrawRecord* draw : draws)
        if (IsSprite(draw, part))
            found.push_back(draw);
    std::stable_sort(
        found.begin(), found.end(), [](const auto* a, const auto* b) { return a->dest.top < b->dest.top; });
    return found;
}

// The parts of an answer joined by '+' ("a+b+c"); none for "".
std::vector<std::string> SplitAtPlus(const std::string& text)
{
    std::vector<std::string> parts;
    for (std::size_t from = 0; from < text.size();)
    {
        const std::size_t plus = text.find('+', from);
        parts.push_back(text.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
        from = plus == std::string::npos ? text.size() : plus + 1;
    }
    return parts;
}

} // namespace

const char* ToString(Screen screen)
{
    switch (screen)
    {
    case Screen::Other:
        return "other";
    case Screen::Title:
        return "title";
    case Screen::TopMenu:
        return "top menu";
    case Screen::Choice:
        return "choice";
    case Screen::Catalog:
        return "catalog";
    case Screen::Question:
        return "question";
    case Screen::SaveScreen:
        return "save screen";
    case Screen::LoadScreen:
        return "load screen";
    case Screen::Options:
        return "options";
    case Screen::ShopScreen:
        return "shop screen";
    case Screen::Finance:
        return "finance screen";
    case Screen::StrategyMap:
        return "strategy map";
    case Screen::ClickWait:
        return "click wait";
    }
    return "?";
}

Driver::Driver(GHost::HeadlessSystem& host, ObjectsFunction objects, Options options)
    : _host(host)
    , _objects(objects)
    , _options(std::move(options))
{
    // The skip key stays down for the whole run: pages and timed waits pass
    // at once, choices and screens still wait for their answer.
    _host.Input().At(1).KeyDown(IGSystem::kKeySkipHeld);
}

void Driver::BeforeWait()
{
    if (!_failure.empty())
        return;
    CollectLogs();
    CollectSaves();
    CollectSounds();
    const int now = _host.Frame();
    GHost::Records& records = _host.Recorded();
    if (const GameObjects* objects = _objects(); objects && objects->data && objects->data->IsInGame())
        _inGame = true;

    const bool presented = !records.presents.empty() && records.presents.back() == now;
    if (presented)
    {
        const Frame frame = Classify(now);
        if (frame.screen == _lastScreen)
            ++_sameCount;
        else
        {
            _lastScreen = frame.screen;
            _sameCount = 1;
            ++_showing;
            if (frame.screen != _retryScreen)
                _retries = 0;
        }
        if (frame.screen != Screen::Other)
            _lastPromptFrame = now;
        else
        {
            // The last words shown before a prompt: choices usually come
            // after the question's page, with the text window cleared.
            // Kept as drawn (storage reused) and joined only at a choice
            // that needs them: most frames show text.
            const auto isText = [](const GHost::DrawRecord* draw) { return draw->kind == GHost::DrawKind::Text; };
            if (std::any_of(frame.draws.begin(), frame.draws.end(), isText))
            {
                std::size_t count = 0;
                for (const GHost::DrawRecord* draw : frame.draws)
                    if (isText(draw))
                    {
                        if (count == _lastSaid.size())
                            _lastSaid.emplace_back();
                        _lastSaid[count++] = draw->what;
                    }
                _lastSaid.resize(count);
            }
        }
        // A screen counts once it shows in two frames in a row: a frame that
        // only captured a picture for a fade is not one.
        if (now >= _busyUntil && _sameCount >= 2 && frame.screen != Screen::Other)
        {
            if (frame.screen == _retryScreen && ++_retries > _options.retryLimit)
                Fail(std::string("no way on from the ") + ToString(frame.screen), &frame);
            else
            {
                _retryScreen = frame.screen;
                Act(frame);
            }
        }
        else if (now - _lastPromptFrame > _options.quietLimit)
            Fail("no screen to answer for " + std::to_string(_options.quietLimit) + " frames", &frame);
    }
    records.Clear();
}

void Driver::CollectLogs()
{
    for (const GHost::LogRecord& record : _host.Recorded().logs)
    {
        const std::string line
            = "[" + tav::ToUtf8(record.tag) + "] " + tav::ToUtf8(record.text) + " @" + std::to_string(record.at);
        if (record.level == GHost::LogLevel::Error || record.level == GHost::LogLevel::Box)
            _errors.push_back(line);
        else if (record.level == GHost::LogLevel::Warning)
            _warnings.push_back(line);
    }
}

void Driver::CollectSaves()
{
    for (const GHost::SaveRecord& save : _host.Recorded().saves)
    {
        const std::string path = tav::ToUtf8(save.path);
        if (save.ok && path.ends_with(".sav") && path.find("global") == std::string::npos)
        {
            ++_slotSaves;
            _savedThisVisit = true;
        }
    }
}

void Driver::CollectSounds()
{
    for (const GHost::PlayRecord& play : _host.Recorded().plays)
        if (play.action == GHost::PlayAction::Play
            && (Contains(play.path, kDecideSound) || Contains(play.path, kCancelSound)))
            _decided = true;
}

namespace
{

// The pictures that tell each screen, overlays first: a question over a
// screen, a choice over the menu. The first whose picture is drawn names
// the screen.
struct ScreenMarker
{
    std::u16string_view part;
    Screen screen;
};
constexpr ScreenMarker kScreenMarkers[] = {
    { kQuestionPanel, Screen::Question },
    { kChoiceCursor, Screen::Choice },
    { kCatalogPanel, Screen::Catalog },
    { kSavePicture, Screen::SaveScreen },
    { kLoadPicture, Screen::LoadScreen },
    { kTitleButton, Screen::Title },
    { kTopButton, Screen::TopMenu },
    { kOptionsButton, Screen::Options },
    { kShopExits[0], Screen::ShopScreen },
    { kShopExits[1], Screen::ShopScreen },
    { kFinanceTitles[0], Screen::Finance },
    { kFinanceTitles[1], Screen::Finance },
    { kFinanceTitles[2], Screen::Finance },
    { kMapPanel, Screen::StrategyMap },
    { kWaitMark, Screen::ClickWait },
};
static_assert(std::size(kScreenMarkers) <= 32, "one bit per marker");

} // namespace

std::uint32_t Driver::MarkersOf(const std::u16string& path) const
{
    // The same few pictures are drawn frame after frame: each path is
    // searched for the markers once.
    auto [known, added] = _markersByPath.try_emplace(path, 0u);
    if (added)
        for (std::size_t i = 0; i < std::size(kScreenMarkers); ++i)
            if (Contains(path, kScreenMarkers[i].part))
                known->second |= 1u << i;
    return known->second;
}

Driver::Frame Driver::Classify(int frame) const
{
    Frame out;
    const std::vector<GHost::DrawRecord>& draws = _host.Recorded().draws;
    out.draws.reserve(draws.size()); // the strategy map draws hundreds a frame
    std::uint32_t markers = 0;
    for (const GHost::DrawRecord& draw : draws)
        if (draw.at == frame)
        {
            out.draws.push_back(&draw);
            if (draw.kind == GHost::DrawKind::Sprite)
                markers |= MarkersOf(draw.what);
        }
    for (std::size_t i = 0; i < std::size(kScreenMarkers); ++i)
        if (markers & (1u << i))
        {
            out.screen = kScreenMarkers[i].screen;
            break;
        }
    return out;
}

void Driver::Act(const Frame& frame)
{
    switch (frame.screen)
    {
    case Screen::Title:
        OnTitle(frame);
        break;
    case Screen::TopMenu:
        OnTopMenu(frame);
        break;
    case Screen::Choice:
        OnChoice(frame);
        break;
    case Screen::Catalog:
        OnCatalog(frame);
        break;
    case Screen::Question:
        OnQuestion(frame);
        break;
    case Screen::SaveScreen:
        OnSaveScreen(frame, false);
        break;
    case Screen::LoadScreen:
        OnSaveScreen(frame, true);
        break;
    case Screen::Options:
        if (ClickSprite(frame, kBack))
            Note("options", "", "close");
        break;
    case Screen::ShopScreen:
        if (!SpritesOf(frame.draws, kBuyPage).empty() && !SpritesOf(frame.draws, kBuyButton).empty()
            && OnBuyCatalogue(frame))
            break;
        for (std::u16string_view exit : kShopExits)
            if (!SpritesOf(frame.draws, exit).empty())
            {
                if (ClickSprite(frame, exit))
                    Note("shop screen", "", "leave");
                break;
            }
        break;
    case Screen::Finance:
        OnFinance(frame);
        break;
    case Screen::StrategyMap:
        OnStrategyMap(frame);
        break;
    case Screen::ClickWait:
        _host.Input().At(_host.Frame() + 1).KeyTap(IGSystem::kKeyConfirm);
        _busyUntil = _host.Frame() + 3;
        break;
    case Screen::Other:
        break;
    }
}

void Driver::OnStrategyMap(const Frame& frame)
{
    const GameObjects* objects = _objects();
    if (SpritesOf(frame.draws, kOrdersMode).empty() || !objects || !objects->data)
    {
        if (ClickSprite(frame, kBack))
            Note("strategy map", "", "leave");
        return;
    }
    const int turn = objects->data->GetTurn();
    const std::vector<MapStep> steps = OrderSteps(turn);
    std::size_t& done = _progress.orderSteps[turn];
    if (!_failure.empty())
        return;
    if (done >= steps.size())
    {
        if (ClickSprite(frame, kEndOfOrders))
            Note("strategy map", "", "end of orders");
        return;
    }
    const MapStep step = steps[done++];
    const std::string what = std::string(1, step.kind) + std::to_string(step.id);
    switch (step.kind)
    {
    case 'r':
    case 'p':
        if (ClickUnitRow(frame, step.id))
            Note("strategy map", "turn " + std::to_string(turn), what);
        break;
    case 'a':
        if (ClickArea(frame, step.id))
            Note("strategy map", "turn " + std::to_string(turn), what);
        break;
    case 'm':
    {
        // Top to bottom: a lord's commands from 1, a knight's move and then
        // its commands; the duel has no entry.
        const std::vector<const GHost::DrawRecord*> entries = SpritesOf(frame.draws, kMapMenuEntry);
        if (entries.empty())
        {
            // No menu opened: the unit rests or is bound this week (its
            // command is fixed). The order is skipped, with its target.
            while (done < steps.size() && steps[done].kind != 'r')
                ++done;
            Note(
                "strategy map", "turn " + std::to_string(turn), "unit " + std::to_string(step.id) + " takes no orders");
            return;
        }
        const int first = step.id >= kFirstKnight ? 0 : 1;
        const std::size_t index = static_cast<std::size_t>(step.command - first - (step.command > kDuel ? 1 : 0));
        if (step.command == kDuel)
        {
            Fail("the duel is never ordered from the map");
            return;
        }
        if (index >= entries.size() || Contains(entries[index]->what, kDisabledImage))
        {
            Fail("command " + std::to_string(step.command) + " is not offered to unit " + std::to_string(step.id),
                &frame);
            return;
        }
        const GRect& rect = entries[index]->dest;
        ClickCentre(rect);
        Note("strategy map", "turn " + std::to_string(turn), "command " + std::to_string(step.command));
        break;
    }
    default:
        break;
    }
}

std::vector<Driver::MapStep> Driver::OrderSteps(int turn)
{
    std::vector<MapStep> steps;
    const auto [first, last] = _options.replay->orders.equal_range(turn);
    for (auto it = first; it != last; ++it)
    {
        std::istringstream words(it->second);
        int unit = 0;
        int command = -1;
        std::string target;
        words >> unit >> command >> target;
        if (unit < 1 || command < 0 || (command == 0 && unit < kFirstKnight))
        {
            Fail("turn " + std::to_string(turn) + ": order \"" + it->second + "\" is not UNIT COMMAND [TARGET]");
            return {};
        }
        steps.push_back({ 'r', unit, command });
        steps.push_back({ 'm', unit, command });
        if (target.size() >= 2 && (target[0] == 'a' || target[0] == 'u'))
            steps.push_back({ target[0] == 'a' ? 'a' : 'p', std::stoi(target.substr(1)), command });
        else if (!target.empty())
        {
            Fail("turn " + std::to_string(turn) + ": order target \"" + target + "\" is not aAREA or uUNIT");
            return {};
        }
    }
    return steps;
}

bool Driver::ClickUnitRow(const Frame& frame, int unit)
{
    // The list's names are one text, a line a row, written over the rows.
    const GameObjects* objects = _objects();
    const GTav::IGTavData::IUnit* record
        = objects && objects->data ? objects->data->Unit(static_cast<unsigned>(unit)) : nullptr;
    const char16_t* name = record ? record->GetName() : nullptr;
    const std::u16string label = name ? std::u16string(name, std::find(name, name + 16, u'\0')) : std::u16string();
    const std::vector<const GHost::DrawRecord*> rows = SpritesOf(frame.draws, kMapRow);
    for (const GHost::DrawRecord* draw : frame.draws)
    {
        if (label.empty() || rows.empty() || draw->kind != GHost::DrawKind::Text
            || draw->dest.left < rows.front()->dest.left || draw->dest.top < rows.front()->dest.top)
            continue;
        std::size_t row = 0;
        for (std::size_t from = 0; from <= draw->what.size() && row < rows.size(); ++row)
        {
            const std::size_t end = std::min(draw->what.find(u'\n', from), draw->what.size());
            if (draw->what.compare(from, end - from, label) == 0)
            {
                const GRect& rect = rows[row]->dest;
                ClickCentre(rect);
                return true;
            }
            from = end + 1;
        }
    }
    Fail("unit " + std::to_string(unit) + " is not in the map's list", &frame);
    return false;
}

bool Driver::ClickArea(const Frame& frame, int area)
{
    const GameObjects* objects = _objects();
    const GTav::IGTavData::IArea* record
        = objects && objects->data ? objects->data->Area(static_cast<unsigned>(area)) : nullptr;
    const char16_t* name = record ? record->GetName() : nullptr;
    const std::u16string label = name ? std::u16string(name, std::find(name, name + 16, u'\0')) : std::u16string();
    for (const GHost::DrawRecord* draw : frame.draws)
    {
        if (label.empty() || draw->kind != GHost::DrawKind::Text || draw->what != label)
            continue;
        // The name sits over its button, flush with the button's left edge.
        for (const GHost::DrawRecord* button : SpritesOf(frame.draws, kMapArea))
            if (button->dest.left == draw->dest.left && button->dest.top == draw->dest.top + kAreaNameRise)
            {
                if (button->what.ends_with(kDisabledArea))
                {
                    Fail("area " + std::to_string(area) + " cannot be chosen now", &frame);
                    return false;
                }
                ClickCentre(button->dest);
                return true;
            }
        ClickAt(draw->dest.left + 8, draw->dest.top + kAreaNameRise + 8);
        return true;
    }
    Fail("area " + std::to_string(area) + " is not on the map", &frame);
    return false;
}

void Driver::OnFinance(const Frame& frame)
{
    // The screen's kind: tax, fin or emp, after its title picture.
    std::string kind;
    for (std::u16string_view title : kFinanceTitles)
        if (!SpritesOf(frame.draws, title).empty())
            kind = tav::ToUtf8(std::u16string(title.substr(8, 3)));
    if (_showing != _financeShowing)
    {
        // A new showing: the buttons the replay clicks on this kind of
        // screen, in order, before its done button. Without an answer the
        // computer's plan stands and the screen is left at once.
        _financeShowing = _showing;
        _financeClicks = SplitAtPlus(AnswerFor("finance", kind, ""));
    }
    if (_financeClicks.empty())
    {
        if (ClickSprite(frame, kDone))
            Note("finance screen", kind, "done");
        return;
    }
    // "part#k": the k-th button of that picture, top to bottom.
    const std::string click = _financeClicks.front();
    _financeClicks.erase(_financeClicks.begin());
    const std::size_t hash = click.find('#');
    const std::u16string part = tav::FromUtf8(click.substr(0, hash));
    std::size_t index = 0;
    if (hash != std::string::npos)
        std::from_chars(click.data() + hash + 1, click.data() + click.size(), index);
    const std::vector<const GHost::DrawRecord*> found = SpritesOf(frame.draws, part);
    if (index >= found.size())
    {
        Fail("no button " + click + " on the " + kind + " screen", &frame);
        return;
    }
    const GRect& rect = found[index]->dest;
    ClickCentre(rect);
    Note("finance screen", kind, click);
}

void Driver::OnTitle(const Frame& frame)
{
    // Back on the title after a game: its end state.
    if (_inGame && (_phase == Phase::FirstGame || _phase == Phase::ReloadedGame || _phase == Phase::SecondGame))
    {
        _inGame = false;
        Digest("end");
        if (!_failure.empty())
            return;
        if (_phase == Phase::FirstGame)
            _phase = _options.firstGameOnly ? Phase::Leaving : Phase::AfterFirstGame;
        else if (_phase == Phase::ReloadedGame && _loads < static_cast<int>(_progressAtSave.size()))
            _phase = Phase::AfterFirstGame;
        else if (_phase == Phase::ReloadedGame && _options.replay->again)
            _phase = Phase::AfterReloadedGame;
        else
            _phase = Phase::Leaving;
    }
    switch (_phase)
    {
    case Phase::BeforeGame:
    case Phase::FirstGame:
        // Again while the click went astray.
        if (ClickSprite(frame, kNewGame))
        {
            Note("title", "", "new game");
            if (_phase == Phase::BeforeGame)
                ++_gamesStarted;
            _phase = Phase::FirstGame;
        }
        break;
    case Phase::AfterFirstGame:
    case Phase::Loading:
        if (_progressAtSave.empty())
        {
            _phase = _options.replay->again ? Phase::AfterReloadedGame : Phase::Leaving;
            OnTitle(frame);
            return;
        }
        if (ClickSprite(frame, kLoadGame))
        {
            Note("title", "", "load");
            _phase = Phase::Loading;
            _progress = _progressAtSave[static_cast<std::size_t>(_loads)];
        }
        break;
    case Phase::AfterReloadedGame:
    case Phase::SecondGame:
        if (ClickSprite(frame, kNewGame))
        {
            Note("title", "", "new game");
            if (_phase == Phase::AfterReloadedGame)
            {
                ++_gamesStarted;
                // The same answers as the first game got, from the start.
                _progress = {};
                _previous = {};
                _digestTurn = -1;
            }
            _phase = Phase::SecondGame;
        }
        break;
    case Phase::ReloadedGame:
    case Phase::Leaving:
        if (_options.replay->titleCollection && !_options.firstGameOnly && !_collectionVisited)
        {
            if (ClickSprite(frame, kTitleCollection))
            {
                Note("title", "", "collection");
                _collectionVisited = true;
            }
            break;
        }
        if (ClickSprite(frame, kLeave))
            Note("title", "", "leave");
        break;
    }
}

void Driver::OnTopMenu(const Frame& frame)
{
    const GameObjects* objects = _objects();
    if (!objects || !objects->data)
    {
        Fail("the top menu shows, but no data object is known", &frame);
        return;
    }
    if (_phase == Phase::Loading)
    {
        _phase = Phase::ReloadedGame;
        ++_loads;
        _firstAfterLoad = true;
        _digestTurn = -1;
        _inGame = true;
    }
    const int turn = objects->data->GetTurn();
    if (turn != _digestTurn)
    {
        _digestTurn = turn;
        _answersThisTurn = 0;
        _choicesThisTurn.clear();
        Digest("turn " + std::to_string(turn));
        if (!_failure.empty())
            return;
    }
    const Replay& replay = *_options.replay;
    const std::size_t saves = _progressAtSave.size();
    if (_phase == Phase::FirstGame && saves < replay.saveTurns.size() && turn == replay.saveTurns[saves]
        && _slotSaves == static_cast<int>(saves))
    {
        if (ClickSprite(frame, kSaveGame))
        {
            _savedThisVisit = false;
            _progressAtSave.push_back(_progress);
            Note("menu", "", "save");
        }
        return;
    }
    // The visits the replay asks for at this turn, one each time the menu
    // shows.
    int& visited = _progress.visits[turn];
    auto [from, to] = replay.visits.equal_range(turn);
    if (std::distance(from, to) > visited)
    {
        const std::string& entry = std::next(from, visited)->second;
        const std::u16string button = u"top_" + tav::FromUtf8(entry) + u"_";
        if (ClickSprite(frame, button))
        {
            ++visited;
            Note("menu", "", entry);
        }
        return;
    }
    if (ClickSprite(frame, kNextTurn))
        Note("menu", "", "next turn");
}

void Driver::OnChoice(const Frame& frame)
{
    // Each item draws the cursor, then its text when it has one.
    std::vector<std::u16string> options;
    for (std::size_t i = 0; i < frame.draws.size(); ++i)
    {
        if (!IsSprite(frame.draws[i], kChoiceCursor))
            continue;
        const bool text = i + 1 < frame.draws.size() && frame.draws[i + 1]->kind == GHost::DrawKind::Text;
        options.push_back(text ? frame.draws[i + 1]->what : std::u16string());
    }
    std::size_t count = 0;
    while (count < options.size() && !options[count].empty())
        ++count;
    if (count == 0 || _options.choiceRects.size() < count)
    {
        Fail("a choice without options", &frame);
        return;
    }
    // What the text window says with the choice (or said last before it);
    // a replay answer for it goes before one for the first option.
    std::string said;
    for (const GHost::DrawRecord* draw : frame.draws)
        if (draw->kind == GHost::DrawKind::Text
            && std::find(options.begin(), options.end(), draw->what) == options.end())
            said += (said.empty() ? "" : "|") + KeyOf(draw->what);
    if (said.empty())
        for (const std::u16string& text : _lastSaid)
            said += (said.empty() ? "" : "|") + KeyOf(text);
    const std::string key = _options.replay->answers.contains({ "choice", said }) ? said : KeyOf(options[0]);
    // A menu that comes round again within one turn, and that the replay
    // leaves to the driver, is left by its last option (where such menus
    // keep their way out) from its eighth showing on: fewer showings are
    // the same question asked anew, as of each visitor at the gate.
    const bool unanswered = !_options.replay->answers.contains({ "choice", key })
        && !_options.replay->answers.contains({ "choice", "*" });
    int& showings = _choicesThisTurn[key];
    if (unanswered && IsNewShowing("choice", key))
        ++showings;
    const std::string fallback = showings >= kRoundsBeforeLeaving ? std::to_string(count - 1) : "0";
    const std::string answer = AnswerFor("choice", key, fallback);
    int index = -1;
    std::from_chars(answer.data(), answer.data() + answer.size(), index);
    // The answer for any choice ("*") takes the last option of a shorter one.
    if (index >= 0 && static_cast<std::size_t>(index) >= count && !_options.replay->answers.contains({ "choice", key }))
        index = static_cast<int>(count) - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= count)
    {
        Fail("the answer " + answer + " to the choice \"" + key + "\" is not one of its " + std::to_string(count)
                + " options",
            &frame);
        return;
    }
    const GRect& rect = _options.choiceRects[static_cast<std::size_t>(index)];
    ClickCentre(rect);
    Note("choice", key,
        answer + " " + KeyOf(options[static_cast<std::size_t>(index)]) + (_options.verbose ? " \"" + said + "\"" : ""));
}

void Driver::SeekCatalogRow(const Frame& frame)
{
    // The row whose label is the one sought, on the page shown.
    const std::u16string label = tav::FromUtf8(_seekLabel);
    for (const GHost::DrawRecord* row : SpritesOf(frame.draws, kCatalogRow))
        for (const GHost::DrawRecord* draw : frame.draws)
            if (draw->kind == GHost::DrawKind::Text && draw->what == label && draw->dest.top >= row->dest.top
                && draw->dest.top < row->dest.bottom)
            {
                const GRect& rect = row->dest;
                ClickCentre(rect);
                Note("catalog", _seekLabel, "the row of that label");
                _seekLabel.clear();
                return;
            }
    // Not here: the page after the one checked, if there is one.
    const std::vector<const GHost::DrawRecord*> pages = SpritesOf(frame.draws, kCatalogPage);
    std::vector<const GHost::DrawRecord*> byPlace = pages;
    std::stable_sort(
        byPlace.begin(), byPlace.end(), [](const auto* a, const auto* b) { return a->dest.left < b->dest.left; });
    auto checked = std::find_if(byPlace.begin(), byPlace.end(),
        [](const auto* page) { return page->what.ends_with(u"_14.spr") || page->what.ends_with(u"_15.spr"); });
    if (checked == byPlace.end() || std::next(checked) == byPlace.end())
    {
        Fail("no catalog row labelled " + _seekLabel + " on any page", &frame);
        return;
    }
    const GRect& rect = (*std::next(checked))->dest;
    ClickCentre(rect);
    Note("catalog", _seekLabel, "next page");
}

void Driver::OnCatalog(const Frame& frame)
{
    if (!_seekLabel.empty())
    {
        SeekCatalogRow(frame);
        return;
    }
    // The key: the labels of the rows shown, top to bottom, joined by '/'.
    const std::vector<const GHost::DrawRecord*> rows = SpritesOf(frame.draws, kCatalogRow);
    std::u16string labels;
    for (const GHost::DrawRecord* row : rows)
    {
        if (!labels.empty())
            labels += u'/';
        // The leftmost text on the row (second labels and hints lie further
        // right or below).
        const GHost::DrawRecord* label = nullptr;
        for (const GHost::DrawRecord* draw : frame.draws)
            if (draw->kind == GHost::DrawKind::Text && draw->dest.top >= row->dest.top
                && draw->dest.top < row->dest.bottom && draw->dest.left >= row->dest.left
                && draw->dest.left < row->dest.right && (!label || draw->dest.left < label->dest.left))
                label = draw;
        if (label)
            labels += label->what;
    }
    if (rows.empty())
    {
        // The page shown lists nothing: turn to another page (an enabled
        // page button that is not the one checked); when every page was
        // tried, leave.
        const std::vector<const GHost::DrawRecord*> pages = SpritesOf(frame.draws, kCatalogPage);
        if (++_emptyPages > static_cast<int>(pages.size()))
        {
            _emptyPages = 0;
            if (ClickSprite(frame, kBack))
                Note("catalog", "-", "back (no page lists anything)");
            return;
        }
        for (const GHost::DrawRecord* page : pages)
            if (page->what.ends_with(u"_12.spr") || page->what.ends_with(u"_13.spr"))
            {
                const GRect& rect = page->dest;
                ClickCentre(rect);
                Note("catalog", "-", "page " + KeyOf(page->what));
                return;
            }
    }
    const std::string key = KeyOf(labels);
    _emptyPages = 0;
    std::string answer = AnswerFor("catalog", key, "0");
    // A list that only shows (its rows take no click) is left by its back
    // button once a few clicks on the row did nothing.
    if (_askedAgain >= 3 && answer != "back" && !SpritesOf(frame.draws, kBack).empty())
        answer = "back";
    // "@label": the row of that label, on whichever page lists it.
    if (answer.starts_with('@'))
    {
        _seekLabel = answer.substr(1);
        SeekCatalogRow(frame);
        return;
    }
    if (answer == "back")
    {
        if (ClickSprite(frame, kBack))
            Note("catalog", key, answer);
        else
            Fail("a catalog without its back button", &frame);
        return;
    }
    int index = -1;
    std::from_chars(answer.data(), answer.data() + answer.size(), index);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
    {
        Fail("the answer " + answer + " to the catalog \"" + key + "\" is not one of its rows", &frame);
        return;
    }
    const GRect& rect = rows[static_cast<std::size_t>(index)]->dest;
    ClickCentre(rect);
    Note("catalog", key, answer);
}

bool Driver::OnBuyCatalogue(const Frame& frame)
{
    if (_showing != _buyShowing)
    {
        // A new showing: the rows the replay chooses ("ROW+ROW...", counted
        // from 0 over the pages, ten a page), then the buy button; "-" or no
        // answer chooses nothing. The screen is left afterwards.
        _buyShowing = _showing;
        _buyClicks.clear();
        const std::string rows = AnswerFor("buy", "catalogue", "-");
        for (const std::string& row : SplitAtPlus(rows == "-" ? "" : rows))
        {
            int index = -1;
            const auto [end, failed] = std::from_chars(row.data(), row.data() + row.size(), index);
            if (failed != std::errc() || end != row.data() + row.size() || index < 0)
            {
                Fail("the buy answer " + rows + " is not ROW+ROW...", &frame);
                return true;
            }
            _buyClicks.push_back(index);
        }
        if (!_buyClicks.empty())
            _buyClicks.push_back(-1); // the buy button
        _buyPage = 0;
    }
    if (_buyClicks.empty())
        return false; // left by its exit
    const int click = _buyClicks.front();
    if (click < 0)
    {
        _buyClicks.erase(_buyClicks.begin());
        if (ClickSprite(frame, kBuyButton))
            Note("buy catalogue", "", "buy");
        return true;
    }
    const int page = click / kBuyRowsPerPage;
    if (page != _buyPage)
    {
        // The page buttons stand in a column, the first page at the top.
        const std::vector<const GHost::DrawRecord*> pages = SpritesOf(frame.draws, kBuyPage);
        if (static_cast<std::size_t>(page) >= pages.size())
        {
            Fail("the buy catalogue has no row " + std::to_string(click), &frame);
            return true;
        }
        const GRect& rect = pages[static_cast<std::size_t>(page)]->dest;
        ClickCentre(rect);
        _buyPage = page;
        Note("buy catalogue", "", "page " + std::to_string(page));
        return true;
    }
    _buyClicks.erase(_buyClicks.begin());
    ClickAt(
        kBuyListLeft + kBuyListWidth / 2, kBuyListTop + kBuyRowHeight * (click % kBuyRowsPerPage) + kBuyRowHeight / 2);
    Note("buy catalogue", "", "row " + std::to_string(click));
    return true;
}

void Driver::OnQuestion(const Frame& frame)
{
    std::u16string text;
    bool afterPanel = false;
    for (const GHost::DrawRecord* draw : frame.draws)
    {
        if (IsSprite(draw, kQuestionPanel))
            afterPanel = true;
        else if (afterPanel && draw->kind == GHost::DrawKind::Text)
        {
            text = draw->what;
            break;
        }
    }
    const std::string key = KeyOf(text);
    if (SpritesOf(frame.draws, kYes).empty())
    {
        // A message with its one button.
        if (ClickSprite(frame, kOk))
            Note("message", key, "ok");
        else
            Fail("a question without buttons", &frame);
        return;
    }
    const std::string answer = AnswerFor("confirm", key, "yes");
    if (ClickSprite(frame, answer == "no" ? kNo : kYes))
        Note("confirm", key, answer);
}

void Driver::OnSaveScreen(const Frame& frame, bool load)
{
    if (!load && _savedThisVisit)
    {
        if (ClickSprite(frame, kBack))
            Note("save screen", "", "back");
        return;
    }
    const std::vector<const GHost::DrawRecord*> rows = SpritesOf(frame.draws, kSaveRow);
    if (rows.empty())
    {
        Fail("a save screen without rows", &frame);
        return;
    }
    // The i-th save goes to the i-th row, and is loaded from there.
    const std::size_t row = load ? static_cast<std::size_t>(_loads) : _progressAtSave.size() - 1;
    if (_progressAtSave.empty() || row >= rows.size())
    {
        Fail("no row for save " + std::to_string(row + 1), &frame);
        return;
    }
    const GRect& rect = rows[row]->dest;
    ClickCentre(rect);
    Note(load ? "load screen" : "save screen", "", "slot " + std::to_string(row + 1));
}

namespace
{

// The shop table's last entry holds the room's backdrop, which every global
// save writes there, and a global save follows each game's end: like the
// flags, it belongs to every game, not to one.
bool IsRoomBackdrop(const std::string& field)
{
    return field == "e1999";
}

// The scenario variables a new game leaves as the game played or loaded
// before left them (a new game zeroes all others): a second game starts
// with the first one's values there, so they are not compared.
// clang-format off
// first, last (inclusive)
constexpr std::pair<int, int> kVariablesKeptAcrossGames[] = {
    {60, 60}, {513, 513}, {592, 592}, {653, 653}, {656, 656}, {691, 691},
    {771, 817}, {835, 839}, {841, 841},
};
// clang-format on

bool IsKeptVariable(const std::string& field)
{
    int number = -1;
    if (field.size() < 2 || field[0] != 'v'
        || std::from_chars(field.data() + 1, field.data() + field.size(), number).ptr != field.data() + field.size())
        return false;
    return std::any_of(std::begin(kVariablesKeptAcrossGames), std::end(kVariablesKeptAcrossGames),
        [&](const auto& range) { return number >= range.first && number <= range.second; });
}

// The line without the fields the predicate names.
template <typename Predicate> std::string Without(const std::string& line, Predicate leftOut)
{
    std::istringstream in(line);
    std::string out;
    for (std::string word; in >> word;)
        if (!leftOut(word.substr(0, word.find('='))))
            out += (out.empty() ? "" : " ") + word;
    return out;
}

} // namespace

void Driver::Digest(const std::string& label)
{
    const GameObjects* objects = _objects();
    if (!objects)
    {
        Fail("no game objects for the digest");
        return;
    }
    Snapshot now = TakeSnapshot(*objects, _options.variableCount);
    const Snapshot* before = &_previous;
    // The first digest after the load lists the changes since the first
    // game's digest before it, as the first game's line does.
    if (_phase == Phase::ReloadedGame && _firstAfterLoad && label.starts_with("turn "))
    {
        const int turn = std::stoi(label.substr(5));
        if (auto found = _snapshots.find(turn - 1); found != _snapshots.end())
            before = &found->second;
    }
    _firstAfterLoad = false;
    const std::string line = MakeDigest(label, *objects, *before, now);
    if (_phase == Phase::FirstGame)
    {
        _firstRun.push_back(line);
        if (label.starts_with("turn "))
            _snapshots[std::stoi(label.substr(5))] = now;
        if (_options.compare)
        {
            const std::vector<std::string>& expected = _options.replay->expected;
            const std::size_t at = _firstRun.size() - 1;
            if (at >= expected.size())
                Fail("a digest the replay file does not expect: " + line);
            else if (std::string diff = Compare(expected[at], line); !diff.empty())
                Fail(diff);
        }
    }
    else
    {
        const bool reloaded = _phase == Phase::ReloadedGame;
        const std::string which = reloaded ? "after the load: " : "in the second game: ";
        (reloaded ? _reloaded : _secondGame).push_back(line);
        // The same label of the first game; the flags are left out: they
        // live across games, and the first game's ending set some already.
        // So are, in the second game, the variables a new game keeps.
        auto same = std::find_if(
            _firstRun.begin(), _firstRun.end(), [&](const std::string& old) { return LabelOf(old) == label; });
        auto leftOut = [reloaded](const std::string& field)
        { return IsRoomBackdrop(field) || (!reloaded && IsKeptVariable(field)); };
        if (same == _firstRun.end())
            Fail(which + "a digest the first game did not have: " + line);
        else if (std::string diff = Compare(Without(*same, leftOut), Without(line, leftOut), "f"); !diff.empty())
            Fail(which + diff);
    }
    _previous = std::move(now);
}

void Driver::Fail(const std::string& why, const Frame* frame)
{
    if (!_failure.empty())
        return;
    _failure = why + " (frame " + std::to_string(_host.Frame()) + ")";
    if (frame)
    {
        _failure += "\nthe frame drew:";
        int shown = 0;
        for (const GHost::DrawRecord* draw : frame->draws)
        {
            // Sprites and texts tell the screen; fills (lines, boxes) only crowd the list.
            if (draw->kind != GHost::DrawKind::Sprite && draw->kind != GHost::DrawKind::Text)
                continue;
            if (++shown > 60)
                break;
            _failure += "\n  " + std::string(GHost::ToString(draw->kind)) + " " + KeyOf(draw->what) + " at "
                + std::to_string(draw->dest.left) + "," + std::to_string(draw->dest.top);
        }
    }
    _failure += "\nlast answers:";
    const std::size_t from = _transcript.size() > 12 ? _transcript.size() - 12 : 0;
    for (std::size_t i = from; i < _transcript.size(); ++i)
        _failure += "\n  " + _transcript[i];
    _host.SetRunning(false);
}

void Driver::ClickCentre(const GRect& rect)
{
    ClickAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void Driver::ClickAt(int x, int y)
{
    const int now = _host.Frame();
    _host.Input().At(now + 1).MouseMove(x, y);
    _host.Input().At(now + 1 + kPressDelay).MouseDown(IGSystem::kMouseLeft);
    _host.Input().At(now + 2 + kPressDelay).MouseUp(IGSystem::kMouseLeft);
    _busyUntil = now + 2 + kPressDelay + kSettle;
}

bool Driver::ClickSprite(const Frame& frame, std::u16string_view part)
{
    const std::vector<const GHost::DrawRecord*> found = SpritesOf(frame.draws, part);
    if (found.empty())
    {
        Fail("no button " + tav::ToUtf8(std::u16string(part)) + " on the " + ToString(frame.screen), &frame);
        return false;
    }
    const GRect& rect = found[0]->dest;
    ClickCentre(rect);
    return true;
}

bool Driver::IsNewShowing(const std::string& kind, const std::string& key) const
{
    return _lastAsked != std::make_pair(kind, key) || _lastAskedShowing != _showing || _decided;
}

std::string Driver::AnswerFor(const std::string& kind, const std::string& key, const std::string& fallback)
{
    const std::string value = _options.replay->Answer(kind, key, fallback);
    std::vector<std::string> answers;
    for (std::size_t from = 0;;)
    {
        const std::size_t comma = value.find(',', from);
        answers.push_back(value.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    // A retry on the same showing gets the same answer again.
    int& asked = _progress.asked[{ kind, key }];
    if (IsNewShowing(kind, key))
    {
        ++asked;
        _askedAgain = 0;
    }
    else
        ++_askedAgain;
    _decided = false;
    _lastAsked = { kind, key };
    _lastAskedShowing = _showing;
    return answers[std::min(static_cast<std::size_t>(asked - 1), answers.size() - 1)];
}

void Driver::Note(const std::string& kind, const std::string& key, const std::string& answer)
{
    _lastPromptFrame = _host.Frame();
    if (++_answersThisTurn > _options.turnLimit)
        Fail("more than " + std::to_string(_options.turnLimit) + " answers within one turn: going round in circles");
    std::string line = std::to_string(_host.Frame()) + " " + kind;
    if (!key.empty())
        line += " [" + key + "]";
    _transcript.push_back(line + " -> " + answer);
}

} // namespace WholeGame
