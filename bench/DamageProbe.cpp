// Where the eight-seat battle of `leanClient`, or the lobby with its carousel turning, draws again,
// and what it draws there: for each of its frames, the pieces that changed and the pieces that lie
// within the parts drawn again, each counted by the node that drew it. With DAMAGE_EVERY_FRAME set,
// every frame drawn is listed too, with the areas drawn again; DAMAGE_ROWS sets how many of the
// nodes each table lists (40), DAMAGE_TRACKS tells the pieces of an armature by the track that drew
// them, DAMAGE_FRAMES=A-B counts in the tables only the frames from A to B, and DAMAGE_LENGTH=N
// steps N frames, not 400. A last table gives the area each texture drew within the parts drawn
// again, a frame, beside its megabytes as uploaded and at four bytes a pixel; for the battle, two
// last lines give the windows drawn in each stretch of its show (its first plays, the rampage's
// quake, the rest of the rampage, the bluffs and their answers, the judgement), and the
// framebuffers bound in each and the draw calls of its dearest frame. With
// DAMAGE_COMPARE set, the picture kept at the end is compared with the scene drawn whole; with
// DAMAGE_COMPARE=every, after every frame, each frame whose kept picture differs by more than
// rounding listed (see `comparePictures`); DAMAGE_EDGES lists as well the frames whose pixels
// differ only on edges, and DAMAGE_WHERE tells for a few pixels that differ what lies there.
// DAMAGE_PARTS lists what each part of the scene draws on the first frame counted. DAMAGE_SCREEN
// names a screen of the gallery for `screenDamage` to probe. DAMAGE_SEEN tells what of the areas
// drawn again and of the pictures laid lies where no pixel of the window changed (SeenChanges),
// and a table of the nodes whose changes lie most where no pixel changed.

#include <benchmark/benchmark.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/Battles.h"
#include "bench/Frames.h"
#include "bench/LobbyVisit.h"
#include "bench/SeenChanges.h"
#include "engine/render/Damage.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SquareGrid.h"
#include "engine/render/Texture.h"
#include "engine/window/Display.h"
#include "gallery/Gallery.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"

