#include "modes/dojo/RoleMedallion.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

/// The plate under a role's medallion, which its name fills: two lines at full size.
constexpr float kRoleNameHeight = 44;
constexpr float kRoleNameMargin = 4;
/// The entry of the main menu's labels with the first role's name; the others follow by GameRole.
constexpr int kFirstRoleText = 55;

/// By GameRole.
constexpr const char* kRolePictures[] = {
    "ui_button_pvc5p_role_lord.png", "ui_button_pvc5p_role_guard.png",
    "ui_button_pvc5p_role_traitor.png", "ui_button_pvc5p_role_invader.png",
    "ui_button_pvc5p_role_random.png"};

} // namespace

ZoomInOutPlusLabelButtonSprite* createRoleMedallion(GameRole role, int priority) {
    auto* button = ZoomInOutPlusLabelButtonSprite::create(
        kRolePictures[role], languageText().getMainMenuLayerLabelInfo()[kFirstRoleText + role],
        false, priority, true);
    button->setScaleFactor(1);
    button->setLabelSpritePosition(1.1F, 0, -25);
    ExLabelBMFont* name = button->getZoomInOutPlusButtonLabel();
    name->setAlignment(TextAlignment::Center);
    fitNameToPlate(name, Size{button->getWidth() - 2 * kRoleNameMargin, kRoleNameHeight});
    return button;
}

} // namespace grumbleton
