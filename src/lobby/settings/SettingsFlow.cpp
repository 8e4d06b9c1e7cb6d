/*
 * Opens the settings screen from the lobby and carries out what it reports. The screen is made at
 * the first opening and used again later. A sound switch has already changed the record when its
 * handler runs, so the handler saves it and brings the audio into line. A new language goes
 * through a question, is stored and saved, and then leads to a fresh main menu.
 */
#include "lobby/settings/SettingsFlow.h"

#include "app/SceneRouter.h"
#include "data/GameConfigDataManage.h"
#include "data/Settings.h"
#include "lobby/MainMenuScene.h"
#include "lobby/settings/SettingLayer.h"

namespace grumbleton {

SettingsFlow::SettingsFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Settings, {this, &SettingsFlow::onSettingClickBaseScene});
}

SettingsFlow::~SettingsFlow() = default;

void SettingsFlow::onSettingClickBaseScene() {
    if (!screen_) {
        MainMenuScene* scene = &lobby();
        screen_ = SettingLayer::create(
            gameData().getSettingInfo(),
            SettingLayer::Delegates{
                .musicChanged = {this, &SettingsFlow::onMusicStateChanged},
                .effectsChanged = {this, &SettingsFlow::onMusicEffectStateChanged},
                .language = {this, &SettingsFlow::onLanguageChanged},
                .about = scene->opener(LobbyEntry::OpeningComic),
                .logOut = {scene, &MainMenuScene::onLogOutBtnClickBaseScene},
                .announcement = {scene,
                                 &MainMenuScene::onResponseLookAnnouncementBtnSpriteClickedEnd},
                .redeemCode = scene->opener(LobbyEntry::RedeemCode),
                .close = {this, &SettingsFlow::onResponseSettingLayerCloseEvent}});
    }
    // The screen keeps its parent until its flight out is over, so a click while it is open or
    // still leaving does nothing.
    if (screen_->getParent() == nullptr) {
        screen_->settingLayerAnimation();
        lobby().getCommonUILayer()->dropIn(screen_.get(), kSettingsDropIn);
    }
}

void SettingsFlow::onResponseSettingLayerCloseEvent() {
    screen_->playAnimiateWhenCloseCurrentLayer();
    lobby().setCurrentDisplayerLayerEnum(GameDisplayerLayerEnum::Lobby);
    gameData().writeSettingLayerStatusByXml();
}

void SettingsFlow::onMusicStateChanged() {
    gameData().writeSettingLayerStatusByXml();
    // The screen flipped the value before calling, so this reads the new state, not the old one.
    if (gameData().settings().SoundStatus) {
        audio().ExtResumePlayBackgroundMusic();
    } else {
        audio().ExtPauseBackgroundMusic();
    }
}

void SettingsFlow::onMusicEffectStateChanged() {
    gameData().writeSettingLayerStatusByXml();
    if (gameData().settings().SoundEffectStatus) {
        audio().resumeAllEffects();
    } else {
        audio().pauseAllEffects();
    }
}

// The kind is read now and kept by value, so that the answer does not depend on the chooser's
// button still existing when it comes.
void SettingsFlow::onLanguageChanged(Node* button) {
    lobby().showQuestion(
        ErrorId::kConfirmLanguageChange,
        {this, [this, kind = button->getTag()] { onResponseYesBtnClickedInSettingLayer(kind); }});
}

void SettingsFlow::onResponseYesBtnClickedInSettingLayer(int kind) {
    gameData().settings().CurrentLanguageType = kind;
    gameData().writeSettingLayerStatusByXml();
    lobby().showCurrentSceneRefreshAnimation();
    // The change of scene is left to the lobby's scheduler, with no added delay, instead of being
    // run inside the answer's callback.
    lobby().scheduleOnce("changeLanguage",
                         {this, &SettingsFlow::handleSettingLayerLanguageChangeSceneReplace}, 0);
}

void SettingsFlow::handleSettingLayerLanguageChangeSceneReplace() {
    // The read flags are reset before the story is set up again below, and the main menu comes
    // last, so that it opens on the rebuilt maps. The story's own progress is fed back in for both
    // kinds of map.
    gameData().setCurrentAllMarkLocalPlistFileReadFlagStatus(false);
    lobby().prepareToLeave(GameDisplayerLayerEnum::Lobby);
    usePlainLoadingScreen();

    // The maps are built again from the new language's files.
    StoryTable& story = gameData().story();
    story.setLocalRPGProgressInfo(story.getRPGProcessInfo(GameType::Story));
    story.setLocalFestivalRPGProgressInfo(story.getRPGProcessInfo(GameType::FestivalStory));
    goToMainMenu();
}

} // namespace grumbleton
