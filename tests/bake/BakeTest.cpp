/*
 * Bakes small YAML sources and checks both the files that come out and the errors that are
 * reported. Most tests write sources, bake, then change one thing and bake again, so the order of
 * the steps inside a test matters. Errors are matched as a full list, so one fault must give
 * exactly the expected messages and no further ones. The last test goes the other way and searches
 * program source and baked lists for names that no baked file answers to.
 */
#include "bake/BakeFixture.h"
#include "bake/check/NameCheck.h"
#include "base/BlockPicture.h"

namespace grumbleton::bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Alpha stands in the highest byte, so the style's ff0000 becomes ffff0000 when opaque.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

class Bake : public BakeFixture {
protected:
    // The rows lie one after another. The position is not checked, so it must be inside the
    // picture.
    static std::uint32_t pixel(const Image& image, int x, int y) {
        return image.pixels()[static_cast<std::size_t>(y * image.width() + x)];
    }
};

TEST_F(Bake, MergesTheSourcesOfOnePropertyList) {
    // Plain sequences are joined in the order of the files, while !list places items by index: 2
    // and 0 are given, so index 1 becomes an empty text. The key same may occur twice because both
    // values agree. The id must keep its zeros, so it is handled as text and not as a number.
    write("data/a.yaml", "A.plist: {rows: [1], texts: !list {2: c}, same: x, id: 007}");
    write("data/b.yaml", "A.plist: {rows: [2], texts: !list {0: a <&>}, same: x}");
    bakeCleanly();

    const Plist list = plist("common/plistFile/A.plist");
    EXPECT_EQ(list["rows"], Plist::array({"1", "2"}));
    EXPECT_EQ(list["texts"], Plist::array({"a <&>", "", "c"}));
    EXPECT_EQ(list["id"].text(), "007");
}

TEST_F(Bake, WritesTextsPerLanguage) {
    write("data/a.yaml", "T.plist: {price: 5}");
    // The mark has letters only inside its tag and the picture is a file name, so the translations
    // below can leave both out. The German list then takes them over from English.
    write("text/en/a.yaml",
          "T.plist: {title: Beer, lines: [one, '%d of %s'], mark: '<c value = \"ff0000\">9+</c>', "
          "picture: a_1.png}");
    writeTranslations("T.plist: {title: Bier, lines: [eins, '%d von %s']}");
    const BakeReport report = bake();
    EXPECT_THAT(report.errors, IsEmpty())
        << "a text without letters, or a file name, needs no translation";
    EXPECT_THAT(report.notes, IsEmpty());

    const Plist german = plist("de/plistFile/T.plist");
    EXPECT_EQ(german["lines"], Plist::array({"eins", "%d von %s"}));
    EXPECT_EQ(german["title"].text(), "Bier");
    EXPECT_EQ(german["mark"].text(), R"(<c value = "ff0000">9+</c>)");
    // The price comes from the data folder and is merged into the list of each language.
    EXPECT_EQ(german["price"].text(), "5");
    EXPECT_EQ(plist("en/plistFile/T.plist")["title"].text(), "Beer");
    EXPECT_FALSE(exists("common/plistFile/T.plist")) << "it would hide the language's own";
}

