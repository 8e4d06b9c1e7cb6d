/*
 * Gives each bake test its own content, output and cache folders, so that tests cannot see each
 * other's files. A test writes sources with write or writeTranslations, runs bake or bakeCleanly,
 * and reads the results back through output, plist and image. Baking twice in one test reuses the
 * same folders, which is how caching and changed sources are tested.
 */
#pragma once

#include "bake/Bake.h"
#include "bake/core/Folders.h"
#include "bake/core/Image.h"
#include "base/Files.h"
#include "base/Plist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace grumbleton::bake {

/// A small content folder of its own, with one style and one emblem, and the means to bake it.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        write("styles/test.yaml", R"yaml(
colors: {red: [ff0000, ff0000, ff0000]}
box:
  size: [8, 6]
  params: {color: red, emblem: "", text: ""}
  svg: |
    <rect width="$(w)" height="$(h)" fill="$(mid(color))"/>
    <shape if="emblem" name="$(emblem)"/>
    <words if="text" text="$(text)" w="$(w)" h="$(h)" size="$(h)"/>
)yaml");
        write("node_modules/@iconify-json/game-icons/icons.json",
              R"({"icons": {"old-key": {"body": "<path d=\"M0 0H2V2H0Z\"/>"}}})");
    }

    void write(const std::string& source, const std::string& text) const {
        storeBytes(folders_.content / source, text);
    }

    /// The same source in every language but English.
    void writeTranslations(const std::string& text, const std::string& file = "a.yaml") const {
        // English is left out because it is the source that the other languages are checked
        // against.
        for (const std::string_view language : kLanguages) {
            if (language != kEnglish) {
                write("text/" + std::string(language) + "/" + file, text);
            }
        }
    }

    BakeReport bake() const { return bakeResources(folders_); }

    // Errors fail the test but do not stop it, so the counts come back in either case.
    RunCounts bakeCleanly() const {
        const BakeReport report = bake();
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.counts;
    }

    /// From a path such as "common/image/a.png".
    std::filesystem::path output(const std::string& path) const {
        return folders_.output / "android" / path;
    }
    bool exists(const std::string& path) const { return std::filesystem::exists(output(path)); }
    Plist plist(const std::string& path) const { return readPlistFile(output(path)); }
    Image image(const std::string& path) const { return Image::fromPng(loadBytes(output(path))); }

    // Must be declared before folders_, whose paths are built from it.
    TemporaryFolder root_;
    BakeFolders folders_{root_.path() / "content", root_.path() / "out", root_.path() / "cache"};
};

} // namespace grumbleton::bake
