#include "modes/dojo/RoleMedallion.h"

#include <cmath>
#include <string>
#include <string_view>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

/// The plate under a role's medallion, which its name fills: two lines at full size.
constexpr float kRoleNameHeight = 44;
constexpr float kRoleNameMargin = 4;
/// How far a name's letters may be narrowed before they are set smaller.
constexpr float kNarrowest = 0.72F;
/// Where a long word of a role's name may break on its plate ("Trunken\u00ADbold"): it shows
/// only where the word breaks.
constexpr std::string_view kSoftHyphen = "\u00AD";
/// The entry of the main menu's labels with the first role's name; the others follow by GameRole.
constexpr int kFirstRoleText = 55;

/// By GameRole.
constexpr const char* kRolePictures[] = {
    "ui_button_pvc5p_role_lord.png", "ui_button_pvc5p_role_guard.png",
    "ui_button_pvc5p_role_traitor.png", "ui_button_pvc5p_role_invader.png",
    "ui_button_pvc5p_role_random.png"};

/// The name as its plate shows it. A word that would have to be narrowed past kNarrowest to stand
/// on one line breaks at its soft hyphen instead, onto the plate's second line, so its letters keep
/// their size; other names lose their soft hyphens.
std::string plateName(const LabelBMFont& label, float width) {
    const std::string_view name = label.getString();
    std::string whole;
    std::string broken;
    for (std::size_t start = 0;;) {
        const std::size_t mark = name.find(kSoftHyphen, start);
        const std::string_view part = name.substr(start, mark - start);
        whole += part;
        broken += part;
        if (mark == std::string_view::npos) {
            break;
        }
        broken += "-\n";
        start = mark + kSoftHyphen.size();
    }
    const bool tooLong =
        whole != name &&
        shrinksBelow(whole, label.getFntFile(), std::abs(label.getScaleY()), width, kNarrowest);
    return tooLong ? broken : whole;
}

} // namespace

ZoomInOutPlusLabelButtonSprite* createRoleMedallion(GameRole role, int priority) {
    auto* button = ZoomInOutPlusLabelButtonSprite::create(
        kRolePictures[role], languageText().getMainMenuLayerLabelInfo()[kFirstRoleText + role],
        false, priority, true);
    button->setScaleFactor(1);
    button->setLabelSpritePosition(1.1F, 0, -25);
    ExLabelBMFont* name = button->getZoomInOutPlusButtonLabel();
    name->setAlignment(TextAlignment::Center);
    const Size plate{button->getWidth() - 2 * kRoleNameMargin, kRoleNameHeight};
    name->setString(plateName(*name, plate.width));
    fitNameToPlate(name, plate, kNarrowest);
    return button;
}

} // namespace grumbleton