namespace grumbleton {
namespace {

constexpr int kFrames = 400;
/// How deep in the scene a node still names the group of the nodes under it.
constexpr int kGroupDepth = 3;

std::string describe(const Node& node) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 ? name.get() : typeid(node).name();
    if (const auto colons = text.rfind("::"); colons != std::string::npos) {
        text = text.substr(colons + 2);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        text += "(" + sprite->getPictureName() + ")";
    } else if (const auto* armature = dynamic_cast<const Armature*>(&node)) {
        text += "(" + armature->getName() + " " + armature->getCurrentMovement() + ")";
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) {
        text += "(" + particles->getFileName() + ")";
    }
    return text;
}

DrawnPieces piecesOf(Node& node) {
    DrawnPieces pieces;
    Renderer noting;
    noting.notePieces(&pieces);
    noting.noteClippedAway(true); // As `labelPieces` counts them.
    noting.beginParts();
    node.visit(noting, {});
    noting.flush();
    return pieces;
}

/// The label of each piece that the node's tree draws, in drawing order.
void labelPieces(Node& node, const std::string& group, int depth,
                 std::vector<std::string>& labels) {
    if (!node.isVisible()) {
        return;
    }
    const std::string own = group.empty() ? describe(node) : group + " > " + describe(node);
    const std::string under = depth < kGroupDepth ? own : group;
    const std::vector<Node*> children = node.getChildren();
    auto mine = static_cast<std::ptrdiff_t>(piecesOf(node).pieces().size());
    for (Node* child : children) {
        mine -= static_cast<std::ptrdiff_t>(piecesOf(*child).pieces().size());
    }
    std::size_t index = 0;
    for (; index < children.size() && children[index]->getZOrder() < 0; ++index) {
        labelPieces(*children[index], under, depth + 1, labels);
    }
    labels.insert(labels.end(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(mine, 0)), own);
    for (; index < children.size(); ++index) {
        labelPieces(*children[index], under, depth + 1, labels);
    }
}

struct Frame {
    DrawnPieces pieces;
    std::vector<std::string> labels;
};

/// Adds to the label of each piece of an armature the track that drew it.
void nameTracks(Frame& frame) {
    for (std::size_t index = 0; index < frame.labels.size(); ++index) {
        const DrawnPieces::Piece& piece = frame.pieces.pieces()[index];
        // Only nodes name themselves as sources, and only armatures tell their pieces apart.
        const auto* node = static_cast<const Node*>(piece.source);
        if (const auto* armature = dynamic_cast<const Armature*>(node);
            armature && piece.detail >= 0) {
            frame.labels[index] += " [" + armature->getTrackBone(piece.detail) + "]";
        }
    }
}

float overlap(const Rect& a, const Rect& b) {
    const float width = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float height = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

struct Tally {
    double changed = 0; ///< The area of its pieces that changed, in windows.
    double drawn = 0;   ///< The area of its pieces within the parts drawn again, in windows.
    /// What was drawn in the parts drawn again, shared among the pieces that changed there by
    /// their areas within each part, in windows.
    double caused = 0;
    int frames = 0; ///< The frames in which one of its pieces changed.
    /// Of `changed`, what lies where no pixel of the window changed (with DAMAGE_SEEN), in
    /// windows.
    double unseen = 0;
};
using Tallies = std::map<std::string, Tally>;

/// What changed from `before` to `now`, matching pieces by fingerprint whatever their order, and
/// what lies within `areas`; with `seen`, what of the area that changed lies where no pixel did.
Tallies tally(const Frame& before, const Frame& now, const std::vector<Rect>& areas,
              const SeenChanges* seen) {
    const double window = static_cast<double>(winWidth()) * winHeight();
    const auto areaOf = [window](const Rect& rect) {
        return rect.size.width * rect.size.height / window;
    };
    Tallies here;
    std::unordered_multimap<std::uint64_t, std::size_t> old;
    for (std::size_t index = 0; index < before.pieces.pieces().size(); ++index) {
        old.emplace(before.pieces.pieces()[index].fingerprint, index);
    }
    std::vector<std::pair<const DrawnPieces::Piece*, std::string>> changed;
    std::vector<double> drawnIn(areas.size());
    for (std::size_t index = 0; index < now.pieces.pieces().size(); ++index) {
        const DrawnPieces::Piece& piece = now.pieces.pieces()[index];
        Tally& counted = here[now.labels[index]];
        if (const auto found = old.find(piece.fingerprint); found != old.end()) {
            old.erase(found);
        } else {
            counted.changed += areaOf(piece.area);
            counted.unseen += seen != nullptr ? seen->unchangedWithin(piece.area) / window : 0;
            changed.emplace_back(&piece, now.labels[index]);
        }
        for (std::size_t area = 0; area < areas.size(); ++area) {
            const double inside = overlap(piece.area, areas[area]) / window;
            counted.drawn += inside;
            drawnIn[area] += inside;
        }
    }
    for (const auto& [fingerprint, index] : old) {
        const std::string label = before.labels[index] + " (gone)";
        const Rect& area = before.pieces.pieces()[index].area;
        here[label].changed += areaOf(area);
        here[label].unseen += seen != nullptr ? seen->unchangedWithin(area) / window : 0;
        changed.emplace_back(&before.pieces.pieces()[index], label);
    }
    for (std::size_t area = 0; area < areas.size(); ++area) {
        double causes = 0;
        for (const auto& [piece, label] : changed) {
            causes += overlap(piece->area, areas[area]);
        }
        for (const auto& [piece, label] : changed) {
            if (causes > 0) {
                here[label].caused += drawnIn[area] * overlap(piece->area, areas[area]) / causes;
            }
        }
    }
    return here;
}

void printFrame(int frame, const Display& display, const std::vector<Rect>& areas,
                const Tallies& here, const AreaTally& drawn, std::uint64_t bound) {
    const double window = static_cast<double>(winWidth()) * winHeight();
    double redrawn = 0;
    for (const Rect& area : areas) {
        redrawn += static_cast<double>(area.size.width) * area.size.height / window;
    }
    std::printf(
        "frame %d: %.3f windows drawn, %d draw calls, %llu framebuffers bound, %zu areas, "
        "%.3f of the window\n",
        frame, display.getAreaDrawn() / window, display.getDrawCallCount(),
        static_cast<unsigned long long>(bound), areas.size(), redrawn);
    std::vector<std::pair<int, double>> parts(drawn.byPart.begin(), drawn.byPart.end());
    std::ranges::sort(parts);
    for (const Rect& area : areas) {
        std::printf("    area at %.0f, %.0f, %.0f by %.0f\n", area.minX(), area.minY(),
                    area.size.width, area.size.height);
    }
    std::printf("    laid %.3f, drawn by part:", drawn.laid / window);
    for (const auto& [part, area] : parts) {
        std::printf(" %d: %.3f", part, area / window);
    }
    std::printf("\n");
    for (const auto& [label, counted] : here) {
        if (counted.changed > 0.002 || counted.drawn > 0.02) {
            std::printf("    %6.3f changed %6.3f drawn  %s\n", counted.changed, counted.drawn,
                        label.c_str());
        }
    }
}

void printTop(const char* title, const Tallies& tallies, double Tally::*by) {
    // DAMAGE_ROWS=N lists N of each instead.
    const char* rows = std::getenv("DAMAGE_ROWS");
    const std::size_t kMost = rows != nullptr ? std::strtoul(rows, nullptr, 10) : 40;
    std::vector<std::pair<std::string, Tally>> sorted(tallies.begin(), tallies.end());
    std::ranges::sort(sorted,
                      [by](const auto& a, const auto& b) { return a.second.*by > b.second.*by; });
    std::printf("%s\n", title);
    for (std::size_t index = 0; index < kMost && index < sorted.size(); ++index) {
        const auto& [label, counted] = sorted[index];
        std::printf("%8.2f changed %8.2f drawn %8.2f caused %4d frames  %s\n", counted.changed,
                    counted.drawn, counted.caused, counted.frames, label.c_str());
    }
}

/// The nodes whose changes lie most where no pixel of the window changed (DAMAGE_SEEN).
void printUnseen(const Tallies& tallies) {
    std::vector<std::pair<std::string, Tally>> sorted(tallies.begin(), tallies.end());
    std::ranges::sort(
        sorted, [](const auto& a, const auto& b) { return a.second.unseen > b.second.unseen; });
    std::printf("By the area that changed where no pixel of the window did:\n");
    for (std::size_t index = 0; index < 40 && index < sorted.size(); ++index) {
        const auto& [label, counted] = sorted[index];
        std::printf("%8.2f unseen of %8.2f changed %8.2f caused %4d frames  %s\n", counted.unseen,
                    counted.changed, counted.caused, counted.frames, label.c_str());
    }
}

struct SheetTally {
    double drawn = 0; ///< Within the parts drawn again, in windows.
    double megabytes = 0;
    double plainMegabytes = 0; ///< At four bytes a pixel.
    /// The same area by the last name of the node that drew it (its track, with DAMAGE_TRACKS).
    std::map<std::string, double> byNode;
};
using SheetTallies = std::map<std::string, SheetTally>;

void tallySheets(const Frame& frame, const std::vector<Rect>& areas, SheetTallies& sheets) {
    const double window = static_cast<double>(winWidth()) * winHeight();
    for (std::size_t index = 0; index < frame.pieces.pieces().size(); ++index) {
        const DrawnPieces::Piece& piece = frame.pieces.pieces()[index];
        const auto* texture = static_cast<const Texture*>(piece.texture);
        std::string name = "(plain colour)";
        if (texture != nullptr) {
            name = texture->getFile().empty() ? "(made at run time)"
                                              : texture->getFile().filename().string();
        }
        SheetTally& counted = sheets[name];
        double drawn = 0;
        for (const Rect& area : areas) {
            drawn += overlap(piece.area, area) / window;
        }
        counted.drawn += drawn;
        const std::string& label = frame.labels[index];
        const auto last = label.rfind(" > ");
        counted.byNode[last == std::string::npos ? label : label.substr(last + 3)] += drawn;
        if (texture != nullptr && !texture->getFile().empty()) {
            const double pixels =
                static_cast<double>(texture->getPixelsWide()) * texture->getPixelsHigh();
            counted.megabytes = pixels * texture->getBytesPerPixel() / 1e6;
            counted.plainMegabytes = pixels * 4 / 1e6;
        }
    }
}

/// The five nodes that drew most of a sheet's area, where they drew a thousandth of a window a
/// frame.
void printMost(const std::map<std::string, double>& byNode, int frames) {
    std::vector<std::pair<std::string, double>> sorted(byNode.begin(), byNode.end());
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second > b.second; });
    for (std::size_t index = 0; index < 5 && index < sorted.size(); ++index) {
        if (sorted[index].second / frames >= 0.001) {
            std::printf("           %8.4f  %s\n", sorted[index].second / frames,
                        sorted[index].first.c_str());
        }
    }
}

