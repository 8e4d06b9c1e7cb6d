/*
 * Turns the entries of content/art into jobs of the plan. First readArt sorts them into sheets and
 * single pictures, then planPictures composes these in parallel and adds their jobs. Planning only
 * composes and fingerprints; rendering is left to the function inside each job, which refers to
 * the Studio, so the Studio must outlive the jobs. Pictures with translated words get a job per
 * language, others a single one for the common folder. Since planSheet registers the frames that
 * planFrameIndex reads, the index has to be planned last.
 */
#include "bake/art/Pictures.h"

#include "bake/art/SheetFiles.h"
#include "bake/core/Parallel.h"
#include "bake/core/PlistFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace grumbleton::bake {
namespace {

constexpr double kHighestDensity = 4;

struct NamedDrawing {
    std::string name;
    Drawing drawing;
};

void requirePlainName(const std::string& name, const Source& value) {
    if (name.find("$(") != std::string::npos) {
        value.fail("no series defines the variable in '" + name + "'");
    }
}

// Runs once per source that names the sheet. Frames accumulate, while a later trim, blocks or
// density replaces an earlier one and applies to the whole sheet, including frames from other
// sources.
void addToSheet(Sheet& sheet, const Source& source) {
    for (const Source::Entry& entry : source.entries()) {
        if (entry.key == "trim") {
            sheet.trim = entry.value.flag();
        } else if (entry.key == "blocks") {
            sheet.blocks = entry.value.flag();
        } else if (entry.key != "density") {
            // Any key that is not a setting is a frame, so no frame can be called "trim", "blocks"
            // or "density".
            sheet.frames.push_back(entry);
        } else if (entry.value.number() <= 0 || entry.value.number() > kHighestDensity) {
            entry.value.fail(fmt::format("a density is above 0 and at most {}", kHighestDensity));
        } else {
            sheet.density = entry.value.number();
        }
    }
}

std::vector<NamedImage> renderAll(const std::vector<NamedDrawing>& frames, double density,
                                  const Studio& studio) {
    // The vector has its full size before the threads start, so each writes only its own element
    // and nothing is reallocated under them. The images also keep the order of the frames.
    std::vector<NamedImage> images(frames.size(), {"", Image(1, 1)});
    parallelFor(frames.size(), [&](std::size_t index) {
        images[index] = {frames[index].name, studio.render(frames[index].drawing, density)};
    });
    return images;
}

/// Adds the English job to the common folder, or one job per language.
void addJobs(bool translated, const std::function<Job(std::string_view language)>& jobFor,
             Plan& plan) {
    for (const std::string_view language : kLanguages) {
        Job job = jobFor(language);
        job.folder = translated ? languageFolder(language, folders::kPictures)
                                : commonFolder(folders::kPictures);
        plan.add(std::move(job));
        // Without translated words one job is enough, so the loop ends after the first language.
        if (!translated) {
            return;
        }
    }
}

} // namespace

// Sheets are searched before single pictures, so a frame wins over a single picture of the same
// name. The pointer leads into this Art and holds only while its vectors stay unchanged.
const Source* Art::find(std::string_view name) const {
    const auto lookIn = [&](const std::vector<Source::Entry>& pictures) -> const Source* {
        const auto found = std::ranges::find(pictures, name, &Source::Entry::key);
        return found == pictures.end() ? nullptr : &found->value;
    };
    for (const Sheet& sheet : sheets) {
        if (const Source* picture = lookIn(sheet.frames)) {
            return picture;
        }
    }
    return lookIn(singles);
}

Art readArt(const Content& content, Plan& plan) {
    Art art;
    for (const Source::Entry* entry : content.entries("art")) {
        plan.attempt(entry->value.where(), [&] {
            requirePlainName(entry->key, entry->value);
            if (entry->key.ends_with(".png")) {
                art.singles.push_back(*entry);
            } else if (entry->key.ends_with(".plist")) {
                // Sheets are matched by name, and a new one keeps the location of the first source
                // that names it. The reference from emplace_back is used at once, before another
                // sheet can move the vector's elements.
                const auto known = std::ranges::find(art.sheets, entry->key, &Sheet::name);
                addToSheet(known != art.sheets.end()
                               ? *known
                               : art.sheets.emplace_back(Sheet{entry->key, entry->value.where()}),
                           entry->value);
            } else {
                entry->value.fail("'" + entry->key + "' is neither a .png nor a sheet's .plist");
            }
        });
    }
    return art;
}

