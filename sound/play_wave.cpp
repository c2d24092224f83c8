// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/play_wave.h"

#include "resources/resource_lookup.h"
#include "settings/letter_case.h"
#include "sound/sound_module_loader.h"

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace tessalume {

namespace {

using Clock = std::chrono::steady_clock;
using Pcm = std::vector<std::uint8_t>;

// A wave file larger than this is refused rather than converted in memory.
constexpr std::uintmax_t MaxWaveFileBytes = 64u << 20;

constexpr const char* WaveExtension = ".wav";

bool HasWaveExtension(const std::string& name) {
    return LowerCase(std::filesystem::path(name).extension().string()) == WaveExtension;
}

// How long the device takes to play so many bytes of its format.
Clock::duration PlayingTime(std::uint32_t bytes, const SoundFormat& format) {
    if (format.BufferBytes == 0 || format.Frequency <= 0) {
        return {};
    }
    const double frames = static_cast<double>(bytes) * format.BufferFrames / format.BufferBytes;
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(frames / format.Frequency));
}

// The sound module, the one audio device and the sounds converted for it, and a worker thread
// that loads the module, opens the device, converts a sound at its first use and closes the
// device after the silence that follows a sound: everything that takes milliseconds happens
// there, never on the game's thread. While nothing sounds the worker waits without a timeout,
// so an idle game has no thread that wakes. The mutex guards the state; the module is called
// only while the mutex is held or by the worker while it is busy, never by two at once.
class WaveOutput {
public:
    ~WaveOutput() { Close(); }

    bool Play(const std::string& name) {
        const std::lock_guard lock(mutex_);
        if (module_ == Module::Missing || deviceFailed_) {
            return false;
        }
        const bool file = HasWaveExtension(name);
        if (!busy_ && !request_ && deviceOpen_) {
            if (file) {
                // A file may change between two plays, so it is read every time.
                return Queued(Queue(LoadFile(name)));
            }
            if (const Pcm* pcm = Converted(name)) {
                return Queued(Queue(*pcm));
            }
        }
        if (file ? !std::filesystem::is_regular_file(name)
                 : ResourceData(QString::fromStdString(name)).isEmpty()) {
            return false;
        }
        // The worker plays it once it has what it needs; a newer sound replaces it.
        request_ = name;
        StartWorker();
        wake_.notify_all();
        return true;
    }

    void Preload() {
        const std::lock_guard lock(mutex_);
        if (module_ == Module::NotTried) {
            StartWorker();
        }
    }

    bool Wait() {
        std::unique_lock lock(mutex_);
        settled_.wait(lock, [this] { return (!busy_ && !request_) || !worker_.joinable(); });
        return lastPlayed_;
    }

    void Close() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) {
            worker_.join();
        }
        const std::lock_guard lock(mutex_);
        stopping_ = false;
        request_.reset();
        if (deviceOpen_) {
            api_->Close();
            deviceOpen_ = false;
        }
        closeAt_.reset();
        deviceFailed_ = false;
        lastPlayed_ = false;
        resources_.clear();
        if (module_ == Module::Missing) {
            module_ = Module::NotTried;
        }
    }

    void UseModule(std::vector<std::filesystem::path> candidates) {
        Close();
        const std::lock_guard lock(mutex_);
        candidates_ = std::move(candidates);
        module_ = Module::NotTried;
        api_ = nullptr;
    }

    void SetSilence(std::chrono::milliseconds silence) {
        Close();
        const std::lock_guard lock(mutex_);
        silence_ = silence;
    }

    std::optional<SoundFormat> Format() {
        const std::lock_guard lock(mutex_);
        return deviceOpen_ ? std::optional<SoundFormat>(format_) : std::nullopt;
    }

    std::uint32_t Pending() {
        const std::lock_guard lock(mutex_);
        return deviceOpen_ && !busy_ ? api_->Pending() : 0;
    }

