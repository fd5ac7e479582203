// Opening the saved game. Sections: helpers, opening and recovery, schema and loading.
// Reads and writes are in PrefsStore.cpp.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/PrefsStore.h"

namespace eng {

namespace fs = std::filesystem;

// ---- helpers ---------------------------------------------------------------

namespace {

// Runs one statement and hands back the text of its first column in the first
// row (empty when it returns no row). Returns the SQLite result code.
int firstText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            if (auto* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(st);
    return rc;
}

std::string errorText(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return s + " (code " + std::to_string(rc) + ")";
}

bool isCorruptCode(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

// An empty or missing file is a new database; anything else must start with
// the SQLite header. Checked before SQLite opens the file, because SQLite would
// discard the -wal of a file it cannot read, and that log may hold the latest
// progress someone wants to recover.
bool hasDatabaseHeader(const std::string& file) {
    static const char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                     'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;  // missing, or unreadable: let SQLite report why
    char head[16] = {};
    in.read(head, sizeof head);
    if (in.gcount() == 0) return true;
    return in.gcount() == 16 && std::memcmp(head, kHeader, 16) == 0;
}

// A missing or empty -wal is no log; anything else must carry the write-ahead
// log's magic number. SQLite silently drops a log it cannot read, so a damaged
// one is kept aside for inspection instead.
bool walLooksValid(const std::string& wal) {
    std::ifstream in(wal, std::ios::binary);
    if (!in) return true;
    unsigned char head[32] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (in.gcount() == 0) return true;
    if (in.gcount() < 32) return false;
    return head[0] == 0x37 && head[1] == 0x7f && head[2] == 0x06 && (head[3] == 0x82 || head[3] == 0x83);
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &t);
    return buf;
}

// A name <file>.corrupt-<timestamp>[-n] that no earlier copy uses.
std::string freeAsideName(const std::string& file) {
    std::error_code ec;
    const std::string base = file + ".corrupt-" + timestamp();
    std::string aside = base;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

// Moves the database and its companion files to <file>.corrupt-<timestamp>,
// keeping their suffixes so the set can still be opened for inspection.
bool moveAside(const std::string& file, std::string& aside, std::string& why) {
    std::error_code ec;
    aside = freeAsideName(file);
    fs::rename(file, aside, ec);
    if (ec) {
        why = "cannot move it aside: " + ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string companion = file + suffix;
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, aside + suffix, ec);
        // A stale log left next to the fresh database would be replayed into it.
        if (ec && !fs::remove(companion, ec)) {
            why = "cannot move or remove " + companion + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// Whether this process may change the save: the folder must take new files
// (SQLite creates the -wal and -shm there) and an existing file must be writable.
bool writable(const fs::path& folder, const std::string& file) {
    std::error_code ec;
    if (euidaccess(folder.c_str(), W_OK) != 0) return false;
    return !fs::exists(file, ec) || euidaccess(file.c_str(), W_OK) == 0;
}

}  // namespace

// ---- opening and recovery --------------------------------------------------

std::unique_ptr<PrefsStore> PrefsStore::openInMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore());
}

std::unique_ptr<PrefsStore> PrefsStore::open(const std::string& dir) {
    const fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::error("prefs: cannot create folder '" + folder.string() + "': " + ec.message() +
                   "; progress will not be saved this run");
        return openInMemory();
    }

    const std::string file = (folder / kFileName).string();
    if (fs::exists(file, ec) && !writable(folder, file)) return openReadOnly(file);

    if (hasDatabaseHeader(file) && !walLooksValid(file + "-wal")) {
        const std::string aside = freeAsideName(file) + "-wal";
        fs::rename(file + "-wal", aside, ec);
        if (ec) fs::remove(file + "-wal", ec);
        // The index of a log that is gone would point at frames that are not there.
        std::error_code ignored;
        fs::remove(file + "-shm", ignored);
        Log::warning("prefs: '" + file + "-wal' is not a write-ahead log; " +
                     (ec ? "could not keep it (" + ec.message() + ")" : "moved it to '" + aside + "'") +
                     " and reading the saved game without it");
    }

