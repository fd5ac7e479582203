// The saved game: a persistent store of int, float and string values by key.
//
// Values live in one SQLite file, <dir>/prefs.sqlite3, in WAL mode. Reads never
// touch SQLite: the whole store is loaded into memory at open and kept in step
// with every write.
//
// Writes. Every set outside a transaction is committed at once, so a value
// written just before the process dies (even by SIGKILL) is there at the next
// start. Writes that belong together (a payment and what it buys, a day's
// reward and the day moving on) go inside one Transaction: they are committed
// together when the outermost transaction ends, so a kill at any moment leaves
// all of them or none. Transactions nest; only the outermost one commits.
//
// A save that cannot be written (another program holds the lock, a full disk)
// never blocks the caller: the values stay in memory, one line is logged, and
// retryPending() (called once a frame) writes them all in one commit as soon as
// the file can be written again.
//
// Types. A key holds one value of one type; setting it again with another type
// replaces both. Reading with a different type gives the caller's default, with
// one exception: getFloat of an int key reads the int as a float (widening is
// safe; narrowing a float or parsing a string is not done).
//
// Single-threaded, like the rest of the game.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens (or creates) <dir>/prefs.sqlite3, creating the folder when missing.
    // A file that is not a readable preference database is moved aside to
    // prefs.sqlite3.corrupt-<timestamp> (with its -wal/-shm files) and a fresh
    // one is started; a -wal that is not a write-ahead log is moved aside alone.
    // A save the process may not write (read-only file or folder) is read so the
    // progress shows, and changes are kept for this run only. Never null: when
    // no file can be used at all, the result is an in-memory store and an error
    // line says that progress is not saved.
    static std::unique_ptr<PrefsStore> open(const std::string& dir);
    // A store that keeps values for the life of the object only.
    static std::unique_ptr<PrefsStore> openInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Groups the writes made during its life into one commit.
    class Transaction {
    public:
        explicit Transaction(PrefsStore& store) : store_(store) { store_.begin(); }
        ~Transaction() { commit(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // Ends the transaction before the scope does (a routine about to wait).
        void commit() {
            if (open_) store_.end();
            open_ = false;
        }

    private:
        PrefsStore& store_;
        bool open_ = true;
    };
    template <class Fn>
    void transaction(Fn&& fn) {
        Transaction t(*this);
        fn();
    }
    bool inTransaction() const { return depth_ > 0; }

    // Writes what could not be written yet; cheap when nothing is waiting, and
    // tries at most a few times a second while the file stays locked.
    void retryPending();
    // Values changed in memory but not yet on disk.
    size_t pendingCount() const { return pending_.size(); }

    // Called after every commit with the number of commits so far; lets a test
    // harness stop the process at an exact point of a run.
    void setCommitHook(std::function<void(std::uint64_t)> hook) { commitHook_ = std::move(hook); }
    std::uint64_t commitCount() const { return commits_; }

    // Every entry, sorted by key (byte order); meant for dumps and debugging.
    std::vector<Entry> all() const;

    // The database file, or "" for an in-memory store.
    const std::string& path() const { return path_; }
    bool persistent() const { return db_ != nullptr; }
    // The save was read from a file this process may not change.
    bool readOnly() const { return readOnly_; }

private:
    PrefsStore() = default;

    enum class Attach { Ok, ReadOnly, Corrupt, Failed };
    Attach attach(const std::string& file, std::string& why);
    Attach prepareSchema(std::string& why);
    Attach loadAll(std::string& why);
    void detach();
    static std::unique_ptr<PrefsStore> openReadOnly(const std::string& file);

    void set(std::string_view key, Value value);
    void begin() { ++depth_; }
    void end();
    bool flush();
    bool writeOne(const std::string& key, const Value& value, int& rc);
    void reportFailure(int rc);

    // Lets the cache be searched with a string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Slot {
        Value value;
        bool saved = false;  // false while the value waits to be written
    };
    const Value* find(std::string_view key) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;  // prepared once, reused by every set
    std::string path_;
    bool readOnly_ = false;
    bool writeFailing_ = false;  // so a locked or full disk logs once, not every frame
    int depth_ = 0;
    std::uint64_t commits_ = 0;
    std::function<void(std::uint64_t)> commitHook_;
    std::chrono::steady_clock::time_point nextRetry_{};
    std::vector<std::string> pending_;  // keys waiting to be written, in write order
    std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>> cache_;
};

}  // namespace eng
