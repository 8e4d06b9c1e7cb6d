#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

class ExLabelBMFont;

/// The red circle that counts new things: hidden below 1, a number up to 9, and a "more" sign
/// from 10 on.
class CountBadge : public Sprite {
public:
    /// As the argument of `applyUpdate`: one fewer than before.
    static constexpr int kOneFewer = 255;

    CREATABLE(CountBadge);
    explicit CountBadge(int count = 0);

    int getCount() const { return count_; }
    void setCount(int count);
    void applyUpdate(int countOrOneFewer);

private:
    WeakRef<ExLabelBMFont> number_;
    int count_ = 0;
};

} // namespace grumbleton
