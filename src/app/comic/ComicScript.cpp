/*
 * Turns two property lists into a ComicScript: one nests pages, panels and movements under
 * numbered keys, the other maps frame events to sounds. The numbers in the keys, not the order in
 * the file, decide what is played first.
 */
#include "app/comic/ComicScript.h"

#include <cstdio>

#include <fmt/format.h>

#include "data/DataSource.h"
#include "data/GameConfigDataManage.h"

namespace grumbleton {
namespace {

/// Reads "{x, y}"; what is missing is 0.
Point readPair(const DataRow& row, std::string_view key) {
    Point pair;
    // Spaces in the format match any amount of white space, so "{512,384}" and "{ 512 , 384 }"
    // read alike.
    std::sscanf(row.plainText(key).c_str(), " { %f , %f", &pair.x, &pair.y);
    return pair;
}

/// The values under "<stem>1", "<stem>2" and so on, up to the first that is missing.
std::vector<DataRow> numberedRows(const DataRow& parent, std::string_view stem) {
    std::vector<DataRow> rows;
    for (;;) {
        // Numbers start at 1 and a gap ends the list: with ViewLayer1, ViewLayer2 and ViewLayer4,
        // the last is left out.
        const std::string key = fmt::format("{}{}", stem, rows.size() + 1);
        if (!parent.has(key)) {
            return rows;
        }
        rows.push_back(parent.row(key));
    }
}

ComicPanel readPanel(const DataRow& row) {
    ComicPanel panel;
    if (const auto names = row.readArrayForPlistKey("ArmatureTexture"); !names.empty()) {
        // Of several names the last one counts.
        panel.armature = names.back();
    }
    const Point size = readPair(row, "ViewSize");
    panel.size = {size.x, size.y};
    panel.centre = readPair(row, "MaskViewCoordinatePosition");
    panel.delay = row.real("DelayTime");
    if (row.flag("IsHaveStartPoint")) {
        panel.slidesFrom = readPair(row, "StartPoint");
        panel.slideSeconds = row.real("MoveTime");
    }
    // The count only tells whether there is a chain; its length comes from the numbered keys, so a
    // count of 1 with three entries gives three movements.
    if (row.integer("ContainAnimateCount") > 0) {
        for (const DataRow& entry : numberedRows(row.row("ContainAnimations"), "Animation")) {
            panel.chain.push_back({entry.plainText("AnimationName1"),
                                   entry.integer("LoopCount") != 0, entry.real("DelayTime")});
        }
    }
    return panel;
}

} // namespace

ComicScript ComicScript::read(const DataRow& pagesFile, const DataRow& soundsFile) {
    ComicScript script;
    for (const DataRow& pageRow : numberedRows(pagesFile, "CGLayerPage")) {
        // The reference holds while the panels are filled in, because the next page is added only
        // in the next round.
        ComicPage& page = script.pages.emplace_back();
        page.seconds = pageRow.real("CurrentLayerAppearTime");
        for (const DataRow& panelRow : numberedRows(pageRow, "ViewLayer")) {
            page.panels.push_back(readPanel(panelRow));
        }
    }
    for (const std::string& event : soundsFile.keys()) {
        script.sounds[event] = soundsFile.plainText(event);
    }
    return script;
}

ComicScript ComicScript::load() {
    return read(gameData().source().dictionary("GameCGDisplay.plist"),
                gameData().source().dictionary("CGSoundEffects.plist"));
}

} // namespace grumbleton
