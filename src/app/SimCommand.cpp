#include "app/Commands.h"

#include <cstdio>

int RunSim(int, char**) {
    std::fprintf(stderr, "cratebound: not built yet\n");
    return 2;
}
