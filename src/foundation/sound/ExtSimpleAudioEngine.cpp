/*
 * Puts the player's sound and music settings in front of the audio engine. Effects and music
 * consult separate switches, and the free functions at the end lead to the one shared engine.
 */
#include "foundation/sound/ExtSimpleAudioEngine.h"

#include "base/Singleton.h"
#include "data/GameConfigDataManage.h"
#include "data/Settings.h"

namespace grumbleton {
namespace {

constexpr float kMusicVolume = 0.8f;

const SettingInfo& switches() {
    return *GameConfigDataManage::sharedPlistDataManager()->getSettingInfo();
}

} // namespace

ExtSimpleAudioEngine* ExtSimpleAudioEngine::sharedExtSimpleAudioEngine() {
    return Singleton<ExtSimpleAudioEngine>::getInstance();
}

unsigned ExtSimpleAudioEngine::ExtPlayEffect(std::string_view file) {
    return switches().SoundEffectStatus ? playEffect(file) : 0;
}

void ExtSimpleAudioEngine::ExtPlayBackgroundMusic(std::string_view file, bool loop) {
    // Stored before the switch is read, so music requested in silence is what a later resume
    // starts.
    rememberedMusic_ = file;
    if (switches().SoundStatus) {
        playBackgroundMusic(file, loop);
        setBackgroundMusicVolume(kMusicVolume);
    }
}

void ExtSimpleAudioEngine::ExtResumePlayBackgroundMusic() {
    if (switches().SoundStatus) {
        playBackgroundMusic(rememberedMusic_, true);
    }
}

ExtSimpleAudioEngine& audio() {
    return *ExtSimpleAudioEngine::sharedExtSimpleAudioEngine();
}

void playSound(std::string_view file) {
    audio().ExtPlayEffect(file);
}

Action soundAction(std::string file) {
    // The action runs later, so the callback owns its copy of the name rather than a view of the
    // caller's string.
    return call([file = std::move(file)] { playSound(file); });
}

} // namespace grumbleton
