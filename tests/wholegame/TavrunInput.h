// The whole trial's input in the form tavrun reads
// (tools/tavrun/wholegame.input): every key, mouse and window event the
// trial's driver gave, at the frame it took effect, below a header that
// states the frame the run ends after and the slot saves it leaves. The
// whole-trial test writes it from the main replay's run and compares it
// with the file; CTest plays the file through tavrun and checks the header.
#pragma once

#include "host/headless/HeadlessSystem.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace WholeGame
{

// One event as a line of the input file, without its line end.
std::string EventLine(int frame, const GHost::InputEvent& event);

// Notes the events a host takes at each timer wait.
class InputNotes
{
public:
    explicit InputNotes(GHost::HeadlessSystem& host)
        : _host(host)
    {
    }
    // Before a wait: the events the wait takes, noted and put back unchanged.
    void BeforeWait();
    const std::string& Lines() const { return _lines; }

private:
    GHost::HeadlessSystem& _host;
    std::string _lines;
};

struct SlotSave
{
    std::string name; // below the save folder, '/' between parts
    std::uintmax_t bytes = 0;
};

// The slot saves under a save folder (every .sav but the global save), by
// name.
std::vector<SlotSave> SlotSavesIn(const std::filesystem::path& saveRoot, const std::string& globalSave);

// The input file: the header with the run's last frame and slot saves, then
// the noted lines.
std::string TavrunInput(const std::string& lines, int frames, const std::vector<SlotSave>& saves);

} // namespace WholeGame
