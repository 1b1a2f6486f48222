/*
 * Spawns the message prefab at start if the device reports no reachable network; with no device
 * object, nothing is shown.
 */
#include "shell/CheckInternetConnection.h"

#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/Tally.h"

void CheckInternetConnection::Start() {
    const eng::Device* device = eng::Device::Current();
    if (!device || device->Reachability() != eng::NetworkReachability::NotReachable || !_internetConnection) return;
    eng::Instantiate(*_internetConnection);
    eng::Tally::Count("shell.offline");
}
