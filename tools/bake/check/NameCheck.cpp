/*
 * Gathers the file and frame names of the baked set, looks up the names that source files and
 * property lists mention, and returns those that match nothing. NameCheck's constructor fills
 * names_ and dataFiles_, so it runs before checkCode and checkData, which only read them. Code
 * passes through literalsIn, a small scanner that pairs string literals with their line and the
 * load list around them. Property lists pass through checkValue, which walks their values
 * recursively. Both paths end in report, which collects the lines that missing() hands out.
 */
#include "bake/check/NameCheck.h"

#include "bake/art/Pictures.h"
#include "base/Plist.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <regex>

namespace grumbleton::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::array kExtensions = {".png", ".plist",      ".mp3", ".fnt",
                                    ".xml", ".ExportJson", ".ttf", ".blocks"};
constexpr const char* kLoadListsName = "GameImageResourceName.plist";

// The text must be longer than its extension, so a bare ".png" is no name. A text with a space,
// slash or newline, such as "image/hero.png", is passed over.
bool looksLikeResource(std::string_view text) {
    return text.find_first_of(" /\n") == std::string_view::npos &&
           std::ranges::any_of(kExtensions, [&](std::string_view extension) {
               return text.size() > extension.size() && text.ends_with(extension);
           });
}

/// A load list in code names its files without their endings: a sheet by its texture and frame
/// list, an animation by its description, an armature by its skeleton.
struct LoadListField {
    std::string_view name;
    std::vector<std::string_view> endings;
};

const std::array<LoadListField, 3> kLoadListFields = {{
    {"images", {".png", ".plist"}},
    {"animations", {".xml"}},
    {"armatures", {".ExportJson"}},
}};

struct Literal {
    std::string text;
    int line = 0;
    /// Set inside a load list: the endings that the text is missing.
    const std::vector<std::string_view>* endings = nullptr;
};

/// The load list that `field = {` at the given place opens, if any.
const LoadListField* loadListOpenedAt(std::string_view code, std::size_t brace) {
    // Reads backwards from the brace. In `x.images = {` it steps over the blank to the '=', then
    // to the last letter of the word, and takes the word characters before it: "images". A brace
    // without a '=' before it, as after a function head, opens no load list.
    std::size_t end =
        brace == 0 ? std::string_view::npos : code.find_last_not_of(" \t\n", brace - 1);
    if (end == std::string_view::npos || end == 0 || code[end] != '=') {
        return nullptr;
    }
    end = code.find_last_not_of(" \t\n", end - 1);
    const std::size_t start = code.find_last_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", end);
    // Where the word starts the code, start is npos and the unsigned difference wraps to end + 1,
    // which is just the word's length.
    const std::string_view word =
        code.substr(start == std::string_view::npos ? 0 : start + 1, end - start);
    const auto* field = std::ranges::find(kLoadListFields, word, &LoadListField::name);
    return field == kLoadListFields.end() ? nullptr : field;
}

