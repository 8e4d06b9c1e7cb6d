#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace grumbleton::server {

/// An SQLite file, reached through prepared statements only. Every failure throws
/// std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    /// Undoes what was run during its life unless `commit` is called. Inside a group it is a
    /// savepoint: undone alone, or kept until the group is written.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void commit();

    private:
        Database& database_;
        bool isPart_;
        bool isDone_ = false;
    };

    /// Runs those of the migrations, one statement each, that the file has not seen. Their number
    /// is the schema's version; a file of a later version is refused.
    Database(const std::filesystem::path& file, std::span<const char* const> migrations);

    /// Outside a transaction and a group, a change is on disk when this returns.
    std::vector<Row> run(const char* statement, std::initializer_list<Parameter> parameters = {});

    /// What is run from here to `writeGroup` reaches the disk in one write, or not at all.
    void beginGroup();
    bool isInGroup() const { return isInGroup_; }
    /// Throws, with nothing of the group kept, when the file refuses it.
    void writeGroup();
    void dropGroup();
    /// How often a change was written to the disk: once for each transaction or group.
    std::uint64_t writes() const { return writes_; }
    /// The rows that statements have changed, whether or not they were kept.
    std::int64_t changes() const;

private:
    void migrate(std::span<const char* const> migrations);
    void check(int result) const;
    /// Each statement is prepared once, and kept for the next time it is run.
    sqlite3_stmt* prepared(const char* statement);

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    /// After the handle, so that the statements are finalized before it closes.
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>, std::less<>> prepared_;
    bool isInGroup_ = false;
    std::uint64_t writes_ = 0;
};

} // namespace grumbleton::server
