#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/SquareGrid.h"
#include "engine/window/WindowParts.h"

struct SDL_Window;

namespace grumbleton::engine {

class Node;
struct WindowOptions;

/// A window of its own that tells of a failure and waits to be closed; false, at once, where no
/// window can be shown.
bool showErrorWindow(const std::string& title, const std::string& message);

/// An OpenGL ES 2 context, in a window or off screen. Only one exists at a time.
class Display {
public:
    /// Both give null after logging one line that says what to do.
    static std::unique_ptr<Display> openWindow(const WindowOptions& options);
    static std::unique_ptr<Display> openOffscreen();

    explicit Display(bool isWindow) : isWindow_(isWindow) {}
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    bool isWindow() const { return isWindow_; }
    Size getPixelSize() const;
    /// Maps a world of that size to the window's mouse coordinates, y down.
    Transform worldToWindow(Size worldSize) const;

    /// Shows the scene, which may be null, in the window: as large as fits, between black bars.
    /// Only the parts of the picture that can differ from the one shown before are drawn again,
    /// into a picture of the window's size that is kept: where the window system can show parts of
    /// a window, the window's own back buffer, of which only those parts are shown; else a picture
    /// of its own, copied whole to the window before the buffers are swapped.
    /// False, with nothing done, when no part can differ and the window has kept its picture.
    bool present(Node* scene, Size worldSize);
    /// The window lost its picture (uncovered, resized): the next `present` shows all of it.
    void showWholeNext() { showWhole_ = true; }
    /// Lets go of the pictures of the parts of the scene shown (Node::setDrawnApart) at once, not
    /// at the next `present`: for a scene that is leaving, whose next may load much first.
    void forgetParts();
    /// Whether `present` sends only the parts drawn again to the window.
    bool showsParts() const { return parts_.canShowParts(); }
    /// Where the last `update` drew, in the world: null for everywhere.
    const std::optional<std::vector<Rect>>& getDrawnAreas() const { return drawnAreas_; }
    /// What the last `present` sent to the window, in pixels; none after one that sent nothing.
    const std::vector<PixelBox>& getShownBoxes() const { return shownBoxes_; }
    /// What `present` does before it copies the picture to the window, at `pixelSize`.
    bool update(Node* scene, Size worldSize, Size pixelSize);
    /// The picture kept for the window; empty before the first.
    Image getShownPicture() const;
    /// The same into a picture of `pixelSize`.
    Image render(const std::vector<Node*>& nodes, Size worldSize, Size pixelSize, Rgba background);
    /// The scene drawn whole where the picture kept lies, which then gets its own pixels back: the
    /// window's buffer may fill a pixel that lies exactly on an edge otherwise than a picture does.
    Image renderWhereKept(Node* scene, Size worldSize);
    int getDrawCallCount() const { return renderer_.getDrawCallCount(); }
    /// How many trees the walks that note what changed took from the frame before, unwalked.
    std::uint64_t getTreesTaken() const { return treesTaken_; }
    /// In square points of the world; see Renderer::getAreaDrawn.
    double getAreaDrawn() const { return renderer_.getAreaDrawn(); }

private:
    /// Each part of the picture drawn again is a pass over the scene.
    static constexpr std::size_t kMostAreas = 8;
    /// The squares, in points, by which the parts of a scene laid over each other tell where they
    /// show something.
    static constexpr float kSquareOfParts = 16;