/// The string literals of a source file, outside comments, with the load lists they stand in.
std::vector<Literal> literalsIn(std::string_view code) {
    std::vector<Literal> literals;
    std::vector<const LoadListField*> braces;
    int line = 1;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const std::string_view rest = code.substr(at);
        if (rest.starts_with("//")) {
            // Stops one short of the newline, so that the loop's own step lands on it and the line
            // is counted.
            at = std::min(code.find('\n', at), code.size()) - 1;
        } else if (rest.starts_with("/*")) {
            const std::size_t end = std::min(code.find("*/", at + 2), code.size());
            // The jump passes over these newlines, so they are counted here. The count has to stay
            // exact because checkCode uses it as an index into its lines.
            line += static_cast<int>(std::count(code.begin() + at, code.begin() + end, '\n'));
            at = end + 1;
        } else if (rest.starts_with(R"('"')") || rest.starts_with("'{'") ||
                   rest.starts_with("'}'")) {
            // Taken for code, these character literals would open a string or unbalance the brace
            // stack.
            at += 2;
        } else if (rest.starts_with("R\"") && rest.find('(') != std::string_view::npos) {
            // A raw text, such as a shader, is passed over whole.
            const std::string_view delimiter = rest.substr(2, rest.find('(') - 2);
            const std::size_t end =
                std::min(code.find(")" + std::string(delimiter) + "\"", at), code.size());
            line += static_cast<int>(std::count(code.begin() + at, code.begin() + end, '\n'));
            at = end + delimiter.size() + 1;
        } else if (code[at] == '\n') {
            ++line;
        } else if (code[at] == '{') {
            const LoadListField* opened = loadListOpenedAt(code, at);
            // A brace inside a load list inherits that list, so literals in nested braces still
            // get its endings. Outside one, nullptr is pushed, which keeps each closing brace
            // paired with its opening one.
            braces.push_back(opened != nullptr || braces.empty() ? opened : braces.back());
        } else if (code[at] == '}' && !braces.empty()) {
            braces.pop_back();
        } else if (code[at] == '"') {
            Literal& literal = literals.emplace_back();
            literal.line = line;
            if (!braces.empty() && braces.back() != nullptr) {
                // Points into the constant kLoadListFields, so it stays valid after the brace has
                // been popped.
                literal.endings = &braces.back()->endings;
            }
            // Stepping by two over a backslash keeps an escaped quote from ending the literal. The
            // backslash itself stays in the text and the character after it is dropped.
            for (++at; at < code.size() && code[at] != '"' && code[at] != '\n';
                 at += code[at] == '\\' ? 2 : 1) {
                literal.text += code[at];
            }
            if (at < code.size() && code[at] == '\n') {
                --at; // An unclosed literal ends with its line, which is still counted.
            }
        }
    }
    return literals;
}

class NameCheck {
public:
    explicit NameCheck(const fs::path& resources) {
        // Every language has the same names, so English stands for them all.
        for (const std::string_view audience : {std::string_view("common"), kEnglish}) {
            for (const fs::path& file : filesBelow(resources / "android" / audience)) {
                names_.insert(file.filename());
                if (file.filename() == kFrameIndexName) {
                    const Plist index = readPlistFile(file);
                    // The keys of a frame index count as names just like files do, so code may
                    // name a single frame.
                    names_.insert(index.keys().begin(), index.keys().end());
                } else if (file.parent_path().filename() == folders::kPropertyLists) {
                    dataFiles_.push_back(file);
                }
            }
        }
    }

    void checkCode(const fs::path& file, const std::string& shownName) {
        const std::string code = loadBytes(file);
        std::vector<std::string_view> lines;
        std::string_view rest(code);
        for (std::size_t end = rest.find('\n'); end != std::string_view::npos;
             end = rest.find('\n')) {
            lines.push_back(rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
        lines.push_back(rest);
        for (const Literal& literal : literalsIn(code)) {
            // The mark exempts the literals that begin on its line, whether or not they stand in a
            // load list.
            if (lines[literal.line - 1].find("not baked") != std::string_view::npos) {
                continue;
            }
            // A text in a load list that already carries an extension is checked like any other
            // literal, without added endings.
            if (literal.endings == nullptr || looksLikeResource(literal.text)) {
                if (looksLikeResource(literal.text) && !existsInPart(literal.text)) {
                    report(Location{shownName, literal.line}.text(), literal.text);
                }
                continue;
            }
            for (const std::string_view ending : *literal.endings) {
                // In `images = {"hero"}` both "hero.png" and "hero.plist" must exist, and each
                // missing one is reported by itself.
                const std::string name = literal.text + std::string(ending);
                if (!exists(name)) {
                    report(Location{shownName, literal.line}.text(), name);
                }
            }
        }
    }

    void checkData() {
        for (const fs::path& file : dataFiles_) {
            checkValue(readPlistFile(file), file.filename());
        }
    }

    const std::vector<std::string>& missing() const { return missing_; }

private:
    /// A whole name, or one with format fields that some name matches.
    bool exists(const std::string& name) const {
        // Stricter than existsInPart for a plain name: "tachie.png" is not satisfied by
        // "hero_tachie.png" here. This holds for data files and load lists, while other literals
        // in code may be the end of a longer name.
        return name.find('%') == std::string::npos && name.find('{') == std::string::npos
                   ? names_.contains(name)
                   : existsInPart(name);
    }

    bool existsInPart(const std::string& literal) const {
        if (names_.contains(literal)) {
            return true;
        }
        static const std::regex kFormatField(R"(%\d*l*[a-z]|\{[^}]*\})");
        // "card_%02d.png" becomes "card_*.png". A literal without a field becomes a search for an
        // ending: "tachie.png" and "_tachie.png" both turn into "*_tachie.png".
        std::string pattern = std::regex_replace(literal, kFormatField, "*");
        if (pattern == literal) {
            pattern.insert(0, literal.starts_with('_') ? "*" : "*_");
        }
        return std::ranges::any_of(names_, [&](const std::string& name) {
            return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
        });
    }

    void checkValue(const Plist& value, const std::string& fileName) {
        for (const Plist& item : value.items()) {
            checkValue(item, fileName);
        }
        std::vector<std::string> wanted;
        if (looksLikeResource(value.text())) {
            wanted = {value.text()};
        } else if (fileName == kLoadListsName && value.isText()) {
            // A sheet's texture is a PNG file or a file of blocks.
            const bool asBlocks = exists(value.text() + ".blocks");
            // With neither texture present, the PNG is the one reported. The frame list is
            // required in both cases.
            wanted = {value.text() + (asBlocks ? ".blocks" : ".png"), value.text() + ".plist"};
        }
        for (const std::string& name : wanted) {
            if (!exists(name)) {
                report(fileName, name);
            }
        }
    }

    void report(const std::string& place, const std::string& name) {
        const std::string line = fmt::format("{}: {}", place, name);
        // The same name missing twice at one place gives one line, and the lines keep the order in
        // which they were found.
        if (std::ranges::find(missing_, line) == missing_.end()) {
            missing_.push_back(line);
        }
    }

    std::set<std::string> names_;
    std::vector<fs::path> dataFiles_;
    std::vector<std::string> missing_;
};

} // namespace

std::vector<std::string> findMissingNames(const fs::path& resources, const fs::path& code) {
    NameCheck check(resources);
    for (const fs::path& file : filesBelow(code)) {
        if (file.extension() == ".cpp" || file.extension() == ".h") {
            // Taken relative to the parent, the shown path keeps the code folder's own name: for
            // "/p/src" it reads "src/a.cpp".
            check.checkCode(file, file.lexically_relative(code.parent_path()));
        }
    }
    check.checkData();
    return check.missing();
}

} // namespace grumbleton::bake
