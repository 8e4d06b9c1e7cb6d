/*
 * Sorts the entries of the motion content by the ending of their keys and adds a task to the plan
 * for each output file. Kinds are gathered first, since reading movements and particles looks them
 * up. Sheets of frames come next, because they register the frame names that armatures, particles
 * and animations may then show. Animations are merely collected in their pass and are written once
 * all the others are done, grouped by file. The planner carries the kinds, the names of each
 * series and the pictures already found from one pass to the next.
 */
#include "bake/motion/MotionPlan.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>

#include "bake/core/Expression.h"
#include "bake/motion/ArmatureWriter.h"
#include "bake/motion/FrameSeries.h"
#include "bake/motion/ParticleWriter.h"

namespace grumbleton::bake {
namespace {

constexpr std::string_view kMovementKindsKey = "movement kinds";
constexpr std::string_view kParticleKindsKey = "particle kinds";

/// The game shows each frame for half of its animation's delay.
constexpr double kDelayPerFrameTime = 2;

void addElement(tinyxml2::XMLPrinter& printer, const char* name, const std::string& text) {
    printer.OpenElement(name);
    printer.PushText(text.c_str());
    printer.CloseElement();
}

class MotionPlanner {
public:
    MotionPlanner(const Art& art, const Studio& studio, Plan& plan)
        : art_(art), studio_(studio), plan_(plan) {}

    void addMovementKinds(const Source::Entry& entry) { movementKinds_.add(entry.value); }
    void addParticleKinds(const Source::Entry& entry) { particleKinds_.add(entry.value); }

    void planFrames(const Source::Entry& entry) {
        // An entry "sparks.frames" yields the sheet description "sparks.plist".
        const std::string list = std::filesystem::path(entry.key).replace_extension(".plist");
        const double density = std::clamp(entry.value.number("density", 1), 0.25, 4.0);
        // The recipe gathers what the frames are made from: the entry's text, each movement's
        // recipe, which includes its filled-in kinds, and the fingerprints of the drawings. An
        // edited kind thus changes the recipe even where the entry stays the same.
        std::string recipe = fmt::format("frames 1 {} {}", list, entry.value.canonical());
        std::vector<FrameSeries> allSeries;
        std::map<std::string, Drawing> drawings;
        const bool blocks = entry.value.flag("blocks", false);
        // With the settings taken out, each key that is left is a pattern for one series.
        const Source patterns = without(entry.value, {"density", "blocks"});
        for (const auto& [pattern, source] : patterns.entries()) {
            // This reference lasts only until the next emplace_back, which may move the vector's
            // elements.
            const FrameSeries& series =
                allSeries.emplace_back(readFrameSeries(pattern, source, movementKinds_));
            recipe += series.movement.recipe + addDrawings(series.movement, source, drawings);
            // Kept for framesOf, which lets an animation name a whole series by its pattern.
            namesOfSeries_[pattern] = series.names;
            for (const std::string& name : series.names) {
                plan_.addFrame(name, list, source.where());
            }
        }
        // The task holds copies of the lists and refers to the studio directly. Capturing `this`
        // would tie it to the planner, which is gone once planMotion returns; the studio must
        // outlive the task.
        const auto make = [=, &studio = studio_] {
            std::map<std::string, Image> pictures;
            // Each drawing is rendered once and shared by all the series of the sheet.
            for (const auto& [name, drawing] : drawings) {
                pictures.emplace(name, studio.render(drawing, density));
            }
            std::vector<NamedImage> frames;
            for (const FrameSeries& series : allSeries) {
                std::ranges::move(renderFrames(series, pictures, density),
                                  std::back_inserter(frames));
            }
            return sheetFiles(list, frames, {density, true, blocks});
        };
        plan_.add({entry.value.where(), commonFolder(folders::kPictures), recipe, make});
    }

