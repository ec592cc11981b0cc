// The three-letter voice code of each voiced character: voices live under
// tav/vce/<code>/<code>_BBBBSSLL.wav (bank, scene, line). The codes are the
// cast rows' voice folders (cast/), so a character's voices share one folder.
#pragma once

namespace GTav
{

// Characters without a unit id.
inline constexpr int kVoiceMaid = -1; // the princess's maid (speaks the princess's battle lines)
inline constexpr int kVoiceRegent = -2; // the regent

// The code for a unit id (or one of the constants above); null for a
// character without a voice.
const char16_t* VoiceCode(int unit);

} // namespace GTav
