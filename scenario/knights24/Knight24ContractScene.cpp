// Knight 24 among the princess's first knights: the new game and the
// gallery play his first meeting with the court, and this root closes it.
// The root writes nothing itself; the screen is closed also when the
// meeting stopped early.
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr Step kScr4310Contract[] = {
    Call(kScr4310FirstHire),
    EndScene(),
};

constexpr SceneDef kScenes[] = {
    Scene<kScr4310Contract>(u"Scr4310Contract"),
};

} // namespace

std::span<const SceneDef> Knight24ContractScenes()
{
    return kScenes;
}

} // namespace GTav
