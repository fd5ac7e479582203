/*
 * Exercises the key-value store that keeps preferences in an SQLite file, together with the lock
 * that gives a profile one holder. The fixture gives each test its own folder and collects
 * warnings and errors, so tests can check both what was saved and how many problems were reported.
 * Most tests write through one store, close it, then open another on the same folder to prove the
 * data reached the disk. Crashes are played out in forked children that kill themselves, after
 * which the parent opens what they left behind. Damaged, foreign, locked and read-only files are
 * made by hand, through raw bytes, direct SQLite calls or file modes.
 */
#include "engine/platform/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cfloat>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/ProfileLock.h"

namespace fs = std::filesystem;
using eng::PrefsStore;

namespace {

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "ts-prefs-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the folder's real
        // name can be copied only after the call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        file = dir + "/" + PrefsStore::kFileName;
        eng::Log::setSink([this](eng::LogLevel level, const std::string& text) {
            // Only warnings and errors are kept, so the exact counts checked in the tests are not
            // disturbed by info lines.
            if (level == eng::LogLevel::Warning || level == eng::LogLevel::Error) problems.push_back(text);
        });
    }
    void TearDown() override {
        // The sink captures the fixture, so it is removed before the fixture goes away. The error
        // code below keeps a failed clean-up from throwing.
        eng::Log::setSink({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static void writeBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Files in the folder whose name starts with prefs.sqlite3.corrupt-.
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0)
                out.push_back(e.path().filename().string());
        // Sorting puts a moved database directly before its own "-wal" file, because a name sorts
        // ahead of any longer name that begins with it. Callers index the result on that basis.
        std::sort(out.begin(), out.end());
        return out;
    }

    std::string dir, file;
    std::vector<std::string> problems;
};

// Texts that break careless quoting, binding or length handling, used both as keys and as values.
// The one with a NUL is given its length of 10, as a plain literal would end at the NUL and lose
// "inside".
const std::string kOddTexts[] = {
    "",
    "plain",
    "with spaces  and\ttabs\nand newlines",
    "it's \"quoted\" `back`",
    "x'); DROP TABLE prefs;--",
    "Robert'); DELETE FROM prefs WHERE ('1'='1",
    "ünïcødé ✓ 🎨 タトゥー",
    std::string("nul\0inside", 10),
    "%s %d ? ?1 :name @p $v",
    std::string(2000, 'k'),
};

