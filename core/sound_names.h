// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessalume {

// The wave resources the rules play, by resource name.
namespace SoundName {
inline constexpr const char* Hit = "SND_HIT";
inline constexpr const char* HitAnimated = "SND_HITANI";
inline constexpr const char* Explode = "SND_EXPLODE";
inline constexpr const char* Missile = "SND_MISSILE";
inline constexpr const char* NoHit = "SND_NOHIT";
inline constexpr const char* End = "SND_END";
inline constexpr const char* Won = "SND_WON";
inline constexpr const char* Undo = "SND_UNDO";
inline constexpr const char* Drop = "SND_DROP";
} // namespace SoundName

} // namespace tessalume
