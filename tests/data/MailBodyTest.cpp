/*
 * Runs readMailParagraphs() over a small table of sound and broken mail bodies and compares the
 * paragraphs that come out.
 */
#include <gtest/gtest.h>

#include "data/MailBody.h"

namespace grumbleton {
namespace {

TEST(MailBody, ParagraphsComeFromAnArrayUpToTheFirstZeroByte) {
    using Paragraphs = std::vector<std::string>;
    // An array element without a text paragraph yields an empty string, so the others keep their
    // positions; a body that is no array yields nothing.
    const struct {
        std::string body;
        Paragraphs paragraphs;
    } cases[] = {
        {R"([{"paragraph":"One"},{"paragraph":"Two"}])", {"One", "Two"}},
        {R"([{"paragraph":"One"},{"other":1},{"paragraph":7}])", {"One", "", ""}},
        {std::string(R"([{"paragraph":"Kept"}])") + '\0' + "junk", {"Kept"}},
        {"not json", {}},
        {R"({"paragraph":"not in an array"})", {}},
        {"", {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(readMailParagraphs(each.body), each.paragraphs) << each.body;
    }
}

} // namespace
} // namespace grumbleton
