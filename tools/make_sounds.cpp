// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's nine wave sounds and writes them as mono 16-bit PCM WAV files, then
// prints a short analysis of each (duration, level, brightness) so that their characters can be
// compared without listening. Every random source has a fixed seed: two runs write the same bytes.
//
// Usage: make_sounds <output folder>

#include "seeded_random.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2.0 * std::numbers::pi;
// Every sound is brought to one RMS level, so that the sounds of moves, which the game plays
// all the time, are heard equally loud; a sound whose peaks would rise above the ceiling stays
// quieter. The ceiling leaves headroom for the player's conversion to the device's 48 kHz,
// which rebuilds the wave between the samples and may peak above them.
constexpr double RmsLevelDb = -21.0;
constexpr double PeakCeilingDb = -3.0;
// Short raised-cosine ramps at both ends keep the first and last samples at zero (no click).
constexpr double FadeInSeconds = 0.003;
constexpr double FadeOutSeconds = 0.025;
constexpr double PieceFadeSeconds = 0.015;

using Samples = std::vector<double>;

int SampleCount(double seconds) {
    return static_cast<int>(std::lround(seconds * SampleRate));
}
double TimeOf(int i) {
    return static_cast<double>(i) / SampleRate;
}

// Fills a buffer of the given length from a function of time.
Samples Render(double seconds, const std::function<double(double)>& at) {
    Samples out(SampleCount(seconds));
    for (int i = 0; i < static_cast<int>(out.size()); ++i) {
        out[i] = at(TimeOf(i));
    }
    return out;
}

// Raised-cosine ramps over the first and last samples, so that the ends are exactly zero.
void FadeEnds(Samples& samples, double inSeconds, double outSeconds) {
    const int n = static_cast<int>(samples.size());
    const int fadeIn = std::min(SampleCount(inSeconds), n);
    const int fadeOut = std::min(SampleCount(outSeconds), n);
    for (int i = 0; i < fadeIn; ++i) {
        samples[i] *= 0.5 * (1.0 - std::cos(Pi * i / fadeIn));
    }
    for (int i = 0; i < fadeOut; ++i) {
        samples[n - 1 - i] *= 0.5 * (1.0 - std::cos(Pi * i / fadeOut));
    }
}

// Adds source into target starting at the given time. A piece may be cut off while it still
// sounds, so its tail is faded first: a note that stops dead clicks.
void MixAt(Samples& target, Samples source, double startSeconds, double gain = 1.0) {
    FadeEnds(source, 0.0, std::min(PieceFadeSeconds, TimeOf(static_cast<int>(source.size())) / 4));
    const int start = SampleCount(startSeconds);
    for (int i = 0; i < static_cast<int>(source.size()); ++i) {
        if (start + i < static_cast<int>(target.size())) {
            target[start + i] += gain * source[i];
        }
    }
}

// An oscillator whose frequency may change over time: the phase is integrated per sample, so
// sweeps stay smooth.
class Oscillator {
public:
    double Step(double frequency) {
        const double value = phase_;
        phase_ += TwoPi * frequency / SampleRate;
        if (phase_ > TwoPi) {
            phase_ -= TwoPi;
        }
        return value;
    }

private:
    double phase_ = 0.0;
};

