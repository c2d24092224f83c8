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
// that loads the module and closes the device after the silence that follows a sound. While
// nothing sounds the worker waits without a timeout, so an idle game has no thread that wakes.
// PlayWave runs on the game's thread; the mutex serialises it with the worker.
class WaveOutput {
public:
    ~WaveOutput() { Close(); }

    bool Play(const std::string& name) {
        const std::lock_guard lock(mutex_);
        if (!ModuleLoaded() || !OpenDevice()) {
            return false;
        }
        std::uint32_t queued = 0;
        if (HasWaveExtension(name)) {
            // A file may change between two plays, so it is read every time.
            queued = Queue(LoadFile(name));
        } else if (const Pcm* pcm = Resource(name)) {
            queued = Queue(*pcm);
        }
        const Clock::time_point now = Clock::now();
        const std::optional<Clock::time_point> before = closeAt_;
        if (queued > 0) {
            closeAt_ = now + PlayingTime(queued, format_) + silence_;
        } else if (!closeAt_) {
            // The device opened for a sound that failed: it closes after the silence all the same.
            closeAt_ = now + silence_;
        }
        StartWorker();
        // A worker that waits for a sooner deadline finds the later one when it wakes.
        if (!before || *closeAt_ < *before) {
            wake_.notify_one();
        }
        return queued > 0;
    }

    void Preload() {
        const std::lock_guard lock(mutex_);
        if (module_ == Module::NotTried) {
            StartWorker();
        }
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
        CloseDevice();
        deviceFailed_ = false;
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
        return deviceOpen_ ? api_->Pending() : 0;
    }

private:
    enum class Module { NotTried, Loaded, Missing };

    void StartWorker() {
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Work(); });
        }
    }

    void Work() {
        std::unique_lock lock(mutex_);
        if (!ModuleLoaded()) {
            return;
        }
        while (!stopping_) {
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
            CloseDevice();
        }
    }

    bool ModuleLoaded() {
        if (module_ == Module::NotTried) {
            api_ = LoadSoundModule(candidates_);
            module_ = api_ != nullptr ? Module::Loaded : Module::Missing;
        }
        return module_ == Module::Loaded;
    }

    // A failure is remembered: without a device, every later sound fails at once instead of
    // probing the audio drivers again on each click.
    bool OpenDevice() {
        if (deviceOpen_) {
            return true;
        }
        if (deviceFailed_) {
            return false;
        }
        SoundFormat played;
        if (!api_->Open(&played)) {
            deviceFailed_ = true;
            return false;
        }
        // Sounds converted for another format would play at the wrong speed.
        if (played != format_) {
            resources_.clear();
        }
        format_ = played;
        deviceOpen_ = true;
        return true;
    }

    void CloseDevice() {
        if (deviceOpen_) {
            api_->Close();
            deviceOpen_ = false;
        }
        closeAt_.reset();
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

    const Pcm* Resource(const std::string& name) {
        const std::string key = UpperCase(name);
        auto cached = resources_.find(key);
        if (cached == resources_.end()) {
            const QByteArray data = ResourceData(QString::fromStdString(name));
            Pcm pcm = Convert(data.constData(), static_cast<std::size_t>(data.size()));
            if (pcm.empty()) {
                return nullptr;
            }
            cached = resources_.emplace(key, std::move(pcm)).first;
        }
        return &cached->second;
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
    std::thread worker_;
    bool stopping_ = false;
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
