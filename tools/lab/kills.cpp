/*
 * Checks that a save outlives the sudden death of its process. Each round forks a child that saves
 * in a loop and sends every coin count through a pipe, while the parent waits, kills it and reads
 * the last count sent. The parent then starts the game on the same folder and compares what it
 * finds with that count. All rounds share one folder, so each goes on from the coins that the last
 * kill left.
 */
#include "lab/kills.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <system_error>
#include <thread>

#include "data/player_data_manager.h"
#include "lab/stage_driver.h"

namespace hx::lab {
namespace {

namespace fs = std::filesystem;

// The volume is stored under another key than the coins, so the two agree only if a save is written whole. The name
// makes the save span many pages of the file.
float VolumeOf(int coins) { return float(coins % 16) / 16; }
// For 10 coins the name is 'k' repeated 20,000 + 3 * 5,000 = 35,000 times and the volume is 10/16
// = 0.625. Sixteenths are exact in a float, which lets CheckRestart compare volumes without a
// tolerance.
std::string NameOf(int coins) { return std::string(20'000 + coins % 7 * 5'000, char('a' + coins % 26)); }

// Sends the number of coins after each save.
[[noreturn]] void SaveUntilKilled(const fs::path& folder, int pipe) noexcept {
    StageDriver driver({.dataDir = folder});
    driver.Boot();
    for (const auto player = PlayerDataManager::Instance();;) {
        const int coins = player->GetCoinNum() + 1;
        // The volume and the name are set for the coming count before AddCoin reaches it, so that
        // a save made there holds three values that agree.
        player->fMusicVolume(VolumeOf(coins));
        player->playerData.userName = NameOf(coins);
        player->AddCoin(1);
        // _exit skips the exit handlers and the destructors that the child took over from its
        // parent. A count is far smaller than a pipe's atomic write limit, so the parent gets it
        // whole or not at all.
        if (!driver.errors().empty() || write(pipe, &coins, sizeof coins) != sizeof coins) _exit(1);
    }
}

// Returns the coins of the last save that is known to have been finished.
int RunAndKill(const fs::path& folder, std::chrono::microseconds lifetime) {
    int ends[2];
    const pid_t game = pipe(ends) == 0 ? fork() : -1;
    if (game < 0) throw std::system_error(errno, std::generic_category(), "cannot start the game");
    if (game == 0) {
        close(ends[0]);
        SaveUntilKilled(folder, ends[1]);
    }
    // While the parent held a write end of its own, the reads after the kill would wait forever
    // instead of meeting the end of the pipe.
    close(ends[1]);

    int coins = 0;
    const auto hear = [&] { return read(ends[0], &coins, sizeof coins) == sizeof coins; };
    // Waiting for the first count leaves the start of the game out of the lifetime and makes sure
    // that one save is finished.
    if (hear()) std::this_thread::sleep_for(lifetime);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    // Counts sent before the kill may still lie in the pipe. Each read overwrites the one before,
    // and the read at the end of the pipe leaves the last in place.
    while (hear()) {
    }
    close(ends[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw std::runtime_error("the game ended by itself");
    return coins;
}

void CheckRestart(const fs::path& folder, int finishedCoins) {
    StageDriver driver({.dataDir = folder});
    driver.Boot();
    if (!driver.errors().empty()) throw std::runtime_error(driver.errors().front());
    const auto player = PlayerDataManager::Instance();
    const int coins = player->GetCoinNum();
    // The kill can fall between a save and its report: with 41 as the last count heard, 42 may
    // already be stored.
    if (coins != finishedCoins && coins != finishedCoins + 1) {
        throw std::runtime_error(Format("{0} coins were saved, but the restart has {1}", finishedCoins, coins));
    }
    if (player->fMusicVolume() != VolumeOf(coins) || player->playerData.userName != NameOf(coins)) {
        throw std::runtime_error(Format("the save with {0} coins holds parts of another", coins));
    }
}

}  // namespace

void KillWhileSaving(int kills, std::ostream& out) {
    const TemporaryFolder folder;
    Dice dice(1);
    int midWrite = 0;
    for (int round = 0; round < kills; ++round) {
        const int coins = RunAndKill(folder.path(), std::chrono::microseconds(dice.Range(0, 30'000)));
        // SQLite keeps this journal beside the database during a write. It has to be looked for
        // before CheckRestart, as opening the database can roll the write back and delete the
        // file.
        midWrite += int(fs::exists(folder / "settings.db-journal"));
        CheckRestart(folder.path(), coins);
    }
    out << Format("{0} kills, {1} of them in the middle of a write: every restart found a whole save\n", kills,
                  midWrite);
}

}  // namespace hx::lab