void printSheets(const SheetTallies& sheets, int frames) {
    std::vector<std::pair<std::string, SheetTally>> sorted(sheets.begin(), sheets.end());
    std::ranges::sort(sorted,
                      [](const auto& a, const auto& b) { return a.second.drawn > b.second.drawn; });
    std::printf("By texture, windows drawn a frame, MB as uploaded and at four bytes a pixel:\n");
    for (const auto& [name, counted] : sorted) {
        if (counted.drawn > 0) {
            std::printf("%8.4f drawn %7.2f MB %7.2f plain  %s\n", counted.drawn / frames,
                        counted.megabytes, counted.plainMegabytes, name.c_str());
            printMost(counted.byNode, frames);
        }
    }
}

/// The area the renderer counted, in windows a frame: by texture, by part and laid as pictures.
void printTally(const AreaTally& tally, int frames) {
    const double window = static_cast<double>(winWidth()) * winHeight() * frames;
    std::vector<std::pair<std::string, double>> sorted;
    for (const auto& [drawn, area] : tally.byTexture) {
        const auto& [texture, part] = drawn;
        std::string name = "(plain colour)";
        if (texture != nullptr) {
            name = texture->getFile().empty() ? "(made at run time)"
                                              : texture->getFile().filename().string();
        }
        sorted.emplace_back(name + " in part " + std::to_string(part), area / window);
    }
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second > b.second; });
    double pieces = 0;
    std::printf("Drawn as counted, windows a frame, by texture and part:\n");
    for (const auto& [name, windows] : sorted) {
        pieces += windows;
        std::printf("%8.4f  %s\n", windows, name.c_str());
    }
    std::vector<std::pair<int, double>> parts(tally.byPart.begin(), tally.byPart.end());
    std::ranges::sort(parts);
    std::printf("By part:");
    for (const auto& [part, area] : parts) {
        std::printf("  %d: %.4f", part, area / window);
    }
    std::printf("\nPieces %.4f, pictures laid %.4f, in all %.4f\n", pieces, tally.laid / window,
                pieces + tally.laid / window);
}

