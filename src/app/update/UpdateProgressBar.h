#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// The bar, caption and kilobyte count of a download, near the bottom of the window.
class UpdateProgressBar : public Layer {
public:
    CREATABLE(UpdateProgressBar);
    UpdateProgressBar();

    void showProgress(int percent, double packageBytes);

private:
    WeakRef<ProgressTimer> bar_;
    WeakRef<Label> size_;
};

} // namespace grumbleton
