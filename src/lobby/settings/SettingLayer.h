#pragma once

#include <string>
#include <string_view>

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

class ExLabelBMFont;
struct SettingInfo;

/// "abc********@example.org".
std::string maskEmailAddress(std::string_view address);

/// The settings screen. It flips the two sound switches in the record itself and reports
/// everything else. Closing only takes it off its parent, so it can be shown again.
class SettingLayer : public DialogLayer {
public:
    static constexpr int kMusicSwitchTag = 102;
    static constexpr int kEffectsSwitchTag = 103;
    static constexpr int kLanguageChooserTag = 5000;

    /// Entries of the settings' labels that the screen shows.
    enum Text : int {
        kMusic = 0,
        kEffects = 1,
        kVersion = 4,
        kCommunity = 6,
        kAbout = 15,
        kHelp = 18,
        kAnnouncement = 21,
        kRedeemCode = 22,
        kLogOut = 35,
        kEmailAccount = 45,
        kGuestAccount = 46,
        kGuestNote = 47,
    };

    /// A button without its callback is locked.
    struct Delegates {
        NodeCallback musicChanged = {};
        NodeCallback effectsChanged = {};
        NodeCallback language = {}; ///< Is passed a button whose tag is the chosen kind.
        NodeCallback about = {};
        NodeCallback logOut = {};
        NodeCallback announcement = {};
        NodeCallback redeemCode = {};
        NodeCallback close = {};
    };

    CREATABLE(SettingLayer);
    /// Borrows the record.
    SettingLayer(SettingInfo* settings, Delegates delegates);
    bool init() override;

    /// To be called for each showing: starts the clockwork in the frame.
    void settingLayerAnimation();
    /// Flies out, and takes the backdrop of the top bar that holds it away.
    void playAnimiateWhenCloseCurrentLayer() override;

    bool onTouchBegan(const Touch& touch) override;

protected:
    bool onInitDialog() override;
    void removeThisLayerWhenClickCloseButtonCallBack() override;

private:
    void initLabelImage();
    void initAccountCard(Point centre);
    void addSwitch(int label, float y, int tag, bool& setting, NodeCallback changed);
    /// Returns the caption of the language's button.
    ExLabelBMFont* initLanguageShowSettingLayer();
    void initOtherSettingButton(ExLabelBMFont* languageCaption);
    /// Returns the button's caption, shrunk to fit its button.
    ExLabelBMFont* addButton(int label, Point position, float labelScale, int priority,
                             NodeCallback clicked);
    /// The middle of one of the three panels, counted from the left.
    float panelX(int panel) const;
    Sprite* spriteClip(std::string_view picture, std::string_view shade, Point position);

    void showLanguageSwitchingLayer();
    void onResponseEmailRetrievePasswordURLConnectionClickedEnd();

    SettingInfo* settings_;
    Delegates delegates_;
    WeakRef<Sprite> frame_;
    float panelWidth_ = 0;
};

} // namespace grumbleton
