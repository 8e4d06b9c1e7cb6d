/*
 * Compresses RGBA pictures into fixed-size blocks and reads them back. encode cuts the picture
 * into squares, and each becomes 8 bytes of alpha followed by 8 of colour: two end values, and for
 * every pixel the number of a step between them. decodeRow reverses this for one row of blocks.
 * fileBytes puts a header before the deflated blocks, and BlockFile checks that header and
 * inflates the blocks in order, a few rows at a time, so a large picture need not be unpacked at
 * once.
 */
#include "base/BlockPicture.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace grumbleton::blocks {
namespace {

constexpr std::string_view kMagic = "GRBLOCK1";
// The magic is followed by width and height, of four bytes each.
constexpr std::size_t kHeaderBytes = kMagic.size() + 8;
// Larger sides are refused when a file is opened, which keeps the buffer sizes computed from them
// within bounds.
constexpr int kLargestSide = 16384;
constexpr int kPixels = kSide * kSide;

using Block = std::array<std::array<int, 4>, kPixels>;

// Decoding, as the cards do it: 5 and 6 bits widen by repeating their top bits, and the steps
// between two ends are rounded down.

std::array<int, 3> widen(std::uint16_t color) {
    const int red = color >> 11;
    const int green = (color >> 5) & 63;
    const int blue = color & 31;
    // Repeating the top bits makes the range reach both ends: 31 becomes 248 + 7 = 255 and 0 stays
    // 0, where a plain shift would stop at 248.
    return {red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
}

std::array<std::array<int, 3>, 4> colorSteps(std::uint16_t first, std::uint16_t second) {
    const auto a = widen(first);
    const auto b = widen(second);
    std::array<std::array<int, 3>, 4> steps{a, b, {}, {}};
    for (int channel = 0; channel < 3; ++channel) {
        // Step 2 lies nearer the first end and step 3 nearer the second, an order that refineEnds
        // and the swap in encodeColors rely on.
        steps[2][channel] = (2 * a[channel] + b[channel]) / 3;
        steps[3][channel] = (a[channel] + 2 * b[channel]) / 3;
    }
    return steps;
}

std::array<int, 8> alphaSteps(int first, int second) {
    std::array<int, 8> steps{first, second};
    // The order of the ends is itself the mode switch. Ends 255 and 0 give eight steps: 255, 0,
    // 218, 182, 145, 109, 72, 36. Ends 100 and 200 give six, 100, 200, 120, 140, 160, 180, and
    // then the fixed 0 and 255.
    if (first > second) {
        for (int step = 2; step < 8; ++step) {
            steps[step] = ((8 - step) * first + (step - 1) * second) / 7;
        }
    } else {
        for (int step = 2; step < 6; ++step) {
            steps[step] = ((6 - step) * first + (step - 1) * second) / 5;
        }
        steps[6] = 0;
        steps[7] = 255;
    }
    return steps;
}

// Encoding the alpha half: both of its modes are tried, with the ends at the extremes.

struct AlphaFit {
    int first = 0;
    int second = 0;
    std::array<int, kPixels> steps{};
    // The greatest value stands for no fit yet, so that any real fit is better.
    long error = std::numeric_limits<long>::max();
};

AlphaFit fitAlpha(const Block& block, int first, int second) {
    // The fit is measured on the values a decoder will compute, so their rounding is part of the
    // error.
    const auto values = alphaSteps(first, second);
    AlphaFit fit{first, second, {}, 0};
    for (int pixel = 0; pixel < kPixels; ++pixel) {
        long best = std::numeric_limits<long>::max();
        for (int step = 0; step < 8; ++step) {
            const long error = (values[step] - block[pixel][3]) * (values[step] - block[pixel][3]);
            // A tie keeps the lower step, so a block of one alpha gets step 0 throughout.
            if (error < best) {
                best = error;
                fit.steps[pixel] = step;
            }
        }
        fit.error += best;
    }
    return fit;
}

// The eight-step mode spans all alphas of the block. The six-step mode has 0 and 255 for free, so
// its ends need to span only the values between. For alphas 0, 100, 120 and 255 the first puts
// both middle ones at 109, an error of 81 + 121 = 202, while the second, with ends 100 and 120,
// hits all four.
void encodeAlpha(const Block& block, std::uint8_t* out) {
    int lowest = 255;
    int highest = 0;
    int innerLowest = 255;
    int innerHighest = 0;
    for (const auto& pixel : block) {
        lowest = std::min(lowest, pixel[3]);
        highest = std::max(highest, pixel[3]);
        if (pixel[3] != 0 && pixel[3] != 255) {
            innerLowest = std::min(innerLowest, pixel[3]);
            innerHighest = std::max(innerHighest, pixel[3]);
        }
    }
    AlphaFit fit = fitAlpha(block, highest, lowest);
    if (highest != lowest) {
        // Nothing lies strictly between 0 and 255, so the inner range is still inside out. Equal
        // ends keep the six-step mode selected.
        if (innerLowest > innerHighest) {
            innerLowest = innerHighest = lowest;
        }
        if (AlphaFit sixSteps = fitAlpha(block, innerLowest, innerHighest);
            sixSteps.error < fit.error) {
            fit = sixSteps;
        }
    }
    out[0] = static_cast<std::uint8_t>(fit.first);
    out[1] = static_cast<std::uint8_t>(fit.second);
    std::uint64_t bits = 0;
    for (int pixel = 0; pixel < kPixels; ++pixel) {
        // Sixteen steps of three bits fill 48 bits, with the first pixel lowest. They are stored
        // as six bytes, low byte first.
        bits |= static_cast<std::uint64_t>(fit.steps[pixel]) << (3 * pixel);
    }
    for (int byte = 0; byte < 6; ++byte) {
        out[2 + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
    }
}

// Encoding the colour half: the ends start at the extremes along the main axis of the colours,
// and are then moved to where they best explain the steps chosen, a few times over.

using Point = std::array<double, 3>;

std::uint16_t narrow(const Point& color) {
    // Clamped because the ends from refineEnds can lie outside 0 to 255. A red of 200 gives 24.3,
    // so 24, which widens back to 198.
    const auto bits = [&](int channel, int most) {
        return static_cast<std::uint16_t>(
            std::clamp(static_cast<int>(std::lround(color[channel] * most / 255.0)), 0, most));
    };
    return static_cast<std::uint16_t>(bits(0, 31) << 11 | bits(1, 63) << 5 | bits(2, 31));
}

struct ColorFit {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    std::array<int, kPixels> steps{};
    long error = std::numeric_limits<long>::max();
};

ColorFit fitColors(const Block& block, std::uint16_t first, std::uint16_t second) {
    // The ends have already been narrowed, so the error includes what that rounding costs.
    const auto values = colorSteps(first, second);
    ColorFit fit{first, second, {}, 0};
    for (int pixel = 0; pixel < kPixels; ++pixel) {
        long best = std::numeric_limits<long>::max();
        for (int step = 0; step < 4; ++step) {
            long error = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const int difference = values[step][channel] - block[pixel][channel];
                error += difference * difference;
            }
            if (error < best) {
                best = error;
                fit.steps[pixel] = step;
            }
        }
        fit.error += best;
    }
    return fit;
}

// Finds the direction in which the colours vary most, by applying their unscaled covariance matrix
// to a starting direction again and again: each round turns it further toward the strongest one.
Point mainAxis(const Block& block, const Point& mean) {
    std::array<std::array<double, 3>, 3> spread{};
    for (const auto& pixel : block) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                spread[row][column] += (pixel[row] - mean[row]) * (pixel[column] - mean[column]);
            }
        }
    }
    // From the pixel farthest from the mean, which no spread of the colours leaves without a
    // direction.
    Point axis{1, 1, 1};
    double farthest = 0;
    for (const auto& pixel : block) {
        const Point away{pixel[0] - mean[0], pixel[1] - mean[1], pixel[2] - mean[2]};
        // For a block of one colour this stays 0, and the axis keeps its first value. That does no
        // harm, as all pixels then lie at distance 0 along it.
        const double distance = std::hypot(away[0], away[1], away[2]);
        if (distance > farthest) {
            farthest = distance;
            axis = {away[0] / distance, away[1] / distance, away[2] / distance};
        }
    }
    for (int round = 0; round < 8; ++round) {
        Point next{};
        for (int row = 0; row < 3; ++row) {
            next[row] =
                spread[row][0] * axis[0] + spread[row][1] * axis[1] + spread[row][2] * axis[2];
        }
        const double length = std::hypot(next[0], next[1], next[2]);
        // A vector this short has no usable direction, and dividing by its length would spoil the
        // axis.
        if (length < 1e-9) {
            break;
        }
        axis = {next[0] / length, next[1] / length, next[2] / length};
    }
    return axis;
}