TEST_F(Bake, FailsOnATranslationThatLacksAKeyOrChangesThePlaceholders) {
    write("text/en/a.yaml", "T.plist: {title: Beer, lines: [one, '%d of %s'], 100%%: '%.1f%%'}");
    // The space before %% differs from English without an error, since %% prints a percent sign
    // and takes no value.
    writeTranslations("T.plist: {title: Bier, lines: [eins, '%d von %s'], 100%%: '%.1f %%'}");
    struct Case {
        std::string german;
        std::string fault;
    };
    // Each row has a single fault. The printf placeholders must keep their order, because their
    // values are passed by position: '%s von %d' would take a number for a text. A name such as
    // player1 is a placeholder too, so adding it is a difference.
    const Case cases[] = {
        {"T.plist: {lines: [eins, '%d von %s'], 100%%: '%.1f'}",
         "'title' has no de translation of 'Beer'"},
        {"T.plist: {title: Bier, lines: !list {1: '%d von %s'}, 100%%: '%.1f'}",
         "'lines/0' has no de translation of 'one'"},
        {"T.plist: {title: Bier, lines: [eins, '%s von %d'], 100%%: '%.1f'}",
         "the placeholders of '%s von %d' differ from English '%d of %s'"},
        {"T.plist: {title: Bier, lines: [eins, '%d von'], 100%%: '%.1f'}", "differ from English"},
        {"T.plist: {title: Bier, lines: [eins, '%d von %s'], 100%%: '%d'}", "differ from English"},
        {"T.plist: {title: player1 Bier, lines: [eins, '%d von %s'], 100%%: '%.1f'}",
         "differ from English"},
        {"T.plist: {titel: Bier, title: Bier, lines: [eins, '%d von %s'], 100%%: '%.1f'}",
         "'titel' is not in the English"},
    };
    for (const auto& [german, fault] : cases) {
        write("text/de/a.yaml", german);
        EXPECT_THAT(bake().errors,
                    ElementsAre(AllOf(StartsWith("content/text/"), HasSubstr(fault))))
            << german;
    }
    // The 100%% entry is missing here without an error, since its text has no letters apart from
    // the placeholder.
    write("text/de/a.yaml", "T.plist: {title: Bier, lines: [eins, '%d von %s']}");
    write("text/en/b.yaml", "M.plist: {draw: player1 takes number1 card1 suit_number1}");
    // Named placeholders may change places, unlike those with a percent sign: card1 stands before
    // number1 here. Only suit_number1 is bound to come after its number1.
    writeTranslations("M.plist: {draw: player1 nimmt card1 number1 suit_number1}", "b.yaml");
    write("text/de/b.yaml", "M.plist: {draw: player1 nimmt card1 suit_number1 (number1)}");
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("a number must come before its suit_number")));
    write("text/de/b.yaml", "M.plist: {draw: player1 nimmt card1 number1 suit_number1}");

    // The three errors are for title, lines/0 and lines/1; the 100%% text needs no translation.
    write("text/de/a.yaml", "");
    EXPECT_THAT(bake().errors,
                AllOf(SizeIs(3), Contains(HasSubstr("'lines/1' has no de translation"))))
        << "a language without the file lacks each of its texts";
}

TEST_F(Bake, PacksFramesWhereTheFrameListSays) {
    write("art/a.yaml", R"(
s.plist:
  density: 2
  trim: true
  full.png: {style: box}
  dot.png: {size: 20, layers: [{style: box, color: 0000ff, size: 4, at: [5, 12]}]}
)");
    bakeCleanly();

    const Plist frames = plist("common/image/s.plist")["frames"];
    const Image texture = image("common/image/s.png");
    const Plist& full = frames["full.png"];
    EXPECT_EQ(full["width"].toInt(), 16);
    // At density 2 the box of 8 by 6 covers 16 by 12 pixels, so its last pixel is at 15, 11.
    EXPECT_EQ(pixel(texture, full["x"].toInt() + 15, full["y"].toInt() + 11), kRed);
    EXPECT_EQ(pixel(texture, full["x"].toInt() - 1, full["y"].toInt()), kRed) << "the edge repeats";

    // The dot's top left corner lies at (6, 20) of the untrimmed 40 pixels.
    const Plist& dot = frames["dot.png"];
    EXPECT_EQ(dot["sourceWidth"].toInt(), 40);
    // Taking the offset from the frame's place gives the point where the untrimmed picture would
    // begin in the sheet. The 6 comes from the source: the centre 5 is pixel 10, less half of the
    // 8 pixels that size 4 covers. In the same way, 12 gives 24 - 4 = 20.
    const int left = dot["x"].toInt() - dot["offsetX"].toInt() + 6;
    const int top = dot["y"].toInt() - dot["offsetY"].toInt() + 20;
    EXPECT_EQ(pixel(texture, left, top), kBlue);
    EXPECT_EQ(pixel(texture, left - 1, top), 0U);
    EXPECT_EQ(plist("common/plistFile/FrameIndex.plist")["dot.png"].text(), "s.plist");
}

