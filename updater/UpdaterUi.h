#pragma once

#include <iosfwd>
#include <string>

namespace Updater
{

enum class MessageKind
{
    Information,
    Warning,
    Error
};

// What the update installer shows and asks: the confirmation dialog and its message boxes.
class IUpdaterUi
{
public:
    virtual ~IUpdaterUi() = default;

    // Shows the dialog text with OK and Cancel; answers true for OK, false for Cancel or a closed input.
    virtual bool Confirm() = 0;
    // A message box with OK only.
    virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
};

// The dialog on a terminal: the dialog text and the buttons as a prompt, messages as lines
// (information on the output, warnings and errors on the error stream).
class TerminalUi : public IUpdaterUi
{
public:
    TerminalUi(std::istream& input, std::ostream& output, std::ostream& errors);

    bool Confirm() override;
    void ShowMessage(MessageKind kind, const std::string& text) override;

private:
    std::istream& _input;
    std::ostream& _output;
    std::ostream& _errors;
};

} // namespace Updater
