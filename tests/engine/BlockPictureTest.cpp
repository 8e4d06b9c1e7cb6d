/*
 * Checks that pixels turned into blocks and back return close to what they were, or exactly where
 * each block has just two colours, and that files of such blocks are read in bands and refused
 * when damaged. The pixel tests encode a picture, unpack it with decodeAll one row of blocks at a
 * time, and compare the arrays. The file test wraps encoded blocks with fileBytes, writes them to
 * its data folder, and makes its cut and oversized files from the same bytes.
 */
#include "base/BlockPicture.h"
#include "base/Files.h"
#include "engine/render/Texture.h"
#include "support/OwnFilesTest.h"

namespace grumbleton::blocks {
namespace {

using Pixels = std::vector<std::uint8_t>;

// The length of the encoded data is not checked here: it must hold a whole row of blocks for every
// kSide lines of height begun, the last one included.
Pixels decodeAll(const std::string& encoded, int width, int height) {
    Pixels pixels(4 * static_cast<std::size_t>(width) * height);
    const std::size_t rowBytes = kBlockBytes * blocksAcross(width);
    for (int top = 0; top < height; top += kSide) {
        // The last row of blocks may reach below the picture. With 38 lines the tenth row starts
        // at 36, so only 2 lines are asked for and nothing is written past the end of the pixels.
        decodeRow(reinterpret_cast<const std::uint8_t*>(encoded.data()) + rowBytes * (top / kSide),
                  width, std::min(kSide, height - top),
                  pixels.data() + 4 * static_cast<std::size_t>(top) * width);
    }
    return pixels;
}

/// Premultiplied pixels of a soft round glow over a gradient, of an odd size.
Pixels glow(int width, int height) {
    Pixels pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance from the middle in units of half the width. Alpha is full up to 0.2 and
            // nothing from 1.2 on, so at 61 by 38 the glow is opaque for about 6 pixels and still
            // 5 in the top left corner.
            const double away = std::hypot(x - width / 2.0, y - height / 2.0) / (width / 2.0);
            const int alpha = std::clamp(static_cast<int>(255 * (1.2 - away)), 0, 255);
            for (const int channel : {x * 255 / width, y * 255 / height, 200}) {
                pixels.push_back(static_cast<std::uint8_t>(channel * alpha / 255));
            }
            pixels.push_back(static_cast<std::uint8_t>(alpha));
        }
    }
    return pixels;
}

TEST(BlockPicture, ASmoothPictureComesBackCloseToItsPixels) {
    constexpr int kWidth = 61;
    constexpr int kHeight = 38;
    const Pixels pixels = glow(kWidth, kHeight);
    const std::string encoded = encode(pixels, kWidth, kHeight);
    // Blocks are 4 pixels wide and high and partly filled ones count whole: 61 / 4 gives 16
    // across, 38 / 4 gives 10 down.
    ASSERT_EQ(encoded.size(), kBlockBytes * 16 * 10);
    const Pixels decoded = decodeAll(encoded, kWidth, kHeight);
    int worst = 0;
    double total = 0;
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const int difference = std::abs(decoded[index] - pixels[index]);
        worst = std::max(worst, difference);
        total += difference;
    }
    EXPECT_LE(worst, 16);
    EXPECT_LT(total / static_cast<double>(pixels.size()), 2.5);
}

TEST(BlockPicture, BlocksOfTwoColoursComeBackExactly) {
    // Ends that 5:6:5 bits hold exactly, the brighter first or second, and clear pixels.
    using Color = std::array<std::uint8_t, 4>;
    const std::vector<std::pair<Color, Color>> pairs{
        {{255, 255, 255, 255}, {0, 0, 0, 255}},
        {{0, 0, 255, 255}, {255, 0, 0, 255}},
        {{0, 0, 0, 0}, {255, 0, 255, 255}},
        {{0, 255, 0, 255}, {0, 255, 0, 255}},
    };
    constexpr int kWidth = 16;
    constexpr int kHeight = 6; // The second row of blocks is cut short.
    Pixels pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto& [first, second] = pairs[x / kSide];
            const Color& color = (x * 5 + y * 3 + x * y) % 3 == 0 ? first : second;
            pixels.insert(pixels.end(), color.begin(), color.end());
        }
    }
    EXPECT_EQ(decodeAll(encode(pixels, kWidth, kHeight), kWidth, kHeight), pixels);
}

class BlockFileTest : public OwnFilesTest {};

TEST_F(BlockFileTest, IsReadInBandsAndADamagedOneFailsWithoutACrash) {
    const auto folder = dataFolder();
    constexpr int kWidth = 90;
    constexpr int kHeight = 70;
    const std::string encoded = encode(glow(kWidth, kHeight), kWidth, kHeight);
    const std::string bytes = fileBytes(encoded, kWidth, kHeight);
    ASSERT_TRUE(writeFile(folder / "glow.blocks", bytes));

    BlockFile file(folder / "glow.blocks");
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.width(), kWidth);
    EXPECT_EQ(file.height(), kHeight);
    std::string read;
    std::string band;
    int bands = 0;
    // Each band must replace the one before it, or the joined text would not equal the encoded
    // blocks. The 18 rows come as 5, 5, 5 and 3.
    while (file.read(5, band)) {
        read += band;
        ++bands;
    }
    EXPECT_EQ(bands, 4) << "18 rows of blocks, 5 at a time";
    EXPECT_EQ(read, encoded);
    const engine::Ref<engine::Texture> texture =
        engine::Texture::createFromFile(folder / "glow.blocks");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), engine::Size(kWidth, kHeight));

    // Half the file still opens, so the damage shows only on reading: a caller has to heed what
    // read returns, not isOpen alone.
    ASSERT_TRUE(writeFile(folder / "cut.blocks", bytes.substr(0, bytes.size() / 2)));
    BlockFile cut(folder / "cut.blocks");
    EXPECT_TRUE(cut.isOpen());
    std::string whole;
    EXPECT_FALSE(cut.read(18, whole));
    EXPECT_FALSE(cut.read(1, whole)) << "nothing more once damaged";

    ASSERT_TRUE(writeFile(folder / "words.blocks", "no picture at all, but long enough"));
    EXPECT_FALSE(BlockFile::isBlockFile(folder / "words.blocks"));
    EXPECT_FALSE(BlockFile::isBlockFile(folder / "missing.blocks"));
    std::string huge = bytes;
    huge[11] = '\x7f'; // A width of millions of pixels.
    ASSERT_TRUE(writeFile(folder / "huge.blocks", huge));
    EXPECT_FALSE(BlockFile::isBlockFile(folder / "huge.blocks"));
}

} // namespace
} // namespace grumbleton::blocks
