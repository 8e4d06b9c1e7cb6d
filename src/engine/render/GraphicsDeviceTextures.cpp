// The device's textures: filled, bound and deleted.

#include <GLES2/gl2.h>

#include <string_view>

#include "engine/render/GraphicsDevice.h"

namespace grumbleton::engine {

namespace {

/// DXT5, also called BC3.
constexpr GLenum kBlocksOfFourByFour = 0x83F3;

/// The texture bound in the live context, as binding it again costs a call into the driver.
unsigned boundTexture = 0;
// The context in which boundTexture was recorded: each context has its own binding, so the two
// only mean something together.
int boundInContext = 0;

} // namespace

void GraphicsDevice::bindTexture(unsigned name) {
    if (boundInContext != currentContext() || boundTexture != name) {
        glBindTexture(GL_TEXTURE_2D, name);
        boundTexture = name;
        boundInContext = currentContext();
    }
}

void GraphicsDevice::deleteTexture(unsigned name) {
    glDeleteTextures(1, &name);
    // Its binding went with it.
    if (boundTexture == name) {
        // GL may hand the freed name out again; were it still recorded here, binding the new
        // texture would be skipped.
        boundTexture = 0;
    }
}

void GraphicsDevice::forgetBoundTexture() {
    // Makes the next bindTexture reach the driver whatever its name, provided currentContext()
    // does not return 0.
    boundInContext = 0;
}

void GraphicsDevice::fillTexture(unsigned name, int width, int height, const Rgba* pixels) {
    bindTexture(name);
    // Only level 0 is filled, while GL's default minifying filter wants mipmaps: without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GraphicsDevice::fillTextureRows(unsigned name, int firstRow, int width, int rows,
                                     const Rgba* pixels) {
    // Overwrites rows in storage that must exist already, as fillTexture makes it; firstRow + rows
    // may not pass its height.
    bindTexture(name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GraphicsDevice::fillBlockTexture(unsigned name, int width, int height) {
    // Rounds up, as a partly used block still takes its full 16 bytes: 10 by 5 pixels make 3 * 2
    // blocks, 96 bytes.
    const auto blocks = [](int pixels) { return (pixels + 3) / 4; };
    bindTexture(name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, kBlocksOfFourByFour, width, height, 0,
                           blocks(width) * blocks(height) * 16, nullptr);
}

void GraphicsDevice::fillBlockRows(unsigned name, int firstRow, int width, int rows,
                                   std::string_view blocks) {
    bindTexture(name);
    // GL counts firstRow in pixels, yet it must be a multiple of 4, and so must rows unless they
    // reach the texture's edge.
    glCompressedTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rows, kBlocksOfFourByFour,
                              static_cast<GLsizei>(blocks.size()), blocks.data());
}

} // namespace grumbleton::engine
