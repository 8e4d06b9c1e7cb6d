#include "engine/sprites/SpriteFrame.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>

namespace grumbleton::engine {

SpriteFrame* SpriteFrame::create(Texture* texture, std::string name) {
    if (texture == nullptr) {
        return nullptr;
    }
    return create(texture, {Point{}, texture->getContentSize()}, std::move(name));
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, std::string name) {
    if (texture == nullptr) {
        return nullptr;
    }
    return make<SpriteFrame>(texture, rect, Point{}, rect.size, std::move(name));
}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, Point offset, Size originalSize,
                         std::string name)
    : texture_(texture),
      rect_(rect),
      offset_(offset),
      originalSize_(originalSize),
      name_(std::move(name)) {}

Quad SpriteFrame::makeQuad(Rgba color) const {
    return Quad::make({offset_, rect_.size}, texture_->toCoordinates(rect_), color);
}

void SpriteFrame::makeVisibleQuads(Rgba color, std::vector<Quad>& quads, bool turned) const {
    quads.clear();
    const float cell = static_cast<float>(Texture::kCoverageCell) / texture_->getDensity();
    const int firstColumn = static_cast<int>(rect_.minX() / cell);
    const int lastColumn = static_cast<int>(std::ceil(rect_.maxX() / cell)) - 1;
    const int firstRow = static_cast<int>(rect_.minY() / cell);
    const int lastRow = static_cast<int>(std::ceil(rect_.maxY() / cell)) - 1;
    const auto covered = [this](int column, int row) {
        return texture_->isCellCovered(column, row);
    };
    if (!texture_->isCoverageKnown() || !hasBareBlock(firstColumn, lastColumn, firstRow, lastRow)) {
        quads.push_back(makeQuad(color));
        return;
    }
    // Rectangles of covered squares: runs along each row, joined with the same run of the rows
    // below. No two touch side by side (a row's runs are apart), but one may share part of its
    // top or bottom edge with another: upright, the renderer finds those edges' pixels alike from
    // either side; turned, a corner of one lies on the other's edge only within rounding, and a
    // pixel along it may be drawn twice or left out, so there the rectangles are cut at each
    // other's corners (see `zip`). The outer edges are those of the whole picture.
    const Quad whole = makeQuad(color);
    const Size size = texture_->getContentSize();
    const auto corner = [&](float x, float y) {
        const Point texture{x / size.width, y / size.height};
        Vertex vertex{
            {offset_.x + (x - rect_.minX()), offset_.y + (rect_.maxY() - y)}, texture, color};
        if (x == rect_.minX() || x == rect_.maxX()) {
            const Vertex& edge = x == rect_.minX() ? whole.bottomLeft : whole.bottomRight;
            vertex.position.x = edge.position.x;
            vertex.coordinate.x = edge.coordinate.x;
        }
        if (y == rect_.minY() || y == rect_.maxY()) {
            const Vertex& edge = y == rect_.minY() ? whole.topLeft : whole.bottomLeft;
            vertex.position.y = edge.position.y;
            vertex.coordinate.y = edge.coordinate.y;
        }
        return vertex;
    };
    const auto left = [&](int column) {
        return std::max(rect_.minX(), static_cast<float>(column) * cell);
    };
    const auto right = [&](int column) {
        return std::min(rect_.maxX(), static_cast<float>(column + 1) * cell);
    };
    // The runs of the row above that are still open downwards: first and last column, top row.
    struct Run {
        int first;
        int last;
        int top;
    };
    std::vector<Run> open;
    std::vector<Run> next;
    // Turned, the rectangles in squares: columns and rows, first to last.
    std::vector<std::array<int, 4>> blocks;
    const auto close = [&](const Run& run, int bottomRow) {
        if (turned) {
            blocks.push_back({run.first, run.last, run.top, bottomRow});
            return;
        }
        const float top = std::max(rect_.minY(), static_cast<float>(run.top) * cell);
        const float bottom = std::min(rect_.maxY(), static_cast<float>(bottomRow + 1) * cell);
        quads.push_back({corner(left(run.first), bottom), corner(right(run.last), bottom),
                         corner(left(run.first), top), corner(right(run.last), top)});
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        next.clear();
        std::size_t above = 0;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!covered(column, row)) {
                continue;
            }
            Run run{column, column, row};
            while (run.last < lastColumn && covered(run.last + 1, row)) {
                ++run.last;
            }
            column = run.last;
            for (; above < open.size() && open[above].first < run.first; ++above) {
                close(open[above], row - 1);
            }
            if (above < open.size() && open[above].first == run.first &&
                open[above].last == run.last) {
                run.top = open[above++].top;
            }
            next.push_back(run);
        }
        for (; above < open.size(); ++above) {
            close(open[above], row - 1);
        }
        std::swap(open, next);
    }
    for (const Run& run : open) {
        close(run, lastRow);
    }
    if (turned) {
        // Each rectangle's corners in the columns' edges, by the line between two rows they lie on.
        std::map<int, std::vector<int>> cornersOn;
        for (const auto& [first, last, top, bottom] : blocks) {
            for (const int line : {top, bottom + 1}) {
                cornersOn[line].push_back(first);
                cornersOn[line].push_back(last + 1);
            }
        }
        for (auto& [line, columns] : cornersOn) {
            std::ranges::sort(columns);
            columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        }
        const auto at = [&](int column, int line) {
            const float x = std::max(rect_.minX(), std::min(rect_.maxX(), column * cell));
            const float y = std::max(rect_.minY(), std::min(rect_.maxY(), line * cell));
            return corner(x, y);
        };
        const auto within = [&](int line, int first, int last) {
            const std::vector<int>& columns = cornersOn[line];
            return std::vector<int>(std::ranges::lower_bound(columns, first),
                                    std::ranges::upper_bound(columns, last + 1));
        };
        for (const auto& [first, last, top, bottom] : blocks) {
            zip(within(top, first, last), within(bottom + 1, first, last), top, bottom + 1, at,
                quads);
        }
    }
}

