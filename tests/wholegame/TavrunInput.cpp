/*
 * Writes the events a headless host takes as the text of tavrun's input file.
 * InputNotes::BeforeWait runs before each timer wait: it takes the events due at the next frame,
 * appends one line for each, and adds them back so the wait still receives them. SlotSavesIn lists
 * the .sav files under a save folder, apart from the global save, sorted by name. TavrunInput then
 * puts together the fixed header, a "# frames:" line, one "# slot save:" line per save, and the
 * noted lines.
 */
#include "tests/wholegame/TavrunInput.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace WholeGame
{

namespace fs = std::filesystem;

namespace
{

// The header: how to play the file, and the two lines the CTest check reads
// ("# frames: N" and one "# slot save: NAME (N bytes)" per save).
constexpr const char* kHeader = R"(# The input of the main whole-game trial (tests/data/wholegame.replay) in
# the form tavrun reads: every key, mouse and window event the trial's
# driver gave, at the frame it took effect. Played from a fresh copy of
# data/ (the game writes its configuration back) it runs the turns, the
# save, the reload and the second game, and leaves the title:
#
#   cp -a data /tmp/trial && mkdir /tmp/trial-saves
#   build/bin/tavrun --data /tmp/trial --saves /tmp/trial-saves \
#       --input tools/tavrun/wholegame.input --quiet
#
# A run that follows the recorded course ends with "Main answered 0 after"
# the frames below and leaves the slot saves below in the save folder; one
# that left the course runs on until the grace after the last event. CTest
# plays it so (tavrun_wholegame_input).
#
# Written by the whole-trial test from the main replay's run, never by
# hand: when a change alters the course, TAV_REPLAY_UPDATE=1 rewrites this
# file with the replay (and fails, so the diff is reviewed).
#
)";

} // namespace

// Bit events are written as frame, words and bits in hex. For example, a key down at frame 12 with
// bits 26 becomes "12 key down 0x1a".
std::string EventLine(int frame, const GHost::InputEvent& event)
{
    using Kind = GHost::InputEvent::Kind;
    // The events that carry only bits: keys, buttons, the mouse's extra bits.
    static constexpr std::pair<Kind, const char*> kBitEvents[] = {
        { Kind::KeyDown, "key down" },
        { Kind::KeyUp, "key up" },
        { Kind::MouseDown, "mouse down" },
        { Kind::MouseUp, "mouse up" },
        { Kind::Extra, "extra" },
    };
    // snprintf truncates instead of overflowing; the longest form, a message with two 64-bit
    // numbers, still fits in 128 bytes.
    char line[128];
    for (const auto& [kind, words] : kBitEvents)
    {
        if (event.kind == kind)
        {
            std::snprintf(line, sizeof line, "%d %s 0x%x", frame, words, static_cast<unsigned>(event.bits));
            return line;
        }
    }
    if (event.kind == Kind::MouseMove)
        std::snprintf(line, sizeof line, "%d mouse move %d %d", frame, event.x, event.y);
    else if (event.kind == Kind::Wheel)
        std::snprintf(line, sizeof line, "%d wheel %d", frame, event.x);
    else if (event.kind == Kind::Message)
        std::snprintf(line, sizeof line, "%d message %u %lld %lld", frame, static_cast<unsigned>(event.bits),
            static_cast<long long>(event.wParam), static_cast<long long>(event.lParam));
    else
        std::snprintf(line, sizeof line, "%d quit", frame);
    return line;
}

void InputNotes::BeforeWait()
{
    // The wait enters the next frame, so the events it will take are those due there, and they are
    // noted under that frame number.
    const int frame = _host.Frame() + 1;
    for (const GHost::InputEvent& event : _host.Input().TakeDue(frame))
    {
        _lines += EventLine(frame, event) + "\n";
        // Putting each event back at the same frame, in the order taken, leaves the host's input
        // as it was before noting.
        _host.Input().Add(frame, event);
    }
}

std::vector<SlotSave> SlotSavesIn(const fs::path& saveRoot, const std::string& globalSave)
{
    std::vector<SlotSave> saves;
    std::error_code failed;
    // The error_code overloads end the walk quietly on a missing or unreadable folder and return
    // what was found so far, instead of throwing.
    for (fs::recursive_directory_iterator it(saveRoot, failed), end; !failed && it != end; it.increment(failed))
    {
        // The name is relative to the root with '/' separators, so globalSave must be given in the
        // same form to be left out.
        const std::string name = fs::relative(it->path(), saveRoot).generic_string();
        if (it->is_regular_file() && it->path().extension() == ".sav" && name != globalSave)
            saves.push_back({ name, it->file_size() });
    }
    // Directory order is unspecified, so sorting by name keeps the header the same from run to
    // run.
    std::sort(saves.begin(), saves.end(), [](const SlotSave& a, const SlotSave& b) { return a.name < b.name; });
    return saves;
}

std::string TavrunInput(const std::string& lines, int frames, const std::vector<SlotSave>& saves)
{
    std::string text = kHeader;
    text += "# frames: " + std::to_string(frames) + "\n";
    for (const SlotSave& save : saves)
        text += "# slot save: " + save.name + " (" + std::to_string(save.bytes) + " bytes)\n";
    // Each noted line already ends in "\n", so the lines follow the header as they are.
    return text + lines;
}

} // namespace WholeGame
