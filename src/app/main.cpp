#include "BuildSettings.h"
#include "app/Commands.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const USAGE =
    "usage: cratebound [--stage N] [--fullscreen|--windowed] [--data-dir DIR] [--lang en|ja]\n"
    "                  [--debug-log] [--debug-outlines]        play in a window\n"
    "       cratebound sim ...      run a stage from an input script, print its state\n"
    "       cratebound replay FILE...   check that recorded solutions clear their stages\n"
    "       cratebound shot ...     render a scene or a stage frame to PNG, offscreen\n"
    "       cratebound bench ...    time the scene load and the frame update per stage\n"
    "       cratebound hints ...    render the hint pictures the solutions ask for\n"
    "       cratebound --version\n"
    "Each tool takes --help.\n";

} // namespace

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
        if (std::strcmp(cmd, "hints") == 0) {
            return RunHints(argc - 1, argv + 1);
        }
        if (std::strcmp(cmd, "--version") == 0) {
            std::printf("cratebound %s\n", CB_VERSION);
            return 0;
        }
        if (std::strcmp(cmd, "--help") == 0 || std::strcmp(cmd, "-h") == 0) {
            std::fputs(USAGE, stdout);
            return 0;
        }
    }
    return RunPlay(argc, argv);
}
