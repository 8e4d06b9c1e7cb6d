#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "engine/core/Changes.h"
#include "engine/render/DecodedPicture.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Director.h"
#include "engine/window/Display.h"

namespace grumbleton::engine {

namespace {

/// The size in the header of a PNG file that is whole, so that decoding can wait until it is drawn.
std::optional<std::array<int, 2>> peekPngSize(const std::filesystem::path& file) {
    using namespace std::string_view_literals;
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto kEnd = "IEND\xae\x42\x60\x82"sv;
    constexpr std::uint32_t kLargestSide = 16384;

    std::string head(kStart.size() + 8, '\0');
    std::string tail(kEnd.size(), '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(head.data(), std::ssize(head));
    stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    if (!stream || !head.starts_with(kStart) || tail != kEnd) {
        return std::nullopt;
    }
    std::array<int, 2> size{};
    for (std::size_t side = 0; side < size.size(); ++side) {
        std::uint32_t pixels = 0;
        for (const unsigned char byte : head.substr(kStart.size() + 4 * side, 4)) {
            pixels = pixels << 8 | byte;
        }
        if (pixels == 0 || pixels > kLargestSide) {
            return std::nullopt;
        }
        size[side] = static_cast<int>(pixels);
    }
    return size;
}

/// Every texture alive, for accounting; textures live on the main thread only.
std::unordered_set<Texture*>& aliveTextures() {
    static std::unordered_set<Texture*> alive;
    return alive;
}

std::uint64_t nextLook() {
    static std::uint64_t looks = 0;
    return ++looks;
}

template <class Picture>
void fill(unsigned name, const Picture& picture) {
    if (picture.isEmpty()) {
        const Rgba blank{};
        GraphicsDevice::fillTexture(name, 1, 1, &blank);
    } else {
        GraphicsDevice::fillTexture(name, picture.width(), picture.height(), picture.data());
    }
}

} // namespace

Texture* Texture::create(Image image, float density) {
    return make<Texture>(std::move(image), density);
}

Texture* Texture::createFromFile(const std::filesystem::path& file) {
    if (const auto size = peekPngSize(file)) {
        return make<Texture>(file, (*size)[0], (*size)[1]);
    }
    Image image = Image::load(file);
    return image.isEmpty() ? nullptr : create(std::move(image));
}

Texture::Texture(Image image, float density)
    : image_(std::move(image)),
      pixelsWide_(image_.width()),
      pixelsHigh_(image_.height()),
      density_(density),
      look_(nextLook()) {
    aliveTextures().insert(this);
}

Texture::Texture(std::filesystem::path file, int pixelsWide, int pixelsHigh)
    : file_(std::move(file)), pixelsWide_(pixelsWide), pixelsHigh_(pixelsHigh), look_(nextLook()) {
    aliveTextures().insert(this);
}

Texture::~Texture() {
    aliveTextures().erase(this);
    if (name_ != 0 && context_ == GraphicsDevice::currentContext()) {
        glDeleteTextures(1, &name_);
    }
}

std::vector<Texture::Alive> Texture::listAlive() {
    std::vector<Alive> alive;
    for (const Texture* texture : aliveTextures()) {
        alive.push_back({texture->file_.filename().string(), texture->pixelsWide_,
                         texture->pixelsHigh_, texture->name_ != 0,
                         static_cast<std::size_t>(texture->image_.width()) *
                             texture->image_.height() * sizeof(Rgba),
                         texture->drawn_});
    }
    return alive;
}

void Texture::forgetDrawn() {
    for (Texture* texture : aliveTextures()) {
        texture->drawn_ = false;
    }
}

Rect Texture::toCoordinates(const Rect& rect) const {
    const Size size = getContentSize();
    if (size.isEmpty()) {
        return {};
    }
    return {rect.origin.x / size.width, rect.origin.y / size.height, rect.size.width / size.width,
            rect.size.height / size.height};
}

void Texture::replacePixels(int x, int y, const Image& patch) {
    if (patch.isEmpty() || x < 0 || y < 0 || x + patch.width() > image_.width() ||
        y + patch.height() > image_.height()) {
        return;
    }
    for (int row = 0; row < patch.height(); ++row) {
        std::copy_n(patch.data() + row * patch.width(), patch.width(), &image_.at(x, y + row));
    }
    stale_ = true;
    look_ = nextLook();
    Changes::markTextureChanged();
}

void Texture::reload() {
    stale_ = true;
    look_ = nextLook();
    Changes::markTextureChanged();
}

unsigned Texture::upload() {
    if (context_ != GraphicsDevice::currentContext()) {
        context_ = GraphicsDevice::currentContext();
        glGenTextures(1, &name_);
        stale_ = true;
    }
    if (std::exchange(stale_, false)) {
        if (file_.empty()) {
            fill(name_, image_);
            noteCoverage(image_.data(), image_.width(), image_.height());
        } else {
            const DecodedPicture picture(file_);
            fill(name_, picture);
            if (!picture.isEmpty()) {
                noteCoverage(picture.data(), picture.width(), picture.height());
            }
        }
    }
    return name_;
}

void Texture::noteCoverage(const Rgba* pixels, int width, int height) {
    // Filtering reads a pixel's neighbours, so a square counts what lies just around it too.
    constexpr int kReach = 2;
    if (width != pixelsWide_ || height != pixelsHigh_ || width <= 0 || height <= 0) {
        coverage_.clear();
        coverageColumns_ = 0;
        return;
    }
    const int columns = (width + kCoverageCell - 1) / kCoverageCell;
    const int rows = (height + kCoverageCell - 1) / kCoverageCell;
    // First the rows and columns of squares that each pixel's reach touches.
    std::vector<bool> covered(static_cast<std::size_t>(columns) * rows);
    for (int y = 0; y < height; ++y) {
        const Rgba* row = pixels + static_cast<std::size_t>(y) * width;
        const int firstRow = std::max(0, y - kReach) / kCoverageCell;
        const int lastRow = std::min(height - 1, y + kReach) / kCoverageCell;
        for (int x = 0; x < width; ++x) {
            if (row[x] == Rgba{}) {
                continue;
            }
            const int firstColumn = std::max(0, x - kReach) / kCoverageCell;
            const int lastColumn = std::min(width - 1, x + kReach) / kCoverageCell;
            for (int cellRow = firstRow; cellRow <= lastRow; ++cellRow) {
                for (int column = firstColumn; column <= lastColumn; ++column) {
                    covered[static_cast<std::size_t>(cellRow) * columns + column] = true;
                }
            }
        }
    }
    coverage_ = std::move(covered);
    coverageColumns_ = columns;
}

bool Texture::isCellCovered(int column, int row) const {
    if (!isCoverageKnown() || column < 0 || row < 0 || column >= coverageColumns_) {
        return true;
    }
    const std::size_t index = static_cast<std::size_t>(row) * coverageColumns_ + column;
    return index >= coverage_.size() || coverage_[index];
}

Texture* renderToTexture(Size size, const std::vector<Node*>& nodes) {
    const Size pixels{std::max(1.0f, std::round(size.width)),
                      std::max(1.0f, std::round(size.height))};
    Display* display = Director::shared().getDisplay();
    if (display == nullptr) {
        return Texture::create({static_cast<int>(pixels.width), static_cast<int>(pixels.height)});
    }
    return Texture::create(display->render(nodes, pixels, pixels, Rgba{}));
}

} // namespace grumbleton::engine