namespace {

/// A picture's words are in every language, as the texts of property lists are.
void requireCaptions(const Drawing& drawing, const Source& picture) {
    if (!drawing.uncaptioned.empty()) {
        picture.fail(drawing.uncaptioned.front());
    }
}

} // namespace

void planSheet(const Sheet& sheet, const Studio& studio, Plan& plan) {
    std::vector<NamedDrawing> english;
    std::vector<const Source*> pictures;
    for (const Source::Entry& frame : sheet.frames) {
        plan.attempt(frame.value.where(), [&] {
            requirePlainName(frame.key, frame.value);
            Drawing drawing = studio.compose(frame.value);
            requireCaptions(drawing, frame.value);
            plan.addFrame(frame.key, sheet.name, frame.value.where());
            // Both lists grow only after the steps that may throw, so a bad frame enters neither.
            // The indices must match, because jobFor composes a translation from pictures[index].
            english.push_back({frame.key, std::move(drawing)});
            pictures.push_back(&frame.value);
        });
    }
    const auto jobFor = [&](std::string_view language) {
        std::vector<NamedDrawing> frames = english;
        // The recipe gathers what decides the job's files: the sheet's name and settings, then
        // each frame's name and fingerprint in order. A new setting that changes the output has to
        // be added here as well.
        std::string recipe =
            fmt::format("sheet 1 {} {} {} {}", sheet.name, sheet.density, sheet.trim, sheet.blocks);
        for (std::size_t index = 0; index < frames.size(); ++index) {
            auto& [name, drawing] = frames[index];
            // Only frames with translated words are composed again; the others reuse the English
            // drawing, so their fingerprints are equal in every language.
            if (drawing.translated && language != kEnglish) {
                drawing = studio.compose(*pictures[index], language);
            }
            recipe += fmt::format(" {} {}", name, studio.fingerprint(drawing, sheet.density));
        }
        // The function owns copies of the name, frames and settings, because the locals are gone
        // when the job runs. The folder is set afterwards by addJobs.
        return Job{sheet.where, "", std::move(recipe),
                   [name = sheet.name, frames = std::move(frames),
                    form = SheetForm{sheet.density, sheet.trim, sheet.blocks}, &studio] {
                       return sheetFiles(name, renderAll(frames, form.density, studio), form);
                   }};
    };
    // One translated frame is enough to make the whole sheet once per language, since its frames
    // share a texture.
    addJobs(
        std::ranges::any_of(english, [](const auto& frame) { return frame.drawing.translated; }),
        jobFor, plan);
}

void planPicture(const std::string& name, const Source& picture, const Studio& studio, Plan& plan) {
    const Drawing english = studio.compose(picture);
    requireCaptions(english, picture);
    const auto jobFor = [&](std::string_view language) {
        const Drawing drawing = language == kEnglish ? english : studio.compose(picture, language);
        // The density is 1 here and in renderPng below. The two must agree, or the recipe would
        // describe other pixels than the job writes.
        return Job{picture.where(), "",
                   fmt::format("file {} {}", name, studio.fingerprint(drawing, 1)),
                   [name, drawing, &studio] {
                       return OutputFiles{{name, studio.renderPng(drawing, 1)}};
                   }};
    };
    addJobs(english.translated, jobFor, plan);
}

void planPictures(const Art& art, const Studio& studio, Plan& plan) {
    // The threads share one plan, so the calls that planSheet and planPicture make on it have to
    // bear running at the same time.
    parallelFor(art.sheets.size(), [&](std::size_t index) {
        const Sheet& sheet = art.sheets[index];
        plan.attempt(sheet.where, [&] { planSheet(sheet, studio, plan); });
    });
    parallelFor(art.singles.size(), [&](std::size_t index) {
        const Source::Entry& single = art.singles[index];
        plan.attempt(single.value.where(),
                     [&] { planPicture(single.key, single.value, studio, plan); });
    });
}

void planFrameIndex(Plan& plan) {
    // The index is gathered from many sources, so it carries the content folder as its location,
    // while each record keeps the place of its own frame.
    Source index(Source::Kind::Map, {"content/art", 1});
    for (const auto& [name, frame] : plan.frames()) {
        index.append(name, Source(frame.frameList, frame.where));
    }
    plan.add(plistJob(kFrameIndexName, std::move(index), commonFolder(folders::kPropertyLists)));
}

} // namespace grumbleton::bake
