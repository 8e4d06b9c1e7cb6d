/*
 * Runs the baker from the command line in one of three modes: a check for missing names, a preview
 * of pictures, emblems or styles, or the bake itself. The options are parsed into one struct, and
 * its values choose the mode. A bake first compares a fingerprint of its inputs with the seal on
 * the output folder, and seals the folder anew only after a run without errors. The modes end in
 * an exit code that is a failure if errors were printed, and exceptions are turned into one at the
 * very end.
 */
#include "bake/Bake.h"
#include "bake/art/ContactSheet.h"
#include "bake/check/NameCheck.h"
#include "base/Files.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>

namespace grumbleton::bake {
namespace {

namespace fs = std::filesystem;

struct Options {
    BakeFolders folders;
    std::string codeToCheck;
    std::string sheet;
    std::vector<std::string> patterns;
    std::string language{kEnglish};
    double zoom = 1;
    bool emblems = false;
    bool styles = false;
};

// A template, so that the callers may keep their errors in different containers: it needs only
// iteration over strings and empty().
template <typename Errors>
int reportErrors(const Errors& errors) {
    for (const std::string& error : errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Changes when a source or the baker itself does.
std::string fingerprintInputs(const fs::path& content) {
    // On Linux this path leads to the running program, so a rebuilt baker has a new write time and
    // makes the old seal invalid.
    std::string inputs =
        std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    for (const fs::path& file : filesBelow(content)) {
        // The path goes in beside the hash of the bytes, so renaming a file changes the
        // fingerprint too.
        inputs += file.string() + hashOf(loadBytes(file));
    }
    return hashOf(inputs);
}

void showProgress(std::size_t done, std::size_t total) {
    constexpr std::size_t kJobsPerLine = 50;
    if (done % kJobsPerLine == 0) {
        fmt::print("[{}/{}] baking\n", done, total);
        // Output to a pipe is buffered in blocks, and without the flush the progress would show up
        // late.
        std::fflush(stdout);
    }
}

int bake(const BakeFolders& folders) {
    const auto start = std::chrono::steady_clock::now();
    // Taken before the bake, so a source edited while it runs no longer matches the seal, and the
    // next run bakes again.
    const std::string fingerprint = fingerprintInputs(folders.content);
    // Nothing has changed since the last seal, so the run ends here without printing.
    if (isSealed(folders.output, fingerprint)) {
        return EXIT_SUCCESS;
    }
    const BakeReport report = bakeResources(folders, showProgress);
    // A failed bake stays unsealed. The next run then repeats it and shows the errors again, even
    // if no source was touched.
    if (report.errors.empty()) {
        seal(folders.output, fingerprint);
    }
    for (const std::string& note : report.notes) {
        fmt::print("{}\n", note);
    }
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    fmt::print("baked {} files in {:.1f} s: {} written, {} removed, {} jobs run\n",
               report.counts.files, time.count(), report.counts.written, report.counts.removed,
               report.counts.made);
    return reportErrors(report.errors);
}

std::vector<Source::Entry> listEmblems(const Options& options, const Studio& studio) {
    std::vector<Source::Entry> samples;
    // Without patterns the loop does nothing and the list of samples is empty.
    for (const std::string& word : options.patterns) {
        const std::vector<std::string> names = studio.emblems().search(word);
        fmt::print("{}: {}\n", word, fmt::join(names, " "));
        std::ranges::transform(names, std::back_inserter(samples), emblemSample);
    }
    return samples;
}

std::vector<Source::Entry> listStyles(const Studio& studio) {
    std::vector<Source::Entry> samples;
    for (const auto& [name, style] : studio.library().styles()) {
        fmt::print("{}: {}\n   ", name, style.about);
        for (const auto& [parameter, fallback] : style.defaults) {
            fmt::print(" {}={}", parameter, fallback);
        }
        fmt::print("\n");
        // A style without a size is printed but gives no sample for the sheet.
        if (style.size != nullptr) {
            samples.push_back(styleSample(name));
        }
    }
    return samples;
}

int preview(const Options& options) {
    Plan plan;
    const Cache cache(options.folders.cache);
    const Content content(options.folders.content, plan);
    const Studio studio(content, cache, plan);
    // --emblems wins over --styles if both are given; with neither, the patterns select the
    // pictures.
    const auto pictures = options.emblems  ? listEmblems(options, studio)
                          : options.styles ? listStyles(studio)
                                           : selectPictures(content, options.patterns, plan);
    // Without --sheet the names printed above are the whole result, and nothing is drawn.
    if (!options.sheet.empty()) {
        const Image sheet =
            drawContactSheet(pictures, studio, options.language, options.zoom, plan);
        storeBytes(options.sheet, sheet.toPng());
        fmt::print("{} pictures on {}\n", pictures.size(), options.sheet);
    }
    return reportErrors(plan.errors());
}

int run(int argumentCount, char** arguments) {
    const fs::path buildFolder = executableFolder().parent_path();
    // If the program's folder is /w/build/bin, the output is /w/build/resources and the cache
    // /w/bake-cache. The cache lies outside the build folder and so outlives its deletion.
    // "content" is relative to the working directory.
    Options options{
        {"content", buildFolder / "resources", buildFolder.parent_path() / "bake-cache"}};
    CLI::App app("Bakes Grumbleton's resources from their sources.");
    app.add_option("--content", options.folders.content, "The folder of the sources");
    app.add_option("--output", options.folders.output, "The resource folder to bring up to date");
    // The environment variable counts only when the option is not given.
    app.add_option("--cache", options.folders.cache, "Where finished work is kept")
        ->envname("GRUMBLETON_BAKE_CACHE");
    app.add_option("--sheet", options.sheet, "Write a contact sheet to this PNG file");
    app.add_option("patterns", options.patterns, "Names of pictures, sheets or source files");
    app.add_option("--language", options.language, "The contact sheet's language");
    app.add_option("--zoom", options.zoom, "The contact sheet's scale")
        ->check(CLI::Range(0.1, 4.0));
    app.add_flag("--emblems", options.emblems, "List the emblems whose names hold the given words");
    app.add_flag("--styles", options.styles, "List the styles and their parameters");
    app.add_option("--check", options.codeToCheck,
                   "List the names that this code folder and the data use but the output lacks")
        ->check(CLI::ExistingDirectory);
    // The macro returns from this function when parsing ends the run, as after --help or a wrong
    // option.
    CLI11_PARSE(app, argumentCount, arguments);

    // The check reads the output and the code folder, so it comes before the test for the content
    // folder.
    if (!options.codeToCheck.empty()) {
        return reportErrors(findMissingNames(options.folders.output, options.codeToCheck));
    }
    if (!fs::is_directory(options.folders.content)) {
        throw std::runtime_error("there is no folder " + options.folders.content.string());
    }
    // Patterns alone do not start a preview; it takes one of these three options.
    const bool previewing = options.emblems || options.styles || !options.sheet.empty();
    return previewing ? preview(options) : bake(options.folders);
}

} // namespace
} // namespace grumbleton::bake

int main(int argumentCount, char** arguments) {
    try {
        return grumbleton::bake::run(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "grumbleton-bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