/// The ends that explain the steps of `fit` with the least squared error, if they are defined.
bool refineEnds(const Block& block, const ColorFit& fit, Point& first, Point& second) {
    // The second end's share in each step, in the order of colorSteps: step 2 is two thirds first
    // and one third second.
    constexpr std::array<double, 4> kShare{0, 1, 1.0 / 3, 2.0 / 3};
    double aa = 0;
    double ab = 0;
    double bb = 0;
    Point towardFirst{};
    Point towardSecond{};
    for (int pixel = 0; pixel < kPixels; ++pixel) {
        const double share = kShare[fit.steps[pixel]];
        // These sums form the two equations whose solution gives the ends. The weights are the
        // same for every channel, so one matrix serves all three.
        aa += (1 - share) * (1 - share);
        ab += (1 - share) * share;
        bb += share * share;
        for (int channel = 0; channel < 3; ++channel) {
            towardFirst[channel] += (1 - share) * block[pixel][channel];
            towardSecond[channel] += share * block[pixel][channel];
        }
    }
    // Zero when all pixels share one step, since many pairs of ends then explain it equally well.
    // With step 2 everywhere, aa, ab and bb are 64/9, 32/9 and 16/9, and both products are equal.
    const double determinant = aa * bb - ab * ab;
    if (std::abs(determinant) < 1e-9) {
        return false;
    }
    for (int channel = 0; channel < 3; ++channel) {
        first[channel] = (bb * towardFirst[channel] - ab * towardSecond[channel]) / determinant;
        second[channel] = (aa * towardSecond[channel] - ab * towardFirst[channel]) / determinant;
    }
    return true;
}

