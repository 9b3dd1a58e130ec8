/*
 * Hands the command line to the tool named by the first argument and returns that tool's result as
 * the exit code.
 */
#include "app/Commands.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2) {
        const char* cmd = argv[1];
        if (std::strcmp(cmd, "sim") == 0) {
            // The shift by one leaves the tool's own name at argv[0], so its options start at
            // argv[1] as in a normal main.
            return RunSim(argc - 1, argv + 1);
        }
        if (std::strcmp(cmd, "replay") == 0) {
            return RunReplay(argc - 1, argv + 1);
        }
        if (std::strcmp(cmd, "shot") == 0) {
            return RunShot(argc - 1, argv + 1);
        }
        if (std::strcmp(cmd, "bench") == 0) {
            return RunBench(argc - 1, argv + 1);
        }
        if (std::strcmp(cmd, "play") == 0) {
            return RunPlay(argc - 1, argv + 1);
        }
    }
    // No tool named: the game itself, which also answers --help and --version.
    return RunPlay(argc, argv);
}