TEST_F(PrefsStoreTest, OddKeysAndValuesRoundTripAndSurviveReopen) {
    struct Case {
        std::string key;
        PrefsStore::Value value;
    };
    std::vector<Case> cases;
    for (const std::string& t : kOddTexts) cases.push_back({"s:" + t, t});
    // The bare texts serve as keys here, with a different type of value: the empty key stores 0 -
    // 5 = -5. The "s:" prefix above keeps the two sets apart, which matters because check compares
    // the number of stored keys with the number of cases.
    for (const std::string& t : kOddTexts) cases.push_back({t, static_cast<int>(t.size()) - 5});
    const int ints[] = {INT_MIN, -1, 0, 1, INT_MAX};
    for (int i : ints) cases.push_back({"i:" + std::to_string(i), i});
    // 2.0 must stay a float after reopening, and "12" must stay text.
    const float floats[] = {2.0f, 0.1f, -0.0f, 1e-38f, 3.4e38f, -123.456f};
    // to_string writes six decimals, so 1e-38f gets the key "f:0.000000" and -0.0f gets
    // "f:-0.000000". A further tiny positive value would share the first key and upset the size
    // check.
    for (float f : floats) cases.push_back({"f:" + std::to_string(f), f});
    cases.push_back({"numeric text", std::string("12")});

    auto check = [&](const PrefsStore& store, const char* when) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(when) + " key '" + c.key.substr(0, 40) + "'");
            ASSERT_TRUE(store.hasKey(c.key));
            if (auto* i = std::get_if<int>(&c.value)) {
                // The default of 999 matches none of the stored ints, so getting it back would
                // show a lost value or a wrong type.
                EXPECT_EQ(store.getInt(c.key, 999), *i);
            }
            if (auto* f = std::get_if<float>(&c.value)) {
                EXPECT_EQ(store.getFloat(c.key, 999.0f), *f);
                EXPECT_EQ(store.getInt(c.key, 999), 999) << "a float must not read as an int";
            }
            if (auto* s = std::get_if<std::string>(&c.value)) {
                EXPECT_EQ(store.getString(c.key, "default"), *s);
                EXPECT_EQ(store.getInt(c.key, 999), 999) << "text must not read as an int";
            }
        }
        auto all = store.all();
        ASSERT_EQ(all.size(), cases.size());
        EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                                   [](const auto& a, const auto& b) { return a.key < b.key; }));
    };

    {
        auto store = PrefsStore::open(dir);
        ASSERT_TRUE(store->persistent());
        EXPECT_EQ(store->path(), file);
        for (const Case& c : cases) {
            // Write a different value and type first: the last set must win.
            store->setString(c.key, "stale");
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) store->setInt(c.key, v);
                    else if constexpr (std::is_same_v<T, float>) store->setFloat(c.key, v);
                    else store->setString(c.key, v);
                },
                c.value);
        }
        check(*store, "same session");
    }
    auto reopened = PrefsStore::open(dir);
    check(*reopened, "after reopen");
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(PrefsStoreTest, MissingKeysAndMismatchedTypesReadDefaults) {
    auto store = PrefsStore::open(dir);
    EXPECT_FALSE(store->hasKey("topLevelNumber"));
    EXPECT_EQ(store->getInt("topLevelNumber"), 0);
    EXPECT_EQ(store->getString("topLevelNumber"), "");
    EXPECT_EQ(store->getFloat("topLevelNumber"), 0.0f);
    EXPECT_EQ(store->getInt("topLevelNumber", 7), 7);
    EXPECT_EQ(store->getString("topLevelNumber", "none"), "none");

    store->setInt("n", 3);
    store->setFloat("f", 1.5f);
    store->setString("s", "0.5,0.25,1");
    EXPECT_EQ(store->getFloat("n"), 3.0f) << "an int widens to a float";
    EXPECT_EQ(store->getString("n", "d"), "d");
    // Widening goes one way only: 1.5 is not cut down to 1 for an int read, the default comes back
    // instead.
    EXPECT_EQ(store->getInt("f", -1), -1);
    EXPECT_EQ(store->getString("f", "d"), "d");
    EXPECT_EQ(store->getInt("s", -1), -1);
    EXPECT_EQ(store->getFloat("s", -1.0f), -1.0f);

    // Setting another type replaces the value, and the change is saved.
    store->setString("n", "three");
    // Closes the first store before the second opens, so the values below come from the file
    // rather than from memory.
    store.reset();
    auto reopened = PrefsStore::open(dir);
    EXPECT_EQ(reopened->getInt("n", -1), -1);
    EXPECT_EQ(reopened->getString("n"), "three");
}

TEST_F(PrefsStoreTest, UnreadableFileIsMovedAsideAndStoreStartsFresh) {
    // A real store file with enough rows to span many pages, for truncation.
    auto validDatabase = [&] {
        {
            // The store is closed at the end of this block, before the bytes are read, so that the
            // rows are in the main file and not in a log beside it. 400 values of 200 bytes make
            // at least 80000 bytes, well past the 40000 asserted below.
            auto s = PrefsStore::open(dir);
            for (int i = 0; i < 400; ++i) s->setString("key" + std::to_string(i), std::string(200, 'v'));
        }
        std::string bytes = readBytes(file);
        fs::remove(file);
        return bytes;
    };
    // Makes a valid SQLite file with a schema the store does not use, takes its bytes and removes
    // it, so every case can later be written to the same path.
    auto foreignDatabase = [&](const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::string bytes = readBytes(file);
        fs::remove(file);
        return bytes;
    };
    const std::string full = validDatabase();
    ASSERT_GT(full.size(), 40000u);

    struct Case {
        const char* name;
        std::string bytes;
        bool withLog;  // a -wal beside it, which must be moved along untouched
    };
    const Case cases[] = {
        {"garbage", std::string(5000, '\x5a'), true},
        {"text file", "topLevelNumber=3\ncoins=10\n", true},
        {"truncated header", full.substr(0, 60), false},
        {"truncated to half", full.substr(0, full.size() / 2), false},
        {"wrong columns", foreignDatabase("CREATE TABLE prefs (a INTEGER, b TEXT)"), false},
        {"no key column", foreignDatabase("CREATE TABLE prefs (name TEXT PRIMARY KEY, value)"), false},
        {"other tables only", foreignDatabase("CREATE TABLE scores (x)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies set aside by the previous case go too, so the counts below belong to this case
        // alone.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        problems.clear();
        writeBytes(file, c.bytes);
        if (c.withLog) writeBytes(file + "-wal", "latest progress");

        auto store = PrefsStore::open(dir);
        ASSERT_TRUE(store->persistent());
        EXPECT_FALSE(store->hasKey("key1"));
        // One line is expected even when two files were moved.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("moved it to"), std::string::npos) << problems[0];

        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), c.withLog ? 2u : 1u);
        EXPECT_TRUE(readBytes(dir + "/" + aside[0]) == c.bytes) << "the moved file was changed";
        if (c.withLog) {
            // The log must carry the same new name as its database plus the suffix, or SQLite
            // would no longer pair the two.
            EXPECT_EQ(aside[1], aside[0] + "-wal");
            EXPECT_EQ(readBytes(dir + "/" + aside[1]), "latest progress");
        }

        store->setInt("coins", 42);
        store.reset();
        EXPECT_EQ(PrefsStore::open(dir)->getInt("coins"), 42);
        EXPECT_EQ(problems.size(), 1u) << "the fresh file must open cleanly";
    }
}

