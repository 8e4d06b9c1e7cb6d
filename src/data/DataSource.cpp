/*
 * Opens data files through the borrowed loader and wraps each root in a row that resolves texts
 * with the borrowed strings; nothing is cached, so each call runs the loader again.
 */
#include "data/DataSource.h"

#include "base/Plist.h"

namespace grumbleton {

DataSource::DataSource(const DataFileLoader& loader, const GameStringTable& strings,
                       SettingsStore* store)
    : loader_(loader), strings_(strings), store_(store) {}

DataRow DataSource::dictionary(const std::string& fileName) const {
    return {loader_(fileName), strings_};
}

std::vector<DataRow> DataSource::rows(const std::string& fileName) const {
    return dictionary(fileName).items();
}

} // namespace grumbleton
