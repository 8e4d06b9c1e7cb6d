#pragma once

#include <string>
#include <string_view>

#include "foundation/Engine.h"

namespace grumbleton {

/// The audio engine behind the player's two switches, which are read at every call.
class ExtSimpleAudioEngine : public AudioEngine {
public:
    static ExtSimpleAudioEngine* sharedExtSimpleAudioEngine();

    /// Plays the file once and returns its id; 0, and silence, while effects are off.
    unsigned ExtPlayEffect(std::string_view file);
    /// Remembers the file even while music is off.
    void ExtPlayBackgroundMusic(std::string_view file, bool loop);
    /// Starts the remembered file again from its beginning, always looping, if music is on.
    void ExtResumePlayBackgroundMusic();
    void ExtPauseBackgroundMusic() { pauseBackgroundMusic(); }

private:
    std::string rememberedMusic_;
};

/// Short for `ExtSimpleAudioEngine::sharedExtSimpleAudioEngine()`.
ExtSimpleAudioEngine& audio();
/// Short for `audio().ExtPlayEffect(file)`.
void playSound(std::string_view file);
/// The same as a step of a sequence.
Action soundAction(std::string file);

/// The effects that many screens share.
namespace sounds {
inline constexpr const char* kButton = "SFX_General_Button.mp3";
inline constexpr const char* kSelection = "SFX_General_Selection.mp3";
inline constexpr const char* kOpenWindow = "SFX_General_OpenWindow.mp3";
inline constexpr const char* kCloseWindow = "SFX_General_CloseWindow.mp3";
inline constexpr const char* kCloseWindowSmall = "SFX_General_CloseWindowSmall.mp3";
inline constexpr const char* kError = "SFX_General_Error.mp3";
inline constexpr const char* kPull = "SFX_General_Pull.mp3";
inline constexpr const char* kPush = "SFX_General_Push.mp3";
inline constexpr const char* kChatBubble = "SFX_General_ChatBubble.mp3";
inline constexpr const char* kGameStart = "SFX_General_GameStart.mp3";
inline constexpr const char* kLevelUp = "SFX_General_LevelUp.mp3";
inline constexpr const char* kUnlock = "SFX_General_Unlock.mp3";
inline constexpr const char* kGetCoin = "SFX_General_GetCoin.mp3";
inline constexpr const char* kGetGem = "SFX_General_GetGem.mp3";
inline constexpr const char* kGetHero = "SFX_General_GetHero.mp3";
inline constexpr const char* kGetItem = "SFX_General_GetItem.mp3";
inline constexpr const char* kVictory = "MFX_Victory.mp3";
inline constexpr const char* kDefeated = "MFX_Defeated.mp3";
} // namespace sounds

} // namespace grumbleton