// Resonant band-pass (constant peak gain) with a centre that may move from sample to sample.
class BandPass {
public:
    double Step(double input, double centre, double q) {
        const double w = TwoPi * centre / SampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double b0 = alpha / a0;
        const double a1 = -2.0 * std::cos(w) / a0;
        const double a2 = (1.0 - alpha) / a0;
        const double out = b0 * input - b0 * x2_ - a1 * y1_ - a2 * y2_;
        x2_ = x1_;
        x1_ = input;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {
public:
    double Step(double input, double cutoff) {
        const double k = 1.0 - std::exp(-TwoPi * cutoff / SampleRate);
        state_ += k * (input - state_);
        return state_;
    }

private:
    double state_ = 0.0;
};

// Exponential glide from one value to another with the given time constant.
double Glide(double from, double to, double t, double tau) {
    return to + (from - to) * std::exp(-t / tau);
}

double Decay(double t, double tau) {
    return std::exp(-t / tau);
}

// Rises over attack seconds, then decays.
double Pluck(double t, double attack, double tau) {
    return t < attack ? t / attack : Decay(t - attack, tau);
}

// A tone of a few harmonics with their amplitudes, each decaying faster the higher it is, which
// gives a soft mallet-like note.
Samples Note(double frequency, double seconds, const std::vector<double>& harmonics, double tau,
             double droopPerSecond = 0.0) {
    std::vector<Oscillator> partials(harmonics.size());
    return Render(seconds, [&](double t) {
        const double f = frequency * (1.0 - droopPerSecond * t);
        double sum = 0.0;
        for (std::size_t k = 0; k < harmonics.size(); ++k) {
            const double n = static_cast<double>(k + 1);
            sum += harmonics[k] * std::sin(partials[k].Step(f * n)) * Decay(t, tau / n);
        }
        return sum * Pluck(t, 0.008, tau);
    });
}

// --- the nine sounds ---

// A soft pop: a sine that drops quickly in pitch and dies away.
Samples Hit() {
    Oscillator osc;
    return Render(0.16, [&](double t) {
        const double f = Glide(1000.0, 300.0, t, 0.012);
        const double phase = osc.Step(f);
        return (std::sin(phase) + 0.2 * std::sin(2.0 * phase)) * Pluck(t, 0.002, 0.03);
    });
}

// Lighter crumbling: many tiny high grains, thinning out.
Samples HitAnimated() {
    Random noise(0x5EED0002);
    Samples out(SampleCount(0.45));
    constexpr int Grains = 72;
    for (int g = 0; g < Grains; ++g) {
        const double start = 0.38 * std::pow(noise.Unit(), 1.7);
        const double centre = noise.Range(2200.0, 5200.0);
        const double length = noise.Range(0.004, 0.012);
        const double gain = noise.Range(0.35, 1.0) * Decay(start, 0.2);
        BandPass filter;
        const Samples grain = Render(length, [&](double t) {
            return filter.Step(noise.White(), centre, 4.0) * Pluck(t, 0.0007, length / 4.0);
        });
        MixAt(out, grain, start, gain);
    }
    // Gentle compression lifts the quieter grains, so the crumbling is heard as a whole.
    for (double& s : out) {
        s = std::tanh(3.0 * s);
    }
    return out;
}

// An explosion: a low boom under noise whose brightness falls away, with a few crackles.
Samples Explode() {
    Random noise(0x5EED0003);
    LowPass rumble;
    Oscillator boom;
    Samples out = Render(0.8, [&](double t) {
        const double body = rumble.Step(noise.White(), Glide(3500.0, 140.0, t, 0.12));
        const double low = std::sin(boom.Step(Glide(75.0, 32.0, t, 0.25))) * Decay(t, 0.3);
        const double crack = (t < 0.45 && noise.Unit() < 0.004) ? noise.White() : 0.0;
        const double mix = 1.6 * body * Pluck(t, 0.004, 0.28) + 0.8 * low + 0.6 * crack;
        return std::tanh(1.8 * mix);
    });
    return out;
}

// A whoosh: noise through a narrow band that sweeps upwards, swelling and fading.
Samples Missile() {
    Random noise(0x5EED0004);
    BandPass filter;
    constexpr double Length = 0.7;
    return Render(Length, [&](double t) {
        const double x = t / Length;
        const double centre = 700.0 * std::pow(9.0, x);
        const double swell = std::pow(std::sin(Pi * std::pow(x, 0.6)), 1.5);
        return filter.Step(noise.White(), centre, 2.5) * swell;
    });
}

// A dull refusal: two low, muffled, falling tones ("uh-uh").
Samples NoHit() {
    Samples out(SampleCount(0.38));
    const auto bonk = [](double frequency) {
        Oscillator osc;
        LowPass muffle;
        return Render(0.15, [&](double t) {
            const double phase = osc.Step(frequency);
            const double square = std::sin(phase) + std::sin(3.0 * phase) / 3.0 +
                                  std::sin(5.0 * phase) / 5.0 + std::sin(7.0 * phase) / 7.0;
            return muffle.Step(square, 600.0) * Pluck(t, 0.006, 0.08);
        });
    };
    MixAt(out, bonk(196.0), 0.0);
    MixAt(out, bonk(147.0), 0.19);
    return out;
}

// A falling phrase: four notes downwards, the last one longer and sinking a little.
Samples End() {
    Samples out(SampleCount(1.5));
    const std::vector<double> timbre = {1.0, 0.35, 0.15, 0.05};
    MixAt(out, Note(440.0, 0.4, timbre, 0.22), 0.0);
    MixAt(out, Note(349.2, 0.4, timbre, 0.22), 0.22);
    MixAt(out, Note(293.7, 0.4, timbre, 0.22), 0.44);
    MixAt(out, Note(220.0, 0.84, timbre, 0.45, 0.05), 0.66);
    return out;
}

// A bright fanfare: a quick rising arpeggio into a held, vibrating major chord.
Samples Won() {
    Samples out(SampleCount(1.5));
    const auto brass = [](double frequency, double seconds, double vibrato) {
        std::vector<Oscillator> partials(8);
        Oscillator wobble;
        return Render(seconds, [&](double t) {
            const double f =
                frequency * (1.0 + vibrato * std::sin(wobble.Step(5.5)) * std::min(1.0, t / 0.3));
            const double brightness = 0.4 + 0.6 * Decay(t, 0.4);
            double sum = 0.0;
            for (std::size_t k = 0; k < partials.size(); ++k) {
                const double n = static_cast<double>(k + 1);
                sum += std::sin(partials[k].Step(f * n)) * std::pow(brightness, n - 1.0) / n;
            }
            const double attack = std::min(1.0, t / 0.015);
            return sum * attack * (0.55 + 0.45 * Decay(t, 0.5));
        });
    };
    const double c5 = 523.25, e5 = 659.25, g5 = 783.99, c6 = 1046.5;
    MixAt(out, brass(c5, 0.14, 0.0), 0.0, 0.8);
    MixAt(out, brass(e5, 0.14, 0.0), 0.12, 0.8);
    MixAt(out, brass(g5, 0.14, 0.0), 0.24, 0.8);
    for (double f : {c6, g5, e5}) {
        MixAt(out, brass(f, 1.14, 0.005), 0.36, f == c6 ? 0.8 : 0.45);
    }
    // The held chord fades out over its last half second.
    const int fadeStart = SampleCount(1.0);
    for (int i = fadeStart; i < static_cast<int>(out.size()); ++i) {
        const double x = static_cast<double>(i - fadeStart) / (out.size() - fadeStart);
        out[i] *= 0.5 * (1.0 + std::cos(Pi * x));
    }
    return out;
}

// A rewind blip: a fast downward chirp with a tape-like warble.
Samples Undo() {
    Oscillator osc;
    Oscillator warble;
    constexpr double Length = 0.24;
    return Render(Length, [&](double t) {
        const double f = 1600.0 * std::pow(600.0 / 1600.0, t / Length);
        const double phase = osc.Step(f);
        const double tremolo = 0.65 + 0.35 * std::sin(warble.Step(32.0));
        return (std::sin(phase) + std::sin(3.0 * phase) / 9.0) * tremolo * Pluck(t, 0.004, 0.12);
    });
}

// A thud: a low knock that sinks in pitch, with a muffled impact at its start.
Samples Drop() {
    Random noise(0x5EED0009);
    Oscillator osc;
    LowPass muffle;
    return Render(0.3, [&](double t) {
        const double knock =
            std::sin(osc.Step(Glide(140.0, 45.0, t, 0.03))) * Pluck(t, 0.002, 0.07);
        const double impact = muffle.Step(noise.White(), 350.0) * Pluck(t, 0.001, 0.012);
        return knock + 2.5 * impact;
    });
}

struct SoundRecipe {
    const char* name;
    Samples (*make)();
};

const SoundRecipe Recipes[] = {
    {"SND_HIT", Hit},         {"SND_HITANI", HitAnimated}, {"SND_EXPLODE", Explode},
    {"SND_MISSILE", Missile}, {"SND_NOHIT", NoHit},        {"SND_END", End},
    {"SND_WON", Won},         {"SND_UNDO", Undo},          {"SND_DROP", Drop},
};

double FromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

// Fades both ends to zero and scales the sound to RmsLevelDb, or to PeakCeilingDb where that is
// less.
std::vector<std::int16_t> Finish(Samples samples) {
    FadeEnds(samples, FadeInSeconds, FadeOutSeconds);
    double peak = 0.0;
    double energy = 0.0;
    for (double s : samples) {
        peak = std::max(peak, std::abs(s));
        energy += s * s;
    }
    const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
    const double gain =
        peak > 0.0 ? 32768.0 * std::min(FromDb(RmsLevelDb) / rms, FromDb(PeakCeilingDb) / peak)
                   : 0.0;
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(samples[i] * gain));
    }
    return out;
}

