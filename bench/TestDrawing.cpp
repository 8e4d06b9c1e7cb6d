/*
 * Supplies drawing benchmarks with a linked sprite program and a computed picture that is the same
 * on every run.
 */
#include "bench/TestDrawing.h"

#include <utility>

#include "engine/render/GraphicsDevice.h"

namespace grumbleton::bench {

GLuint buildSpriteProgram(const std::string& fragment) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, engine::kSpriteVertexShader},
                                       std::pair{GL_FRAGMENT_SHADER, fragment.c_str()}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion and goes once the program lets go of it.
        glDeleteShader(shader);
    }
    // Attribute places take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    return program;
}

std::vector<engine::Rgba> roomLikePixels(int width, int height, bool opaque) {
    std::vector<engine::Rgba> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Every third diagonal of 64-pixel tiles takes a varying alpha: at (64, 128), (1 + 2)
            // % 3 is 0 and alpha is (448 + 128) % 256 = 64.
            const int alpha = opaque || (x / 64 + y / 64) % 3 != 0 ? 255 : (x * 7 + y) % 256;
            pixels[static_cast<std::size_t>(y) * width + x] =
                engine::Rgba{(x * 3 + y) % 256, (y * 5) % 256, (x ^ y) % 256, alpha}
                    .premultiplied();
        }
    }
    return pixels;
}

} // namespace grumbleton::bench