TEST_F(Bake, KeepsASheetAsBlocksWhenAsked) {
    write("art/a.yaml", R"(
s.plist:
  blocks: true
  full.png: {style: box, size: 8}
)");
    bakeCleanly();

    const Plist list = plist("common/image/s.plist");
    EXPECT_EQ(list["texture"].text(), "s.blocks");
    EXPECT_FALSE(exists("common/image/s.png"));
    const blocks::BlockFile file(output("common/image/s.blocks"));
    ASSERT_TRUE(file.isOpen());
    const Plist& full = list["frames"]["full.png"];
    // The file may be wider than the frame, but the frame must end inside it.
    EXPECT_GE(file.width(), full["x"].toInt() + full["width"].toInt());
}

TEST_F(Bake, BakesTranslatedPicturesPerLanguage) {
    write("art/a.yaml", "buy.png: {style: box, size: [60, 20], text: Buy}\nsign.png: {style: box}");
    // No language has a caption yet, but only one error is reported, and the picture without words
    // is still baked.
    EXPECT_THAT(bake().errors,
                ElementsAre(HasSubstr("content/art/a.yaml:1: the words 'Buy' have no ch caption")));
    EXPECT_TRUE(exists("common/image/sign.png"));

    // A caption equal to the English one is valid and gives the same bytes.
    writeTranslations("captions: {Buy: Buy}");
    bakeCleanly();
    const std::string english = loadBytes(output("en/image/buy.png"));
    EXPECT_EQ(loadBytes(output("fra/image/buy.png")), english);

    // Only the German caption changes, so the French picture must stay as it was.
    write("text/de/a.yaml", "captions: {Buy: Kaufen}");
    bakeCleanly();
    EXPECT_FALSE(exists("common/image/buy.png"));
    EXPECT_EQ(loadBytes(output("fra/image/buy.png")), english);
    EXPECT_NE(loadBytes(output("de/image/buy.png")), english);
}

TEST_F(Bake, DoesOnlyWhatHasChanged) {
    write("art/a.yaml", "a.png: {style: box}\nb.png: {style: box}\nc.png: {style: box}");
    bakeCleanly();
    EXPECT_EQ(bakeCleanly().written, 0);

    // Three cases in one bake: a.png has a new colour and must be made, b.png is unchanged but its
    // output is removed below, and c.png has lost its source, so its old output must go.
    write("art/a.yaml", "a.png: {style: box, color: 0000ff}\nb.png: {style: box}");
    std::filesystem::remove(output("common/image/b.png"));
    const RunCounts counts = bakeCleanly();
    EXPECT_EQ(counts.made, 1) << "b.png comes from the cache";
    EXPECT_EQ(pixel(image("common/image/a.png"), 0, 0), kBlue);
    EXPECT_TRUE(exists("common/image/b.png"));
    EXPECT_FALSE(exists("common/image/c.png"));
}

TEST_F(Bake, MakesTheSameBytesAgainWhenTheCacheIsDamaged) {
    write("art/a.yaml",
          "s.plist: {f$(n).png: {each: {n: 1..9}, style: box, size: 30, text: $(n)}}");
    bakeCleanly();
    const std::string first = loadBytes(output("common/image/s.png"));

    for (const auto& entry : filesBelow(folders_.cache)) {
        // Cutting one byte off each cache file leaves it present but incomplete, so it must be
        // noticed and not used.
        std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 1);
    }
    // With the output gone too, the sheet has to be made anew. Equal bytes then also show that
    // packing nine frames gives the same layout each time.
    std::filesystem::remove_all(folders_.output);
    bakeCleanly();
    EXPECT_EQ(loadBytes(output("common/image/s.png")), first);
}