void encodeColors(const Block& block, std::uint8_t* out) {
    Point mean{};
    for (const auto& pixel : block) {
        for (int channel = 0; channel < 3; ++channel) {
            mean[channel] += pixel[channel] / static_cast<double>(kPixels);
        }
    }
    // The pixels are projected on this axis, and the outermost two projections become the first
    // pair of ends.
    const Point axis = mainAxis(block, mean);
    double lowest = std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::lowest();
    for (const auto& pixel : block) {
        const double along = (pixel[0] - mean[0]) * axis[0] + (pixel[1] - mean[1]) * axis[1] +
                             (pixel[2] - mean[2]) * axis[2];
        lowest = std::min(lowest, along);
        highest = std::max(highest, along);
    }
    Point first{};
    Point second{};
    for (int channel = 0; channel < 3; ++channel) {
        first[channel] = mean[channel] + highest * axis[channel];
        second[channel] = mean[channel] + lowest * axis[channel];
    }
    ColorFit best = fitColors(block, narrow(first), narrow(second));
    ColorFit latest = best;
    // Each round refines the latest fit even if it was worse than the best, which is kept apart.
    // An exact fit ends the search.
    for (int round = 0; round < 3 && best.error > 0; ++round) {
        if (!refineEnds(block, latest, first, second)) {
            break;
        }
        latest = fitColors(block, narrow(first), narrow(second));
        if (latest.error < best.error) {
            best = latest;
        }
    }
    // The first end is the greater, so that every decoder reads four steps.
    if (best.first < best.second) {
        std::swap(best.first, best.second);
        for (int& step : best.steps) {
            // Swapped ends mirror the steps: 0 and 1 change places, and so do 2 and 3. The decoded
            // colours stay the same.
            step = step < 2 ? 1 - step : 5 - step;
        }
    } else if (best.first == best.second) {
        // With equal ends some decoders read step 3 as black, whereas step 0 is the first end in
        // either reading.
        best.steps.fill(0);
    }
    std::uint32_t bits = 0;
    for (int pixel = 0; pixel < kPixels; ++pixel) {
        bits |= static_cast<std::uint32_t>(best.steps[pixel]) << (2 * pixel);
    }
    // Both ends and the 32 bits of steps are written low byte first, whatever the byte order of
    // the machine.
    const std::array<std::uint8_t, 8> bytes{
        static_cast<std::uint8_t>(best.first),  static_cast<std::uint8_t>(best.first >> 8),
        static_cast<std::uint8_t>(best.second), static_cast<std::uint8_t>(best.second >> 8),
        static_cast<std::uint8_t>(bits),        static_cast<std::uint8_t>(bits >> 8),
        static_cast<std::uint8_t>(bits >> 16),  static_cast<std::uint8_t>(bits >> 24)};
    std::ranges::copy(bytes, out);
}

