#include "app/Commands.h"

#include <cstdio>

int RunReplay(int, char**) {
    std::fprintf(stderr, "cratebound: not built yet\n");
    return 2;
}
