/*
 * Bakes in two phases: the planning steps read the content and collect their work, notes and
 * errors in one shared plan, and runPlan then carries the work out against the cache and the
 * output folder.
 */
#include "bake/Bake.h"

#include "bake/art/Pictures.h"
#include "bake/fonts/Fonts.h"
#include "bake/lists/PropertyLists.h"
#include "bake/motion/MotionPlan.h"
#include "bake/sound/SoundPlan.h"

namespace grumbleton::bake {

BakeReport bakeResources(const BakeFolders& folders, const Progress& progress) {
    Plan plan;
    const Cache cache(folders.cache);
    const Content content(folders.content, plan);
    const Studio studio(content, cache, plan);
    const Art art = readArt(content, plan);

    planPropertyLists(content, plan);
    planFonts(content, plan);
    planPictures(art, studio, plan);
    planMotion(content, art, studio, plan);
    planSounds(content, plan);
    // This step is given nothing but the plan, so it has to come after the steps that fill it.
    planFrameIndex(plan);

    const RunCounts counts = runPlan(plan, cache, folders.output, progress);
    return {counts, plan.notes(), {plan.errors().begin(), plan.errors().end()}};
}

} // namespace grumbleton::bake