void putNumber(std::string& out, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
        out.push_back(static_cast<char>(value >> (8 * byte)));
    }
}

std::uint32_t getNumber(const unsigned char* in) {
    // The top byte is widened before its shift, because shifting it as an int could run into the
    // sign bit.
    return in[0] | in[1] << 8 | in[2] << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

} // namespace

std::string encode(std::span<const std::uint8_t> pixels, int width, int height) {
    // Four bytes per pixel are required, row after row without padding. An empty result tells the
    // caller that the input was refused.
    if (width <= 0 || height <= 0 || pixels.size() < 4 * static_cast<std::size_t>(width) * height) {
        return {};
    }
    std::string out(kBlockBytes * blocksAcross(width) * blocksAcross(height), '\0');
    auto* next = reinterpret_cast<std::uint8_t*>(out.data());
    for (int top = 0; top < height; top += kSide) {
        for (int left = 0; left < width; left += kSide) {
            Block block{};
            for (int pixel = 0; pixel < kPixels; ++pixel) {
                // Beyond the picture's edge, its edge is repeated.
                const int x = std::min(left + pixel % kSide, width - 1);
                // With a width of 6, the second block of a row covers columns 4 to 7 and reads 4,
                // 5, 5, 5. Repeating the edge adds no foreign colour that would pull the ends
                // away.
                const int y = std::min(top + pixel / kSide, height - 1);
                const std::uint8_t* from = &pixels[4 * (static_cast<std::size_t>(y) * width + x)];
                block[pixel] = {from[0], from[1], from[2], from[3]};
            }
            encodeAlpha(block, next);
            encodeColors(block, next + 8);
            next += kBlockBytes;
        }
    }
    return out;
}

void decodeRow(const std::uint8_t* blocks, int width, int rows, std::uint8_t* pixels) {
    // The last row of blocks may cover fewer pixel rows than a block has, and the caller's buffer
    // needs to hold only `rows` of them.
    rows = std::clamp(rows, 0, kSide);
    for (int column = 0; column < blocksAcross(width); ++column) {
        const std::uint8_t* block = blocks + kBlockBytes * column;
        const auto alphas = alphaSteps(block[0], block[1]);
        std::uint64_t alphaBits = 0;
        for (int byte = 0; byte < 6; ++byte) {
            alphaBits |= static_cast<std::uint64_t>(block[2 + byte]) << (8 * byte);
        }
        const auto colors = colorSteps(static_cast<std::uint16_t>(block[8] | block[9] << 8),
                                       static_cast<std::uint16_t>(block[10] | block[11] << 8));
        const std::uint32_t colorBits = getNumber(block + 12);
        for (int y = 0; y < rows; ++y) {
            // Stops at the picture's right edge, so the repeated pixels that encode added are
            // dropped and do not spill into the next row.
            for (int x = 0; x < kSide && column * kSide + x < width; ++x) {
                const int pixel = y * kSide + x;
                const auto& color = colors[(colorBits >> (2 * pixel)) & 3];
                std::uint8_t* to =
                    pixels + 4 * (static_cast<std::size_t>(y) * width + column * kSide + x);
                to[0] = static_cast<std::uint8_t>(color[0]);
                to[1] = static_cast<std::uint8_t>(color[1]);
                to[2] = static_cast<std::uint8_t>(color[2]);
                to[3] = static_cast<std::uint8_t>(alphas[(alphaBits >> (3 * pixel)) & 7]);
            }
        }
    }
}

