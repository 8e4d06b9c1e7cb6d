#pragma once

#include <string_view>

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

    /// Reads that language's texts and loads the sample game in it: each case of a table of
    /// languages starts here.
    void switchLanguage(std::string_view language) {
        useLanguage(language);
        loadSampleGame(language);
    }
};

} // namespace grumbleton
