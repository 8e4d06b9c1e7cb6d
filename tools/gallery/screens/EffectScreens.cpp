/*
 * Lays out animated effects as still pictures in a grid, so that their course can be seen at a
 * glance. A name is first turned into subjects, each with a length and a way to add it; a subject
 * is then run forward to a share of its length and stopped in its cell. Strips give each subject a
 * row of moments, while the particle pages give each file one cell. The last screen instead shows
 * the album, shatter, shake and frame animation tools together in motion.
 */
#include <algorithm>
#include <cstdlib>

#include "base/SearchPaths.h"
#include "base/Text.h"
#include "engine/motion/ArmatureData.h"
#include "foundation/Build.h"
#include "foundation/effects/AlbumShowLayer.h"
#include "foundation/effects/QuillonShatterSprite.h"
#include "gallery/Gallery.h"

namespace grumbleton {
namespace {

constexpr const char* kSamples = "effect_samples";
constexpr int kMoments = 6;
// The least extent assumed when scaling, so that effects up to this size share one scale and keep
// their relative sizes.
constexpr float kUsualExtent = 340;

/// An effect that can be shown at any moment of its life.
struct Subject {
    std::string name;
    // Multiplied by a share to find the moment to stop at. Particles get a flat 1, so for them the
    // share is simply the time in seconds.
    float seconds;
    std::function<Node*(Node* parent, Point position)> add;
};

// The ending decides the kind: a .plist gives exactly one subject, which showParticles relies on
// when it takes the front. Any other name is read as an armature and gives one subject for each
// movement, possibly none.
std::vector<Subject> subjectsOf(const std::string& name) {
    if (name.ends_with(".plist")) {
        return {
            {name, 1, [name](Node* parent, Point at) { return addParticles(parent, name, at); }}};
    }
    std::vector<Subject> subjects;
    for (const MovementData& movement : ArmatureData::read(name + ".ExportJson").movements) {
        // Both names are captured by copy, because the movement data read for this loop is gone by
        // the time the subject is added.
        const auto add = [name, played = movement.name](Node* parent, Point at) {
            return addArmature(parent, name, at, 0, played);
        };
        subjects.push_back({movement.name, movement.duration, add});
    }
    return subjects;
}

void addFrozen(Harness& stage, const Subject& subject, float share, const Rect& cell) {
    Node* const effect = subject.add(stage.scene(), cell.center());
    const float extent = std::max({kUsualExtent, effect->getWidth(), effect->getHeight()});
    // Shrinks to fit but does not enlarge. In a cell 170 wide and 200 high, an effect of 300
    // counts as 340 and gets 0.5, while one of 680 gets 0.25.
    effect->setScale(std::min(1.0f, std::min(cell.size.width, cell.size.height) / extent));
    // Time is advanced frame by frame, as in play, and not in one jump; the loop ends at the first
    // whole frame that reaches the wanted moment.
    for (int frame = 0; static_cast<float>(frame) * kFrameSeconds < subject.seconds * share;
         ++frame) {
        effect->update(kFrameSeconds);
    }
    // Without this the stage's own frames would move the effect on after it was brought to its
    // moment.
    effect->unscheduleUpdate();
}

/// A name too long for its cell is broken in two at the word nearest its middle, so that it keeps
/// the size of the others.
void addCaption(Harness& stage, const std::string& text, const Rect& cell) {
    const float room = cell.size.width - 6;
    ExLabelBMFont* caption =
        addLabel(stage.scene(), text, {cell.center().x, cell.minY() + 2},
                 {.scale = 0.7f, .anchor = {0.5f, 0}, .alignment = TextAlignment::Center, .z = 1});
    std::size_t cut = std::string::npos;
    // Compares twice the place with the length, which avoids halving odd lengths. In
    // "fire_big_wave", 13 long, the underscores at 4 and 8 give 5 and 3, so the cut falls after
    // "fire_big_". The casts to long are needed because an unsigned difference would wrap below
    // zero.
    const auto fromMiddle = [&](std::size_t place) {
        return std::abs(static_cast<long>(2 * place) - static_cast<long>(text.size()));
    };
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at + 1)) {
        if (cut == std::string::npos || fromMiddle(at) < fromMiddle(cut)) {
            cut = at;
        }
    }
    // The underscore stays at the end of the first line. A name without one cannot be broken, and
    // the call below then shrinks it, as it does a half that is still too wide.
    if (caption->getDrawnSize().width > room && cut != std::string::npos) {
        caption->setString(text.substr(0, cut + 1) + "\n" + text.substr(cut + 1));
    }
    caption->shrinkToFit({room, 0});
}

// Cells run from left to right and from the top row down, while y grows upwards. With 6 columns
// and 2 rows, index 7 is the second cell of the bottom row, whose y is 0.
Rect cellOf(int index, int columns, int rows) {
    const Size size{winWidth() / static_cast<float>(columns),
                    winHeight() / static_cast<float>(rows)};
    const int row = index / columns;
    return {{size.width * static_cast<float>(index % columns),
             winHeight() - size.height * static_cast<float>(row + 1)},
            size};
}