std::string fileBytes(std::string_view encoded, int width, int height) {
    std::string out(kMagic);
    putNumber(out, static_cast<std::uint32_t>(width));
    putNumber(out, static_cast<std::uint32_t>(height));
    // The worst-case size, so that the output cannot run out of room. compress2 replaces it with
    // the size really used, to which the string is then cut.
    uLongf size = compressBound(encoded.size());
    std::string deflated(size, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
              reinterpret_cast<const Bytef*>(encoded.data()), encoded.size(), 9);
    deflated.resize(size);
    return out + deflated;
}

struct BlockFile::Inflater {
    // Zeroed, which gives zlib its default allocators and no pending input when inflateInit looks
    // at it.
    z_stream stream{};
    std::array<unsigned char, 1 << 16> input{};
    bool ended = false;
};

BlockFile::BlockFile(const std::filesystem::path& file)
    : file_(std::fopen(file.c_str(), "rb")), inflater_(std::make_unique<Inflater>()) {
    std::array<unsigned char, kHeaderBytes> header{};
    // The tests run from left to right, so nothing is read from a file that did not open, and the
    // magic is compared only once the whole header is there.
    if (file_ == nullptr || std::fread(header.data(), 1, header.size(), file_) != header.size() ||
        std::string_view(reinterpret_cast<const char*>(header.data()), kMagic.size()) != kMagic) {
        return;
    }
    const std::uint32_t width = getNumber(header.data() + kMagic.size());
    const std::uint32_t height = getNumber(header.data() + kMagic.size() + 4);
    // inflateInit comes last, so that a refused size leaves no stream behind. open_ therefore also
    // records whether there is a stream to end.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        inflateInit(&inflater_->stream) != Z_OK) {
        return;
    }
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    open_ = true;
}

BlockFile::~BlockFile() {
    if (open_) {
        inflateEnd(&inflater_->stream);
    }
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool BlockFile::isBlockFile(const std::filesystem::path& file) {
    // Looks at the header only, so a damaged body shows up later, in read.
    return BlockFile(file).isOpen();
}

bool BlockFile::read(int blockRows, std::string& blocks) {
    // The last call may return fewer rows than asked: 10 rows read 4 at a time come as 4, 4 and 2,
    // and the next call returns false.
    const int rows = std::min(blockRows, blocksAcross(height_) - nextRow_);
    if (!open_ || rows <= 0) {
        return false;
    }
    blocks.resize(kBlockBytes * blocksAcross(width_) * rows);
    z_stream& stream = inflater_->stream;
    stream.next_out = reinterpret_cast<Bytef*>(blocks.data());
    stream.avail_out = static_cast<uInt>(blocks.size());
    const auto fail = [&] {
        // Clearing open_ keeps the destructor from ending the stream a second time and makes later
        // reads return false. The file itself stays open until the destructor.
        open_ = false;
        inflateEnd(&stream);
        return false;
    };
    while (stream.avail_out > 0) {
        if (inflater_->ended) {
            return fail(); // Cut short.
        }
        // Input left over from the last call is used up first, since one piece of the file can
        // hold blocks for several calls.
        if (stream.avail_in == 0) {
            stream.next_in = inflater_->input.data();
            stream.avail_in = static_cast<uInt>(
                std::fread(inflater_->input.data(), 1, inflater_->input.size(), file_));
            // The file ended, or could not be read, before the rows were complete.
            if (stream.avail_in == 0) {
                return fail();
            }
        }
        const int result = inflate(&stream, Z_NO_FLUSH);
        // The stream may end just as the buffer fills, which is a success. Only a further round of
        // this loop treats it as cut short.
        inflater_->ended = result == Z_STREAM_END;
        if (result != Z_OK && result != Z_STREAM_END) {
            return fail();
        }
    }
    // Counted only once all rows have arrived. After a failure `blocks` has its new size but may
    // be only partly filled.
    nextRow_ += rows;
    return true;
}

} // namespace grumbleton::blocks
