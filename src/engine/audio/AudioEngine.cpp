/*
 * Plays sound effects on a fixed set of mixer channels and streams one piece of music, through
 * SDL_mixer. All state sits in one `Shared` object, whose `Mixer` is created, and the device
 * opened, when `mixer()` is first called; `end` and the Director's reset destroy it again. File
 * names are resolved through the search paths, and effects are then cached by the path found.
 * Without a device the volumes, the current track and the listener still work, so callers need not
 * check. Functions that only act on playing sound ask `isAudible` first, which never opens the
 * device.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "base/Log.h"
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "base/Singleton.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, 1024 frames last about 23 ms; a larger buffer would delay effects
// more.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 24;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// Owns the SDL audio subsystem and the open device. Copying is ruled out because each copy would
// close the device again.
class Device {
public:
    Device()
        : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
          open_(started_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
        if (open_) {
            Mix_AllocateChannels(kChannelCount);
        } else {
            logInfo("playing without sound: {}", SDL_GetError());
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (open_) {
            Mix_CloseAudio();
        }
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool isOpen() const { return open_; }

private:
    bool started_;
    bool open_;
};

// The current music. `stream` stays null when there is no device, and the track then only records
// what would be playing.
struct Track {
    std::string file;
    bool loop = false;
    bool paused = false;
    Music stream{nullptr, Mix_FreeMusic};
};

/// All that `end` forgets. The device comes first, as the sounds must be freed before it closes.
struct Mixer {
    Device device;
    // Keyed by the path found, not the name asked for. A null chunk marks a file that could not be
    // read.
    std::map<std::filesystem::path, Chunk> effects;
    // The id last started on each channel, 0 before its first. It stays after the effect has
    // ended, until the channel is used again.
    std::array<unsigned, kChannelCount> idOnChannel{};
    std::optional<Track> track;
    float effectsVolume = 1;
    float musicVolume = 1;
};

struct Shared {
    Shared() {
        Director::shared().addResetHook([this] {
            mixer.reset();
            listener = nullptr;
        });
    }

    std::unique_ptr<Mixer> mixer;
    std::function<void(std::string_view)> listener;
    // Kept outside the `Mixer`, so numbering continues after `end` and an old id cannot stop a
    // newer effect.
    unsigned lastId = 0;
};

Shared& state() {
    return *Singleton<Shared>::getInstance();
}

// Creates the mixer when there is none, so even reading a volume opens the device.
Mixer& mixer() {
    if (!state().mixer) {
        state().mixer = std::make_unique<Mixer>();
    }
    return *state().mixer;
}

/// For calls that only act on what is playing, which are no reason to open the device.
bool isAudible() {
    return state().mixer && state().mixer->device.isOpen();
}

Track* currentTrack() {
    if (!state().mixer || !mixer().track) {
        return nullptr;
    }
    // The track object outlasts its music, so the end is detected here. Paused music still counts
    // as playing for SDL_mixer, and a track without a stream never ends by itself.
    const bool hasEnded = mixer().track->stream && Mix_PlayingMusic() == 0;
    return hasEnded ? nullptr : &*mixer().track;
}

int toMixerVolume(float volume) {
    // Maps 0 to 1 onto 0 to 128, cutting off fractions: 0.5 gives 64. Callers clamp first, as
    // SDL_mixer takes a negative volume as a question and sets nothing.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

std::optional<std::filesystem::path> findSound(std::string_view file) {
    if (file.empty()) {
        return std::nullopt;
    }
    auto path = SearchPaths::shared().find(file);
    if (!path) {
        recordResourceMiss("sound", file);
    }
    return path;
}

void announce(std::string_view file) {
    if (state().listener) {
        state().listener(file);
    }
}

void logUnreadable(const std::filesystem::path& path) {
    logWarning("cannot read the sound {}: {}", path.string(), Mix_GetError());
}

Mix_Chunk* loadEffect(const std::filesystem::path& path) {
    // Returns before an entry is made, so a missing device is not remembered as an unreadable
    // file.
    if (!mixer().device.isOpen()) {
        return nullptr;
    }
    // An existing entry is returned as it is, even a null one, so an unreadable file is tried and
    // logged once until `unloadEffect` erases it.
    const auto [entry, isNew] = mixer().effects.try_emplace(path, nullptr, Mix_FreeChunk);
    if (isNew) {
        // Closed here, since the mixer leaves open a file that it cannot make sense of.
        if (SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb")) {
            entry->second.reset(Mix_LoadWAV_RW(source, SDL_FALSE));
            SDL_RWclose(source);
        }
        if (!entry->second) {
            logUnreadable(path);
        }
    }
    return entry->second.get();
}

/// The first copy that the mixer can read, starting with the one found: a damaged one, as a
/// download may leave, gives way to the next folder's.
Mix_Chunk* loadEffectNamed(std::string_view file, const std::filesystem::path& found) {
    if (Mix_Chunk* const chunk = loadEffect(found)) {
        return chunk;
    }
    for (const std::filesystem::path& path : SearchPaths::shared().findAll(file)) {
        if (Mix_Chunk* const chunk = path != found ? loadEffect(path) : nullptr) {
            return chunk;
        }
    }
    return nullptr;
}

int freeOrOldestChannel() {
    // A paused channel still counts as playing, so held effects keep their channels until all are
    // taken.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
    }
    const auto& ids = mixer().idOnChannel;
    // Ids only grow, so the smallest belongs to the effect started first: with ids 7, 5 and 9 it
    // is the second channel. All channels are busy here, so none still holds the initial 0.
    return static_cast<int>(std::ranges::min_element(ids) - ids.begin());
}

void setMusicPaused(bool paused) {
    if (Track* const track = currentTrack()) {
        track->paused = paused;
        if (track->stream) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        }
    }
}

} // namespace

AudioEngine& AudioEngine::shared() {
    return *Singleton<AudioEngine>::getInstance();
}

unsigned AudioEngine::playEffect(std::string_view file, bool loop) {
    const auto path = findSound(file);
    if (!path) {
        return 0;
    }
    // Taken before loading, so a file that exists gets an id and is announced even when it cannot
    // be heard.
    const unsigned id = ++state().lastId;
    if (Mix_Chunk* const chunk = loadEffectNamed(file, *path)) {
        const int channel = freeOrOldestChannel();
        mixer().idOnChannel.at(channel) = id;
        Mix_Volume(channel, toMixerVolume(mixer().effectsVolume));
        // Starting on a busy channel cuts off the effect there, which is how the oldest gives way.
        // The last argument counts extra repeats, so 0 plays it once.
        Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
    }
    announce(file);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    for (int channel = 0; isAudible() && channel < kChannelCount; ++channel) {
        // An id of 0, as returned for a missing file, matches only channels that have not been
        // used, where halting does nothing.
        if (mixer().idOnChannel.at(channel) == id) {
            Mix_HaltChannel(channel);
        }
    }
}

void AudioEngine::stopAllEffects() {
    if (isAudible()) {
        Mix_HaltChannel(kEveryChannel);
    }
}

void AudioEngine::pauseAllEffects() {
    if (isAudible()) {
        Mix_Pause(kEveryChannel);
    }
}

void AudioEngine::resumeAllEffects() {
    if (isAudible()) {
        Mix_Resume(kEveryChannel);
    }
}

void AudioEngine::preloadEffect(std::string_view file) {
    if (const auto path = findSound(file)) {
        loadEffectNamed(file, *path);
    }
}

void AudioEngine::unloadEffect(std::string_view file) {
    // Covers every folder's copy, because `loadEffectNamed` may have cached another than the
    // first. Erasing frees the chunk, and SDL_mixer halts the channels that play it.
    for (const std::filesystem::path& path : SearchPaths::shared().findAll(file)) {
        if (isAudible()) {
            mixer().effects.erase(path);
        }
    }
}

float AudioEngine::getEffectsVolume() const {
    return mixer().effectsVolume;
}

void AudioEngine::setEffectsVolume(float volume) {
    // Stored even without a device, so the getter returns what was set, within 0 to 1.
    mixer().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (isAudible()) {
        Mix_Volume(kEveryChannel, toMixerVolume(mixer().effectsVolume));
    }
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    const auto path = findSound(file);
    if (!path) {
        return;
    }
    // Frees the previous stream, which stops it. A missing file has returned by now and leaves the
    // old music playing, whereas an unreadable one ends it. This call also opens the device, so
    // `isAudible` below reflects the outcome.
    Track& track = mixer().track.emplace(Track{std::string(file), loop});
    if (isAudible()) {
        track.stream.reset(Mix_LoadMUS(path->c_str()));
        if (!track.stream) {
            logUnreadable(*path);
            // A damaged copy, as a download may leave, gives way to the next folder's.
            for (const std::filesystem::path& copy : SearchPaths::shared().findAll(file)) {
                if (copy == *path) {
                    continue;
                }
                track.stream.reset(Mix_LoadMUS(copy.c_str()));
                if (track.stream) {
                    break;
                }
                logUnreadable(copy);
            }
        }
        Mix_VolumeMusic(toMixerVolume(mixer().musicVolume));
        if (!track.stream || Mix_PlayMusic(track.stream.get(), loop ? kForever : 0) != 0) {
            if (track.stream) {
                logUnreadable(*path);
            }
            // Nothing could be started, so the track is forgotten and, unlike an effect, not
            // announced.
            mixer().track.reset();
            return;
        }
        // The new track begins with `paused` false, and this brings the mixer's own pause state in
        // line with it.
        Mix_ResumeMusic();
    }
    announce(file);
}

void AudioEngine::stopBackgroundMusic() {
    // Checks for the mixer and not for sound, since a track recorded without a device must be
    // forgotten too.
    if (state().mixer) {
        mixer().track.reset();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    setMusicPaused(true);
}

void AudioEngine::resumeBackgroundMusic() {
    setMusicPaused(false);
}

void AudioEngine::preloadBackgroundMusic(std::string_view file) {
    findSound(file);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    const Track* const track = currentTrack();
    return track != nullptr && !track->paused;
}

std::string AudioEngine::getBackgroundMusic() const {
    const Track* const track = currentTrack();
    return track != nullptr ? track->file : std::string();
}

bool AudioEngine::isBackgroundMusicLooping() const {
    const Track* const track = currentTrack();
    return track != nullptr && track->loop;
}

float AudioEngine::getBackgroundMusicVolume() const {
    return mixer().musicVolume;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    mixer().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (isAudible()) {
        Mix_VolumeMusic(toMixerVolume(mixer().musicVolume));
    }
}

void AudioEngine::end() {
    // The listener stays, and the next call that needs the mixer opens the device afresh.
    state().mixer.reset();
}

void AudioEngine::setPlayListener(std::function<void(std::string_view)> listener) {
    state().listener = std::move(listener);
}

} // namespace grumbleton::engine
