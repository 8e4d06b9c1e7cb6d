#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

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

class GraphicsDevice;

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
    void resetDrawCallCount() { drawCalls_ = 0; }

private:
    Vertex* append(const Material& material, std::size_t count);

    GraphicsDevice* device_;
    Material material_;
    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
    std::vector<Rect> scissors_;
    int drawCalls_ = 0;
};

} // namespace grumbleton::engine
