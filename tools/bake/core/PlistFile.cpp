/*
 * Converts a Source tree into a property list by recursion, at once in plistFile or later in the
 * job that plistJob returns.
 */
#include "bake/core/PlistFile.h"

#include "base/Plist.h"

#include <memory>

namespace grumbleton::bake {
namespace {

Plist toPlist(const Source& source) {
    if (source.isText()) {
        return source.text();
    }
    if (source.isSequence()) {
        Plist array = Plist::array();
        for (const Source& item : source.items()) {
            array.add(toPlist(item));
        }
        return array;
    }
    Plist dictionary = Plist::dictionary();
    for (const auto& [key, value] : source.entries()) {
        dictionary.set(key, toPlist(value));
    }
    return dictionary;
}

} // namespace

OutputFile plistFile(const std::string& name, const Source& value) {
    return {name, writePlist(toPlist(value))};
}

Job plistJob(const std::string& name, Source value, std::string folder) {
    // std::function copies its captures, so copies of the job share one tree this way.
    const auto shared = std::make_shared<const Source>(std::move(value));
    // The recipe holds the name because it decides the output. It leaves out the folder, so equal
    // lists for several folders are made once.
    return {shared->where(), std::move(folder), "plist 1 " + name + " " + shared->canonical(),
            [name, shared] { return OutputFiles{plistFile(name, *shared)}; }};
}

} // namespace grumbleton::bake
