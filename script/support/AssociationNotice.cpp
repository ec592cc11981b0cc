/*
 * Shows the association's representative over the message backdrop and then speaks notice pages in
 * that scene. OpenAssociationScreen sets up the backdrop, the figure and the text window, and
 * SpeakNotice's pages are then said through them.
 */
#include "script/support/AssociationNotice.h"

#include "script/CGTavScr.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

constexpr int kRepresentative = 13;
constexpr const char16_t* kRepresentativeFigure = u"tav/spr/cha/ca040031.spr";

} // namespace

int OpenAssociationScreen(CGTavScr& s, int frames)
{
    IGTavDrama* drama = s.Drama;
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, kMessageBackdrop);
    drama->SetSprite(kLayerFigure1, kRepresentativeFigure);
    drama->SetTransition(frames, nullptr, 0.0f);
    drama->WaitFrames(frames);
    // The text window is put up only after the transition has finished, and only if the game may
    // still go on.
    if (!CanContinue(s))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    return 1;
}

int SpeakNotice(CGTavScr& s, const NoticePage* pages, int count, const char16_t* name)
{
    for (int i = 0; i < count; ++i)
    {
        ScriptText lines[3];
        for (int line = 0; line < 3; ++line)
            FormatScriptText(lines[line], pages[i].lines[line], name ? name : u"");
        // The speaker's label is the current name of unit 13.
        KitRaw::Say3(s, UnitName(s, kRepresentative), lines[0], lines[1], lines[2]);
        s.Drama->SetTransition(0, nullptr, 0.0f);
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
    }
    return 1;
}

} // namespace GTav
