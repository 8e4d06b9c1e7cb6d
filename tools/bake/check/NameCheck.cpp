#include "bake/check/NameCheck.h"

#include "bake/art/Pictures.h"
#include "base/Plist.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace grumbleton::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::array kExtensions = {".png",        ".plist", ".mp3", ".fnt",
                                    ".ExportJson", ".xml",   ".ttf"};
constexpr const char* kLoadListsName = "GameImageResourceName.plist";

bool looksLikeResource(std::string_view text) {
    return text.find_first_of(" /\n") == std::string_view::npos &&
           std::ranges::any_of(kExtensions, [&](std::string_view extension) {
               return text.size() > extension.size() && text.ends_with(extension);
           });
}

/// The string literals of one line, up to a comment.
std::vector<std::string> literalsIn(std::string_view line) {
    std::vector<std::string> literals;
    for (std::size_t at = 0; at < line.size() && !line.substr(at).starts_with("//"); ++at) {
        if (line.substr(at).starts_with(R"('"')")) {
            at += 2;
        } else if (line[at] == '"') {
            std::string& literal = literals.emplace_back();
            for (++at; at < line.size() && line[at] != '"'; at += line[at] == '\\' ? 2 : 1) {
                literal += line[at];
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
                    names_.insert(index.keys().begin(), index.keys().end());
                } else if (file.parent_path().filename() == folders::kPropertyLists) {
                    dataFiles_.push_back(file);
                }
            }
        }
    }

    void checkCode(const fs::path& file, const std::string& shownName) {
        std::istringstream lines(loadBytes(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            for (const std::string& literal : literalsIn(line)) {
                if (looksLikeResource(literal) && line.find("not baked") == std::string::npos &&
                    !existsInPart(literal)) {
                    report(Location{shownName, number}.text(), literal);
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
    bool existsInPart(const std::string& literal) const {
        if (names_.contains(literal)) {
            return true;
        }
        static const std::regex kFormatField(R"(%\d*l*[a-z]|\{[^}]*\})");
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
            wanted = {value.text() + ".png", value.text() + ".plist"};
        }
        for (const std::string& name : wanted) {
            if (name.find('%') == std::string::npos ? !names_.contains(name)
                                                    : !existsInPart(name)) {
                report(fileName, name);
            }
        }
    }

    void report(const std::string& place, const std::string& name) {
        const std::string line = fmt::format("{}: {}", place, name);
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
            check.checkCode(file, file.lexically_relative(code.parent_path()));
        }
    }
    check.checkData();
    return check.missing();
}

} // namespace grumbleton::bake