    std::unique_ptr<PrefsStore> store(new PrefsStore());
    std::string why;
    Attach result = store->attach(file, why);

    if (result == Attach::Corrupt) {
        store->detach();
        store->cache_.clear();
        std::string aside, moveWhy;
        if (!moveAside(file, aside, moveWhy)) {
            Log::error("prefs: '" + file + "' is unreadable (" + why + ") and " + moveWhy +
                       "; progress will not be saved this run");
            return openInMemory();
        }
        Log::warning("prefs: '" + file + "' is not a readable preference database (" + why +
                     "); moved it to '" + aside + "' and starting with fresh progress");
        result = store->attach(file, why);
    }

    if (result == Attach::ReadOnly) {
        // Keep what was read so the player still sees their progress.
        store->detach();
        store->readOnly_ = true;
        Log::error("prefs: '" + file + "' is read-only; progress is shown but changes will not be kept");
        return store;
    }
    if (result != Attach::Ok) {
        Log::error("prefs: cannot use '" + file + "' (" + why + "); progress will not be saved this run");
        return openInMemory();
    }
    return store;
}

// SQLite cannot open a WAL database in a folder where it may not create the
// index file, so a read-only save is read from a private copy (the log
// included, so the latest progress shows) and then let go.
std::unique_ptr<PrefsStore> PrefsStore::openReadOnly(const std::string& file) {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    std::string tmpl = (fs::temp_directory_path() / "tattoo-studio-ro-XXXXXX").string();
    std::string why = "cannot make a temporary copy";
    bool read = false;
    if (mkdtemp(tmpl.data())) {
        std::error_code ec;
        const std::string copy = tmpl + "/" + kFileName;
        fs::copy_file(file, copy, ec);
        if (!ec && fs::exists(file + "-wal") && walLooksValid(file + "-wal"))
            fs::copy_file(file + "-wal", copy + "-wal", ec);
        if (!ec && hasDatabaseHeader(copy)) {
            Attach a = store->attach(copy, why);
            read = a == Attach::Ok || a == Attach::ReadOnly;
        } else if (!ec) {
            why = "it does not start with a database header";
        } else {
            why = "cannot copy it: " + ec.message();
        }
        store->detach();
        fs::remove_all(tmpl, ec);
    }
    if (!read) {
        store->cache_.clear();
        Log::error("prefs: '" + file + "' is read-only and could not be read (" + why +
                   "); progress will not be saved this run");
    } else {
        Log::error("prefs: '" + file + "' is read-only; progress is shown but changes will not be kept");
    }
    store->readOnly_ = true;
    return store;
}

PrefsStore::~PrefsStore() {
    if (db_ && !pending_.empty()) {
        // The last chance to save: wait a little for a lock instead of losing the values.
        sqlite3_busy_timeout(db_, 2000);
        depth_ = 0;
        if (!flush())
            Log::error("prefs: " + std::to_string(pending_.size()) + " changed values could not be saved");
    }
    detach();
}

void PrefsStore::detach() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
}