void SpriteFrame::zip(const std::vector<int>& above, const std::vector<int>& below, int top,
                      int bottom, const std::function<Vertex(int, int)>& at,
                      std::vector<Quad>& quads) {
    // Both edges run from the same first column to the same last; where a column is a corner
    // of one edge only, a triangle (a quad with two corners alike) takes it in.
    std::size_t up = 0;
    std::size_t down = 0;
    while (up + 1 < above.size() || down + 1 < below.size()) {
        const int nextUp = up + 1 < above.size() ? above[up + 1] : INT_MAX;
        const int nextDown = down + 1 < below.size() ? below[down + 1] : INT_MAX;
        const Vertex topLeft = at(above[up], top);
        const Vertex bottomLeft = at(below[down], bottom);
        if (nextUp == nextDown) {
            quads.push_back({bottomLeft, at(nextDown, bottom), topLeft, at(nextUp, top)});
            ++up;
            ++down;
        } else if (nextUp < nextDown) {
            quads.push_back({bottomLeft, bottomLeft, topLeft, at(nextUp, top)});
            ++up;
        } else {
            const Vertex bottomRight = at(nextDown, bottom);
            quads.push_back({bottomLeft, bottomRight, topLeft, topLeft});
            ++down;
        }
    }
}

bool SpriteFrame::hasBareBlock(int firstColumn, int lastColumn, int firstRow, int lastRow) const {
    constexpr int kBlock = Texture::kCoverageBlock;
    for (int blockRow = firstRow / kBlock; blockRow <= lastRow / kBlock; ++blockRow) {
        for (int blockColumn = firstColumn / kBlock; blockColumn <= lastColumn / kBlock;
             ++blockColumn) {
            bool bare = true;
            for (int row = std::max(firstRow, blockRow * kBlock);
                 bare && row <= std::min(lastRow, blockRow * kBlock + kBlock - 1); ++row) {
                for (int column = std::max(firstColumn, blockColumn * kBlock);
                     bare && column <= std::min(lastColumn, blockColumn * kBlock + kBlock - 1);
                     ++column) {
                    bare = !texture_->isCellCovered(column, row);
                }
            }
            if (bare) {
                return true;
            }
        }
    }
    return false;
}

std::span<const Quad> SpriteFrame::visibleQuads(Rgba color, bool turned) const {
    // Until the texture knows its coverage the picture is drawn whole, and not kept.
    const std::uint64_t look = texture_->isCoverageKnown() ? texture_->getLook() : 0;
    if (look == 0 || kept_.look != look || kept_.turned != turned) {
        makeVisibleQuads(color, kept_.quads, turned);
        kept_.color = color;
        kept_.look = look;
        kept_.turned = turned;
    } else if (!(kept_.color == color)) {
        // The same parts in another colour, as a picture that fades or is tinted frame by frame.
        for (Quad& quad : kept_.quads) {
            for (Vertex* corner :
                 {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
                corner->color = color;
            }
        }
        kept_.color = color;
    }
    return kept_.quads;
}

Quad SpriteFrame::makeQuad(const Rect& part, const Rect& area, Rgba color) const {
    const Rect kept = part.intersection({offset_, rect_.size});
    if (kept.size.isEmpty()) {
        return {};
    }
    const Transform stretch =
        Transform::translation(area.origin) *
        Transform::scaling(area.size.width / part.size.width, area.size.height / part.size.height) *
        Transform::translation(-part.origin);
    const Point topLeft = coordinateAt({kept.minX(), kept.maxY()});
    return Quad::make(stretch.bounds(kept), {topLeft, texture_->toCoordinates(kept).size}, color);
}

Point SpriteFrame::coordinateAt(Point point) const {
    const Point inside = point - offset_;
    return texture_->toCoordinates({rect_.minX() + inside.x, rect_.maxY() - inside.y, 0, 0}).origin;
}

} // namespace grumbleton::engine
