/*
 * Draws batches of triangles through OpenGL ES 2, with clips kept as bits of the stencil buffer
 * and layers drawn into textures. create builds the programs, beginFrame sets the mapping from
 * world to pixels that later calls use, and draw picks a program from the material and the clip on
 * top of the stack. A clip goes through beginStencil, beginClippedContent and endClip; a layer
 * through beginLayer, endLayer and then drawLayer. Values already sent to GL are remembered to
 * skip repeats, and a context number shows which context a layer target or cached answer belongs
 * to.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/render/Damage.h"
#include "engine/render/SquareGrid.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/render/Damage.h"
#include "engine/render/Texture.h"

namespace grumbleton::engine {

namespace {

constexpr std::size_t kStencilBits = 8;

enum Attribute : GLuint { kPosition, kColor, kCoordinate };

// Medium precision cannot address single pixels of a large sheet.
constexpr const char* kFragmentHeader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    uniform float u_threshold;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    )";

/// In the order of ProgramKind.
constexpr std::array kFragmentBodies{
    "gl_FragColor = v_color;",
    "gl_FragColor = v_color * texture2D(u_texture, v_texCoord);",
    "gl_FragColor = texture2D(u_texture, v_texCoord);",
    "vec4 texel = texture2D(u_texture, v_texCoord);"
    "gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);",
    "if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;"
    "gl_FragColor = v_color;",
};

// Number of the context whose device is alive, 0 while there is none; numbers come from
// contextsMade and are not reused, so a remembered one shows whether its GL names still mean
// anything.
int liveContext = 0;
int layerTargetsAlive = 0;
int contextsMade = 0;

/// Whether the driver's string names any of these.
bool glStringHasAny(GLenum which, std::initializer_list<std::string_view> names) {
    const auto* text = reinterpret_cast<const char*>(glGetString(which));
    const std::string_view said = text != nullptr ? text : "";
    return std::ranges::any_of(
        names, [said](std::string_view name) { return said.find(name) != std::string_view::npos; });
}

/// A question about the driver, asked again only when a new context is made.
class ContextAnswer {
public:
    template <typename Question>
    bool ask(Question question) {
        // Both numbers start at 0, so before the first device the answer is false without a GL
        // call; a new number makes the question run again.
        if (std::exchange(askedOf_, liveContext) != liveContext) {
            answer_ = question();
        }
        return answer_;
    }

private:
    int askedOf_ = 0;
    bool answer_ = false;
};

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// 0 on failure.
GLuint buildProgram(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kSpriteVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER,
                 fmt::format("{}void main() {{ {} }}", kFragmentHeader, fragmentBody).c_str());
    // Locations take effect at linking, so they are bound first; being the same in every program,
    // they let one set of enabled arrays serve them all.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kCoordinate, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logInfo("A shader does not build: {}", reason.data());
        return 0;
    }
    return program;
}

GLint toPixel(float value) {
    return static_cast<GLint>(std::lround(value));
}

/// A stencil that the layer targets of one size share: each clip clears its bit as it begins and
/// a layer is begun only outside any clip, so what one target leaves in it is never read by
/// another.
struct SharedStencil {
    int context = 0;
    int width = 0;
    int height = 0;
    GLuint name = 0;
    int users = 0;
};

std::vector<SharedStencil>& sharedStencils() {
    static std::vector<SharedStencil> stencils;
    return stencils;
}

// Two targets of 800 by 600 get one renderbuffer: the first call makes it with one user, the
// second only raises the count to 2. Each call needs one giveBackStencil.
GLuint takeStencil(int width, int height) {
    auto& stencils = sharedStencils();
    const int context = GraphicsDevice::currentContext();
    // The names of a context that has gone went with it.
    std::erase_if(stencils,
                  [context](const SharedStencil& each) { return each.context != context; });
    const auto found = std::ranges::find_if(stencils, [&](const SharedStencil& each) {
        return each.width == width && each.height == height;
    });
    if (found != stencils.end()) {
        ++found->users;
        return found->name;
    }
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    stencils.push_back({context, width, height, name, 1});
    return name;
}

void giveBackStencil(int context, GLuint name) {
    auto& stencils = sharedStencils();
    const auto found = std::ranges::find_if(stencils, [&](const SharedStencil& each) {
        return each.context == context && each.name == name;
    });
    if (found == stencils.end() || --found->users > 0) {
        return;
    }
    if (context == GraphicsDevice::currentContext()) {
        glDeleteRenderbuffers(1, &name);
    }
    stencils.erase(found);
}

} // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::create() {
    auto device = std::make_unique<GraphicsDevice>();
    for (std::size_t kind = 0; kind < kProgramCount; ++kind) {
        const GLuint name = buildProgram(kFragmentBodies[kind]);
        if (name == 0) {
            return nullptr;
        }
        // A uniform that the linked program does not use gives -1, which is how draw knows to
        // leave the threshold alone.
        device->programs_[kind] = {name, glGetUniformLocation(name, "u_worldSize"),
                                   glGetUniformLocation(name, "u_threshold")};
    }
    return device;
}

GraphicsDevice::GraphicsDevice() {
    // Takes a fresh number, which the destructor replaces with 0; the old device therefore has to
    // be gone before the next one is made, or the newer number would be wiped.
    liveContext = ++contextsMade;
    // Blending switched on is the resting state: methods that turn it off turn it on again before
    // they return.
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPosition, kColor, kCoordinate}) {
        glEnableVertexAttribArray(attribute);
    }
}

GraphicsDevice::~GraphicsDevice() {
    liveContext = 0;
}

int GraphicsDevice::currentContext() {
    return liveContext;
}

bool GraphicsDevice::takesBlocks() {
    static ContextAnswer takes;
    return takes.ask([] {
        return glStringHasAny(GL_EXTENSIONS, {"GL_EXT_texture_compression_s3tc",
                                              "GL_ANGLE_texture_compression_dxt5"});
    });
}

bool GraphicsDevice::drawsOnProcessor() {
    static ContextAnswer onProcessor;
    return onProcessor.ask([] { return glStringHasAny(GL_RENDERER, {"llvmpipe", "softpipe"}); });
}

void GraphicsDevice::beginFrame(Size worldSize, const Rect& viewport,
                                std::optional<Rgba> background, const Rect* area) {
    worldSize_ = worldSize;
    viewport_ = viewport;
    frameArea_.reset();
    // What was drawn between frames may have bound programs and textures of its own.
    usedProgram_ = 0;
    forgetBoundTexture();
    if (area != nullptr) {
        // Every pixel the area touches, but for a hair: an area on whole pixels, as pictures are
        // laid (Display), may land that far off them in floats, and would take in a row more.
        constexpr float kHair = 1.0f / 256;
        // An upper edge that lands on 10.002 becomes 9.998 and rounds up to 10, where without the
        // hair it would give 11; a lower edge of 9.999 likewise gives 10, not 9.
        const Rect box = worldToPixels().bounds(*area);
        frameArea_ = {static_cast<int>(std::floor(box.minX() + kHair)),
                      static_cast<int>(std::floor(box.minY() + kHair)),
                      static_cast<int>(std::ceil(box.maxX() - kHair)),
                      static_cast<int>(std::ceil(box.maxY() - kHair))};
    }
    // glClear heeds the scissor but not the viewport, so the scissor has to be set by now; with no
    // area the clear fills the whole framebuffer.
    setScissor(nullptr);
    glViewport(toPixel(viewport.minX()), toPixel(viewport.minY()), toPixel(viewport.size.width),
               toPixel(viewport.size.height));
    if (background) {
        glClearColor(background->r / 255.0f, background->g / 255.0f, background->b / 255.0f,
                     background->a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

GraphicsDevice::ProgramKind GraphicsDevice::programFor(const Material& material,
                                                       DrawShortcuts shortcuts) const {
    if (material.texture == nullptr) {
        return kPlain;
    }
    // While a stencil is drawn only the shape counts, so this comes before the choice of shader
    // and tint. A threshold below 1 shapes the clip by the texture's alpha: at 0.5 a texel of
    // alpha 0.5 is dropped and one of 0.6 kept. From 1 up the whole triangles count.
    if (isDrawingStencil()) {
        return clips_.back().alphaThreshold < 1 ? kAlphaTest : kPlain;
    }
    if (material.shader == Shader::Gray) {
        return kGray;
    }
    return shortcuts.untinted ? kUntinted : kTextured;
}

void GraphicsDevice::draw(const Material& material, std::span<const Vertex> vertices,
                          DrawShortcuts shortcuts) {
    Program& program = programs_[programFor(material, shortcuts)];
    useProgram(program, worldSize_);
    // The uniform is written to the program in use, so useProgram comes first; the value sent last
    // is kept for each program and an equal one is not sent again.
    if (program.threshold >= 0 && program.sentThreshold != clips_.back().alphaThreshold) {
        program.sentThreshold = clips_.back().alphaThreshold;
        glUniform1f(program.threshold, program.sentThreshold);
    }
    if (material.texture != nullptr) {
        bindTexture(material.texture->upload());
        material.texture->sampleNearest(shortcuts.nearest && !isDrawingStencil());
    }
    // Blending a fully opaque picture normally puts its colours in place.
    const bool blends = !shortcuts.opaque || isDrawingStencil();
    if (blends) {
        setBlending(material.blend);
    } else {
        glDisable(GL_BLEND);
    }
    sendTriangles(vertices);
    if (!blends) {
        glEnable(GL_BLEND);
    }
}

void GraphicsDevice::setBlending(BlendFunc blend) {
    // Kept as a premultiplied picture of its own, a layer's alpha is how much it covers: blending
    // that adds to what lies below covers no more of it, and the rest covers as an opaque picture
    // of its alpha would. Laid over the frame, the layer then shows as its drawing would have.
    const auto source = static_cast<GLenum>(blend.source);
    const auto destination = static_cast<GLenum>(blend.destination);
    // With 0.5 in the layer and a source alpha of 0.5, an adding blend leaves 0.5, while one with
    // OneMinusSourceAlpha gives 0.5 + 0.5 * 0.5 = 0.75. Other blends treat alpha like the colours.
    if (blend.destination == BlendFactor::One) {
        glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE);
    } else if (blend.destination == BlendFactor::OneMinusSourceAlpha) {
        glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glBlendFunc(source, destination);
    }
}

// Needs at least one vertex, as the front of an empty span is undefined. The pointers are
// addresses in the caller's memory, read during glDrawArrays, so no buffer may be bound to
// GL_ARRAY_BUFFER and the vertices need to live only until the return.
void GraphicsDevice::sendTriangles(std::span<const Vertex> vertices) {
    const Vertex& first = vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kCoordinate, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.coordinate);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

// Scales first, then moves: a world 400 wide on a viewport 800 wide that starts at pixel 100 puts
// x = 50 at 100 + 50 * 2 = 200.
Transform GraphicsDevice::worldToPixels() const {
    return Transform::translation(viewport_.origin) *
           Transform::scaling(viewport_.size.width / worldSize_.width,
                              viewport_.size.height / worldSize_.height);
}

void GraphicsDevice::setScissor(const Rect* area) {
    // Layers are drawn whole, whatever part of the frame is.
    const bool inFrameArea = frameArea_ && !layerOpen_;
    if (area == nullptr && !inFrameArea) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    std::array<int, 4> edges{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    if (area != nullptr) {
        const Rect box = worldToPixels().bounds(*area).intersection(viewport_);
        // Pixels are counted from the open layer's corner: frame pixel 120 is pixel 20 of a layer
        // whose left is 100. Outside a layer the origin is zero.
        edges = {toPixel(box.minX()) - layerOrigin_[0], toPixel(box.minY()) - layerOrigin_[1],
                 toPixel(box.maxX()) - layerOrigin_[0], toPixel(box.maxY()) - layerOrigin_[1]};
    }
    if (inFrameArea) {
        const auto& frame = *frameArea_;
        edges = {std::max(edges[0], frame[0]), std::max(edges[1], frame[1]),
                 std::min(edges[2], frame[2]), std::min(edges[3], frame[3])};
    }
    glEnable(GL_SCISSOR_TEST);
    // Edges that miss each other, say left 300 and right 200, give a width of 0 and nothing is
    // drawn; GL rejects a negative width.
    glScissor(edges[0], edges[1], std::max(0, edges[2] - edges[0]),
              std::max(0, edges[3] - edges[1]));
}

bool GraphicsDevice::beginStencil(float alphaThreshold, bool inverted) {
    const std::size_t depth = clips_.size() - 1;
    // A false return leaves the stack as it was, so endClip may follow only a call that returned
    // true.
    if (depth == kStencilBits) {
        return false;
    }
    const unsigned bit = 1U << depth;
    // glClear obeys the mask, so only this level's bit is reset and the enclosing clips keep
    // theirs: at depth 2 the bit is 4. Inverted, it starts set and the shapes drawn clear it.
    glStencilMask(bit);
    glClearStencil(inverted ? static_cast<GLint>(bit) : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    clips_.push_back({clips_.back().requiredBits, bit, inverted, alphaThreshold});
    applyClip();
    return true;
}

void GraphicsDevice::beginClippedContent() {
    // The content goes where the enclosing level's would, which may itself be a stencil.
    Clip content = clips_[clips_.size() - 2];
    // In the second of two nested clips the enclosing content requires 1 and this level wrote 2,
    // so drawing now passes where both bits are set, 3.
    content.requiredBits |= clips_.back().writeBit;
    clips_.back() = content;
    applyClip();
}

void GraphicsDevice::endClip() {
    clips_.pop_back();
    applyClip();
}

void GraphicsDevice::applyClip() {
    const Clip& clip = clips_.back();
    const GLboolean paints = isDrawingStencil() ? GL_FALSE : GL_TRUE;
    glColorMask(paints, paints, paints, paints);
    if (clips_.size() == 1) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // The test compares only requiredBits, and GL_REPLACE writes the reference only through the
    // stencil mask. With 1 required and 2 to write, the reference is 3: pixels that have bit 1 get
    // bit 2 as well. Inverted, it is 1, so bit 2 is cleared there.
    const unsigned reference = clip.requiredBits | (clip.inverted ? 0 : clip.writeBit);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(clip.writeBit);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(reference), clip.requiredBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

namespace {

std::uint64_t framebufferChanges = 0;

} // namespace

std::uint64_t GraphicsDevice::getFramebufferChanges() {
    return framebufferChanges;
}

void GraphicsDevice::bindFramebuffer(unsigned framebuffer) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (static_cast<unsigned>(bound) != framebuffer) {
        ++framebufferChanges;
        if (drawsOnProcessor()) {
            glFinish();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
}

void GraphicsDevice::letGoOfLastBatch() {
    if (currentContext() == 0 || !drawsOnProcessor()) {
        return;
    }
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    // The renderer lets go of a batch when it takes its room for the next: here, one that clears
    // a single pixel of its own.
    const LayerTarget pixel(1, 1);
    bindFramebuffer(pixel.framebuffer());
    // glClear obeys the scissor, whose box may not contain the single pixel.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    if (scissored == GL_TRUE) {
        glEnable(GL_SCISSOR_TEST);
    }
    bindFramebuffer(static_cast<GLuint>(outer));
}

LayerTarget::LayerTarget(int width, int height, int left, int bottom)
    : width_(width),
      height_(height),
      left_(left),
      bottom_(bottom),
      context_(GraphicsDevice::currentContext()) {
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    glGenTextures(1, &color_);
    // The filters are set on whichever texture is bound, so this call has to leave color_ bound.
    GraphicsDevice::fillTexture(color_, width, height, nullptr);
    // Laid over the frame pixel for pixel, so nothing is to be blended between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    stencil_ = takeStencil(width, height);
    glGenFramebuffers(1, &framebuffer_);
    GraphicsDevice::bindFramebuffer(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    // When the driver does not accept the two together the target goes on with colour alone;
    // stencil_ keeps its name and is still given back by the destructor.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    GraphicsDevice::bindFramebuffer(static_cast<GLuint>(outer));
    ++layerTargetsAlive;
}

LayerTarget::~LayerTarget() {
    --layerTargetsAlive;
    // The names of a context that has gone went with it.
    if (context_ == GraphicsDevice::currentContext()) {
        glDeleteFramebuffers(1, &framebuffer_);
        // Through deleteTexture rather than GL directly, because a remembered binding of this name
        // would make bindTexture skip a later texture that GL gives the same name.
        GraphicsDevice::deleteTexture(color_);
    }
    giveBackStencil(context_, stencil_);
}

int LayerTarget::countAlive() {
    return layerTargetsAlive;
}

std::array<int, 2> GraphicsDevice::getLayerSize() const {
    // Reaches to the viewport's far edges, not just its size, so that layer and frame share pixel
    // numbers: a viewport 800 wide from pixel 100 needs 900. At least 1, since an attachment of no
    // size leaves a framebuffer incomplete.
    return {std::max(1, toPixel(viewport_.maxX())), std::max(1, toPixel(viewport_.maxY()))};
}

std::array<int, 4> GraphicsDevice::pixelsOf(const Rect& worldBox) const {
    const Rect box = worldToPixels().bounds(worldBox);
    const auto [width, height] = getLayerSize();
    const auto clamped = [](float value, int most) {
        return std::clamp(static_cast<int>(value), 0, most);
    };
    // Edges of 10.2 and 20.1 become 10 and 21. A box to the right of a layer 900 wide gets 900 for
    // both, an empty range that callers have to expect.
    return {clamped(std::floor(box.minX()), width), clamped(std::floor(box.minY()), height),
            clamped(std::ceil(box.maxX()), width), clamped(std::ceil(box.maxY()), height)};
}

Rect GraphicsDevice::worldBoxOf(const LayerTarget& target) const {
    const Transform toWorld = worldToPixels().inverse();
    const Point least =
        toWorld.apply({static_cast<float>(target.left()), static_cast<float>(target.bottom())});
    const Point most = toWorld.apply({static_cast<float>(target.left() + target.width()),
                                      static_cast<float>(target.bottom() + target.height())});
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

void GraphicsDevice::beginLayer(const LayerTarget& target) {
    // One field holds the outer framebuffer, so layers do not nest: a second beginLayer would
    // overwrite it.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFramebuffer_);
    bindFramebuffer(target.framebuffer());
    layerOpen_ = true;
    layerOrigin_ = {target.left(), target.bottom()};
    // The world falls on the part's pixels as it falls on the frame's.
    glViewport(toPixel(viewport_.minX()) - target.left(),
               toPixel(viewport_.minY()) - target.bottom(), toPixel(viewport_.size.width),
               toPixel(viewport_.size.height));
    // layerOpen_ has to be set by now: it keeps the frame's area out of the scissor, and the clear
    // below then reaches the whole target.
    setScissor(nullptr);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::endLayer() {
    bindFramebuffer(static_cast<GLuint>(outerFramebuffer_));
    layerOpen_ = false;
    layerOrigin_ = {};
    glViewport(toPixel(viewport_.minX()), toPixel(viewport_.minY()), toPixel(viewport_.size.width),
               toPixel(viewport_.size.height));
    setScissor(nullptr);
}

void GraphicsDevice::drawLayer(const LayerTarget& target, std::span<const Rect> areas,
                               bool replacing) {
    const Transform toPixels = worldToPixels();
    // On the nearest whole pixels, so that areas side by side stay side by side.
    std::vector<Rect> boxes;
    for (const Rect& area : areas) {
        const Rect box = toPixels.bounds(area);
        // Areas that meet at 20.6 both round to 21, leaving neither a gap nor a shared column; one
        // from 10.1 to 10.4 rounds to nothing and is dropped.
        const float left = std::round(box.minX());
        const float bottom = std::round(box.minY());
        const Rect snapped =
            Rect{left, bottom, std::round(box.maxX()) - left, std::round(box.maxY()) - bottom}
                .intersection(viewport_);
        if (snapped.size.width > 0 && snapped.size.height > 0) {
            boxes.push_back(snapped);
        }
    }
    // Tests areas and not boxes: areas that all lie outside the viewport must draw nothing, not
    // the whole layer.
    if (areas.empty()) {
        boxes.push_back(viewport_);
    }
    const Transform toWorld = Transform::scaling(worldSize_.width / viewport_.size.width,
                                                 worldSize_.height / viewport_.size.height) *
                              Transform::translation(-viewport_.origin);
    const auto width = static_cast<float>(target.width());
    const auto height = static_cast<float>(target.height());
    // A framebuffer's first row is its bottom one.
    const Rgba white{255, 255, 255, 255};
    const auto corner = [&](float x, float y) {
        return Vertex{toWorld.apply({x, y}),
                      {(x - static_cast<float>(target.left())) / width,
                       (y - static_cast<float>(target.bottom())) / height},
                      white};
    };
    std::vector<Vertex> corners;
    // Where two boxes overlapped, a layer of alpha 0.5 would be blended twice and cover 0.75.
    for (const Rect& box : withoutOverlaps(boxes)) {
        const Vertex bottomLeft = corner(box.minX(), box.minY());
        const Vertex bottomRight = corner(box.maxX(), box.minY());
        const Vertex topLeft = corner(box.minX(), box.maxY());
        const Vertex topRight = corner(box.maxX(), box.maxY());
        corners.insert(corners.end(),
                       {bottomLeft, bottomRight, topLeft, topLeft, bottomRight, topRight});
    }
    // sendTriangles needs a first vertex.
    if (corners.empty()) {
        return;
    }
    bindTexture(target.texture());
    if (!replacing) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        drawTextured(corners, worldSize_);
        return;
    }
    // The colours as they would be laid over black, and the alpha, copied: which costs less than
    // blending them.
    glDisable(GL_BLEND);
    drawTextured(corners, worldSize_);
    glEnable(GL_BLEND);
}

// The drawing space is the target's size, so positions are pixels and the quad covers it all; the
// scissor picks out the boxes. The target must not be the framebuffer that is bound, since GL
// leaves reading a texture while drawing into it undefined.
void GraphicsDevice::copyWhole(const LayerTarget& target,
                               std::span<const std::array<int, 4>> boxes) {
    const auto width = static_cast<float>(target.width());
    const auto height = static_cast<float>(target.height());
    const Rgba white{255, 255, 255, 255};
    const std::array<Vertex, 6> corners{
        Vertex{{0, 0}, {0, 0}, white},      Vertex{{width, 0}, {1, 0}, white},
        Vertex{{0, height}, {0, 1}, white}, Vertex{{0, height}, {0, 1}, white},
        Vertex{{width, 0}, {1, 0}, white},  Vertex{{width, height}, {1, 1}, white}};
    glViewport(0, 0, target.width(), target.height());
    glDisable(GL_BLEND);
    bindTexture(target.texture());
    if (boxes.empty()) {
        glDisable(GL_SCISSOR_TEST);
        drawTextured(corners, {width, height});
    }
    for (const auto& box : boxes) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], box[2] - box[0], box[3] - box[1]);
        drawTextured(corners, {width, height});
    }
    // The viewport still covers the target and the frame's area is no longer applied; beginFrame
    // sets both anew.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
}

void GraphicsDevice::drawTextured(std::span<const Vertex> vertices, Size space) {
    useProgram(programs_[kUntinted], space);
    sendTriangles(vertices);
}

void GraphicsDevice::useProgram(Program& program, Size worldSize) {
    if (usedProgram_ != program.name) {
        glUseProgram(program.name);
        usedProgram_ = program.name;
    }
    // GL keeps uniforms with each program, so the size last sent is remembered there and survives
    // beginFrame's reset of usedProgram_. glUniform2f writes to the program in use, hence the
    // order.
    if (!(program.sentWorldSize == worldSize)) {
        program.sentWorldSize = worldSize;
        glUniform2f(program.worldSize, worldSize.width, worldSize.height);
    }
}

} // namespace grumbleton::engine
