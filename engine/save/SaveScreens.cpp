// The data object's save and load screens: one screen object per opening.
#include "engine/data/CGTavData.h"
#include "engine/save/CSave.h"

#include <memory>
#include <new>

namespace GTav
{

namespace
{

int RunSaveScreen(CGTavData& data, int mode)
{
    if (!data.GetHost())
        return 0;
    std::unique_ptr<CGTavData::CSave> screen(new (std::nothrow) CGTavData::CSave(data));
    return screen ? screen->Main(mode) : 0;
}

} // namespace

int CGTavData::OpenSaveScreen()
{
    return RunSaveScreen(*this, CSave::kModeSave);
}

int CGTavData::OpenLoadScreen()
{
    return RunSaveScreen(*this, CSave::kModeLoad);
}

} // namespace GTav
