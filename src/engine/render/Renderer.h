#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Shortcuts.h"

namespace grumbleton::engine {

class Texture;

struct Vertex {
    Point position;
    Point coordinate; ///< In the texture: (0, 0) is its top left, (1, 1) its bottom right.
    Rgba color;       ///< Premultiplied; see Node::getVertexColor.
};

struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    /// An upright quad. The origin of `coordinates` is the top left of the picture's part.
    static Quad make(const Rect& area, const Rect& coordinates, Rgba color);
};

enum class Shader {
    Normal,
    /// The texture's brightness and alpha; the vertex colour is ignored.
    Gray,
};

/// Consecutive drawing with equal materials makes one draw call.
struct Material {
    Texture* texture = nullptr; ///< Null draws the plain vertex colours.
    BlendFunc blend;
    Shader shader = Shader::Normal;

    bool operator==(const Material&) const = default;
};

class DrawnPieces;
class GraphicsDevice;

/// Where the area counted by the renderers goes (Renderer::tallyAreas): for measurements.
struct AreaTally {
    /// Of the quads and triangles drawn, by texture (null for plain colours) and part.
    std::map<std::pair<const Texture*, int>, double> byTexture;
    /// Of the quads and triangles drawn, by the part drawn (Renderer::beginParts).
    std::unordered_map<int, double> byPart;
    /// Of the pictures of parts laid.
    double laid = 0;
    /// Where they were laid, each clipped to the area visible.
    std::vector<Rect> laidAreas;
};
class LayerTarget;

/// What a tree drew in the last walk that noted it for the window (Renderer::keepNotes): where its
/// pieces lie in that walk's list, the box round them, and a fingerprint of what it was drawn
/// under. Kept by a node that has children or drew more than one piece.
struct TreeNotes {
    /// Of its placing, colour, part and clip.
    std::uint64_t circumstances = 0;
    std::uint32_t walk = 0; ///< None yet.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    /// How many parts the tree begins and ends (Renderer::beginParts): two for each tree apart.
    std::int16_t partsInside = 0;
    /// Whether the tree clips or scissors anything, which its notes then do not stand for.
    bool clips = false;
    /// Round its pieces, where it has any.
    Rect box;
};

/// Collects what nodes draw into batches of triangles.
class Renderer {
public:
    /// Without a device the batches are built and counted but go nowhere.
    explicit Renderer(GraphicsDevice* device = nullptr) : device_(device) {}

    void drawQuad(const Material& material, const Quad& quad, const Transform& toWorld);
    void drawQuads(const Material& material, std::span<const Quad> quads, const Transform& toWorld);
    /// Three vertices for each triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       const Transform& toWorld);

    /// Limits drawing to a rectangle in world space, within any enclosing one.
    void pushScissor(const Rect& worldArea);
    void popScissor();

    /// Runs `drawContent` limited to where `drawStencil` draws, or to everywhere else when
    /// inverted. With a threshold below 1 only stencil pixels of a greater alpha count. May be
    /// nested 8 deep.
    void drawClipped(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted,
                     const std::function<void()>& drawContent);

    /// Sends the batch in hand.
    void flush();
    int getDrawCallCount() const { return drawCalls_; }
    /// Also the area drawn; and counts a frame begun.
    void resetDrawCallCount() {
        drawCalls_ = 0;
        areaDrawn_ = 0;
        ++frames_;
    }
    /// How many frames were begun.
    std::uint64_t getFrameCount() const { return frames_; }
    /// The area, in square points of the world, that the draw calls since the reset covered within
    /// the visible area, transparent parts included: what the software renderer's time follows.
    double getAreaDrawn() const { return areaDrawn_; }
    /// Adds the area that every renderer on a device counts from now on to `tally` (null for none).
    static void tallyAreas(AreaTally* tally);
    /// Where drawing can be seen, for counting the area: everywhere by default. On a device,
    /// batches that lie wholly outside it are not sent, except into a layer.
    void setVisibleArea(const Rect& area) { visibleArea_ = area; }
    /// Whether nothing drawn within a box of the world can show now: on a device, outside a layer,
    /// with the box wholly outside the visible area and the pixels along its edges.
    bool isUnseen(const Rect& worldBox) const;
    /// Notes each piece drawn from now on, clips included, in `pieces` (null for none). Without a
    /// device, clips are drawn as pieces of their own.
    void notePieces(DrawnPieces* pieces) { pieces_ = pieces; }
    /// Whether a piece that its scissor clips away wholly is noted too (not at first): it draws
    /// nothing, but a count of each node's pieces, each drawn apart from its parents, has it.
    void noteClippedAway(bool noted) { notesClippedAway_ = noted; }
    /// The node whose own drawing follows, noted with its pieces, and which of its own pieces.
    void setSource(const void* source, int detail = -1) {
        source_ = source;
        detail_ = detail;
    }

    // Where the window draws only what changed, the trees drawn apart (Node::setDrawnApart) divide
    // what a pass draws into parts, numbered in drawing order: the runs below, between and above
    // them are the even parts, the trees themselves the odd ones.

    /// Every part is drawn.
    static constexpr int kAllParts = -1;
    /// From now on trees drawn apart count as parts, from part 0, and only `only` is drawn.
    void beginParts(int only = kAllParts);
    /// Trees drawn apart are drawn as usual again.
    void endParts();
    /// Whether the tree that is about to be drawn begins a part of its own, which it then does:
    /// only while parts count, outside every clip, scissor and cached drawing.
    bool beginApart();
    void endApart();
    /// The part drawn now; the number of parts is one more than the last.
    int getPart() const { return part_; }
    /// Whether what is drawn now is left out.
    bool isSkipping() const { return only_ != kAllParts && part_ != only_; }
    /// Around the drawing of a cached tree, which is drawn whole into its picture.
    void enterCachedDrawing();
    void leaveCachedDrawing() { --cachedDepth_; }

