#include "BuildSettings.h"

#include <cstdio>

int main() {
    std::printf("cratebound %s\n", CB_VERSION);
    return 0;
}
