#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace grumbleton::engine {

/// The vertex shader of every drawing program: positions in the world's points, colour and texture
/// coordinates passed on as they are.
inline constexpr const char* kSpriteVertexShader = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform vec2 u_worldSize;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = vec4(a_position / u_worldSize * 2.0 - 1.0, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

/// A texture that drawing can be sent to instead of the frame, with a stencil that the targets of
/// its size share: as large as the frame, or a part of it whose bottom left pixel lies at `left`,
/// `bottom` of the frame. It belongs to the context that was current when it was made.
class LayerTarget {
public:
    LayerTarget(int width, int height, int left = 0, int bottom = 0);
    LayerTarget(const LayerTarget&) = delete;
    LayerTarget& operator=(const LayerTarget&) = delete;
    ~LayerTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    int left() const { return left_; }
    int bottom() const { return bottom_; }
    bool isPart() const { return left_ != 0 || bottom_ != 0; }
    /// How many there are, in every context: each holds its pixels, and those of a size a stencil.
    static int countAlive();
    int context() const { return context_; }
    unsigned texture() const { return color_; }
    unsigned framebuffer() const { return framebuffer_; }

private:
    int width_;
    int height_;
    int left_;
    int bottom_;
    int context_;
    unsigned color_ = 0;
    unsigned stencil_ = 0;
    unsigned framebuffer_ = 0;
};

/// The OpenGL state behind the Renderer. It lives as long as its context, which must be current.
class GraphicsDevice {
public:
    /// Null, with the reason in the log, when the shaders do not build.
    static std::unique_ptr<GraphicsDevice> create();
    GraphicsDevice();
    ~GraphicsDevice();

    /// Differs for each device; 0 while there is none.
    static int currentContext();
    /// `pixels` may be null.
    static void fillTexture(unsigned name, int width, int height, const Rgba* pixels);
    /// Binds the texture, unless it is bound already. Textures are bound only through this.
    static void bindTexture(unsigned name);
    /// Deletes the texture, and forgets that it was bound.
    static void deleteTexture(unsigned name);
    /// Forgets which texture is bound, so that the next one is bound whatever GL calls made
    /// outside the device left bound.
    static void forgetBoundTexture();
    /// Overwrites whole rows of a filled texture, from `firstRow` down.
    static void fillTextureRows(unsigned name, int firstRow, int width, int rows,
                                const Rgba* pixels);
    /// Binds `framebuffer` for drawing; on a renderer that draws on the processor, only once the
    /// drawing sent to the one bound before is done. Each change of framebuffer hands what was
    /// drawn before it to that renderer's threads as a batch of its own, and the renderer keeps
    /// every batch it made, with the textures and pictures it drew from, until it takes that
    /// batch's room for a later one: with batches sent faster than they are drawn it makes more,
    /// and those then hold the textures of screens long gone. Waiting keeps them to one or two.
    static void bindFramebuffer(unsigned framebuffer);
    /// How many times `bindFramebuffer` changed the framebuffer bound, in every context.
    static std::uint64_t getFramebufferChanges();
    /// On a renderer that draws on the processor, has it let go of the textures and pictures held
    /// by the batch it drew last (see bindFramebuffer): once a screen has gone, its sheets would
    /// otherwise stay alive until the next one has drawn, beside those it loads first.
    static void letGoOfLastBatch();
    /// Whether the current context draws on the processor, not on a graphics card.
    static bool drawsOnProcessor();
    /// Whether the current context samples textures kept as blocks (base/BlockPicture.h).
    static bool takesBlocks();
    /// Makes room for a texture of blocks, whose rows `fillBlockRows` then fills.
    static void fillBlockTexture(unsigned name, int width, int height);
    /// `rows` is a multiple of 4 but at the bottom, as is `firstRow`.
    static void fillBlockRows(unsigned name, int firstRow, int width, int rows,
                              std::string_view blocks);

    /// Clears the bound framebuffer, unless `background` is empty, and maps a world of `worldSize`
    /// onto its `viewport` pixels. With an `area` of the world, everything until the next frame,
    /// clearing included, stays within its pixels (layers aside).
    void beginFrame(Size worldSize, const Rect& viewport, std::optional<Rgba> background,
                    const Rect* area = nullptr);
    /// With `shortcuts` that the vertices allow, the same pixels by a faster path.
    void draw(const Material& material, std::span<const Vertex> vertices,
              DrawShortcuts shortcuts = {});
    /// In world space; null for none.
    void setScissor(const Rect* area);

    /// Drawing now shapes a clip. False when clips are nested too deep.
    bool beginStencil(float alphaThreshold, bool inverted);
    /// Drawing is now limited by that clip.
    void beginClippedContent();
    void endClip();
    bool isDrawingStencil() const { return clips_.back().writeBit != 0; }

    // Drawing a part of the frame into a layer of its own, outside any clip and scissor.

    /// Whether no clip is in force, so that a layer can be begun.
    bool isUnclipped() const { return clips_.size() == 1 && !layerOpen_; }
    /// The pixels a layer of this frame needs.
    std::array<int, 2> getLayerSize() const;
    /// The frame's pixels that a box of the world touches, within those of a layer: left, bottom,
    /// right, top.
    std::array<int, 4> pixelsOf(const Rect& worldBox) const;
    /// Where a layer's pixels lie in the world.
    Rect worldBoxOf(const LayerTarget& target) const;
    Size getWorldSize() const { return worldSize_; }
    Rect getViewport() const { return viewport_; }
    /// Drawing goes into `target`, cleared to transparent, until `endLayer`.
    void beginLayer(const LayerTarget& target);
    void endLayer();
    /// Lays the layer's pixels over the frame where they lie, one to one, with premultiplied
    /// blending: with `areas` of the world, only there, on the nearest whole pixels. `replacing`
    /// puts the layer's colours as they would show over black, and its alpha, in place of the
    /// frame's.
    void drawLayer(const LayerTarget& target, std::span<const Rect> areas = {},
                   bool replacing = false);
    bool isLayerOpen() const { return layerOpen_; }
    /// Replaces the pixels of the framebuffer that is bound, which is of the target's size, with
    /// the target's: within `boxes` (left, bottom, right, top, in pixels) or, with none, all.
    void copyWhole(const LayerTarget& target, std::span<const std::array<int, 4>> boxes = {});

private:
    enum ProgramKind { kPlain, kTextured, kUntinted, kGray, kAlphaTest, kProgramCount };

    struct Program {
        unsigned name = 0;
        int worldSize = -1;
        int threshold = -1;
        /// The uniforms' values as last sent; a uniform starts at zero.
        Size sentWorldSize;
        float sentThreshold = 0;
    };

    /// Each level of nesting owns one bit of the stencil buffer.
    struct Clip {
        unsigned requiredBits = 0;
        unsigned writeBit = 0;
        bool inverted = false;
        float alphaThreshold = 1;
    };

    ProgramKind programFor(const Material& material, DrawShortcuts shortcuts) const;
    void applyClip();
    Transform worldToPixels() const;
    /// Draws with the texture bound, which gives the colours alone.
    void drawTextured(std::span<const Vertex> vertices, Size space);
    /// Makes the program the one in use, for a world of `worldSize`, unless it is already.
    void useProgram(Program& program, Size worldSize);
    void setBlending(BlendFunc blend);
    /// Sets the vertex attributes and draws.
    void sendTriangles(std::span<const Vertex> vertices);

    std::array<Program, kProgramCount> programs_;
    unsigned usedProgram_ = 0;
    Size worldSize_;
    Rect viewport_;
    /// The frame's pixels that drawing is limited to: left, bottom, right, top.
    std::optional<std::array<int, 4>> frameArea_;
    std::vector<Clip> clips_{Clip{}};
    bool layerOpen_ = false;
    /// The frame's pixel at the open layer's bottom left.
    std::array<int, 2> layerOrigin_{};
    int outerFramebuffer_ = 0;
};

} // namespace grumbleton::engine
