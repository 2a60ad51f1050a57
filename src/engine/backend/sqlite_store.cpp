/*
 * Keeps string settings in memory and writes them to an SQLite table when flushed. The constructor
 * reads the whole table into `values`; Set and Remove only note in `changes` what differs from it,
 * and Get looks there first. Flush writes the changes in one transaction, over a connection opened
 * just for that, and then folds them into `values`; if it fails, they wait for the next Flush. An
 * existing file that cannot be read is either moved aside at once or marked as in the way, and
 * then Write must move it first.
 */
#include "engine/backend/sqlite_store.h"

#include <sqlite3.h>

#include <map>
#include <stdexcept>

#include "engine/core/log.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

struct SqliteError : std::runtime_error {
    explicit SqliteError(sqlite3* connection)
        : runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

    // The statements are fixed, so a plain error means that the file's table is not ours.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// A connection. Closing it rolls back whatever was not committed.
class Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. It is owned before the
        // check, so that it gets closed and its error text can still be read.
        connection.reset(opened);
        if (result != SQLITE_OK) throw SqliteError(opened);
        // Another connection's lock is waited out for up to 200 ms before a statement fails as
        // busy.
        sqlite3_busy_timeout(opened, 200);
        Run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    }

    // Returns the first two columns of the result.
    std::map<std::string, std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
            throw SqliteError(connection.get());
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        for (int index = 0; const std::string_view parameter : parameters) {
            // Parameters count from 1. SQLITE_STATIC makes no copy, so the views must stay valid
            // while the statement runs; it is finalized before Run returns.
            sqlite3_bind_text64(prepared, ++index, parameter.data(), parameter.size(), SQLITE_STATIC, SQLITE_UTF8);
        }

        std::map<std::string, std::string> rows;
        int result = 0;
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows[Column(prepared, 0)] = Column(prepared, 1);
        if (result != SQLITE_DONE) throw SqliteError(connection.get());
        return rows;
    }

private:
    static std::string Column(sqlite3_stmt* row, int index) {
        // The text is fetched before its length, since fetching may convert the value and the
        // length must be that of the converted text. NULL becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
        return text ? std::string(text, sqlite3_column_bytes(row, index)) : "";
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

class SqliteStore : public SettingsStore {
public:
    explicit SqliteStore(fs::path path) : file(std::move(path)) {
        try {
            // A missing file is no error: the store starts empty, and the first Write creates the
            // file.
            if (std::error_code ignored; !fs::exists(file, ignored)) return;
            values = Database(file).Run("SELECT key, value FROM settings");
        } catch (const SqliteError& error) {
            Log::Error("cannot read the settings in {0}: {1}", file.string(), error.what());
            // A file that is only locked or forbidden for now still holds a save, which a fresh one must not replace.
            isInTheWay = !(error.MeansDamage() && MoveAside());
        }
    }

    std::optional<std::string> Get(const std::string& key) const override {
        // A change without a value is a pending removal, so it answers with nothing although
        // `values` still has the key.
        if (const auto change = changes.find(key); change != changes.end()) return change->second;
        return Stored(key);
    }

    void Set(const std::string& key, std::string value) override { Change(key, std::move(value)); }

    void Remove(const std::string& key) override { Change(key, std::nullopt); }

    bool Flush() override {
        if (changes.empty()) return true;
        try {
            Write();
        } catch (const std::exception& error) {
            Log::Error("cannot write the settings to {0}: {1}", file.string(), error.what());
            // Only damage calls for a new file. After a lock or a full disk the changes simply
            // wait for the next Flush.
            if (const auto* cause = dynamic_cast<const SqliteError*>(&error); cause && cause->MeansDamage())
                StartAnew();
            return false;
        }
        for (auto& [key, value] : std::exchange(changes, {})) {
            if (value) {
                values[key] = std::move(*value);
            } else {
                values.erase(key);
            }
        }
        return true;
    }

private:
    std::optional<std::string> Stored(const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    void Change(const std::string& key, std::optional<std::string> value) {
        // Going back to the stored value cancels the pending change: with "5" stored, setting "7"
        // and then "5" leaves nothing to write.
        if (value == Stored(key)) {
            changes.erase(key);
        } else {
            changes[key] = std::move(value);
        }
    }

    void Write() {
        if (isInTheWay && !MoveAside()) throw std::runtime_error("the unread file cannot be moved aside");
        // Cleared as soon as the old file is gone, so that a later failure here does not make the
        // next Write move the new file aside as well.
        isInTheWay = false;
        if (file.has_parent_path()) fs::create_directories(file.parent_path());

        Database database(file);
        // Takes the write lock at the start, so a busy file fails here and not halfway through the
        // changes.
        database.Run("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            if (value) {
                database.Run("REPLACE INTO settings(key, value) VALUES(?, ?)", {key, *value});
            } else {
                database.Run("DELETE FROM settings WHERE key = ?", {key});
            }
        }
        database.Run("COMMIT");
    }

    // Has the next flush write everything into a new file.
    void StartAnew() {
        isInTheWay = true;
        // The new file will lack the stored values, so they become changes too. A pending change
        // wins: with a=1 and b=2 stored and a=3 pending, the next flush writes a=3 and b=2.
        for (auto& [key, value] : std::exchange(values, {})) changes.try_emplace(key, std::move(value));
    }

    bool MoveAside() const {
        std::error_code error;
        std::string aside;
        // Finds the first free number, so earlier copies survive: if damaged-1 exists, this one
        // becomes damaged-2.
        for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
            aside = Format("{0}.damaged-{1}", file.string(), number);
        }
        fs::rename(file, aside, error);
        // A file that has vanished is no longer in the way, which counts as success.
        if (error) return error == std::errc::no_such_file_or_directory;
        // A leftover journal goes along under the matching name, or SQLite could apply it to the
        // new file. There is often none, so an error here is ignored.
        fs::rename(file.string() + "-journal", aside + "-journal", error);
        Log::Warning("the old settings are kept as {0}", aside);
        return true;
    }

    fs::path file;
    // What the file holds, and what is to change in it; an absent value removes its key.
    std::map<std::string, std::string> values;
    std::map<std::string, std::optional<std::string>> changes;
    bool isInTheWay = false;
};

}  // namespace

std::shared_ptr<SettingsStore> OpenSqliteStore(fs::path file) { return std::make_shared<SqliteStore>(std::move(file)); }

}  // namespace hx
