/*
 * Runs the confirmation dialog on a terminal. Confirm prints the dialog text once, then repeats a
 * button prompt, reading one line per round and classifying it through Trim, LowerAscii and
 * ParseAnswer until the line is OK or Cancel or the input ends. ShowMessage sends information to
 * the output stream and warnings and errors to the error stream.
 */
#include "updater/UpdaterTexts.h"
#include "updater/UpdaterUi.h"

#include <istream>
#include <ostream>

namespace Updater
{

namespace
{

std::string Trim(const std::string& text)
{
    // Carriage returns are trimmed too, so a line from CRLF input such as "ok\r" still reads as
    // "ok". A line of blanks alone becomes empty and so counts as Enter.
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

enum class Answer
{
    Ok,
    Cancel,
    Unknown
};

Answer ParseAnswer(const std::string& line)
{
    const std::string answer = Trim(line);
    const std::string lower = LowerAscii(answer);
    // An empty answer is the Enter key, which presses the default button OK.
    if (lower.empty() || lower == "ok" || lower == "o" || lower == "y" || lower == "yes")
        return Answer::Ok;
    // The Japanese labels are compared with the trimmed text unchanged, since LowerAscii changes
    // only the ASCII letters A to Z.
    if (answer == kCancelButton || answer == kCancelButtonHalfWidth || lower == "cancel" || lower == "c" || lower == "n"
        || lower == "no")
        return Answer::Cancel;
    return Answer::Unknown;
}

} // namespace

TerminalUi::TerminalUi(std::istream& input, std::ostream& output, std::ostream& errors)
    : _input(input)
    , _output(output)
    , _errors(errors)
{
}

bool TerminalUi::Confirm()
{
    _output << kDialogText << '\n';
    for (;;)
    {
        _output << kOkButton << " / " << kCancelButton << ": " << std::flush;
        std::string line;
        if (!std::getline(_input, line))
        {
            // The input closed: the dialog was closed, which is Cancel.
            _output << '\n' << std::flush;
            return false;
        }
        switch (ParseAnswer(line))
        {
        case Answer::Ok:
            return true;
        case Answer::Cancel:
            return false;
        // Any other answer repeats the button prompt alone, without the dialog text.
        case Answer::Unknown:
            break;
        }
    }
}

void TerminalUi::ShowMessage(MessageKind kind, const std::string& text)
{
    std::ostream& stream = kind == MessageKind::Information ? _output : _errors;
    stream << text << '\n' << std::flush;
}

} // namespace Updater