    void planArmature(const Source::Entry& entry) {
        const ArmatureSource armature = readArmature(entry.value, movementKinds_);
        std::string recipe = "armature 2 " + entry.key + entry.value.canonical();
        // The armature's movements are resolved here already, so that an unknown picture is
        // reported while planning and not when the file is written.
        for (const auto& [name, movement] : armature.movements) {
            recipe += movement.recipe;
            for (const Layer& layer : movement.layers) {
                requirePicture(layer.picture, entry.value);
            }
        }
        plan_.add({entry.value.where(), commonFolder(folders::kArmatures), recipe,
                   [name = entry.key, armature] {
                       return OutputFiles{{name, writeArmature(armature)}};
                   }});
    }

    void planParticles(const Source::Entry& entry) {
        const Plist particles = describeParticles(entry.value, particleKinds_);
        for (const Plist& emitter : particles["Emitters"].items()) {
            requirePicture(emitter["Picture"].text(), entry.value);
        }
        // The finished text goes into the plan, so a change to a particle kind shows in the recipe
        // through the text itself.
        planFile({entry.key, writePlist(particles)}, folders::kParticles, entry.value.where());
    }

    /// Sources that name the same description file add to it.
    void collectAnimations(const Source::Entry& entry) {
        for (const Source::Entry& animation : entry.value.entries()) {
            // These pointers lead into the caller's content, which must stay in place until
            // planDescriptions has read them.
            animationsByFile_[entry.key].push_back(&animation);
        }
    }

    void planDescriptions() {
        for (const auto& [file, animations] : animationsByFile_) {
            tinyxml2::XMLPrinter printer;
            printer.OpenElement("animations");
            for (const Source::Entry* animation : animations) {
                // Each animation is attempted on its own, so its errors carry its own location and
                // not that of the file's first source.
                plan_.attempt(animation->value.where(), [&] { describe(*animation, printer); });
            }
            printer.CloseElement();
            // The list is never empty, because a file gets its entry only when an animation is
            // pushed into it, so `front` is valid.
            planFile({file, printer.CStr()}, folders::kAnimations,
                     animations.front()->value.where());
        }
    }

private:
    void requirePicture(const std::string& name, const Source& user) {
        // An empty name means that there is no picture to look for. Only names that were found are
        // remembered, so a missing one is reported for each user.
        if (name.empty() || knownPictures_.contains(name)) {
            return;
        }
        // A frame counts as a picture only after planFrames has registered it, which is why that
        // pass comes before the users of pictures.
        if (!plan_.frames().contains(name) && art_.find(name) == nullptr) {
            user.fail("unknown picture '" + name + "'");
        }
        knownPictures_.insert(name);
    }

    /// Returns what the added drawings contribute to a recipe.
    std::string addDrawings(const Movement& movement, const Source& user,
                            std::map<std::string, Drawing>& drawings) const {
        std::string recipe;
        for (const Layer& layer : movement.layers) {
            // The map is shared by all the series of a sheet, so a picture that several layers
            // show is composed and fingerprinted once.
            if (layer.picture.empty() || drawings.contains(layer.picture)) {
                continue;
            }
            // Only art is searched here, so a series of frames cannot be built from the frames of
            // another.
            const Source* const picture = art_.find(layer.picture);
            if (picture == nullptr) {
                user.fail("'" + layer.picture + "' is not a picture of content/art");
            }
            // The assignment stores the drawing for the later rendering and hands the same drawing
            // to the fingerprint.
            recipe += studio_.fingerprint(drawings[layer.picture] = studio_.compose(*picture), 1);
        }
        return recipe;
    }

    std::vector<std::string> framesOf(const Source& animation) const {
        const Source& frames = animation.at("frames");
        // Frames are either a written list of names or one text. The text stands for a planned
        // series when it matches a pattern and no count is given; otherwise it is a pattern to be
        // numbered by the animation's own keys.
        if (frames.isSequence()) {
            std::vector<std::string> names;
            for (const Source& frame : frames.items()) {
                names.push_back(frame.text());
            }
            return names;
        }
        const auto series = namesOfSeries_.find(frames.text());
        const bool isWholeSeries =
            series != namesOfSeries_.end() && animation.find("count") == nullptr;
        return isWholeSeries ? series->second : numberedNames(frames.text(), animation);
    }

