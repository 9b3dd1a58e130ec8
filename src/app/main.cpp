#include "BuildSettings.h"
#include "app/Commands.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2) {
        const char* cmd = argv[1];
        if (std::strcmp(cmd, "sim") == 0) {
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
        if (std::strcmp(cmd, "--version") == 0) {
            std::printf("cratebound %s\n", CB_VERSION);
            return 0;
        }
    }
    return RunPlay(argc, argv);
}