/// The effects are seen over the battle's table top, as in a game.
void addTable(Harness& stage) {
    Sprite* top = addSprite(stage.scene(), "game_background_01_table.png", winCenter());
    // The larger ratio makes the picture cover the window both ways, at the price of cutting off
    // what sticks out.
    top->setScale(std::max(winWidth() / top->getWidth(), winHeight() / top->getHeight()));
}

/// One row of moments for each subject.
void showStrips(Harness& stage, std::span<const Subject> subjects) {
    addTable(stage);
    const int rows = static_cast<int>(subjects.size());
    for (int index = 0; index < rows * kMoments; ++index) {
        const Rect cell = cellOf(index, kMoments, rows);
        const Subject& subject = subjects[index / kMoments];
        // The offset of 0.7 keeps the moments off both ends of the life: the six shares run from
        // about 0.12 to 0.95.
        addFrozen(stage, subject, (static_cast<float>(index % kMoments) + 0.7f) / kMoments, cell);
        if (index % kMoments == 0) {
            addCaption(stage, subject.name, cell);
        }
    }
}

void showKinds(Harness& stage, std::size_t page) {
    constexpr std::size_t kPages = 4;
    const std::vector<Subject> all = subjectsOf(kSamples);
    // One page ends where the next begins, so no subject is lost or shown twice even if the number
    // does not divide by four: ten subjects give pages of 2, 3, 2 and 3.
    showStrips(stage, {all.data() + all.size() * page / kPages,
                       all.data() + all.size() * (page + 1) / kPages});
}

void showParticles(Harness& stage, std::size_t page) {
    constexpr std::size_t kPages = 4;
    constexpr int kColumns = 8;
    std::vector<std::string> files;
    const auto folder = SearchPaths::shared().getRoot() / "android/common/particleSystem";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path().filename());
    }
    // A directory is listed in no set order, so without sorting a file could change pages between
    // runs.
    std::ranges::sort(files);
    addTable(stage);
    const std::size_t first = files.size() * page / kPages;
    const auto count = static_cast<int>(files.size() * (page + 1) / kPages - first);
    for (int index = 0; index < count; ++index) {
        const std::string& file = files[first + index];
        // The rows are rounded up, so that 17 files in 8 columns get 3 rows and the last is only
        // partly filled.
        const Rect cell = cellOf(index, kColumns, (count + kColumns - 1) / kColumns);
        addFrozen(stage, subjectsOf(file).front(), 0.3f, cell);
        addCaption(stage, replaceAll(replaceAll(file, ".plist", ""), "particle_", ""), cell);
    }
}

const GalleryScreen kPages[] = {
    {"effects-kinds-1", [](Harness& stage) { showKinds(stage, 0); }},
    {"effects-kinds-2", [](Harness& stage) { showKinds(stage, 1); }},
    {"effects-kinds-3", [](Harness& stage) { showKinds(stage, 2); }},
    {"effects-kinds-4", [](Harness& stage) { showKinds(stage, 3); }},
    {"effects-particles-1", [](Harness& stage) { showParticles(stage, 0); }},
    {"effects-particles-2", [](Harness& stage) { showParticles(stage, 1); }},
    {"effects-particles-3", [](Harness& stage) { showParticles(stage, 2); }},
    {"effects-particles-4", [](Harness& stage) { showParticles(stage, 3); }},
};

const GalleryScreen kStrip("effects-strip", [](Harness& stage) {
    // The variable holds names separated by spaces, which may mix particle files and armatures. An
    // armature adds a row for each of its movements, and more rows make all cells lower.
    const char* const wanted = std::getenv("GRUMBLETON_EFFECTS");
    const char* const usual =
        "particle_popup_levelup.plist cardrage.plist particle_somnolence.plist";
    std::vector<Subject> subjects;
    for (const std::string& name : split(wanted != nullptr ? wanted : usual, ' ')) {
        std::ranges::move(subjectsOf(name), std::back_inserter(subjects));
    }
    showStrips(stage, subjects);
});

const GalleryScreen kToolkit("effects-toolkit", [](Harness& stage) {
    addTable(stage);
    std::vector<Sprite*> pictures;
    // The same picture is loaded nine times because a node can have only one parent, so one sprite
    // could not fill several places.
    while (pictures.size() < 9) {
        pictures.push_back(Sprite::create("fx_sample.png"));
    }
    stage.add(AlbumShowLayer::create(pictures), {0, -200});
    stage.drag({700, 560}, {510, 560});

    for (int frame = 1; frame <= 8; ++frame) {
        addSprite(stage.scene(), "effect_sample0" + std::to_string(frame) + ".png",
                  {frame * 120 - 30, 370});
    }
    // The animation file must be loaded before one of its animations is asked for by name. The row
    // above shows eight numbered frames side by side.
    animatePacker().loadAnimations("effect_samples.xml");
    loopFrames(stage.scene(), animatePacker().getAnimate("effect_sample"), {200, 150});
    stage.add(QuillonShatterSprite::create(pictures.front(), 5, 0.1f), {450, 150})->boom();
    stage.add(Sprite::create("fx_sample.png"), {650, 150})
        ->runAction(repeatForever(ShakeAction::create(0.8f, 8)));
    stage.add(Sprite::create("fx_star.png"))
        ->runAction(repeatForever(VyTuoyuanBy::actionWithDuration(1.2f, {{880, 150}, 70, 50})));
    stage.wait(0.25f);
});

} // namespace
} // namespace grumbleton
