// Reads and writes of the saved game. Sections: helpers, reads, writes.
// Opening, recovery and loading are in PrefsStoreOpen.cpp.
#include "engine/platform/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"

namespace eng {

// ---- helpers ---------------------------------------------------------------

namespace {

std::string errorText(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return s + " (code " + std::to_string(rc) + ")";
}

// sqlite3_bind_text with a null pointer binds SQL NULL, not an empty string.
const char* textPtr(std::string_view s) { return s.data() ? s.data() : ""; }

// Extended result codes are switched on at open and keep the basic code in the low byte:
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff gives 5, SQLITE_BUSY.
bool isLocked(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// While the file stays unwritable, how long to wait between attempts.
constexpr std::chrono::milliseconds kRetryEvery{250};

}  // namespace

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
    // Above 2^24 the nearest float is used, so 16777217 reads back as 16777216.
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

// Updates the cache first, then writes through unless a transaction is open. Variants of different
// types are never equal, so int 2 over float 2.0 counts as a change; a NaN never equals itself, so
// setting it again is written again.
void PrefsStore::set(std::string_view key, Value value) {
    auto it = cache_.find(key);
    // Game code rewrites unchanged values often; skipping them saves a disk sync.
    if (it != cache_.end() && it->second.value == value) return;
    // Without a file there is nothing to write, so the value counts as saved.
    const bool waits = db_ != nullptr;
    if (it == cache_.end()) {
        it = cache_.emplace(std::string(key), Slot{std::move(value), !waits}).first;
        if (waits) pending_.push_back(it->first);
    } else {
        // A key is queued only when its slot goes from saved to unsaved, so it sits in pending_
        // once however often it changes: 5 then 6 inside one transaction queues one key and writes
        // 6.
        if (waits && it->second.saved) pending_.push_back(it->first);
        it->second = Slot{std::move(value), !waits};
    }
    if (depth_ == 0) flush();
}

void PrefsStore::end() {
    if (depth_ > 0 && --depth_ == 0) flush();
}

void PrefsStore::retryPending() {
    if (depth_ > 0 || pending_.empty() || !db_) return;
    // Only this path honours nextRetry_; a set outside a transaction and the outermost end() call
    // flush() directly.
    if (std::chrono::steady_clock::now() < nextRetry_) return;
    flush();
}

// Binds, steps and resets the shared statement for one row. SQLITE_STATIC means SQLite keeps the
// pointers without copying, so key and value must stay unchanged until the bindings are cleared.
// On success rc is left at SQLITE_DONE, not SQLITE_OK.
bool PrefsStore::writeOne(const std::string& key, const Value& value, int& rc) {
    if (key.size() > INT_MAX) {
        rc = SQLITE_TOOBIG;
        return false;
    }
    sqlite3_bind_text(upsert_, 1, textPtr(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // A float fits a double exactly. A NaN ends up as NULL, which loadAll() turns back into a
        // NaN.
        sqlite3_bind_double(upsert_, 2, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        if (s.size() > INT_MAX) {
            // The key is already bound by pointer, so this early exit has to drop it too.
            sqlite3_clear_bindings(upsert_);
            rc = SQLITE_TOOBIG;
            return false;
        }
        sqlite3_bind_text(upsert_, 2, textPtr(s), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE;
}

// Writes every waiting value in one transaction: on disk, all of them change or none.
bool PrefsStore::flush() {
    if (pending_.empty() || !upsert_) return true;
    // IMMEDIATE takes the write lock up front, so a lock held by another program shows here,
    // before any row is written.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        for (const std::string& key : pending_) {
            auto it = cache_.find(key);
            if (it == cache_.end() || it->second.saved) continue;
            if (!writeOne(key, it->second.value, rc)) break;
            rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is
        // then on again and ROLLBACK would fail. A busy COMMIT leaves the transaction open, and
        // the next BEGIN would fail inside it.
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // pending_ and the saved flags stay as they were, so the next flush writes the whole set
        // again.
        reportFailure(rc);
        nextRetry_ = std::chrono::steady_clock::now() + kRetryEvery;
        return false;
    }

    for (const std::string& key : pending_)
        if (auto it = cache_.find(key); it != cache_.end()) it->second.saved = true;
    pending_.clear();
    if (writeFailing_) Log::info("prefs: saving works again; every kept change is written");
    writeFailing_ = false;
    ++commits_;
    if (commitHook_) commitHook_(commits_);
    return true;
}

void PrefsStore::reportFailure(int rc) {
    // flush() clears the flag on its next success, so a new run of failures is logged again.
    if (writeFailing_) return;
    writeFailing_ = true;
    if (isLocked(rc))
        Log::warning("prefs: the save file is locked by another program; changes are kept in memory and "
                     "written when it is free");
    else
        Log::error("prefs: could not save: " + errorText(db_, rc) +
                   "; changes are kept for this run and retried (further save errors are not logged)");
}

}  // namespace eng
