/*
 * Runs SQL through statements that are prepared once and kept, and turns SQLite's error codes into
 * exceptions. `run` binds, steps and resets a statement; opening and committing go through it too,
 * while rollbacks use sqlite3_exec and ignore its result, so they can happen in a destructor or
 * behind another error. `isInGroup_` decides whether a `Transaction` is a real one or a savepoint.
 */
#include "server/store/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

#include "base/Text.h"

namespace grumbleton::server {
namespace {

constexpr int kBusyMilliseconds = 2000;

int bind(sqlite3_stmt* statement, int place, std::int64_t number) {
    return sqlite3_bind_int64(statement, place, number);
}

int bind(sqlite3_stmt* statement, int place, std::string_view text) {
    // SQLITE_STATIC makes no copy, so the text must last until `run` has stepped and cleared the
    // bindings. A null pointer would bind NULL instead of text, and an empty view may hold one.
    return sqlite3_bind_text(statement, place, text.empty() ? "" : text.data(),
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Fetched before its length, since the fetch may convert the value, and copied because the
        // next step invalidates it.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text != nullptr ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Transaction::Transaction(Database& database)
    : database_(database), isPart_(database.isInGroup_) {
    // IMMEDIATE takes the write lock now, so a busy file fails here and not at a later change.
    database_.run(isPart_ ? "SAVEPOINT part" : "BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (isDone_) {
        return;
    }
    sqlite3* handle = database_.handle_.get();
    if (isPart_) {
        sqlite3_exec(handle, "ROLLBACK TO part", nullptr, nullptr, nullptr);
        sqlite3_exec(handle, "RELEASE part", nullptr, nullptr, nullptr);
    } else if (sqlite3_get_autocommit(handle) == 0) {
        // SQLite may have rolled back by itself already, as it can on a full disk; hence the
        // autocommit test.
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::commit() {
    database_.run(isPart_ ? "RELEASE part" : "COMMIT");
    // Set only once the statement has succeeded, so that the destructor still undoes a failed
    // commit.
    isDone_ = true;
    if (!isPart_) {
        ++database_.writes_;
    }
}

void Database::beginGroup() {
    run("BEGIN IMMEDIATE");
    isInGroup_ = true;
}

void Database::writeGroup() {
    isInGroup_ = false;
    try {
        run("COMMIT");
    } catch (const std::runtime_error&) {
        // A COMMIT that failed can leave the transaction open, and the next BEGIN would then fail.
        dropGroup();
        throw;
    }
    ++writes_;
}

void Database::dropGroup() {
    isInGroup_ = false;
    if (sqlite3_get_autocommit(handle_.get()) == 0) {
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

Database::Database(const std::filesystem::path& file, std::span<const char* const> migrations)
    : handle_(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // A failed open can still give a handle, which `check` needs for its message and which must be
    // closed.
    handle_.reset(handle);
    try {
        check(result);
        sqlite3_busy_timeout(handle, kBusyMilliseconds);
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA synchronous = FULL");
        migrate(migrations);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot use {}: {}", file.string(), error.what()));
    }
}

void Database::migrate(std::span<const char* const> migrations) {
    Transaction transaction(*this);
    // Read under the write lock, so two processes cannot both migrate. With five migrations and a
    // file at version 2, those at indexes 2 to 4 run and 5 is stored; a failure undoes them all.
    const auto version = static_cast<std::size_t>(toInt(run("PRAGMA user_version").at(0).at(0)));
    if (version > migrations.size()) {
        throw std::runtime_error("it was written by a newer version of the game");
    }
    for (const char* migration : migrations.subspan(version)) {
        run(migration);
    }
    run(fmt::format("PRAGMA user_version = {}", migrations.size()).c_str());
    transaction.commit();
}

sqlite3_stmt* Database::prepared(const char* statement) {
    auto& kept = prepared_[statement];
    if (!kept) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), statement, -1, &made, nullptr));
        kept.reset(made);
    }
    return kept.get();
}

std::vector<Database::Row> Database::run(const char* statement,
                                         std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* const prepared = this->prepared(statement);
    // Ready for its next use, with none of this call's text, whatever happens here.
    const auto reset = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> resetter(prepared, reset);

    int place = 0;
    for (const Parameter& parameter : parameters) {
        check(std::visit([&](auto value) { return bind(prepared, ++place, value); }, parameter));
    }
    std::vector<Row> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        rows.push_back(currentRow(prepared));
    }
    check(result);
    // COMMIT counts as read-only here, and BEGIN IMMEDIATE has already turned autocommit off, so
    // neither is counted; `commit` and `writeGroup` count their own.
    if (sqlite3_get_autocommit(handle_.get()) != 0 && sqlite3_stmt_readonly(prepared) == 0) {
        ++writes_; // a change outside any transaction is a write of its own
    }
    return rows;
}

void Database::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::int64_t Database::changes() const {
    return sqlite3_total_changes64(handle_.get());
}

void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(handle_.get()));
    }
}

} // namespace grumbleton::server
