#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

struct PVCBufferInfo;

/// What single modes put on the table: the buffs on offer, and the fire marks of 3v3.
class ModePanels : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// The list holds indices of the buff records.
    void showPVCBuffView(const ShortIds& buffs);
    /// Accepts the buffs; nothing when the view is not open.
    void onShowPVCBuffOKButtonClicked();

    /// At the first phase of a 3v3 battle: points out the fire button until it has been used once.
    void showFirePrompt();
    void fire3v3ButtonBegan(Node* button);
    void fire3v3ButtonEnded(Node* button);
    void show3v3TimeTip();
    void del3v3TimeTip();

private:
    /// A buff's plate in the view, and its icon at the edge of the table.
    struct ShownBuff {
        WeakRef<Node> plate;
        WeakRef<Node> icon;
    };

    void addBuffQuestion(Node* view);
    Node* addBuffIcon(const PVCBufferInfo& buff);
    void onShowPVCBuffCancelButtonClicked();
    void onLastBigBuffMoveEndFunc();
    void showMigicTip(Node* icon);
    void closeMigicTip();

    void show3v3FireTip();
    void hide3v3FireTip();

    ArrayList<ShownBuff> buffs_;
    WeakRef<Node> question_; ///< Gone once it has been answered.
    WeakRef<Armature> firePrompt_;
};

} // namespace grumbleton