    // A walk that notes the pieces for the window keeps each tree's notes with the tree. A later
    // one takes the pieces of a tree that has not changed, drawn under the same circumstances, from
    // the last walk's list instead of walking it; a pass on a device passes over the trees whose
    // notes of this frame's walk lie outside the visible area, or wholly in parts that it does not
    // draw.

    /// From now on each tree visited keeps its notes of this walk, and takes its pieces from
    /// `last`, the list of the walk before, where nothing it draws can have changed since
    /// (`reusing`).
    void keepNotes(const DrawnPieces* last, std::uint32_t lastWalk, bool reusing);
    /// The number of the walk that keeps its notes now; 0 for none.
    std::uint32_t getWalk() const { return walk_; }
    /// Whether trees are noted or passed over by their notes now.
    bool isWalkingByNotes() const { return walk_ != 0 || passing_ != 0; }
    /// A pass that passes over trees by their notes of `walk`; 0 for none.
    void passByNotesOf(std::uint32_t walk) { passing_ = walk; }
    /// Whether the tree need not be walked: its pieces were taken from the last walk, or nothing
    /// of it shows in this pass. `changed` tells whether it changed since it was last noted.
    bool passOver(TreeNotes& notes, const Transform& toWorld, Rgba color, bool changed);
    /// Around the walk of a tree that was not passed over. Notes are kept, or let go of, for a tree
    /// that may `branch` (one with children) or drew more than one piece.
    void beginTree();
    void endTree(std::unique_ptr<TreeNotes>& notes, const Transform& toWorld, Rgba color,
                 bool branch);
    /// How many trees the last walks took from the list before; for tests and measurements.
    std::uint64_t getTreesTaken() const { return treesTaken_; }

    GraphicsDevice* getDevice() const { return device_; }
    /// Whether a part of the frame can be drawn into a layer of its own now: on a device, outside
    /// every clip and scissor.
    bool canDrawLayer() const;
    /// Sends the batch in hand and lays a layer's pixels over the frame: with `areas`, only within
    /// them (see GraphicsDevice::drawLayer).
    void drawLayer(const LayerTarget& target, std::span<const Rect> areas = {},
                   bool replacing = false);

private:
    Vertex* append(const Material& material, std::size_t count);
    /// Of a triangle, or with `parallelogram` of the parallelogram on its first corner.
    void countArea(Point first, Point second, Point third, bool parallelogram);
    /// Widens the batch's box by the placed corners, and notes them as a piece.
    /// `quad` for the six corners of a quad, two of which repeat.
    void notePlaced(const Material& material, const Vertex* corners, std::size_t count,
                    bool quad = false);
    bool isDrawingStencil() const;
    /// What, besides its own placing and colour, decides how a tree is noted here.
    std::uint64_t stateKey() const;
    void drawClippedHere(const std::function<void()>& drawStencil, float alphaThreshold,
                         bool inverted, const std::function<void()>& drawContent);
    /// Runs `draw` with the clip's part of the pieces' fingerprints changed by `kind`.
    void inClipState(std::uint64_t kind, bool stencil, const std::function<void()>& draw);

    GraphicsDevice* device_;
    Material material_;
    /// What every quad of the batch in hand allows.
    DrawShortcuts shortcuts_ = DrawShortcuts::all();
    /// Notes what the quad whose corners were just placed allows, on a device.
    void noteShortcuts(const Material& material, const Vertex* corners);
    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
    std::vector<Rect> scissors_;
    int drawCalls_ = 0;
    double areaDrawn_ = 0;
    std::uint64_t frames_ = 0;
    std::optional<Rect> visibleArea_;
    std::optional<Rect> batchBox_;
    DrawnPieces* pieces_ = nullptr;
    bool notesClippedAway_ = false;
    const void* source_ = nullptr;
    int detail_ = -1;
    std::uint64_t clipState_ = 0;
    std::vector<std::uint64_t> outerClipStates_;
    bool notingStencil_ = false;
    bool splitting_ = false;
    int only_ = kAllParts;
    int part_ = 0;
    int clipDepth_ = 0;
    int cachedDepth_ = 0;
    /// Where the pieces of the outermost cached drawing begin in the list noted.
    std::size_t cachedFirst_ = 0;
    /// A cached drawing is laid as one picture: a piece in it that can make it less opaque may
    /// show what lies below through any of its pieces before, which then hide nothing.
    void noteLoweredInCache();
    /// Keeping notes: the walk's number, and the one before whose list may be taken from.
    std::uint32_t walk_ = 0;
    std::uint32_t lastWalk_ = 0;
    const DrawnPieces* lastPieces_ = nullptr;
    bool reusing_ = false;
    std::uint32_t passing_ = 0;
    /// What each tree being walked has drawn so far, and how it began.
    struct OpenTree {
        std::optional<Rect> box;
        std::uint32_t first = 0;
        int part = 0;
        std::uint64_t clipsBefore = 0;
        std::uint64_t state = 0;
    };
    std::vector<OpenTree> openTrees_;
    std::uint64_t clipsBegun_ = 0;
    std::uint64_t treesTaken_ = 0;
};

} // namespace grumbleton::engine
