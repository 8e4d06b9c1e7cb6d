#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace grumbleton::engine {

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

    /// Clears the bound framebuffer and maps a world of `worldSize` onto its `viewport` pixels.
    void beginFrame(Size worldSize, const Rect& viewport, Rgba background);
    void draw(const Material& material, std::span<const Vertex> vertices);
    /// In world space; null for none.
    void setScissor(const Rect* area);

    /// Drawing now shapes a clip. False when clips are nested too deep.
    bool beginStencil(float alphaThreshold, bool inverted);
    /// Drawing is now limited by that clip.
    void beginClippedContent();
    void endClip();
    bool isDrawingStencil() const { return clips_.back().writeBit != 0; }

private:
    enum ProgramKind { kPlain, kTextured, kGray, kAlphaTest, kProgramCount };

    struct Program {
        unsigned name = 0;
        int worldSize = -1;
        int threshold = -1;
    };

    /// Each level of nesting owns one bit of the stencil buffer.
    struct Clip {
        unsigned requiredBits = 0;
        unsigned writeBit = 0;
        bool inverted = false;
        float alphaThreshold = 1;
    };

    ProgramKind programFor(const Material& material) const;
    void applyClip();

    std::array<Program, kProgramCount> programs_;
    Size worldSize_;
    Rect viewport_;
    std::vector<Clip> clips_{Clip{}};
};

} // namespace grumbleton::engine
