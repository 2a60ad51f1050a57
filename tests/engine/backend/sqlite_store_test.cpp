/*
 * Checks that settings survive in an SQLite file through reopening, failed writes, damage, locks
 * and a killed process. A store answers from what it read on opening plus its own changes, and
 * Flush brings those changes to the file. The tests therefore open a second store on the same file
 * to see what was really written. Errors that a test provokes are taken out of the log and
 * counted.
 */
#include "engine/backend/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/log_watch.h"
#include "temporary_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

class Settings : public testing::Test {
protected:
    std::shared_ptr<SettingsStore> Open() const { return OpenSqliteStore(file); }

    // The store is closed again on return, so a test starts from a file that nobody holds open.
    void Store(const std::string& key, const std::string& value) const {
        const auto store = Open();
        store->Set(key, value);
        ASSERT_TRUE(store->Flush());
    }

    LogWatch log;
    TemporaryFolder folder;
    fs::path file = folder / "new folder/settings.db";
};

// While it lives, files cannot grow beyond a size, as on a full disk.
class FullDisk {
public:
    // Ignoring SIGXFSZ makes a write beyond the limit fail with an error; by default the signal
    // would end the process. Just the soft limit is lowered, so the destructor may raise it again.
    explicit FullDisk(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    sighandler_t handler;
};

TEST_F(Settings, OnlyWhatWasFlushedIsFoundAgain) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end: 27 characters, the zero and 9 bytes of UTF-8 make 37.
    const std::string awkward("'); DROP TABLE settings; --\0白雪姫", 37);
    const auto store = Open();
    store->Set(awkward, awkward);
    store->Set("empty", "");
    store->Set("gone", "soon");
    ASSERT_TRUE(store->Flush());
    store->Remove("gone");
    ASSERT_TRUE(store->Flush());
    store->Set("late", "1");
    EXPECT_EQ(store->Get("late"), "1");

    const auto reopened = Open();
    EXPECT_EQ(reopened->Get(awkward), awkward);
    EXPECT_EQ(reopened->Get("empty"), "");
    EXPECT_EQ(reopened->Get("gone"), std::nullopt);
    EXPECT_EQ(reopened->Get("late"), std::nullopt);
}

TEST_F(Settings, AFlushWritesOnlyWhatChanged) {
    Store("shared", "old");
    const auto store = Open();
    Store("shared", "from elsewhere");
    // This is the value that the store read on opening, so it counts as unchanged and must not
    // overwrite the newer one.
    store->Set("shared", "old");
    store->Set("own", "1");
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(Open()->Get("shared"), "from elsewhere");
}

TEST_F(Settings, AFailedFlushWritesNothingAndIsTriedAgain) {
    Store("a", "old");
    const auto store = Open();
    store->Set("a", "new");
    store->Set("b", std::string(500'000, 'x'));
    // The temporary lives until the end of the statement, so the flush runs under the limit and
    // all later lines run without it.
    const bool isWritten = (FullDisk(100'000), store->Flush());
    EXPECT_FALSE(isWritten);
    EXPECT_EQ(log.TakeErrors("cannot write the settings"), 1);
    EXPECT_EQ(store->Get("a"), "new");
    EXPECT_EQ(Open()->Get("a"), "old");

    // No value is set again: the failed flush must have kept its changes pending.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(Open()->Get("a"), "new");
}

TEST_F(Settings, EveryDamagedFileIsKeptAside) {
    for (const std::string aside : {".damaged-1", ".damaged-2"}) {
        Store("a", "1");
        std::ofstream(file) << "this is no database" << aside;
        EXPECT_EQ(Open()->Get("a"), std::nullopt);
        EXPECT_EQ(log.TakeErrors("cannot read the settings"), 1);
        // The 19 characters written plus the 10 of the suffix make 29, so each damaged file is
        // kept under its own number.
        EXPECT_EQ(fs::file_size(file.string() + aside), 29U);
    }
}

TEST_F(Settings, DamageDuringPlayLosesNoValue) {
    Store("early", "1");
    const auto store = Open();
    std::ofstream(file) << "this is no database";
    store->Set("late", "2");
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(log.TakeErrors("cannot write the settings"), 1);
    // The second flush has to write everything the store knows, including "early", which it had
    // read before the damage.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(Open()->Get("early"), "1");
    EXPECT_EQ(Open()->Get("late"), "2");
}

TEST_F(Settings, ASaveThatCouldNotBeReadIsNotOverwritten) {
    Store("save", "years of play");
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // Another connection holds the lock while the store opens, so the file is whole but cannot be
    // read.
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    const auto store = Open();
    sqlite3_close(other);
    EXPECT_EQ(log.TakeErrors("locked"), 1);

    store->Set("save", "fresh");
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(OpenSqliteStore(file.string() + ".damaged-1")->Get("save"), "years of play");
}

// Both keys are set before each flush, so a file in which they differ would be half a save. A kill
// before the first flush leaves both missing or as the last round left them, which is equal too.
TEST_F(Settings, AProcessKilledWhileItSavesLeavesAWholeSave) {
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto store = Open();
            for (char letter = 'a';; letter = letter == 'z' ? 'a' : letter + 1) {
                for (const char* key : {"first", "second"}) store->Set(key, std::string(200'000, letter));
                store->Flush();
            }
        }
        // The delay grows from 5 ms to 23.7 ms over the rounds, so that the kill hits different
        // moments of the saving.
        usleep(5000 + 1700 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto store = Open();
        EXPECT_TRUE(store->Get("first") == store->Get("second")) << "round " << round;
    }
}

}  // namespace
}  // namespace hx