PrefsStore::Attach PrefsStore::attach(const std::string& file, std::string& why) {
    // Only "the file is not a database" moves it aside; a locked, read-only or
    // unreachable file is left alone so nothing the player owns is lost.
    auto fail = [&](int rc) {
        why = errorText(db_, rc);
        return isCorruptCode(rc) ? Attach::Corrupt : Attach::Failed;
    };

    if (!hasDatabaseHeader(file)) {
        why = "it does not start with a database header";
        return Attach::Corrupt;
    }
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Opening may wait briefly for another program reading the file; writes later never wait.
    sqlite3_busy_timeout(db_, 2000);

    std::string text;
    if ((rc = firstText(db_, "PRAGMA quick_check", text)) != SQLITE_OK) return fail(rc);
    if (text != "ok") {
        why = "integrity check: " + text;
        return Attach::Corrupt;
    }

    if (sqlite3_db_readonly(db_, "main") == 1) {
        Attach a = prepareSchema(why);
        if (a == Attach::Ok) a = loadAll(why);
        return a == Attach::Ok ? Attach::ReadOnly : a;
    }

    // The schema is checked before anything is changed, so a file that gets
    // moved aside keeps exactly the bytes it had.
    if (Attach a = prepareSchema(why); a != Attach::Ok) return a;
    if (Attach a = loadAll(why); a != Attach::Ok) return a;

    // WAL with FULL sync: each commit is on disk before it returns, so neither
    // a kill nor a power cut loses a value the game has written.
    if ((rc = firstText(db_, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return fail(rc);
    if (text != "wal")
        Log::warning("prefs: WAL mode unavailable for '" + file + "', keeping journal mode '" + text + "'");
    if ((rc = firstText(db_, "PRAGMA synchronous=FULL", text)) != SQLITE_OK) return fail(rc);

    rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                            SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // A frame must never stall on a lock: a busy write is kept and retried.
    sqlite3_busy_timeout(db_, 0);
    path_ = file;
    return Attach::Ok;
}

// ---- schema and loading ----------------------------------------------------

PrefsStore::Attach PrefsStore::prepareSchema(std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &st, nullptr);
    int columns = 0, keyCount = 0;
    bool keyIsPrimary = false, hasValue = false;
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        ++columns;
        auto* n = sqlite3_column_text(st, 0);
        std::string name = n ? reinterpret_cast<const char*>(n) : "";
        int pk = sqlite3_column_int(st, 1);
        if (pk) ++keyCount;
        if (name == "key") keyIsPrimary = pk == 1;
        if (name == "value") hasValue = true;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = errorText(db_, rc);
        return isCorruptCode(rc) ? Attach::Corrupt : Attach::Failed;
    }

    if (columns > 0) {
        if (keyIsPrimary && hasValue && keyCount == 1) return Attach::Ok;
        why = "its prefs table has the wrong columns";
        return Attach::Corrupt;
    }

    std::string tables;
    if ((rc = firstText(db_, "SELECT count(*) FROM sqlite_master", tables)) != SQLITE_OK) {
        why = errorText(db_, rc);
        return Attach::Failed;
    }
    if (tables != "0") {
        why = "it holds other tables and no prefs table";
        return Attach::Corrupt;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the file is read-only";
        return Attach::Failed;
    }

    // No declared type on value: SQLite then keeps each value exactly as bound,
    // so "12" stays text and 2.0 stays a float. IF NOT EXISTS: another program
    // may have created the table since it was looked for.
    rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT NOT NULL PRIMARY KEY, value) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = errorText(db_, rc);
        return Attach::Failed;
    }
    return Attach::Ok;
}

PrefsStore::Attach PrefsStore::loadAll(std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        auto* k = static_cast<const char*>(sqlite3_column_blob(st, 0));
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        Value value;
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(st, 1);
                sqlite3_int64 c = std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX);
                if (c != v)
                    Log::warning("prefs: saved value " + std::to_string(v) + " of '" + key +
                                 "' is outside the range of a whole number; using " + std::to_string(c));
                value = static_cast<int>(c);
                break;
            }
            case SQLITE_FLOAT: {
                // Another tool may have stored a double no float can hold.
                double d = sqlite3_column_double(st, 1);
                double c = std::isfinite(d) ? std::clamp<double>(d, -FLT_MAX, FLT_MAX) : d;
                if (c != d)
                    Log::warning("prefs: saved value of '" + key + "' is too large for a float; using the largest");
                value = static_cast<float>(c);
                break;
            }
            case SQLITE_NULL:  // SQLite stores a NaN as NULL
                value = std::nanf("");
                break;
            default: {  // text, or a blob written by some other tool
                auto* p = static_cast<const char*>(sqlite3_column_blob(st, 1));
                value = std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, 1)));
            }
        }
        cache_[std::move(key)] = Slot{std::move(value), true};
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return Attach::Ok;
    why = errorText(db_, rc);
    cache_.clear();
    return isCorruptCode(rc) ? Attach::Corrupt : Attach::Failed;
}

}  // namespace eng