TEST_F(PrefsStoreTest, SecondCorruptionKeepsTheFirstCopy) {
    // Both happen within the same second, so they would share a timestamp.
    writeBytes(file, "first broken file");
    // Opening moves the broken file aside and puts a fresh store in its place. The reset closes
    // that store, and the next write replaces its file with new rubbish.
    PrefsStore::open(dir).reset();
    writeBytes(file, "second broken file");
    PrefsStore::open(dir).reset();

    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {readBytes(dir + "/" + aside[0]), readBytes(dir + "/" + aside[1])};
    // Which copy gets which name is not part of the contract, so the contents are compared in
    // sorted order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST_F(PrefsStoreTest, EmptyFileIsAFreshStoreNotACorruptOne) {
    // SQLite accepts a file of zero bytes as an empty database, so nothing needs rescuing here.
    writeBytes(file, "");
    auto store = PrefsStore::open(dir);
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(problems.empty());
}

TEST_F(PrefsStoreTest, FolderIsCreatedAndUnusableFolderFallsBackToMemory) {
    auto nested = PrefsStore::open(dir + "/a/b");
    EXPECT_TRUE(nested->persistent());
    EXPECT_TRUE(fs::exists(dir + "/a/b/prefs.sqlite3"));

    writeBytes(dir + "/blocker", "a file where the folder should be");
    // A plain file stands where a parent folder is needed, so the folder cannot be made. The
    // caller still gets a usable store: it has an empty path, reports the loss once and keeps its
    // values in memory.
    auto store = PrefsStore::open(dir + "/blocker/profile");
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->path(), "");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("not be saved"), std::string::npos) << problems[0];
    store->setInt("coins", 5);
    EXPECT_EQ(store->getInt("coins"), 5);
}

TEST_F(PrefsStoreTest, ValueSetJustBeforeSigkillIsThereAfterRestart) {
    // The fork comes before the parent opens any store, as an SQLite connection must not be
    // carried across a fork.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = PrefsStore::open(dir);
        for (int i = 1; i <= 20; ++i) store->setInt("topLevelNumber", i);
        store->setString("level1part", "0.5,0.25,1");
        // SIGKILL cannot be caught and runs no destructors, so whatever the parent finds must have
        // left the process before each set call returned.
        raise(SIGKILL);
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = PrefsStore::open(dir);
    EXPECT_EQ(store->getInt("topLevelNumber"), 20);
    EXPECT_EQ(store->getString("level1part"), "0.5,0.25,1");
    EXPECT_TRUE(problems.empty());
}

