// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A sound resource converted the way the player converts it, with SDL's own SDL_AudioCVT: what
// the device is given to play. Test programs that include this link SDL2 themselves.

#include "resources/resource_lookup.h"
#include "sound/sound_module/sound_module_api.h"

#include <SDL2/SDL.h>
#include <vector>

namespace tessalume {

using Bytes = std::vector<Uint8>;

// Empty when the resource is no wave SDL can read or convert.
inline Bytes ConvertedSound(const char* name, const SoundFormat& output) {
    const QByteArray data = ResourceData(QString::fromLatin1(name));
    SDL_AudioSpec source{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size())), 1,
                       &source, &buffer, &length) == nullptr) {
        return {};
    }
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq,
                                        output.Format, output.Channels, output.Frequency);
    Bytes pcm(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    if (built < 0) {
        return {};
    }
    if (built > 0) {
        pcm.resize(static_cast<std::size_t>(length) * cvt.len_mult);
        cvt.buf = pcm.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            return {};
        }
        pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    return pcm;
}

} // namespace tessalume
