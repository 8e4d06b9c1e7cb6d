// What changes in the lobby frame by frame, node by node: the pieces each node draws that differ
// from the frame before, the area they cover, and how many pixels of the window really change
// there. Prints a table; its counters are the totals.

#include <benchmark/benchmark.h>

#include <cxxabi.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "bench/LobbyVisit.h"
#include "engine/render/Damage.h"
#include "engine/render/SquareGrid.h"
#include "engine/window/Display.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"

namespace grumbleton {
namespace {

using bench::Visit;

// The frames compared, each with the one before it. The loop steps 401, since frame 0 only gives
// the first picture and pieces to compare with.
constexpr int kProbedFrames = 400;

// Takes the dynamic type of the node, so a reference to a base class still gives the derived name,
// and keeps what follows the last "::": "grumbleton::Sprite" becomes "Sprite". If demangling
// fails, the raw type name is used.
std::string classOf(const Node& node) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // with delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 ? name.get() : typeid(node).name();
    if (const auto colons = text.rfind("::"); colons != std::string::npos) {
        text = text.substr(colons + 2);
    }
    return text;
}

/// The node's class and what it shows, with those of two of its ancestors.
std::string describe(const Node* node) {
    std::string text;
    // Goes from the node up through its parents, nearest first, as in "Sprite picture < Node <
    // Scene". It stops early at the root, and a null node gives an empty text.
    for (int level = 0; level < 3 && node != nullptr; ++level, node = node->getParent()) {
        std::string own = classOf(*node);
        if (const auto* armature = dynamic_cast<const Armature*>(node)) {
            own += " " + armature->getName();
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
            own += " " + sprite->getPictureName();
        }
        text += (level > 0 ? " < " : "") + own;
    }
    return text;
}

using Source = std::pair<const void*, int>;

// Reads the node through the pointer, so it may be called only while that node is alive; for
// pieces of an earlier frame the caller keeps the names instead. A detail of zero or more is the
// track of an armature, whose bone is put in front of the name.
std::string nameOf(const Source& source) {
    const auto* node = static_cast<const Node*>(source.first);
    std::string name = node != nullptr ? describe(node) : "(none)";
    if (const auto* armature = dynamic_cast<const Armature*>(node);
        armature != nullptr && source.second >= 0) {
        name = armature->getTrackBone(source.second) + " @ " + name;
    }
    return name;
}

// What one row of the table sums up. Rows are kept by name and not by node, so nodes with the same
// description share one.
struct Tally {
    int frames = 0;       ///< Frames in which any of its pieces changed.
    double area = 0;      ///< Their area, in windows, summed over the frames.
    double visible = 0;   ///< Pixels within its changed area that changed by more than 2 levels.
    double anyChange = 0; ///< The same, by any level.
    int greatestStep = 0; ///< The largest change of a channel there.
};

/// The nodes whose pieces one frame has and the other has not, with the areas of those pieces.
std::map<Source, std::vector<Rect>> changedBySource(const DrawnPieces& before,
                                                    const DrawnPieces& after) {
    // Equal pieces have equal fingerprints, so one fingerprint may stand for several pieces. Each
    // old piece can be matched only once: if three equal ones were drawn before and two now, one
    // is left over and counts as changed. The order of drawing plays no part.
    std::unordered_multimap<std::uint64_t, std::size_t> old;
    for (std::size_t index = 0; index < before.pieces().size(); ++index) {
        old.emplace(before.pieces()[index].fingerprint, index);
    }
    std::vector<bool> matched(before.pieces().size());
    std::map<Source, std::vector<Rect>> changed;
    for (const DrawnPieces::Piece& piece : after.pieces()) {
        auto range = old.equal_range(piece.fingerprint);
        auto found = std::find_if(range.first, range.second,
                                  [&](const auto& entry) { return !matched[entry.second]; });
        if (found != range.second) {
            matched[found->second] = true;
        } else {
            changed[{piece.source, piece.detail}].push_back(piece.area);
        }
    }
    // The old pieces left unmatched are gone or altered. A piece that moved is thus listed twice
    // under its source, with its new area from the loop above and its old one from here, so that
    // the part it uncovered counts too.
    for (std::size_t index = 0; index < matched.size(); ++index) {
        if (!matched[index]) {
            const DrawnPieces::Piece& piece = before.pieces()[index];
            changed[{piece.source, piece.detail}].push_back(piece.area);
        }
    }
    return changed;
}

// The pixels of a box that differ between two pictures: those with a step over 2, those with any
// step, and the greatest step. The first are also among the second.
struct PixelChange {
    int overTwo = 0;
    int any = 0;
    int greatest = 0;
};

// The box holds left, bottom, right and top in pixels, the last two exclusive, and is cut to the
// picture; an empty box gives zeros. Its limits come from `after`, so `before` must be at least as
// large.
PixelChange pixelsChanged(const Image& before, const Image& after, const PixelBox& box) {
    PixelChange change;
    for (int y = std::max(0, box[1]); y < std::min(after.height(), box[3]); ++y) {
        // The box counts its rows from the bottom and the picture from the top: in a picture 100
        // pixels high, y 0 reads row 99.
        const int row = after.height() - 1 - y;
        for (int x = std::max(0, box[0]); x < std::min(after.width(), box[2]); ++x) {
            const Rgba a = before.at(x, row);
            const Rgba b = after.at(x, row);
            // The largest difference among red, green and blue; alpha is left out. A step of 2
            // counts only in `any`, a step of 3 in both counts.
            const int step =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            change.any += step > 0 ? 1 : 0;
            change.overTwo += step > 2 ? 1 : 0;
            change.greatest = std::max(change.greatest, step);
        }
    }
    return change;
}

/// Keeps the carousel turning: whenever it rests, it is sent to the next sign.
void turnTheCarousel(Visit& visit, int& next) {
    auto* carousel = visit.find<GameModeSelectButtonLayer>();
    // A turn under way is left to finish. As `next` starts at 0 in the caller, the signs are asked
    // for in the order 1, 2, 0.
    if (carousel != nullptr && !carousel->isTurning()) {
        next = (next + 1) % 3;
        carousel->MoevHeroToIndex(next);
    }
}

/// With `turning`, the carousel is kept turning.
void probeLobby(benchmark::State& state, bool turning) {
    inWindow(state, [&state, turning] {
        for ([[maybe_unused]] auto run : state) {
            Visit visit;
            visit.wait(3);
            int next = 0;
            Display& display = *Director::shared().getDisplay();
            const double window = static_cast<double>(winWidth()) * winHeight();
            std::map<std::string, Tally> tallies;
            DrawnPieces last;
            // The names of the sources drawn in the last frame, some of which may be gone.
            std::map<Source, std::string> lastNames;
            Image shown;
            double windowChanged = 0;
            int mostOff = 0;       // Of the picture shown from one drawn whole, now and then.
            int mostPixelsOff = 0; // Pixels off by over 2 levels.
            double framesChanged = 0;
            for (int frame = 0; frame <= kProbedFrames; ++frame) {
                if (turning) {
                    turnTheCarousel(visit, next);
                }
                visit.step();
                // A second renderer visits the scene only to note its pieces. No step lies between
                // this visit and `present`, so the pieces and the picture belong to the same state
                // of the scene.
                DrawnPieces pieces;
                Renderer noting;
                noting.notePieces(&pieces);
                Director::shared().getRunningScene()->visit(noting, {});
                noting.flush();
                display.present(Director::shared().getRunningScene(), winSize());
                Image picture = display.getShownPicture();
                // On 21 of the frames, from 0 to 400, the picture the display shows is compared
                // with the same scene drawn whole, to tell how far drawing only in part has
                // strayed from it.
                if (frame % 20 == 0) {
                    const Image whole = display.render({Director::shared().getRunningScene()},
                                                       winSize(), display.getPixelSize(), kBlack);
                    const PixelChange off =
                        pixelsChanged(whole, picture, {0, 0, picture.width(), picture.height()});
                    mostOff = std::max(mostOff, off.greatest);
                    mostPixelsOff = std::max(mostPixelsOff, off.overTwo);
                }
                if (frame > 0) {
                    std::map<std::string, std::vector<Rect>> byName;
                    for (auto& [source, areas] : changedBySource(last, pieces)) {
                        // The name from the last frame is preferred, since a source whose pieces
                        // have gone may be a destroyed node. A source without such a name was
                        // drawn in this frame and can still be read.
                        auto& named =
                            byName[lastNames.contains(source) ? lastNames[source] : nameOf(source)];
                        named.insert(named.end(), areas.begin(), areas.end());
                    }
                    const PixelChange whole =
                        pixelsChanged(shown, picture, {0, 0, picture.width(), picture.height()});
                    windowChanged += static_cast<double>(whole.overTwo) /
                                     (static_cast<double>(picture.width()) * picture.height());
                    framesChanged += whole.overTwo > 0 ? 1 : 0;
                    for (const auto& [name, areas] : byName) {
                        Tally& tally = tallies[name];
                        // Counted once a frame for each name, however many pieces changed, and
                        // even if all of them lie outside the window.
                        ++tally.frames;
                        // Areas and pixels are added up rectangle by rectangle, so a place covered
                        // by two pieces of the same name would otherwise count twice.
                        for (const Rect& whole : withoutOverlaps(areas)) {
                            const Rect area = whole.intersection({Point{}, winSize()});
                            if (area.size.isEmpty()) {
                                continue;
                            }
                            tally.area += area.size.width * area.size.height / window;
                            // Counts every pixel that changed in the area, whichever node caused
                            // it. Where the areas of two names overlap, both get the same pixels,
                            // so these columns do not add up to the change of the window.
                            const PixelChange change =
                                pixelsChanged(shown, picture,
                                              pixelBoxOf(area, winSize(), display.getPixelSize()));
                            tally.visible += change.overTwo;
                            tally.anyChange += change.any;
                            tally.greatestStep = std::max(tally.greatestStep, change.greatest);
                        }
                    }
                }
                // Renewed only after the comparison above has used the old names, and before the
                // next step can remove any of the nodes named here.
                lastNames.clear();
                for (const DrawnPieces::Piece& piece : pieces.pieces()) {
                    const Source source{piece.source, piece.detail};
                    if (!lastNames.contains(source)) {
                        lastNames[source] = nameOf(source);
                    }
                }
                last = std::move(pieces);
                shown = std::move(picture);
            }
            std::vector<std::pair<std::string, Tally>> sorted(tallies.begin(), tallies.end());
            std::ranges::sort(
                sorted, [](const auto& a, const auto& b) { return a.second.area > b.second.area; });
            std::printf(
                "Over %d frames: frames changed, windows of changed pieces in the window a second, "
                "pixels changed by over 2 and by any a frame, greatest step; node\n",
                kProbedFrames);
            for (const auto& [name, tally] : sorted) {
                // The area is turned from a sum over the frames into windows a second, at 40
                // frames a second: a node that changes half a window in each of 400 frames has a
                // sum of 200 and prints 20. The pixel columns are means over all the probed
                // frames, including those in which the node did not change.
                std::printf("%4d %7.3f %9.0f %9.0f %4d  %s\n", tally.frames,
                            tally.area * 40 / kProbedFrames, tally.visible / kProbedFrames,
                            tally.anyChange / kProbedFrames, tally.greatestStep, name.c_str());
            }
            // The first two are means a frame: 0.25 is a quarter of the window's pixels, or one
            // frame in four. The two below are maxima, and may come from different frames.
            state.counters["window_changed_over_2"] = windowChanged / kProbedFrames;
            state.counters["frames_changed_over_2"] = framesChanged / kProbedFrames;
            state.counters["most_off_whole"] = mostOff;
            state.counters["most_pixels_off_whole"] = mostPixelsOff;
        }
    });
}
// The lobby with its carousel left alone.
void lobbyChanges(benchmark::State& state) {
    probeLobby(state, false);
}
// One iteration steps through all the frames. Its time also includes the wait, the reading back of
// pictures and the printing, so the results are in the table and the counters.
BENCHMARK(lobbyChanges)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void turningLobbyChanges(benchmark::State& state) {
    probeLobby(state, true);
}
BENCHMARK(turningLobbyChanges)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace grumbleton