private:
    enum class Module { NotTried, Loaded, Missing };

    void StartWorker() {
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Work(); });
        }
    }

    // Runs f without the lock, marked busy, so that the game's thread neither waits for it nor
    // calls the module meanwhile.
    template <class F> auto Unlocked(std::unique_lock<std::mutex>& lock, F f) {
        busy_ = true;
        lock.unlock();
        auto result = f();
        lock.lock();
        busy_ = false;
        settled_.notify_all();
        return result;
    }

    void Work() {
        std::unique_lock lock(mutex_);
        if (module_ == Module::NotTried) {
            const std::vector<std::filesystem::path> candidates = candidates_;
            api_ = Unlocked(lock, [&] { return LoadSoundModule(candidates); });
            module_ = api_ != nullptr ? Module::Loaded : Module::Missing;
        }
        if (module_ != Module::Loaded) {
            request_.reset();
            lastPlayed_ = false;
            settled_.notify_all();
            return;
        }
        while (!stopping_) {
            if (request_) {
                PlayRequest(lock);
                continue;
            }
            if (!closeAt_) {
                wake_.wait(lock);
                continue;
            }
            const Clock::time_point at = *closeAt_;
            if (Clock::now() < at) {
                wake_.wait_until(lock, at);
                continue;
            }
            // A loaded machine may lag behind the device: the silence counts from the moment
            // the queue has drained.
            const std::uint32_t pending = api_->Pending();
            if (pending > 0) {
                closeAt_ = Clock::now() + PlayingTime(pending, format_) + silence_;
                continue;
            }
            Unlocked(lock, [this] {
                api_->Close();
                return true;
            });
            deviceOpen_ = false;
            closeAt_.reset();
        }
        settled_.notify_all();
    }

    void PlayRequest(std::unique_lock<std::mutex>& lock) {
        const std::string name = *request_;
        request_.reset();
        // A failure is remembered: without a device, every later sound fails at once instead of
        // probing the audio drivers again on each click.
        if (!deviceOpen_ && !deviceFailed_) {
            SoundFormat played;
            if (Unlocked(lock, [&] { return api_->Open(&played); })) {
                // Sounds converted for another format would play at the wrong speed.
                if (played != format_) {
                    resources_.clear();
                }
                format_ = played;
                deviceOpen_ = true;
            } else {
                deviceFailed_ = true;
            }
        }
        if (!deviceOpen_) {
            lastPlayed_ = false;
            settled_.notify_all();
            return;
        }
        std::uint32_t queued = 0;
        if (HasWaveExtension(name)) {
            queued = Unlocked(lock, [&] { return Queue(LoadFile(name)); });
        } else {
            const Pcm* pcm = Converted(name);
            if (pcm == nullptr) {
                const std::string key = UpperCase(name);
                Pcm converted = Unlocked(lock, [&] {
                    const QByteArray data = ResourceData(QString::fromStdString(name));
                    return Convert(data.constData(), static_cast<std::size_t>(data.size()));
                });
                if (!converted.empty()) {
                    pcm = &resources_.emplace(key, std::move(converted)).first->second;
                }
            }
            // A newer sound that came meanwhile replaces this one.
            if (pcm != nullptr && !request_) {
                queued = Unlocked(lock, [&] { return Queue(*pcm); });
            }
        }
        Queued(queued);
    }

    // Notes a sound queued (0 bytes: none) and when the device may close; true when it was.
    bool Queued(std::uint32_t queued) {
        const Clock::time_point now = Clock::now();
        if (queued > 0) {
            closeAt_ = now + PlayingTime(queued, format_) + silence_;
        } else if (!closeAt_) {
            // The device opened for a sound that failed: it closes after the silence all the same.
            closeAt_ = now + silence_;
        }
        lastPlayed_ = queued > 0;
        StartWorker();
        wake_.notify_all();
        settled_.notify_all();
        return queued > 0;
    }

    // Empty when the bytes are no wave the module can read or convert.
    Pcm Convert(const char* wave, std::size_t bytes) const {
        Pcm pcm;
        if (bytes > 0 && bytes <= std::numeric_limits<std::uint32_t>::max()) {
            api_->Convert(
                wave, static_cast<std::uint32_t>(bytes),
                [](void* context, const std::uint8_t* data, std::uint32_t size) {
                    static_cast<Pcm*>(context)->assign(data, data + size);
                },
                &pcm);
        }
        return pcm;
    }

    // The resource as converted for the device; null before its first play.
    const Pcm* Converted(const std::string& name) const {
        const auto cached = resources_.find(UpperCase(name));
        return cached != resources_.end() ? &cached->second : nullptr;
    }

    Pcm LoadFile(const std::string& path) const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error || size > MaxWaveFileBytes) {
            return {};
        }
        std::ifstream file(path, std::ios::binary);
        const std::vector<char> wave(std::istreambuf_iterator<char>(file), {});
        return Convert(wave.data(), wave.size());
    }

    // The bytes queued; 0 when nothing was.
    std::uint32_t Queue(const Pcm& pcm) const {
        const auto bytes = static_cast<std::uint32_t>(pcm.size());
        return !pcm.empty() && api_->Queue(pcm.data(), bytes) ? bytes : 0;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    // Told whenever the worker has carried out what it was given.
    std::condition_variable settled_;
    std::thread worker_;
    bool stopping_ = false;
    bool busy_ = false;
    // The sound the worker is to play next.
    std::optional<std::string> request_;
    bool lastPlayed_ = false;
    std::optional<Clock::time_point> closeAt_;
    Clock::duration silence_ = SilenceBeforeClose;

    std::vector<std::filesystem::path> candidates_ = SoundModuleCandidates();
    Module module_ = Module::NotTried;
    const SoundModuleTable* api_ = nullptr;

    bool deviceOpen_ = false;
    bool deviceFailed_ = false;
    SoundFormat format_;
    std::unordered_map<std::string, Pcm> resources_;
};

WaveOutput& Output() {
    static WaveOutput output;
    return output;
}

} // namespace

bool PlayWave(const std::string& name) {
    return Output().Play(name);
}

void PreloadWaveOutput() {
    Output().Preload();
}

bool WaitForWaveOutput() {
    return Output().Wait();
}

void CloseWaveOutput() {
    Output().Close();
}

std::optional<SoundFormat> WaveOutputSpec() {
    return Output().Format();
}

std::uint32_t PendingWaveBytes() {
    return Output().Pending();
}

void UseSoundModule(std::vector<std::filesystem::path> candidates) {
    Output().UseModule(std::move(candidates));
}

void SetSilenceBeforeClose(std::chrono::milliseconds silence) {
    Output().SetSilence(silence);
}

} // namespace tessalume