// Runs `body` in a child process and returns its exit status (-signal when killed).
template <class Fn>
int inChild(Fn body) {
    pid_t child = fork();
    if (child == 0) {
        body();
        // Leaves without running exit handlers or the rest of the test run, which the child holds
        // a copy of. A body that returns has already destroyed its locals, so a store opened in it
        // is closed properly.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Signals come back negative, so a death by signal cannot be mistaken for an ordinary exit
    // code, which is never below 0.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

TEST_F(PrefsStoreTest, TransactionLeavesAllOrNoneOfItsWrites) {
    // Killed inside a transaction: none of its writes are there, the one before it is.
    int killed = inChild([&] {
        auto store = PrefsStore::open(dir);
        store->setInt("myWalletPoints", 1000);
        // Stays open until the lambda ends, which the kill below prevents, so the write of 600 is
        // never committed and 1000 remains.
        PrefsStore::Transaction purchase(*store);
        store->setInt("myWalletPoints", 600);
        {
            PrefsStore::Transaction nested(*store);  // ends without committing the outer one
            store->setInt("sketch_gun_4", 1);
        }
        raise(SIGKILL);
    });
    ASSERT_EQ(killed, -SIGKILL);
    auto store = PrefsStore::open(dir);
    EXPECT_EQ(store->getInt("myWalletPoints"), 1000);
    EXPECT_FALSE(store->hasKey("sketch_gun_4"));

    // Completed: the reads inside see the new values at once, and the whole group is one commit.
    const auto before = store->commitCount();
    store->transaction([&] {
        store->setInt("myWalletPoints", 600);
        EXPECT_EQ(store->getInt("myWalletPoints"), 600);
        store->transaction([&] { store->setInt("sketch_gun_4", 1); });
        EXPECT_EQ(store->commitCount(), before) << "a nested transaction must not commit";
    });
    // Two sets in two nested calls add exactly one commit, made when the outermost call ends.
    EXPECT_EQ(store->commitCount(), before + 1);
    store.reset();
    auto reopened = PrefsStore::open(dir);
    EXPECT_EQ(reopened->getInt("myWalletPoints"), 600);
    EXPECT_EQ(reopened->getInt("sketch_gun_4"), 1);
}

TEST_F(PrefsStoreTest, LockedSaveNeverStallsAWriteAndCatchesUpWhenFree) {
    auto store = PrefsStore::open(dir);
    store->setInt("topLevelNumber", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock straight away without changing anything, so the store's saves are
    // refused until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto start = std::chrono::steady_clock::now();
    for (int i = 2; i <= 30; ++i) {
        store->setInt("topLevelNumber", i);
        store->retryPending();
    }
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(took, 0.5) << "writes waited for the lock";
    EXPECT_EQ(store->getInt("topLevelNumber"), 30);
    // The 29 writes all go to one key, and only its latest value waits to be saved. The count is
    // of keys, not of calls.
    EXPECT_EQ(store->pendingCount(), 1u);
    EXPECT_EQ(problems.size(), 1u) << "one line for the whole time the file is locked";

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // With the lock gone, this one call must write out the waiting value, and the reopened store
    // then shows 30.
    store->retryPending();
    EXPECT_EQ(store->pendingCount(), 0u);
    store.reset();
    EXPECT_EQ(PrefsStore::open(dir)->getInt("topLevelNumber"), 30);
}

TEST_F(PrefsStoreTest, ReadOnlySaveShowsItsProgressAndKeepsChangesInMemory) {
    // A save closed cleanly (no -wal, no -shm), and one whose latest values are still in the
    // -wal of a killed game but whose index file is gone (a copied or restored profile).
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "values in the log" : "closed cleanly");
        // Files cannot be deleted from a folder without write permission, so the mode is opened up
        // before clearing.
        chmod(dir.c_str(), 0700);
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        int made = inChild([&] {
            auto store = PrefsStore::open(dir);
            store->setInt("topLevelNumber", 7);
            store->setString("level1part", "1,0,0");
            // Returning normally closes the store, which folds the log into the main file and
            // removes it. The kill skips that and leaves the values in the -wal, as the check on
            // its existence confirms.
            if (killed) raise(SIGKILL);
        });
        ASSERT_EQ(made, killed ? -SIGKILL : 0);
        ASSERT_EQ(fs::exists(file + "-wal"), killed);
        // SQLite normally rebuilds this index when it is missing, but the modes set below leave it
        // nowhere to do so. The store has to reach the logged values all the same.
        fs::remove(file + "-shm");
        chmod(dir.c_str(), 0555);
        chmod(file.c_str(), 0444);

        // Root may write anywhere, so the check runs as an ordinary user.
        int status = inChild([&] {
            // Privileges are dropped inside the child only, so the parent can still restore the
            // modes and clean up.
            if (getuid() == 0 && setuid(65534) != 0) _exit(10);
            std::vector<std::string> lines;
            eng::Log::setSink([&](eng::LogLevel, const std::string& t) { lines.push_back(t); });
            auto store = PrefsStore::open(dir);
            if (!store->readOnly()) _exit(11);
            if (store->getInt("topLevelNumber") != 7 || store->getString("level1part") != "1,0,0") _exit(12);
            store->setInt("topLevelNumber", 8);
            if (store->getInt("topLevelNumber") != 8) _exit(13);
            // Results leave the child as exit codes, because gtest failures recorded there would
            // be lost to the parent.
            if (lines.size() != 1 || lines[0].find("will not be kept") == std::string::npos) _exit(14);
            _exit(0);
        });
        EXPECT_EQ(status, 0) << "10 no user switch, 11 not read-only, 12 progress hidden, 13 no change, 14 log";
        chmod(dir.c_str(), 0700);
        chmod(file.c_str(), 0644);
        // The 8 set by the child lived only in its memory, so the file still holds 7.
        EXPECT_EQ(PrefsStore::open(dir)->getInt("topLevelNumber"), 7);
    }
}

TEST_F(PrefsStoreTest, GarbageLogIsKeptAsideAndTheFileStillOpens) {
    // The temporary store closes at the end of this statement, so 9 is in the main file before a
    // false log is put beside it.
    PrefsStore::open(dir)->setInt("coins", 9);
    writeBytes(file + "-wal", std::string(3000, '\x11'));
    auto store = PrefsStore::open(dir);
    EXPECT_EQ(store->getInt("coins"), 9);
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The single file set aside is the log; the database itself stays in place and keeps its
    // values.
    EXPECT_EQ(aside[0].substr(aside[0].size() - 4), "-wal");
    EXPECT_EQ(readBytes(dir + "/" + aside[0]), std::string(3000, '\x11'));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("not a write-ahead log"), std::string::npos) << problems[0];
}

