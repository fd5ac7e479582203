// The saved game: a persistent store of int, float and string values by key.
//
// Values live in one SQLite file, <dir>/prefs.sqlite3, in WAL mode. Every set is
// its own committed transaction, so a value written just before the process dies
// (even by SIGKILL) is there at the next start. Reads never touch SQLite: the
// whole store is loaded into memory at open and kept in step with every write.
//
// Types. A key holds one value of one type; setting it again with another type
// replaces both. Reading with a different type gives the caller's default, with
// one exception: getFloat of an int key reads the int as a float (widening is
// safe; narrowing a float or parsing a string is not done).
//
// Single-threaded, like the rest of the game.
#pragma once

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
    // one is started. Never null: when no file can be used at all, the result is
    // an in-memory store and an error line says that progress is not saved.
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

    // Every entry, sorted by key (byte order); meant for dumps and debugging.
    std::vector<Entry> all() const;

    // The database file, or "" for an in-memory store.
    const std::string& path() const { return path_; }
    bool persistent() const { return db_ != nullptr; }

private:
    PrefsStore() = default;

    enum class Attach { Ok, ReadOnly, Corrupt, Failed };
    Attach attach(const std::string& file, std::string& why);
    Attach prepareSchema(std::string& why);
    Attach loadAll(std::string& why);
    void detach();

    void set(std::string_view key, Value value);
    bool write(std::string_view key, const Value& value);

    // Lets the cache be searched with a string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Slot {
        Value value;
        bool saved = false;  // false while the last write of this key failed
    };
    const Value* find(std::string_view key) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;  // prepared once, reused by every set
    std::string path_;
    bool writeFailing_ = false;  // so a full disk logs once, not every frame
    std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>> cache_;
};

}  // namespace eng