    bool startVideo();
    bool createContext(const WindowOptions& options, unsigned flags);
    /// Within `area` of the world, when there is one.
    void draw(const std::vector<Node*>& nodes, Size worldSize, Size pixelSize, Rgba background,
              const Rect* area = nullptr);
    /// Where the picture kept must be drawn again to show the scene: null for everywhere.
    std::optional<std::vector<Rect>> areasToDraw(Node* scene, Size worldSize, Size pixelSize);
    /// Sends the boxes of the kept picture to the window.
    void showBoxes(std::vector<PixelBox> boxes);
    /// Whether the picture kept is the window's own back buffer, which is then never swapped and
    /// keeps its pixels from one frame to the next: drawn into, it needs no copy to be shown.
    bool keepsInWindow() const { return parts_.canShowParts(); }
    /// The framebuffer that holds the picture kept.
    unsigned shownFramebuffer() const;
    /// The picture of one part of the scene: a tree drawn apart (Node::setDrawnApart), or what
    /// lies between such trees, below or above them.
    struct KeptPart {
        std::unique_ptr<LayerTarget> picture;
        /// Where it shows something.
        SquareGrid shows;
        /// Which part it is, and where its picture laid would not show it as drawn over the parts
        /// below, as a later piece of it blends over light it adds (lightsBlendedOver).
        int part = 0;
        SquareGrid overLight;
        /// Whether anything in it adds light to what lies below it.
        bool addsLight = false;
        /// Where its picture is out of date, for the parts but the first and the last: as it is
        /// not laid there (within `overLight`), or as a small change there was drawn in its place
        /// wherever it was laid (keptInPlace). It is drawn in place there until its picture is
        /// next drawn into. For the last, while its parts are shown, where a small change of it
        /// is drawn in place of its picture (`lastStale_` keeps it out of date).
        SquareGrid stale;
    };
    /// Whether the change of `kept`'s part at `damage` is small enough to leave its picture out of
    /// date there, marked `stale`, its part drawn in its place wherever the picture is laid.
    static bool keptInPlace(KeptPart& kept, const SquareGrid& damage);
    /// What of `areas`, where the part of `kept` changed, its picture must be drawn in: all but
    /// where it is not laid; and where it is laid again but was left out of date (`stale`).
    static std::vector<Rect> outsideLight(KeptPart& kept, std::vector<Rect> areas,
                                          const SquareGrid& damage);
    /// Brings the pictures of the parts of the scene up to date where they changed, and that of
    /// all but the last laid over each other; notes where the window changes.
    void keepParts(Node& scene, Size worldSize, Size pixelSize, bool whole);
    /// Lays the parts' pictures into the window where it changes.
    void showParts(Node& scene, Size worldSize, Size pixelSize, bool whole);
    /// Draws `part` of the scene within each of `areas` into the bound framebuffer, each cleared
    /// to `background` first unless it is empty.
    void drawPart(Node& scene, int part, const std::vector<Rect>& areas, Size worldSize,
                  Size pixelSize, std::optional<Rgba> background);
    /// Lays `below` in place of what was there and draws `part` over it, within each of `areas`,
    /// on whole pixels, in turn, into the bound framebuffer.
    void drawOver(const LayerTarget& below, Node& scene, int part, const std::vector<Rect>& areas,
                  Size worldSize, Size pixelSize);
    /// The pictures of the parts but the last that are laid: without the first while the second's
    /// holds it.
    std::span<const KeptPart> lowerPictures() const;
    /// Where the part just below the last draws nothing, as where a tree apart that draws nothing
    /// itself divides the scene in two, the parts below it are kept as a chain (`chained_`): each
    /// part's picture holds the parts below it, their picture laid and the part drawn over it, so
    /// that a change of a part costs the layers of that part and those above it, not those below.
    /// The last part is drawn in the window over the topmost picture wherever the window changes,
    /// and no picture of it is kept, as one laid would blend its additive glows unlike the window.
    /// Brings the chain's pictures up to date where their parts, or those below them, changed.
    /// `drawing` tells which parts have pieces in this frame.
    void keepChain(Node& scene, const std::vector<bool>& drawing, Size worldSize, Size pixelSize);
    void showLastOverFirst(Node& scene, Size worldSize, Size pixelSize, bool whole);
    /// Lays the pictures of `parts` and then `last` over each other where `where` is marked,
    /// into the bound framebuffer, the first in place of what was there; `fresh` clears it first.
    /// Where a picture but the first cannot be laid (KeptPart::overLight), its part of the scene
    /// is drawn in its place.
    void layParts(Node& scene, std::span<const KeptPart> parts, const KeptPart* last,
                  const SquareGrid& where, Size worldSize, Size pixelSize, bool fresh);

