#include "devices/DeviceDoorManager.h"

// Placeholder until the kind's behaviour is built.
void DeviceDoorManager::DeviceDoorCalc() {
}