/// For a pixel that differs by more than rounding: the pieces of this frame and the one before that
/// lie over it, topmost first, each told as kept or changed, and whether it lay within the areas
/// drawn again.
void explainPixel(int x, int y, Rgba shown, Rgba whole, const Frame* before, const Frame* now,
                  const std::vector<Rect>* areas) {
    const Size pixels = Director::shared().getDisplay()->getPixelSize();
    const Rect view = fitWithBars(winSize(), pixels);
    const float scale = view.size.width / winSize().width;
    const Point at{(static_cast<float>(x) + 0.5f - view.minX()) / scale,
                   (pixels.height - static_cast<float>(y) - 0.5f - view.minY()) / scale};
    bool inAreas = false;
    for (const Rect& area : areas != nullptr ? *areas : std::vector<Rect>{}) {
        inAreas = inAreas || area.contains(at);
    }
    std::printf(
        "    pixel %d,%d (%.1f,%.1f in the world): kept %d,%d,%d, drawn whole %d,%d,%d, %s\n", x, y,
        at.x, at.y, shown.r, shown.g, shown.b, whole.r, whole.g, whole.b,
        inAreas ? "within the areas drawn" : "outside the areas drawn");
    const auto list = [&at](const char* title, const Frame& frame, const Frame* other) {
        const auto& pieces = frame.pieces.pieces();
        int listed = 0;
        for (std::size_t index = pieces.size(); index-- > 0 && listed < 8;) {
            const DrawnPieces::Piece& piece = pieces[index];
            const Rect& box = piece.area;
            if (at.x < box.minX() - 2 || at.x > box.maxX() + 2 || at.y < box.minY() - 2 ||
                at.y > box.maxY() + 2) {
                continue;
            }
            const bool kept =
                other != nullptr &&
                std::ranges::any_of(other->pieces.pieces(), [&piece](const auto& them) {
                    return them.fingerprint == piece.fingerprint;
                });
            std::printf("      %s #%zu, part %d, %s%s%s, %.2f,%.2f to %.2f,%.2f: %s\n", title,
                        index, piece.part, kept ? "kept" : "changed",
                        piece.covers > 0 ? ", covers" : "", piece.addsLight ? ", light" : "",
                        box.minX(), box.minY(), box.maxX(), box.maxY(),
                        index < frame.labels.size() ? frame.labels[index].c_str() : "?");
            ++listed;
        }
    };
    if (now != nullptr) {
        list("now", *now, before);
    }
    if (before != nullptr) {
        list("before", *before, now);
    }
}

