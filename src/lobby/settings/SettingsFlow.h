#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

class SettingLayer;

/// The top bar's settings button. It stores every change at once, and reopens the lobby in a newly
/// chosen language.
class SettingsFlow : public LobbyFlow {
public:
    explicit SettingsFlow(MainMenuScene& lobby);
    ~SettingsFlow() override;

private:
    void onSettingClickBaseScene();
    void onResponseSettingLayerCloseEvent();
    void onMusicStateChanged();
    void onMusicEffectStateChanged();
    void onLanguageChanged(Node* button);
    void onResponseYesBtnClickedInSettingLayer(int kind);
    void handleSettingLayerLanguageChangeSceneReplace();

    /// Made at the first opening, and kept.
    Ref<SettingLayer> screen_;
};

} // namespace grumbleton