void PutLe(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

bool WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
    constexpr int Channels = 1;
    constexpr int BitsPerSample = 16;
    constexpr int BlockAlign = Channels * BitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * BlockAlign);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write("RIFF", 4);
    PutLe(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    PutLe(file, 16, 4); // size of the format chunk
    PutLe(file, 1, 2);  // PCM
    PutLe(file, Channels, 2);
    PutLe(file, SampleRate, 4);
    PutLe(file, SampleRate * BlockAlign, 4);
    PutLe(file, BlockAlign, 2);
    PutLe(file, BitsPerSample, 2);
    file.write("data", 4);
    PutLe(file, dataBytes, 4);
    for (std::int16_t s : pcm) {
        PutLe(file, static_cast<std::uint16_t>(s), 2);
    }
    return static_cast<bool>(file);
}

// --- analysis ---

void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -TwoPi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Power-weighted mean frequency over the whole sound, from Hann-windowed frames.
double SpectralCentroid(const std::vector<std::int16_t>& pcm) {
    constexpr std::size_t Frame = 1024;
    double weighted = 0.0, total = 0.0;
    for (std::size_t start = 0; start < pcm.size(); start += Frame / 2) {
        std::vector<std::complex<double>> frame(Frame);
        for (std::size_t i = 0; i < Frame && start + i < pcm.size(); ++i) {
            const double window = 0.5 * (1.0 - std::cos(TwoPi * i / (Frame - 1)));
            frame[i] = window * pcm[start + i] / 32768.0;
        }
        Fft(frame);
        for (std::size_t k = 1; k < Frame / 2; ++k) {
            const double power = std::norm(frame[k]);
            weighted += power * k * SampleRate / Frame;
            total += power;
        }
    }
    return total > 0.0 ? weighted / total : 0.0;
}

void PrintAnalysis(const char* name, const std::vector<std::int16_t>& pcm) {
    double peak = 0.0, energy = 0.0;
    int crossings = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double s = pcm[i] / 32768.0;
        peak = std::max(peak, std::abs(s));
        energy += s * s;
        if (i > 0 && (pcm[i - 1] < 0) != (pcm[i] < 0)) {
            ++crossings;
        }
    }
    const double seconds = static_cast<double>(pcm.size()) / SampleRate;
    const double rms = std::sqrt(energy / static_cast<double>(pcm.size()));
    std::printf("%-12s %6.0f ms  peak %5.1f dBFS  rms %5.1f dBFS  zcr %6.0f /s  centroid %5.0f Hz"
                "  ends %d %d\n",
                name, 1000.0 * seconds, 20.0 * std::log10(peak), 20.0 * std::log10(rms),
                crossings / seconds, SpectralCentroid(pcm), pcm.front(), pcm.back());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const SoundRecipe& recipe : Recipes) {
        const std::vector<std::int16_t> pcm = Finish(recipe.make());
        const std::filesystem::path path = folder / (std::string(recipe.name) + ".wav");
        if (!WriteWav(path, pcm)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        PrintAnalysis(recipe.name, pcm);
    }
    return 0;
}
