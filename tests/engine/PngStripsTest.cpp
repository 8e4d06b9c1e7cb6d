/*
 * Checks that a PNG read in bands of rows gives the same pixels as the file loaded whole, and that
 * unreadable or shortened files fail cleanly. Both tests save the same small picture to the data
 * folder; one of them then cuts it in half.
 */
#include "base/Files.h"
#include "engine/render/PngStrips.h"
#include "support/OwnFilesTest.h"

namespace grumbleton::engine {
namespace {

class PngStripsTest : public OwnFilesTest {
protected:
    /// A picture of 40 x 70 pixels in which every pixel differs, some of them see-through.
    std::filesystem::path writeMottled() {
        Image image(40, 70);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const auto alpha = static_cast<std::uint8_t>((x * 7 + y * 3) % 256);
                // Red and green are capped at alpha, as premultiplied colour requires: at (39, 0)
                // alpha wraps from 273 to 17, so red becomes 17, not 234.
                image.at(x, y) = {static_cast<std::uint8_t>(std::min<int>(alpha, x * 6)),
                                  static_cast<std::uint8_t>(std::min<int>(alpha, y * 3)), alpha,
                                  alpha};
            }
        }
        const auto file = dataFolder() / "mottled.png";
        EXPECT_TRUE(image.savePng(file));
        return file;
    }
};

TEST_F(PngStripsTest, BandsGiveThePixelsThatReadingTheWholeFileGives) {
    const auto file = writeMottled();
    const Image whole = Image::load(file);
    PngStrips strips(file);
    ASSERT_TRUE(strips.isOpen());
    EXPECT_EQ(strips.width(), 40);
    EXPECT_EQ(strips.height(), 70);
    std::vector<Rgba> read;
    std::vector<Rgba> band;
    // 70 rows give four bands of 16 and a last one of 6; band must then hold only those 6 rows.
    while (strips.read(16, band)) {
        read.insert(read.end(), band.begin(), band.end());
    }
    // Asserted first, because std::equal compares as far as read goes and could run past the end
    // of whole.
    ASSERT_EQ(read.size(), 40u * 70);
    EXPECT_TRUE(std::equal(read.begin(), read.end(), whole.data()));
}

TEST_F(PngStripsTest, AFileThatIsNoPictureOrIsCutShortFailsWithoutACrash) {
    supply("words.png", "no picture at all");
    EXPECT_FALSE(PngStrips(dataFolder() / "words.png").isOpen());
    EXPECT_FALSE(PngStrips(dataFolder() / "missing.png").isOpen());

    const std::string bytes = readFile(writeMottled()).value_or("");
    supply("cut.png", std::string_view(bytes).substr(0, bytes.size() / 2));
    PngStrips cut(dataFolder() / "cut.png");
    std::vector<Rgba> band;
    int bands = 0;
    while (cut.read(16, band)) {
        ++bands;
    }
    // The undamaged picture would give five bands.
    EXPECT_LT(bands, 5);
    EXPECT_FALSE(cut.read(16, band)) << "nothing more once damaged";
}

} // namespace
} // namespace grumbleton::engine
