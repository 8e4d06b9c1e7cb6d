#pragma once

#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

struct Language;

/// The list of languages, over the settings screen.
class LanguageSwitchingSprite : public TouchSprite {
public:
    CREATABLE(LanguageSwitchingSprite);
    explicit LanguageSwitchingSprite(int currentKind);
    bool init() override;

    /// Is passed the button of another language than the current one. Its tag is the kind.
    void registLanguageDelegate(NodeCallback chosen) { chosen_ = std::move(chosen); }
    void playAnimiateWhenCloseCurrentLayer();

private:
    Node* createRows();
    void addRow(Node* list, const Language& language, float y);
    void onLanguageClickedCallBackFunc(TouchSprite* button);

    int currentKind_;
    NodeCallback chosen_;
};

} // namespace grumbleton
