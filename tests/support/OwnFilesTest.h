#pragma once

#include "base/SearchPaths.h"
#include "support/ScreenTest.h"

namespace grumbleton {

/// For tests that write the resources they read. "white.png" and "red.png" are plain squares of
/// 20 points.
class OwnFilesTest : public ScreenTest {
protected:
    OwnFilesTest() {
        SearchPaths::shared().addSearchPath(dataFolder());
        engine::Image(20, 20, engine::kWhite).savePng(dataFolder() / "white.png");
        engine::Image(20, 20, engine::kRed).savePng(dataFolder() / "red.png");
    }

    void supply(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(writeFile(dataFolder() / name, bytes));
    }
};

} // namespace grumbleton
