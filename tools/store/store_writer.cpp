// Saves the profile store in a loop with growing content and prints "acked N" after each save
// returns, for the kill-and-restart trial (kill_trial.py). Starts from the value the store
// holds, as the game does after a restart.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR SAVES\n", argv[0]);
        return 2;
    }
    kl::Log log;
    kl::SettingsStore store(argv[1], &log);
    if (!store.TakeDirectoryLock()) return 3;
    const int first = store.GetInt("n", 0) + 1;
    const int saves = std::atoi(argv[2]);
    std::printf("start %d\n", first - 1);
    std::fflush(stdout);
    // Waits for the trial to look at the directory before the first save.
    if (std::getchar() == EOF) return 0;
    for (int n = first; n < first + saves; ++n) {
        store.SetInt("n", n);
        // The file grows and shrinks so a torn write would show as a short or mixed file.
        store.SetString("blob", std::string(static_cast<std::size_t>(n % 97) * 211, 'a' + n % 26));
        if (!store.Save()) return 1;
        std::printf("acked %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}