    void describe(const Source::Entry& animation, tinyxml2::XMLPrinter& printer) {
        const Source& source = animation.value;
        source.allowKeys({"frames", "count", "first", "seconds", "flipX", "flipY"});
        const std::vector<std::string> frames = framesOf(source);
        const double seconds = source.at("seconds").number();
        // The number of frames divides the time below, so an empty list must stop here.
        if (frames.empty() || seconds <= 0) {
            source.fail("an animation needs frames and a time above 0");
        }
        // The flags are read and the pictures checked before any element is opened. The printer is
        // shared by the file's animations, and a failure halfway would leave an open element in
        // it.
        const bool flipX = source.flag("flipX", false);
        const bool flipY = source.flag("flipY", false);
        for (const std::string& frame : frames) {
            requirePicture(frame, source);
        }
        printer.OpenElement("animation");
        addElement(printer, "name", animation.key);
        // Twelve frames over 0.6 seconds last 0.05 seconds each, which is written as a delay of
        // 0.1.
        addElement(printer, "delay",
                   numberText(seconds / static_cast<double>(frames.size()) * kDelayPerFrameTime));
        addElement(printer, "flipX", flipX ? "true" : "false");
        addElement(printer, "flipY", flipY ? "true" : "false");
        for (const std::string& frame : frames) {
            addElement(printer, "spriteFrame", frame);
        }
        printer.CloseElement();
    }

    void planFile(const OutputFile& file, std::string_view folder, const Location& where) {
        // The recipe contains the bytes themselves, so any change to the text changes it. The task
        // keeps its own copy of the file.
        plan_.add({where, commonFolder(folder), "text " + file.name + file.bytes,
                   [file] { return OutputFiles{file}; }});
    }

    const Art& art_;
    const Studio& studio_;
    Plan& plan_;
    Kinds movementKinds_;
    Kinds particleKinds_;
    std::set<std::string> knownPictures_;
    std::map<std::string, std::vector<std::string>> namesOfSeries_;
    std::map<std::string, std::vector<const Source::Entry*>> animationsByFile_;
};

/// By the ending of an entry's key, in the order in which they depend on each other.
constexpr std::pair<std::string_view, void (MotionPlanner::*)(const Source::Entry&)> kPasses[] = {
    {kMovementKindsKey, &MotionPlanner::addMovementKinds},
    {kParticleKindsKey, &MotionPlanner::addParticleKinds},
    {".frames", &MotionPlanner::planFrames},
    {".ExportJson", &MotionPlanner::planArmature},
    {".plist", &MotionPlanner::planParticles},
    {".xml", &MotionPlanner::collectAnimations},
};

} // namespace

// The list of entries shrinks from pass to pass, and whatever no pass has claimed is reported as
// an error.
void planMotion(const Content& content, const Art& art, const Studio& studio, Plan& plan) {
    MotionPlanner planner(art, studio, plan);
    std::vector<const Source::Entry*> entries = content.entries("motion");
    for (const auto& pass : kPasses) {
        // An entry belongs to the first pass whose ending fits and is removed even if its attempt
        // fails, so it is not reported a second time for its ending.
        std::erase_if(entries, [&](const Source::Entry* entry) {
            const bool matches = entry->key.ends_with(pass.first);
            if (matches) {
                plan.attempt(entry->value.where(), [&] { (planner.*pass.second)(*entry); });
            }
            return matches;
        });
    }
    for (const Source::Entry* entry : entries) {
        plan.attempt(entry->value.where(), [&] {
            entry->value.fail("'" + entry->key +
                              "' does not end in .ExportJson, .plist, .frames or .xml");
        });
    }
    // This must follow the passes, since sources for one file may be spread over the content and
    // may show frames of any sheet.
    planner.planDescriptions();
}

} // namespace grumbleton::bake
