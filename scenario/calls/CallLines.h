// The line and the music the character-call scenes share with the battle
// scenes.
#pragma once

namespace GTav::CallLines
{

// The line of the placeholder pages: calls that the game's rules never make
// for that character, shown when one is made all the same.
inline constexpr const char16_t* kPlaceholder = u"（この場面は用意されていません）";

inline constexpr const char16_t* kTalkMusic = u"tav/mus/mus03.mlf";

} // namespace GTav::CallLines
