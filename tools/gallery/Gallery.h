#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/Engine.h"
#include "harness/Harness.h"

namespace grumbleton {

/// Defining one of these, in any file of screens/, puts a screen into the gallery:
///
///     const GalleryScreen kShop("shop-diamonds", [](Harness& stage) {
///         stage.add(ShopLayer::create());
///         stage.wait(1);
///         stage.tapText("Diamonds");
///     });
///
/// The picture is taken when the function returns.
class GalleryScreen {
public:
    using SetUp = std::function<void(Harness&)>;

    GalleryScreen(const std::string& name, SetUp setUp);

    static const std::map<std::string, SetUp>& all();
};

/// Brings the game into the state that every screen may assume, before its own set-up runs.
void prepareSampleGame(Harness& stage);

} // namespace grumbleton