    bool isWindow_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GraphicsDevice> device_;
    Renderer renderer_;
    /// The picture kept, where it is not the window's back buffer.
    std::unique_ptr<LayerTarget> shown_;
    DrawnPieces shownPieces_;
    Size shownWorld_;
    /// The pixels and context of the picture kept; none before the first.
    Size shownPixels_;
    int shownContext_ = 0;
    /// Where the last `update` drew: null for everywhere.
    std::optional<std::vector<Rect>> drawnAreas_;
    WindowParts parts_;
    bool showWhole_ = true;
    std::vector<PixelBox> shownBoxes_;
    /// The parts' pictures, where the scene has trees drawn apart; else none.
    std::vector<KeptPart> partPictures_;
    int partCount_ = 1;
    /// Where each part changed since the frame before.
    std::vector<std::vector<Rect>> partDamage_;
    /// Where each part's picture is out of date, left so under opaque pictures of later parts
    /// (see changedAreas).
    std::vector<std::vector<Rect>> hidden_;
    /// Notes what this frame leaves out of date under covers, `fresh` by part, and has each part
    /// drawn again where what it left so before is no longer hidden.
    void reviewHidden(std::vector<std::vector<Rect>> fresh);
    /// The parts but the last laid over each other: where only the last part changes, which it
    /// does most often, the window is laid from this and the last part.
    KeptPart under_;
    /// The last part laid over the one below it, and where that is out of date (see showParts).
    KeptPart above_;
    SquareGrid aboveStale_;
    /// Where the last part changed in the frames drawn lately: since the latest of every few,
    /// and in the few before; and how many frames drawn the first holds.
    SquareGrid lastSince_;
    SquareGrid lastBefore_;
    int lastSinceFrames_ = 0;
    /// Whether the parts below the last are kept as a chain (see keepChain).
    bool chained_ = false;
    /// Whether every part's picture was drawn anew in this frame; in a chain, the topmost.
    bool partsNew_ = false;
    /// Whether the second part's picture holds the first part too, drawn over it; and for how many
    /// frames drawn the first part has stayed as it is.
    bool overFirst_ = false;
    int firstStill_ = 0;
    /// Where the window changes in this frame, with parts laid over each other, and where a part
    /// below the last does.
    SquareGrid changed_;
    SquareGrid lowerChanged_;
    /// Where `under_` is out of date: where parts below the last changed since it was laid.
    SquareGrid underStale_;
    /// Where the last part changed in this frame and in the one drawn before.
    SquareGrid lastChanged_;
    SquareGrid lastChangedBefore_;
    /// Where the last part's picture is out of date: its changes were drawn into the window only.
    SquareGrid lastStale_;
    /// The walk that noted `shownPieces_` (Renderer::keepNotes), and the changes counted then.
    std::uint32_t notedWalk_ = 0;
    std::uint64_t unattributedAtWalk_ = 0;
    std::uint64_t texturesAtWalk_ = 0;
    std::uint64_t treesTaken_ = 0;
};

/// The pixels of a framebuffer of `pixelSize` that show `area` of a world of `worldSize` drawn as
/// large as fits between bars, rounded outwards.
PixelBox pixelBoxOf(const Rect& area, Size worldSize, Size pixelSize);

/// `area` of a world of `worldSize` drawn into `pixelSize`, grown to whole pixels: where a picture
/// is laid and where drawing is cut off then agree.
Rect onWholePixels(const Rect& area, Size worldSize, Size pixelSize);

/// The largest centred rectangle of the world's proportions in `space`, on whole pixels.
Rect fitWithBars(Size worldSize, Size space);

} // namespace grumbleton::engine
