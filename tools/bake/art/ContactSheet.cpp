/*
 * Selects pictures by shell pattern and paints them, each above its name, on one sheet. Drawing
 * runs in parallel into one slot per picture; the rest runs in sequence, since a cell's place
 * depends on the cells before it and the sheet's height on all of them. A cell is as wide as its
 * label, which is never asked to be narrower than the picture or than kNarrowestCell.
 */
#include "bake/art/ContactSheet.h"

#include "bake/art/Pictures.h"
#include "bake/core/Parallel.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

namespace grumbleton::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 10;
constexpr int kLabelHeight = 28;
constexpr int kNarrowestCell = 104;
constexpr double kWidestPicture = 780;

struct Cell {
    Image picture;
    Image label;
    int x = 0;
    int y = 0;
};

// A zero-width space after each underscore lets a long name wrap there. The name is appended as a
// value instead of being formatted into the parsed text, so its characters can't be read as
// syntax.
Image drawLabel(const std::string& name, int width, const Studio& studio) {
    std::string breakable;
    for (const char character : name) {
        breakable += character;
        breakable += character == '_' ? "\u200b" : "";
    }
    Source label = Source::parse(
        fmt::format("{{style: text, size: [{}, {}], fontSize: 12, weight: 500, outline: 0}}", width,
                    kLabelHeight),
        "label");
    label.append("text", Source(breakable, {}));
    return studio.render(studio.compose(label), 1);
}

// The cap applies before the zoom: a drawing 1560 wide at zoom 2 is rendered at 2 * 0.5 = 1, while
// one 400 wide keeps the full 2.
Cell drawCell(const Source::Entry& entry, const Studio& studio, std::string_view language,
              double zoom) {
    const Drawing drawing = studio.compose(entry.value, language);
    const Image picture =
        studio.render(drawing, zoom * std::min(1.0, kWidestPicture / drawing.width));
    return {picture, drawLabel(entry.key, std::max(picture.width(), kNarrowestCell), studio)};
}

/// Answers the height of all rows.
int flowIntoRows(std::vector<std::optional<Cell>>& cells) {
    int x = kGap;
    int y = kGap;
    int bottom = kGap;
    for (auto& cell : cells) {
        // The first cell of a row is placed however wide it is. Three cells 520 wide start at 10,
        // 540 and 1070 and end at 1590; a fourth would start at 1600, so it wraps.
        if (x > kGap && x + cell->label.width() > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        cell->x = x;
        cell->y = y;
        x += cell->label.width() + kGap;
        bottom = std::max(bottom, y + cell->picture.height() + kLabelHeight + kGap / 2);
    }
    return bottom;
}

} // namespace

std::vector<Source::Entry> selectPictures(const Content& content,
                                          const std::vector<std::string>& patterns, Plan& plan) {
    // Patterns must match the whole name, and an empty list selects nothing.
    const auto matches = [&](const std::string& name) {
        return std::ranges::any_of(patterns, [&](const std::string& pattern) {
            return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
        });
    };
    std::vector<Source::Entry> selected;
    const auto consider = [&](const std::vector<Source::Entry>& pictures, bool wholeSheet) {
        std::ranges::copy_if(pictures, std::back_inserter(selected), [&](const auto& picture) {
            const std::filesystem::path file = picture.value.where().file;
            return wholeSheet || matches(picture.key) || matches(file.filename().string());
        });
    };
    const Art art = readArt(content, plan);
    for (const Sheet& sheet : art.sheets) {
        consider(sheet.frames, matches(sheet.name));
    }
    consider(art.singles, false);
    return selected;
}

Source::Entry emblemSample(const std::string& emblem) {
    return {emblem, Source::parse("{style: emblem, size: 88, emblem: " + emblem + "}", "sample")};
}

Source::Entry styleSample(const std::string& style) {
    return {style, Source::parse("{style: " + style + "}", style)};
}

Image drawContactSheet(const std::vector<Source::Entry>& pictures, const Studio& studio,
                       std::string_view language, double zoom, Plan& plan) {
    std::vector<std::optional<Cell>> cells(pictures.size());
    parallelFor(pictures.size(), [&](std::size_t index) {
        plan.attempt(pictures[index].value.where(),
                     [&] { cells[index] = drawCell(pictures[index], studio, language, zoom); });
    });
    // A failed picture leaves its slot empty. Those slots must go before the layout, which
    // dereferences each cell unchecked.
    std::erase(cells, std::nullopt);

    const Image sheet(kSheetWidth, flowIntoRows(cells));
    const Painter painter = sheet.painter();
    cairo_set_source_rgb(painter.get(), 0.33, 0.21, 0.12);
    cairo_paint(painter.get());
    for (const auto& cell : cells) {
        // An 88 wide picture above a 104 wide label moves right by 8.
        const int indent = (cell->label.width() - cell->picture.width()) / 2;
        cairo_set_source_surface(painter.get(), cell->picture.surface(), cell->x + indent, cell->y);
        cairo_paint(painter.get());
        cairo_set_source_surface(painter.get(), cell->label.surface(), cell->x,
                                 cell->y + cell->picture.height());
        cairo_paint(painter.get());
    }
    return sheet;
}

} // namespace grumbleton::bake
