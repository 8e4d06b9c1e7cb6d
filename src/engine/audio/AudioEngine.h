#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace grumbleton::engine {

/// Sound effects and one track of music, by file name. Every instance drives the same device,
/// which is opened on first use; without one, all calls work and nothing is heard. A missing file
/// is a recorded miss, and an empty name plays nothing. Main thread only.
class AudioEngine {
public:
    static AudioEngine& shared();

    /// Returns an id above 0, or 0 when there is nothing to play. When every channel is busy the
    /// oldest effect gives way.
    unsigned playEffect(std::string_view file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    /// Holds the effects now playing; later ones are heard.
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(std::string_view file);
    /// Also stops it.
    void unloadEffect(std::string_view file);
    /// Volumes run from 0 to 1.
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);

    /// Replaces the music, from its beginning.
    void playBackgroundMusic(std::string_view file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// Music is streamed, so this only checks that the file is there.
    void preloadBackgroundMusic(std::string_view file);
    /// False while paused.
    bool isBackgroundMusicPlaying() const;
    /// The file that is playing or paused; empty when there is none.
    std::string getBackgroundMusic() const;
    bool isBackgroundMusicLooping() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    /// Stops everything, forgets the loaded sounds and the volumes, and closes the device.
    void end();

    /// Reports each effect and piece of music as it starts, until replaced or the Director's reset.
    void setPlayListener(std::function<void(std::string_view file)> listener);
};

} // namespace grumbleton::engine
