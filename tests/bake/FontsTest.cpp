/*
 * Bakes a small font through the shared fixture and checks which glyphs reach each language's font
 * file, when that file changes, and how a missing glyph or face is reported. Each test first
 * writes its descriptions and texts, then bakes, then reads either the output or the list of
 * errors.
 */
#include "bake/BakeFixture.h"

namespace grumbleton::bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Fonts : public BakeFixture {
protected:
    void writeFont(const std::string& face) const {
        write("fonts/a.yaml", "a.fnt: {faces: [" + face +
                                  "], size: 10, line: 12, fill: [ffffff, ffffff], edge: 1c1008}");
    }

    std::string font(const std::string& language) const {
        return loadBytes(output(language + "/font/a.fnt"));
    }
};

TEST_F(Fonts, AreBakedAgainOnlyForALanguageThatNeedsANewGlyph) {
    writeFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    write("text/en/a.yaml", "T.plist: {title: Ale}");
    writeTranslations("T.plist: {title: Ale}");
    bakeCleanly();
    const std::string english = font("en");

    write("text/en/a.yaml", "T.plist: {title: Zesty quince}");
    // The new letters need nothing that the English font lacks, so only the changed text is made
    // again.
    EXPECT_EQ(bakeCleanly().made, 1) << "the property list alone";

    write("text/ch/a.yaml", "T.plist: {title: 酒}");
    bakeCleanly();
    // 37202 is the decimal code point of 酒, U+9152.
    EXPECT_THAT(font("ch"), HasSubstr("char id=37202 "));
    // The bare string matches only an equal one, so the English font must be the same byte for
    // byte as after the first bake.
    EXPECT_THAT(font("en"), AllOf(english, Not(HasSubstr("char id=37202 "))));
}

TEST_F(Fonts, FailOnACharacterThatNoFaceHas) {
    writeFont(
        "/usr/share/fonts/truetype/vollkorn/Vollkorn-SemiBold.ttf, "
        "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");
    write("text/en/a.yaml", "T.plist: {title: Ale}");
    writeTranslations("T.plist: {title: Ale}");
    write("text/ch/a.yaml", "T.plist: {title: 酒}");
    const auto errors = bake().errors;
    EXPECT_THAT(errors, Contains(HasSubstr("a.yaml:1: no face has '★' (U+2605), '中' (U+4E2D)")))
        << "a star and the language names, which every language shows";
    EXPECT_THAT(errors, Contains(HasSubstr("'简' (U+7B80) and 1 more, which a.fnt must show")))
        << "the Chinese texts need one ideograph more";
}

TEST_F(Fonts, AMissingFaceFailsWithItsPlace) {
    writeFont("/nowhere.ttf");
    // ElementsAre with one matcher allows exactly one error, so the missing face may not bring
    // others after it.
    EXPECT_THAT(bake().errors,
                ElementsAre(AllOf(HasSubstr("a.yaml:1"), HasSubstr("/nowhere.ttf"))));
}

} // namespace
} // namespace grumbleton::bake
