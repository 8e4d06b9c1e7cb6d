// What a window of quads costs the renderer by what the draw asks of it: one window drawn each way,
// in processor time of every thread, with everything but the one thing named as the engine draws.

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Frames.h"
#include "bench/TestDrawing.h"
#include "engine/render/GraphicsDevice.h"

namespace grumbleton {
namespace {

using namespace engine;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
/// Windows drawn for one figure, and the best of how many such runs is kept.
constexpr int kWindowsARun = 12;
// The lowest run is kept because other work in the process can add to a run's time but not take
// from it.
constexpr int kRuns = 7;

// The values index the array of programs in pixelCost, so they must run from 0 without gaps and
// that array must grow with them.
enum class Shading { Tinted, TintedMedium, Untinted, Plain, Busy };
// Kept is not made by makePicture: it stands for the colour texture of a framebuffer that
// pixelCost holds ready.
enum class Picture { Rgba, RgbaOpaque, Bgra, Blocks, Mipmapped, Kept };
enum class Target { Part, PartWithoutStencil, BgraPart, BgraWithoutStencil, Window };
enum class Blending { None, Premultiplied, Straight, Additive, Replacing };

// The defaults are the engine's way, so an entry in kWays names just what it changes. Designated
// initializers must follow the order of the fields here.
struct Way {
    // Also the key of the result's counter: two ways of one name would leave only the later
    // figure.
    const char* name;
    Shading shading = Shading::Tinted;
    Picture picture = Picture::Rgba;
    Target target = Target::Part;
    Blending blending = Blending::Premultiplied;
    bool nearest = false;
    bool tint = false;    ///< A vertex colour other than white.
    bool scissor = false; ///< A scissor round the whole window.
    bool stencil = false; ///< A stencil test that passes everywhere.
    int side = 0;         ///< Quads of this many pixels a side; 0 for one over the window.
    float scale = 1;      ///< Of the picture on the window.
    float offset = 0;     ///< Of the quads from whole pixels.
};

std::string fragmentShader(Shading shading) {
    // A fragment shader in GLSL ES has no default precision for floats, so one has to be declared
    // in each variant.
    const std::string precision = shading == Shading::TintedMedium ? "mediump" : "highp";
    const char* body = "gl_FragColor = v_color * texture2D(u_texture, v_texCoord);";
    if (shading == Shading::Untinted) {
        body = "gl_FragColor = texture2D(u_texture, v_texCoord);";
    } else if (shading == Shading::Plain) {
        body = "gl_FragColor = v_color;";
    } else if (shading == Shading::Busy) {
        // Gray from one dot product, with the vertex colour left out. The weights add up to 1, so
        // white stays white, and the texel's alpha passes through.
        body =
            "vec4 texel = texture2D(u_texture, v_texCoord);"
            "gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);";
    }
    // The declarations are the same for all the bodies, even for Plain, which never samples the
    // texture, so the variants differ in their body and precision alone.
    return "precision " + precision +
           " float; uniform sampler2D u_texture; varying vec4 v_color; varying vec2 v_texCoord; "
           "void main() { " +
           body + " }";
}

GLuint buildProgram(Shading shading) {
    return bench::buildSpriteProgram(fragmentShader(shading));
}

// Looks for the name anywhere in the space-separated list, and gives false when GL returns no
// list, as it does without a current context.
bool hasExtension(std::string_view name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return text != nullptr && std::string_view(text).find(name) != std::string_view::npos;
}

// Makes a new texture of the window's size and leaves it bound; the caller owns the name and
// deletes it. The filter belongs to the texture, so a nearest and a linear way need one each.
GLuint makePicture(Picture picture, bool nearest) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The height of 768 is no power of two, and plain OpenGL ES 2.0 samples such a texture only
    // with its edges clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<Rgba> pixels =
        bench::roomLikePixels(kWidth, kHeight, picture == Picture::RgbaOpaque);
    if (picture == Picture::Blocks) {
        // DXT5 packs 4 by 4 pixels into 16 bytes, one byte a pixel: 1024 by 768 makes 786,432
        // bytes.
        std::vector<unsigned char> blocks(static_cast<std::size_t>(kWidth) * kHeight);
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            // Scatters the bytes without a random generator, so the blocks are the same on each
            // run. The cast keeps the low eight bits after the shift: index 1 gives 158 and index
            // 2 gives 60.
            blocks[index] = static_cast<unsigned char>(index * 2654435761U >> 24);
        }
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, kWidth, kHeight,
                               0, static_cast<GLsizei>(blocks.size()), blocks.data());
    } else if (picture == Picture::Bgra) {
        std::vector<Rgba> swapped = pixels;
        for (Rgba& pixel : swapped) {
            // The upload below reads blue first, so red and blue change places here to keep the
            // picture's colours equal to those of the RGBA one.
            std::swap(pixel.r, pixel.b);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, kWidth, kHeight, 0, GL_BGRA_EXT,
                     GL_UNSIGNED_BYTE, swapped.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    if (picture == Picture::Mipmapped) {
        // The smaller levels are derived from level 0, so this has to follow the upload. The
        // minifying filter then changes to one that reads them; the magnifying filter has no
        // mipmapped form.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    }
    return name;
}

/// A target of the window's size, as a part's picture is kept, or with another format.
struct Framebuffer {
    // Can be drawn into through the framebuffer and also be sampled as a picture, which is how the
    // Kept ways use it.
    GLuint color = 0;
    // Stays 0 without a stencil; the destructor may pass it on regardless, as GL ignores a 0 among
    // names to delete.
    GLuint stencil = 0;
    GLuint name = 0;

    Framebuffer(bool bgra, bool withStencil) {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        // A texture's default minifying filter reads mipmaps, and this one has a single level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        const GLenum format = bgra ? GL_BGRA_EXT : GL_RGBA;
        // OpenGL ES 2.0 wants the internal format and the format of the data to be the same, so
        // one value serves for both. The null pointer reserves the storage without filling it.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), kWidth, kHeight, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &name);
        GraphicsDevice::bindFramebuffer(name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        if (withStencil) {
            glGenRenderbuffers(1, &stencil);
            glBindRenderbuffer(GL_RENDERBUFFER, stencil);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, kWidth, kHeight);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      stencil);
        }
        // Gives the colour texture defined contents: one opaque colour, which is what the Kept
        // ways then sample.
        glClearColor(0.2f, 0.1f, 0.05f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        GraphicsDevice::bindFramebuffer(0);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    // Needs the GL context still current, so a Framebuffer must go before the window does.
    ~Framebuffer() {
        glDeleteFramebuffers(1, &name);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &color);
    }
};

// One vertex as GL reads it: costOf passes the offsets of these fields and the size of the whole
// as the stride.
struct Corner {
    float x, y, u, v;
    Rgba color;
};

// Covers the window with quads of two triangles, six corners each. With a side of 32 there are 32
// by 24 quads, or 4608 corners; with a side of 8, 128 by 96 quads and 73,728 corners. The area
// drawn stays the same, so what differs is the work for each quad.
std::vector<Corner> quadsOf(const Way& way) {
    const Rgba color = way.tint ? Rgba{230, 220, 200, 240} : Rgba{255, 255, 255, 255};
    // A side of 0 becomes 1024, the longer edge, so both loops run once and the top is cut back to
    // 768.
    const int side = way.side > 0 ? way.side : std::max(kWidth, kHeight);
    std::vector<Corner> corners;
    for (int bottom = 0; bottom < kHeight; bottom += side) {
        for (int left = 0; left < kWidth; left += side) {
            const float right = static_cast<float>(std::min(left + side, kWidth));
            const float top = static_cast<float>(std::min(bottom + side, kHeight));
            const auto at = [&](float x, float y) {
                // The offset moves the position but not the place in the picture: at 0.5 a pixel's
                // centre falls on the border between texels, and linear sampling has to mix them.
                // A scale of 1.25 ends at 0.8 of the picture, so that part is stretched over the
                // window.
                return Corner{x + way.offset, y + way.offset, x / kWidth / way.scale,
                              y / kHeight / way.scale, color};
            };
            const auto l = static_cast<float>(left);
            const auto b = static_cast<float>(bottom);
            corners.insert(corners.end(), {at(l, b), at(right, b), at(l, top), at(l, top),
                                           at(right, b), at(right, top)});
        }
    }
    return corners;
}

void setBlending(Blending blending) {
    if (blending == Blending::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // The source's colour already holds its alpha: 0.2 at alpha 0.5 over 0.6 gives 0.2 + 0.6 * 0.5
    // = 0.5.
    if (blending == Blending::Premultiplied) {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (blending == Blending::Straight) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (blending == Blending::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The colour is overwritten, yet alpha still accumulates: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75.
        glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Sums the time of all the process's threads, so four threads busy for 10 ms count as 40 ms. Time
// spent waiting, or on a graphics chip, is not in it.
double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The processor time of one window drawn that way, in milliseconds: the best of a few runs.
double costOf(const Way& way, GLuint framebuffer, GLuint program, GLuint picture) {
    GraphicsDevice::bindFramebuffer(framebuffer);
    glViewport(0, 0, kWidth, kHeight);
    // Has to come before the uniform is set, as glUniform2f writes to the program in use.
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_worldSize"), kWidth, kHeight);
    glBindTexture(GL_TEXTURE_2D, picture);
    setBlending(way.blending);
    if (way.scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, kWidth, kHeight);
    }
    if (way.stencil) {
        glEnable(GL_STENCIL_TEST);
        // Compares all eight bits with 0, and the mask of 0 keeps the draws from writing to the
        // stencil.
        glStencilFunc(GL_EQUAL, 0, 0xff);
        glStencilMask(0);
    }
    const std::vector<Corner> corners = quadsOf(way);
    // These are addresses in client memory, so corners has to live until the last draw is
    // finished. The normalized colour bytes reach the shader as 0 to 1: 255 as 1.0, 230 as about
    // 0.9.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &corners[0].x);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), &corners[0].color);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &corners[0].u);
    const auto count = static_cast<GLsizei>(corners.size());
    // One window outside the timing, so that work the renderer puts off until a first draw does
    // not fall into a measured run.
    glDrawArrays(GL_TRIANGLES, 0, count);
    glFinish();
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        const double start = processorSeconds();
        for (int window = 0; window < kWindowsARun; ++window) {
            glDrawArrays(GL_TRIANGLES, 0, count);
        }
        // Draw calls may return before their pixels are done; without this wait the clock would be
        // read too early, and the rest would fall into the next run.
        glFinish();
        // From seconds for twelve windows to milliseconds for one: 0.06 s becomes 5 ms.
        best = std::min(best, (processorSeconds() - start) * 1e3 / kWindowsARun);
    }
    // The next way may ask for neither test, so both go off here; blending comes back on after a
    // way that turned it off.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    GraphicsDevice::bindFramebuffer(0);
    return best;
}

/// The engine's way: a tinted shader of high precision, premultiplied blending, linear sampling
/// of a translucent picture of four bytes a pixel, into a part's picture with its stencil.
const std::vector<Way> kWays{
    {.name = "engine"},
    {.name = "unblended", .blending = Blending::None},
    {.name = "straight_alpha", .blending = Blending::Straight},
    {.name = "additive", .blending = Blending::Additive},
    {.name = "opaque_picture", .picture = Picture::RgbaOpaque},
    {.name = "opaque_unblended", .picture = Picture::RgbaOpaque, .blending = Blending::None},
    {.name = "nearest", .nearest = true},
    {.name = "nearest_unblended", .blending = Blending::None, .nearest = true},
    {.name = "tint", .tint = true},
    {.name = "untinted_shader", .shading = Shading::Untinted},
    {.name = "untinted_nearest", .shading = Shading::Untinted, .nearest = true},
    {.name = "untinted_nearest_unblended",
     .shading = Shading::Untinted,
     .blending = Blending::None,
     .nearest = true},
    {.name = "medium_precision", .shading = Shading::TintedMedium},
    {.name = "gray_shader", .shading = Shading::Busy},
    {.name = "plain_colour", .shading = Shading::Plain},
    {.name = "plain_colour_unblended", .shading = Shading::Plain, .blending = Blending::None},
    {.name = "scissor", .scissor = true},
    {.name = "stencil_test", .stencil = true},
    {.name = "quads_of_32", .side = 32},
    {.name = "quads_of_8", .side = 8},
    {.name = "half_pixel_off", .offset = 0.5f},
    {.name = "scaled_up", .scale = 1.25f},
    {.name = "bgra_picture", .picture = Picture::Bgra},
    {.name = "bgra_picture_and_part", .picture = Picture::Bgra, .target = Target::BgraPart},
    {.name = "bgra_part", .target = Target::BgraPart},
    {.name = "bgra_without_stencil",
     .picture = Picture::Bgra,
     .target = Target::BgraWithoutStencil},
    {.name = "bgra_without_stencil_untinted",
     .shading = Shading::Untinted,
     .picture = Picture::Bgra,
     .target = Target::BgraWithoutStencil},
    // A picture blue first copied unblended, a texel a pixel, into a target blue first with no
    // stencil: the driver copies it as memory. Any other step off that road costs as the rest.
    {.name = "bgra_copy",
     .shading = Shading::Untinted,
     .picture = Picture::Bgra,
     .target = Target::BgraWithoutStencil,
     .blending = Blending::None,
     .nearest = true},
    {.name = "bgra_copy_with_stencil",
     .shading = Shading::Untinted,
     .picture = Picture::Bgra,
     .target = Target::BgraPart,
     .blending = Blending::None,
     .nearest = true},
    {.name = "bgra_copy_premultiplied",
     .shading = Shading::Untinted,
     .picture = Picture::Bgra,
     .target = Target::BgraWithoutStencil,
     .nearest = true},
    {.name = "bgra_copy_tinted_shader",
     .picture = Picture::Bgra,
     .target = Target::BgraWithoutStencil,
     .blending = Blending::None,
     .nearest = true},
    {.name = "bgra_plain_colour_unblended",
     .shading = Shading::Plain,
     .target = Target::BgraWithoutStencil,
     .blending = Blending::None},
    {.name = "blocks", .picture = Picture::Blocks},
    {.name = "blocks_nearest", .picture = Picture::Blocks, .nearest = true},
    {.name = "blocks_scaled_up", .picture = Picture::Blocks, .scale = 2.5f},
    {.name = "scaled_up_more", .scale = 2.5f},
    {.name = "mipmapped", .picture = Picture::Mipmapped},
    {.name = "part_without_stencil", .target = Target::PartWithoutStencil},
    {.name = "into_window", .target = Target::Window},
    {.name = "into_window_untinted", .shading = Shading::Untinted, .target = Target::Window},
    // The copy of a kept picture to the window, and a part's picture laid over another.
    {.name = "copy_to_window",
     .shading = Shading::Untinted,
     .picture = Picture::Kept,
     .target = Target::Window,
     .blending = Blending::None,
     .nearest = true},
    {.name = "copy_to_window_tinted",
     .picture = Picture::Kept,
     .target = Target::Window,
     .blending = Blending::None,
     .nearest = true},
    {.name = "part_laid", .picture = Picture::Kept, .nearest = true},
    {.name = "part_laid_replacing",
     .shading = Shading::Untinted,
     .picture = Picture::Kept,
     .blending = Blending::Replacing,
     .nearest = true},
    {.name = "part_laid_untinted",
     .shading = Shading::Untinted,
     .picture = Picture::Kept,
     .nearest = true},
};

// Measures each way the context supports and reports it as a counter of its name, in milliseconds,
// whatever unit the benchmark itself prints. Everything made with GL is created and released
// inside the function given to inWindow.
void pixelCost(benchmark::State& state) {
    inWindow(state, [&state] {
        std::printf("%s, %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                    reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        const bool bgra = hasExtension("GL_EXT_texture_format_BGRA8888");
        const bool blocks = GraphicsDevice::takesBlocks();
        std::array<GLuint, 5> programs{};
        for (std::size_t kind = 0; kind < programs.size(); ++kind) {
            // Built once and shared by the ways, so compiling stays out of their figures.
            programs[kind] = buildProgram(static_cast<Shading>(kind));
        }
        const Framebuffer part(false, true);
        const Framebuffer bare(false, false);
        // Apart from part, so that a way which lays a kept picture into a part never samples the
        // texture it is drawing to.
        const Framebuffer kept(false, true);
        // Null where the context lacks the format; the check in the loop passes over the ways that
        // would use it.
        const std::unique_ptr<Framebuffer> bgraPart =
            bgra ? std::make_unique<Framebuffer>(true, true) : nullptr;
        const std::unique_ptr<Framebuffer> bgraBare =
            bgra ? std::make_unique<Framebuffer>(true, false) : nullptr;
        for ([[maybe_unused]] auto run : state) {
            for (const Way& way : kWays) {
                const bool needsBgra = way.picture == Picture::Bgra ||
                                       way.target == Target::BgraPart ||
                                       way.target == Target::BgraWithoutStencil;
                // A way passed over leaves no counter at all, so the set of results can differ
                // from one driver to another.
                if ((needsBgra && !bgra) || (way.picture == Picture::Blocks && !blocks)) {
                    continue;
                }
                GLuint target = part.name;
                if (way.target == Target::PartWithoutStencil) {
                    target = bare.name;
                } else if (way.target == Target::BgraPart) {
                    target = bgraPart->name;
                } else if (way.target == Target::BgraWithoutStencil) {
                    target = bgraBare->name;
                } else if (way.target == Target::Window) {
                    // Framebuffer 0 is the window's own.
                    target = 0;
                }
                // The kept texture has its filter from Framebuffer, so way.nearest does not reach
                // it, and it must not be deleted with the pictures made for a single way.
                const bool keptPicture = way.picture == Picture::Kept;
                const GLuint picture =
                    keptPicture ? kept.color : makePicture(way.picture, way.nearest);
                state.counters[way.name] =
                    costOf(way, target, programs[static_cast<int>(way.shading)], picture);
                if (!keptPicture) {
                    glDeleteTextures(1, &picture);
                }
            }
        }
        for (const GLuint program : programs) {
            glDeleteProgram(program);
        }
    });
}
// One iteration is enough, as costOf repeats its draws itself; further ones would just overwrite
// the counters.
BENCHMARK(pixelCost)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace grumbleton
