#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stop_token>
#include <system_error>

namespace grumbleton {

/// A package may unpack to no more than this: a small zip can hold a great deal of nothing.
inline constexpr std::uint64_t kMostUnpackedBytes = 256ULL * 1024 * 1024;

enum class PackageInstall {
    Installed,
    Refused,   ///< The package is damaged, unsafe or too large; another try would fail the same.
    Cut,       ///< The file ends before its list of entries, as a download cut short does.
    NotStored, ///< The storage is full, or failed in a way not told apart below; or it was stopped.
    NotWritable, ///< The game may not write to its folder.
    ReadOnly,    ///< The storage takes no writes at all.
    NameRefused, ///< The storage takes no file of a name in the package; another try would fail
                 ///< the same.
};

/// Where a package's files go: the disk. Each step returns the system's error, or none, and a
/// stand-in may fail a step as a disk can.
class PackageWriter {
public:
    PackageWriter() = default;
    virtual ~PackageWriter();
    PackageWriter(const PackageWriter&) = delete;
    PackageWriter& operator=(const PackageWriter&) = delete;

    virtual std::error_code createFolders(const std::filesystem::path& folder);
    /// The file, emptied, for `write` to add to until `close`.
    virtual std::error_code open(const std::filesystem::path& file);
    virtual std::error_code write(std::span<const char> bytes);
    /// What the storage has not taken yet may fail here.
    virtual std::error_code close();
    virtual std::error_code move(const std::filesystem::path& from,
                                 const std::filesystem::path& to);

private:
    std::FILE* file_ = nullptr;
};

/// Unpacks a zip file into a folder, over the files that are there. The folder changes only once
/// the whole package has proved sound: every entry intact, every property list readable, none that
/// would land outside it, and no more than `mostBytes` in all. Each file is written beside the
/// folder's own and then renamed over it. The reason for a failure is logged.
PackageInstall installPackage(const std::filesystem::path& package,
                              const std::filesystem::path& folder, const std::stop_token& stop = {},
                              std::uint64_t mostBytes = kMostUnpackedBytes);
PackageInstall installPackage(const std::filesystem::path& package,
                              const std::filesystem::path& folder, PackageWriter& writer,
                              const std::stop_token& stop = {},
                              std::uint64_t mostBytes = kMostUnpackedBytes);

} // namespace grumbleton