TEST_F(Bake, NamesFileLineAndReasonOfABadSourceAndBakesTheRest) {
    struct Case {
        const char* file;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"art/z.yaml", "\nx.png: {style: oval}", "unknown style 'oval'"},
        {"art/z.yaml", "\nx.png: {style: box, colour: red}", "no parameter 'colour'"},
        {"art/z.yaml", "\nx.png: {style: box, color: rouge}", "unknown colour 'rouge'"},
        {"art/z.yaml", "\nx.png: {style: box, emblem: key}",
         "unknown emblem 'key' (similar: old-key"},
        {"art/z.yaml", "\nx.png: {size: 9, svg: <g>}", "malformed SVG"},
        {"art/z.yaml", "\nx.png: {style: box]", "malformed YAML"},
        {"art/z.yaml", "\nx.png: &x {layers: [*x]}", "nested too deeply"},
        {"art/z.yaml", "\nframe.png: {style: box}",
         "duplicate name 'frame.png', also at content/art/a"},
        {"art/z.yaml", "\nt.plist: {f$(n).png: {each: [n: 1, n: 1], style: box}}",
         "duplicate name"},
        {"art/z.yaml", "\nt.plist: {wide.png: {style: box, size: [4096, 1]}}", "overfull"},
        {"data/z.yaml", "\nA.plist: {key: 2}", "contradicts '1' at content/data/a.yaml:1"},
        {"data/z.yaml", "\nA.plist: [1]", "a sequence here, but a map"},
        {"data/z.yaml", "\nA.plist: {other: $(n)}", "no series defines"},
        {"data/z.yaml", "\nx/../B.plist: {}", "not a plain file name"},
        {"text/de/z.yaml", "\nB.plist: {}", "no English source"},
    };
    // These two sources stay sound throughout. Some rows clash with them: frame.png is already
    // taken, and key already has the value 1.
    write("art/a.yaml", "s.plist: {frame.png: {style: box}}");
    write("data/a.yaml", "A.plist: {key: 1}");
    for (const auto& [file, text, reason] : cases) {
        // Removed in every round, so the checks below see files of this bake and not of an earlier
        // one.
        std::filesystem::remove_all(folders_.output);
        write(file, text);
        EXPECT_THAT(bake().errors,
                    ElementsAre(AllOf(StartsWith("content/" + std::string(file) + ":2: "),
                                      HasSubstr(reason))));
        EXPECT_TRUE(exists("common/image/s.png")) << reason;
        EXPECT_EQ(plist("common/plistFile/A.plist")["key"].text(), "1") << reason;
        // An empty source is no fault, so the next row starts without the error of this one.
        write(file, "");
    }
}

TEST_F(Bake, ListsTheNamesThatNothingBakes) {
    write("art/a.yaml", "s.plist: {hero_01_small.png: {style: box}}");
    write("data/a.yaml",
          "A.plist: [hero_01_small.png, lost.mp3]\n"
          "GameImageResourceName.plist: {Shop: [s, t]}");
    bakeCleanly();
    // The pattern hero_%02d_small.png and the ending _small.png both fit the baked
    // hero_01_small.png, so neither is reported. The quote in single quotes must not open a
    // string, or gone.png after it would be misread. Names in comments and inside the raw shader
    // string do not count.
    storeBytes(root_.path() / "src/Screen.cpp", R"code(
show("hero_01_small.png", "hero_%02d_small.png", stem + "_small.png", '"', "gone.png");
show("boss_{:02}.png"); // not "remark.png"
save("own.xml"); // not baked
/* "old.png"
*/ const char* shader = R"(gl_FragColor = texture2D(u, "x.png");)";
LoadList list{.images = {"s", fmt::format("t{:02}", n)}, .sounds = {"tune.mp3"}, .animations = {"gone"}};
list.armatures = {
    "lost"};
)code");
    EXPECT_THAT(
        findMissingNames(folders_.output, root_.path() / "src"),
        ElementsAre("src/Screen.cpp:2: gone.png", "src/Screen.cpp:3: boss_{:02}.png",
                    "src/Screen.cpp:7: t{:02}.png", "src/Screen.cpp:7: t{:02}.plist",
                    "src/Screen.cpp:7: tune.mp3", "src/Screen.cpp:7: gone.xml",
                    "src/Screen.cpp:9: lost.ExportJson", "A.plist: lost.mp3",
                    "GameImageResourceName.plist: t.png", "GameImageResourceName.plist: t.plist"));
}

} // namespace
} // namespace grumbleton::bake