int apartOf(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// How many pixels of the picture the display kept after the frames differ from the scene drawn
/// whole, and by how much at most; with `frame`, only where some differ by more than rounding.
/// The window's own buffer may fill a pixel that lies exactly on the edge of a quad otherwise than
/// a picture does, and the picture kept there holds pixels drawn both ways: a pixel counts as off
/// where it differs from the scene drawn whole both into a picture and into the window's buffer.
/// With DAMAGE_WHERE set, a few of those pixels are explained (`explainPixel`).
void comparePictures(Display& display, int frame = -1, const Frame* before = nullptr,
                     const Frame* now = nullptr, const std::vector<Rect>* areas = nullptr) {
    const Image shown = display.getShownPicture();
    Node* scene = Director::shared().getRunningScene();
    const Image whole = display.render({scene}, winSize(), display.getPixelSize(), kBlack);
    const Image inPlace = display.renderWhereKept(scene, winSize());
    int differing = 0;
    int most = 0;
    // Where they differ by more than layers laid as pictures round: the box of those pixels.
    constexpr int kRounding = 2;
    int far = 0;
    // Those that differ so from the scene drawn whole into a picture only: on edges.
    int edges = 0;
    struct Far {
        int x;
        int y;
        Rgba shown;
        Rgba whole;
    };
    std::vector<Far> farthest;
    int left = shown.width();
    int top = shown.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < shown.height() && y < whole.height(); ++y) {
        for (int x = 0; x < shown.width() && x < whole.width(); ++x) {
            const Rgba a = shown.at(x, y);
            const Rgba b = whole.at(x, y);
            const int apart = apartOf(a, b);
            differing += apart > 0 ? 1 : 0;
            most = std::max(most, apart);
            if (apart > kRounding && apartOf(a, inPlace.at(x, y)) <= kRounding) {
                ++edges;
            } else if (apart > kRounding) {
                if (farthest.size() < 4) {
                    farthest.push_back({x, y, a, b});
                }
                ++far;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (frame >= 0 && far == 0 && (edges == 0 || std::getenv("DAMAGE_EDGES") == nullptr)) {
        return;
    }
    if (frame >= 0) {
        std::printf("After frame %d: ", frame);
    }
    std::printf("Kept against drawn whole: %d pixels differ, by at most %d\n", differing, most);
    if (far > 0) {
        std::printf(
            "    %d of them by more than %d, within pixels %d to %d across, %d to %d down\n", far,
            kRounding, left, right, top, bottom);
    }
    if (edges > 0) {
        std::printf(
            "    %d more by more than %d from the scene drawn whole into a picture, but not "
            "from it drawn whole into the window\n",
            edges, kRounding);
    }
    if (std::getenv("DAMAGE_WHERE") != nullptr) {
        for (const Far& pixel : farthest) {
            explainPixel(pixel.x, pixel.y, pixel.shown, pixel.whole, before, now, areas);
        }
    }
}

/// What each part of the scene (Node::setDrawnApart) draws, node by node: the area of its pieces,
/// in windows.
void printParts(Node& scene) {
    const double window = static_cast<double>(winWidth()) * winHeight();
    const DrawnPieces pieces = piecesOf(scene);
    std::vector<std::string> labels;
    labelPieces(scene, "", 0, labels);
    labels.resize(pieces.pieces().size(), "?");
    struct Drawn {
        double area = 0;
        int count = 0;
        SquareGrid shows;
    };
    const Rect bounds{Point{}, winSize()};
    std::map<std::pair<int, std::string>, Drawn> byPart;
    std::map<int, SquareGrid> partShows;
    for (std::size_t index = 0; index < pieces.pieces().size(); ++index) {
        const DrawnPieces::Piece& piece = pieces.pieces()[index];
        Drawn& drawn = byPart[{piece.part, labels[index]}];
        if (drawn.count++ == 0) {
            drawn.shows = SquareGrid(bounds, 16);
        }
        drawn.area += piece.area.size.width * piece.area.size.height / window;
        drawn.shows.mark(piece.area);
        auto [shows, added] = partShows.try_emplace(piece.part, bounds, 16);
        shows->second.mark(piece.area);
    }
    const auto areaOf = [window](const SquareGrid& grid) {
        double sum = 0;
        for (const Rect& rect : grid.strips()) {
            sum += rect.size.width * rect.size.height;
        }
        return sum / window;
    };
    std::printf("The parts' pieces: their areas and the squares they touch, in windows:\n");
    for (const auto& [part, shows] : partShows) {
        std::printf("  part %d touches %.3f\n", part, areaOf(shows));
    }
    for (const auto& [key, drawn] : byPart) {
        std::printf("  part %d %7.3f %7.3f %4d  %s\n", key.first, drawn.area, areaOf(drawn.shows),
                    drawn.count, key.second.c_str());
    }
}

/// A stretch of the frames stepped, named, up to and including `last`.
struct Stretch {
    const char* name;
    int last;
};

/// The stretches of `battleDamage`'s seeded battle, by what it shows.
constexpr Stretch kBattleStretches[] = {{"first plays", 194},
                                        {"rampage's quake", 228},
                                        {"rest of the rampage", 264},
                                        {"bluffs and their answers", 338},
                                        {"judgement", 399}};

/// What drawing a frame stepped cost: windows drawn, draw calls and framebuffers bound.
struct FrameCost {
    double windows = 0;
    int calls = 0;
    std::uint64_t bound = 0;
};

/// The windows drawn in each stretch, where `costs` holds those of each frame stepped; then the
/// framebuffers bound in each and the draw calls of its dearest frame.
void printStretches(std::span<const Stretch> stretches, const std::vector<FrameCost>& costs) {
    const auto inStretch = [&costs](int first, int last) {
        FrameCost sum;
        for (int frame = first; frame <= last && frame < static_cast<int>(costs.size()); ++frame) {
            const FrameCost& cost = costs[static_cast<std::size_t>(frame)];
            sum.windows += cost.windows;
            sum.calls = std::max(sum.calls, cost.calls);
            sum.bound += cost.bound;
        }
        return sum;
    };
    const int count = static_cast<int>(costs.size());
    for (const bool windows : {true, false}) {
        std::printf(windows
                        ? "Windows drawn by stretch of the frames:"
                        : "Framebuffers bound, and draw calls in the dearest frame, by stretch:");
        int first = 0;
        for (const auto& [name, last] : stretches) {
            const FrameCost sum = inStretch(first, last);
            if (windows) {
                std::printf(" %s (%d to %d) %.1f;", name, first, last, sum.windows);
            } else {
                std::printf(" %s %llu, %d;", name, static_cast<unsigned long long>(sum.bound),
                            sum.calls);
            }
            first = last + 1;
        }
        const FrameCost all = inStretch(0, count - 1);
        if (windows) {
            std::printf(" all %d frames %.1f\n", count, all.windows);
        } else {
            std::printf(" all %d frames %llu, %d\n", count,
                        static_cast<unsigned long long>(all.bound), all.calls);
        }
    }
}

/// Steps the stage through its frames, calling `eachFrame` before each, and prints the tables,
/// and the windows drawn in each of `stretches`, where there are any.
void probeDamage(Harness& stage, const std::function<void()>& eachFrame = {},
                 std::span<const Stretch> stretches = {}) {
    Display& display = *Director::shared().getDisplay();
    const bool everyFrame = std::getenv("DAMAGE_EVERY_FRAME") != nullptr;
    int length = kFrames;
    if (const char* frames = std::getenv("DAMAGE_LENGTH"); frames != nullptr) {
        length = std::max(1, std::atoi(frames));
    }
    int first = 0;
    int last = length - 1;
    if (const char* frames = std::getenv("DAMAGE_FRAMES"); frames != nullptr) {
        std::sscanf(frames, "%d-%d", &first, &last);
    }
    const char* compare = std::getenv("DAMAGE_COMPARE");
    const bool compareEvery = compare != nullptr && std::string_view(compare) == "every";
    Tallies tallies;
    SheetTallies sheets;
    AreaTally counted;
    std::vector<FrameCost> costs;
    Frame before;
    std::optional<SeenChanges> seen;
    if (std::getenv("DAMAGE_SEEN") != nullptr) {
        seen.emplace();
    }
    for (int frame = 0; frame < length; ++frame) {
        if (eachFrame) {
            eachFrame();
        }
        stage.step();
        Node* scene = Director::shared().getRunningScene();
        Frame now{piecesOf(*scene), {}};
        labelPieces(*scene, "", 0, now.labels);
        now.labels.resize(now.pieces.pieces().size(), "?");
        if (std::getenv("DAMAGE_TRACKS") != nullptr) {
            nameTracks(now);
        }
        if (frame == first && std::getenv("DAMAGE_PARTS") != nullptr) {
            printParts(*scene);
        }
        std::vector<Rect> areas;
        const bool inRange = frame >= first && frame <= last;
        AreaTally thisFrame;
        Renderer::tallyAreas(&thisFrame);
        const std::uint64_t boundBefore = GraphicsDevice::getFramebufferChanges();
        const bool presented = display.present(scene, winSize());
        const std::uint64_t bound = GraphicsDevice::getFramebufferChanges() - boundBefore;
        Renderer::tallyAreas(nullptr);
        if (inRange) {
            counted.laid += thisFrame.laid;
            for (const auto& [texture, area] : thisFrame.byTexture) {
                counted.byTexture[texture] += area;
            }
            for (const auto& [part, area] : thisFrame.byPart) {
                counted.byPart[part] += area;
            }
        }
        if (presented) {
            areas = display.getDrawnAreas().value_or(std::vector{Rect{{}, winSize()}});
        }
        costs.push_back(presented ? FrameCost{display.getAreaDrawn() /
                                                  (static_cast<double>(winWidth()) * winHeight()),
                                              display.getDrawCallCount(), bound}
                                  : FrameCost{0, 0, bound});
        if (seen && presented) {
            seen->afterFrame(areas, thisFrame.laidAreas, inRange);
        }
        const Tallies here = tally(before, now, areas, seen && presented ? &*seen : nullptr);
        if (everyFrame && !areas.empty()) {
            printFrame(frame, display, areas, here, thisFrame, bound);
        }
        if (inRange) {
            tallySheets(now, areas, sheets);
        }
        if (compareEvery) {
            comparePictures(display, frame, &before, &now, &areas);
        }
        before = std::move(now);
        if (!inRange) {
            continue;
        }
        for (const auto& [label, counted] : here) {
            tallies[label].changed += counted.changed;
            tallies[label].drawn += counted.drawn;
            tallies[label].caused += counted.caused;
            tallies[label].unseen += counted.unseen;
            tallies[label].frames += counted.changed > 0 ? 1 : 0;
        }
    }
    if (compare != nullptr) {
        comparePictures(display);
    }
    printTop("By the area that changed:", tallies, &Tally::changed);
    printTop("By the area within the parts drawn again:", tallies, &Tally::drawn);
    printTop("By what was drawn again where it changed:", tallies, &Tally::caused);
    if (seen) {
        printUnseen(tallies);
    }
    printSheets(sheets, last - first + 1);
    printTally(counted, last - first + 1);
    if (seen) {
        seen->print(last - first + 1);
    }
    if (!stretches.empty()) {
        printStretches(stretches, costs);
    }
}

void battleDamage(benchmark::State& state) {
    inWindow(state, [&state] {
        for ([[maybe_unused]] auto run : state) {
            Harness stage;
            bench::startEightSeatBattle(stage);
            probeDamage(stage, {}, kBattleStretches);
        }
    });
}
BENCHMARK(battleDamage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// The same for the lobby as it is, its carousel at rest.
void lobbyDamage(benchmark::State& state) {
    inWindow(state, [&state] {
        for ([[maybe_unused]] auto run : state) {
            bench::Visit visit;
            visit.wait(3);
            probeDamage(visit);
        }
    });
}
BENCHMARK(lobbyDamage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// The same for the lobby with every armature and particle system stopped, as `leanClient`'s
/// "held" lobby: what still draws there.
void heldLobbyDamage(benchmark::State& state) {
    inWindow(state, [&state] {
        for ([[maybe_unused]] auto run : state) {
            bench::Visit visit;
            visit.wait(3);
            visit.holdStill();
            visit.wait(3);
            probeDamage(visit);
        }
    });
}
BENCHMARK(heldLobbyDamage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// The same for the lobby with its carousel kept turning: sent to the next sign whenever it rests.
void turningLobbyDamage(benchmark::State& state) {
    inWindow(state, [&state] {
        for ([[maybe_unused]] auto run : state) {
            bench::Visit visit;
            visit.wait(3);
            probeDamage(visit, [&visit, next = 0]() mutable {
                auto* carousel = visit.find<GameModeSelectButtonLayer>();
                if (carousel != nullptr && !carousel->isTurning()) {
                    next = (next + 1) % 3;
                    carousel->MoevHeroToIndex(next);
                }
            });
        }
    });
}
BENCHMARK(turningLobbyDamage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

/// The same for the gallery's screen that DAMAGE_SCREEN names, after three seconds of its
/// entrance, as `quietScreens` measures it.
void screenDamage(benchmark::State& state) {
    const char* name = std::getenv("DAMAGE_SCREEN");
    if (name == nullptr || !GalleryScreen::all().contains(name)) {
        state.SkipWithError("DAMAGE_SCREEN names no screen of the gallery");
        return;
    }
    inWindow(state, [&state, name] {
        for ([[maybe_unused]] auto run : state) {
            Harness stage;
            prepareSampleGame(stage);
            GalleryScreen::all().at(name)(stage);
            stage.wait(3);
            probeDamage(stage);
        }
    });
}
BENCHMARK(screenDamage)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace grumbleton
