#pragma once

#include "data/GameConfigDataManage.h"
#include "foundation/Engine.h"
#include "harness/SampleGame.h"
#include "support/ScreenTest.h"

namespace grumbleton {

/// The fixture for a screen by itself: the real tables, a sample profile, and no server.
class GameTest : public ScreenTest {
protected:
    explicit GameTest(const HarnessOptions& options = {}) : ScreenTest(options) {
        loadSampleGame(language());
    }
};

} // namespace grumbleton