TEST_F(PrefsStoreTest, ForeignValuesOutsideTheRangesAreClampedWithALine) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The table has a layout the store accepts, so only the values are out of line. 1099511627776
    // is 2 to the 40th, far above INT_MAX, and 1e300 is beyond the largest float. Three values are
    // clamped and three lines logged, while 5 passes unchanged.
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, value) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES ('big', 1099511627776), ('small', -1099511627776),"
                 "('huge', 1e300), ('fine', 5)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    auto store = PrefsStore::open(dir);
    EXPECT_EQ(store->getInt("big"), INT_MAX);
    EXPECT_EQ(store->getInt("small"), INT_MIN);
    EXPECT_EQ(store->getFloat("huge"), FLT_MAX);
    EXPECT_EQ(store->getInt("fine"), 5);
    EXPECT_EQ(problems.size(), 3u);
}

TEST(ProfileLockTest, OneHolderAtATimeAndAKillReleasesIt) {
    std::string tmpl = (fs::temp_directory_path() / "ts-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    {
        // The second object is refused although it lives in the same process, so the lock works
        // per object. Both go at the end of the block, which frees the profile for the child.
        eng::ProfileLock first, second;
        EXPECT_EQ(first.acquire(tmpl), eng::ProfileLock::Result::Acquired);
        EXPECT_EQ(second.acquire(tmpl), eng::ProfileLock::Result::HeldByOther);
    }
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t child = fork();
    if (child == 0) {
        eng::ProfileLock held;
        char ok = held.acquire(tmpl) == eng::ProfileLock::Result::Acquired ? 'y' : 'n';
        (void)!write(pipeFd[1], &ok, 1);
        pause();
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried for the lock and reported, so the parent's own attempt
    // cannot run first and win.
    ASSERT_EQ(read(pipeFd[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    eng::ProfileLock mine;
    EXPECT_EQ(mine.acquire(tmpl), eng::ProfileLock::Result::HeldByOther);
    kill(child, SIGKILL);
    // Waits until the child is really gone, since kill only sends the signal and the lock could
    // still be held for a moment. The same object then tries again, so a refusal must leave it fit
    // for another attempt.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(mine.acquire(tmpl), eng::ProfileLock::Result::Acquired) << "a killed holder leaves no stale lock";
    close(pipeFd[0]);
    close(pipeFd[1]);
    std::error_code ec;
    fs::remove_all(tmpl, ec);
}

}  // namespace
