/*
 * Groups the content's entries by the output file they name, merges each group and plans the jobs
 * that write it. A list without texts becomes one job in the common folder; a list with texts
 * becomes one job per language, and these start from the same merged base. The groups only point
 * at sources inside the Content, which must therefore outlive the planning. Apart from that, the
 * texts of a language can be joined into one string.
 */
#include "bake/lists/PropertyLists.h"

#include "bake/core/Folders.h"
#include "bake/core/Parallel.h"
#include "bake/core/PlistFile.h"
#include "bake/lists/MergedValue.h"

namespace grumbleton::bake {
namespace {

// The order counts: sequences are appended, so items from data come before those from story.
constexpr std::array<const char*, 2> kDataFolders = {"data", "story"};

/// The sources that name one output file.
struct ListSources {
    std::vector<const Source*> data;
    // A language without a source for this file has no entry here, which planList tests with
    // contains().
    std::map<std::string_view, std::vector<const Source*>> texts;
    Location origin;
};

std::string textFolder(std::string_view language) {
    return "text/" + std::string(language);
}

std::map<std::string, ListSources> gatherSources(const Content& content) {
    std::map<std::string, ListSources> lists;
    const auto listOf = [&](const Source::Entry& entry) -> ListSources& {
        // try_emplace leaves an existing list alone, so origin stays at the first entry that named
        // the file.
        return lists.try_emplace(entry.key, ListSources{{}, {}, entry.value.where()}).first->second;
    };
    for (const char* folder : kDataFolders) {
        for (const Source::Entry* entry : content.entries(folder)) {
            listOf(*entry).data.push_back(&entry->value);
        }
    }
    for (const std::string_view language : kLanguages) {
        for (const Source::Entry* entry : content.entries(textFolder(language))) {
            // The captions are for pictures and name no output file, so planList would refuse
            // them.
            if (entry->key != kCaptionsKey) {
                listOf(*entry).texts[language].push_back(&entry->value);
            }
        }
    }
    return lists;
}

/// A source that fails is reported and the others still count, so that the list stays usable.
void mergeAll(MergedValue& value, const std::vector<const Source*>& sources, Plan& plan) {
    for (const Source* source : sources) {
        plan.attempt(source->where(), [&] { value.merge(*source); });
    }
}

void planList(const std::string& name, ListSources& sources, Plan& plan) {
    if (!name.ends_with(".plist")) {
        throw BakeError(sources.origin, "'" + name + "' is not the name of a .plist file");
    }
    if (sources.texts.empty()) {
        MergedValue value;
        mergeAll(value, sources.data, plan);
        plan.add(plistJob(name, value.result(), commonFolder(folders::kPropertyLists)));
        return;
    }
    if (!sources.texts.contains(kEnglish)) {
        throw BakeError(sources.origin, "'" + name + "' is translated but has no English source");
    }
    // Holds the text sources alone, so that only they are checked for translations. What comes
    // from the data folders goes into the base and needs none.
    MergedValue english;
    mergeAll(english, sources.texts[kEnglish], plan);
    MergedValue base;
    mergeAll(base, sources.data, plan);
    mergeAll(base, sources.texts[kEnglish], plan);
    // The folder is still open here; the loop sets it on each language's copy.
    const Job englishJob = plistJob(name, base.result(), {});

    for (std::size_t index = 0; index < kLanguages.size(); ++index) {
        const std::string_view language = kLanguages[index];
        Job job = englishJob;
        if (language != kEnglish) {
            // Every language holds every text: a missing one would show English, or nothing.
            MergedValue translation;
            if (sources.texts.contains(language)) {
                mergeAll(translation, sources.texts[language], plan);
            }
            // If the language has no source, the translation is empty, and each English text that
            // needs translating is a fault.
            for (const BakeError& fault : english.translationFaults(translation, language)) {
                // Throwing inside attempt() reports the fault and lets the loop go on, so the
                // language's list is still planned, with English in the gaps.
                plan.attempt(sources.origin, [&] { throw fault; });
            }
            if (sources.texts.contains(language)) {
                // translate() changes the value, so it works on a copy and the base stays as it is
                // for the next language.
                MergedValue value = base;
                plan.attempt(sources.origin, [&] { value.translate(translation); });
                job = plistJob(name, value.result(), {});
            }
        }
        job.folder = languageFolder(language, folders::kPropertyLists);
        plan.add(std::move(job));
    }
}

// Map keys are left out, and nothing is put between the texts: "ab" and "cd" give "abcd".
void appendTexts(const Source& source, std::string& texts) {
    if (source.isText()) {
        texts += source.text();
    } else if (source.isSequence()) {
        for (const Source& item : source.items()) {
            appendTexts(item, texts);
        }
    } else {
        for (const Source::Entry& entry : source.entries()) {
            appendTexts(entry.value, texts);
        }
    }
}

} // namespace

void planPropertyLists(const Content& content, Plan& plan) {
    auto gathered = gatherSources(content);
    // The work is shared out by index, which a std::map does not offer, so the lists are copied
    // into a vector.
    std::vector<std::pair<std::string, ListSources>> lists(gathered.begin(), gathered.end());
    parallelFor(lists.size(), [&](std::size_t index) {
        auto& list = lists[index];
        // With an attempt for each list, one that throws does not keep the others from being
        // planned.
        plan.attempt(list.second.origin, [&] { planList(list.first, list.second, plan); });
    });
}

std::string textsOfLanguage(const Content& content, std::string_view language) {
    std::vector<std::string> sourceFolders(kDataFolders.begin(), kDataFolders.end());
    // English is added for the other languages too, because it fills their gaps. The captions
    // count here, unlike in gatherSources.
    sourceFolders.push_back(textFolder(kEnglish));
    if (language != kEnglish) {
        sourceFolders.push_back(textFolder(language));
    }
    std::string texts;
    for (const std::string& folder : sourceFolders) {
        for (const Source::Entry* entry : content.entries(folder)) {
            appendTexts(entry->value, texts);
        }
    }
    return texts;
}

} // namespace grumbleton::bake
