/*
 * Hashes data, reads and writes whole files, lists folders, and keeps finished results on disk
 * under the hash of their recipe. A lookup finds its file by that hash, checks the content against
 * the hash at its head, and otherwise makes the result and stores it. Nothing is locked: two
 * callers that miss at the same moment both make the result, and the later rename wins.
 */
#include "bake/core/Storage.h"

#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>

namespace grumbleton::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHashBytes = 16;
constexpr std::size_t kHashDigits = 2 * kHashBytes;

} // namespace

std::string hashOf(std::string_view data) {
    [[maybe_unused]] static const int kStarted = sodium_init();
    std::array<unsigned char, kHashBytes> digest{};
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(data.data()), data.size(), nullptr,
                       0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string loadBytes(const fs::path& file) {
    // Opening at the end lets tellg give the size. When the open fails it gives -1, which is
    // raised to 0, and the read on the failed stream then leads to the exception. An empty file
    // yields an empty string.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    if (!stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void storeBytes(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> serial = 0;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
    // The draft lies beside the target, so the rename stays within one folder. The process id and
    // the serial keep writers in other processes and threads from sharing a draft.
    const fs::path draft = fmt::format("{}.{}-{}.part", file.string(), getpid(), serial++);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    // Tested after the close, because buffered bytes may fail only when they are flushed.
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->path().filename() == "node_modules") {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file()) {
            files.push_back(entry->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string Cache::obtain(std::string_view recipe, const std::function<std::string()>& make) const {
    const std::string key = hashOf(recipe);
    const fs::path file = folder_ / key.substr(0, 2) / key.substr(2);
    // An entry is the hash of the result followed by the result.
    if (fs::exists(file)) {
        const std::string stored = loadBytes(file);
        // The length is tested first because substr throws when its start lies past the end.
        if (stored.size() >= kHashDigits &&
            stored.starts_with(hashOf(std::string_view(stored).substr(kHashDigits)))) {
            return stored.substr(kHashDigits);
        }
    }
    std::string result = make();
    storeBytes(file, hashOf(result) + result);
    return result;
}

} // namespace grumbleton::bake
