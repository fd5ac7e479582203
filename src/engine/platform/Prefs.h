// The game's global preference store: Prefs::getInt("coins") and friends.
//
// Calls go to the PrefsStore given to install(). Until one is installed (as in
// unit tests of game code) a fresh in-memory store is used, so nothing touches
// the disk. See PrefsStore.h for how keys, types and defaults behave.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PrefsStore.h"

namespace eng {

class Prefs {
public:
    // Takes over the store; nullptr goes back to a fresh in-memory one.
    static void install(std::unique_ptr<PrefsStore> store);
    static PrefsStore& store();

    static int getInt(std::string_view key, int def = 0) { return store().getInt(key, def); }
    static float getFloat(std::string_view key, float def = 0.0f) { return store().getFloat(key, def); }
    static std::string getString(std::string_view key, std::string_view def = {}) {
        return store().getString(key, def);
    }
    static bool hasKey(std::string_view key) { return store().hasKey(key); }

    static void setInt(std::string_view key, int value) {
        store().setInt(key, value);
        ++writes_;
    }
    static void setFloat(std::string_view key, float value) {
        store().setFloat(key, value);
        ++writes_;
    }
    static void setString(std::string_view key, std::string_view value) {
        store().setString(key, value);
        ++writes_;
    }
    // Counts the sets made through Prefs, so a platform whose files need an explicit
    // flush (a browser's storage) knows when there is something to flush.
    static unsigned long long writeCount() { return writes_; }

    static std::vector<PrefsStore::Entry> all() { return store().all(); }

    // A counter that cannot be negative: the stored value (a negative one from a
    // damaged save reads 0, with a log line) plus `delta`, held within
    // 0..INT_MAX instead of overflowing. Stores and returns the result.
    static int addCount(std::string_view key, long long delta);
    // Cash-like values: the stored value plus `delta`, held within INT_MIN..INT_MAX.
    static int addSaturated(std::string_view key, long long delta);

private:
    static inline unsigned long long writes_ = 0;
};

// Writes made while one of these lives are committed together (see
// PrefsStore::Transaction); nested scopes commit with the outermost one.
class PrefsTransaction {
public:
    PrefsTransaction() : tx_(Prefs::store()) {}
    void commit() { tx_.commit(); }

private:
    PrefsStore::Transaction tx_;
};

}  // namespace eng
