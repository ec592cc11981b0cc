// The game's own message box as a player sees it: the second start's
// refusal, its Japanese line drawn with the game's font (the window
// library's box drew it with X core fonts, as garbage on a server without
// Japanese fonts), wrapped between words, the English line and the folder
// below it, and the OK button.
#include "host/common/SaveFolderLock.h"
#include "host/text/FontLookup.h"
#include "host/text/TextRenderer.h"
#include "host/window/MessageBox.h"
#include "platform/Utf16.h"
#include "tests/screenshots/Screenshot.h"

namespace
{

TEST(MessageBoxScreen, TheSecondStartsRefusalReadsInJapanese)
{
    GHost::FontFile font;
    GHost::TextRenderer text;
    ASSERT_TRUE(GHost::FindJapaneseFont(font) && text.Open(font)) << GHost::MissingFontMessage();
    GHost::MessageBoxPicture picture;
    const std::string message = GHost::SaveFolderBusyMessage("/home/player/.local/share/tav");
    ASSERT_TRUE(GHost::PaintMessageBox(text, tav::FromUtf8(message), false, picture));
    EXPECT_TRUE(Screens::MatchesBlessed(picture.image, "message_box_busy"));
}

} // namespace
