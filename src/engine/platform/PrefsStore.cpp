// Sections: helpers, opening and recovery, schema and loading, reads, writes.
#include "engine/platform/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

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

// sqlite3_bind_text with a null pointer binds SQL NULL, not an empty string.
const char* textPtr(std::string_view s) { return s.data() ? s.data() : ""; }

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

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &t);
    return buf;
}

// Moves the database and its companion files to <file>.corrupt-<timestamp>,
// keeping their suffixes so the set can still be opened for inspection.
bool moveAside(const std::string& file, std::string& aside, std::string& why) {
    std::error_code ec;
    const std::string base = file + ".corrupt-" + timestamp();
    aside = base;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = base + "-" + std::to_string(n);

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
        Log::error("prefs: '" + file + "' is read-only; progress is shown but changes will not be saved");
        return store;
    }
    if (result != Attach::Ok) {
        Log::error("prefs: cannot use '" + file + "' (" + why + "); progress will not be saved this run");
        return openInMemory();
    }
    return store;
}

PrefsStore::~PrefsStore() { detach(); }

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
        int primary = rc & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Attach::Corrupt : Attach::Failed;
    };

    if (!hasDatabaseHeader(file)) {
        why = "it does not start with a database header";
        return Attach::Corrupt;
    }
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Another copy of the game on the same profile holds the lock only briefly.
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

    // WAL with FULL sync: each commit is on disk before set() returns, so
    // neither a kill nor a power cut loses a value the game has written.
    if ((rc = firstText(db_, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return fail(rc);
    if (text != "wal")
        Log::warning("prefs: WAL mode unavailable for '" + file + "', keeping journal mode '" + text + "'");
    if ((rc = firstText(db_, "PRAGMA synchronous=FULL", text)) != SQLITE_OK) return fail(rc);

    rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                            SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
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
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        int pk = sqlite3_column_int(st, 1);
        if (pk) ++keyCount;
        if (name == "key") keyIsPrimary = pk == 1;
        if (name == "value") hasValue = true;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = errorText(db_, rc);
        return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT ? Attach::Corrupt : Attach::Failed;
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
    // so "12" stays text and 2.0 stays a float.
    rc = sqlite3_exec(db_, "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, value) WITHOUT ROWID",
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
                value = static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
                break;
            }
            case SQLITE_FLOAT:
                value = static_cast<float>(sqlite3_column_double(st, 1));
                break;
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
    return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT ? Attach::Corrupt : Attach::Failed;
}

// ---- reads -----------------------------------------------------------------

const PrefsStore::Value* PrefsStore::find(std::string_view key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second.value;
}

int PrefsStore::getInt(std::string_view key, int def) const {
    const Value* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float PrefsStore::getFloat(std::string_view key, float def) const {
    const Value* v = find(key);
    if (!v) return def;
    if (const float* f = std::get_if<float>(v)) return *f;
    if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return def;
}

std::string PrefsStore::getString(std::string_view key, std::string_view def) const {
    const Value* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}

bool PrefsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

std::vector<PrefsStore::Entry> PrefsStore::all() const {
    std::vector<Entry> out;
    out.reserve(cache_.size());
    for (const auto& [key, slot] : cache_) out.push_back({key, slot.value});
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return out;
}

// ---- writes ----------------------------------------------------------------

void PrefsStore::setInt(std::string_view key, int value) { set(key, value); }
void PrefsStore::setFloat(std::string_view key, float value) { set(key, value); }
void PrefsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PrefsStore::set(std::string_view key, Value value) {
    auto it = cache_.find(key);
    // Game code rewrites unchanged values often; skipping them saves a disk sync.
    if (it != cache_.end() && it->second.saved && it->second.value == value) return;
    bool saved = write(key, value);
    if (it == cache_.end())
        cache_.emplace(std::string(key), Slot{std::move(value), saved});
    else
        it->second = Slot{std::move(value), saved};
}

bool PrefsStore::write(std::string_view key, const Value& value) {
    if (!upsert_) return true;  // in memory: nothing to persist
    if (key.size() > INT_MAX) return false;

    sqlite3_bind_text(upsert_, 1, textPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 2, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, textPtr(s), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    // Autocommit: this step is the whole transaction, synced before it returns.
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);

    if (rc != SQLITE_DONE) {
        if (!writeFailing_)
            Log::error("prefs: could not save '" + std::string(key) + "': " + errorText(db_, rc) +
                       "; the value is kept for this run (further save errors are not logged)");
        writeFailing_ = true;
        return false;
    }
    if (writeFailing_) Log::info("prefs: saving works again");
    writeFailing_ = false;
    return true;
}

}  // namespace eng
