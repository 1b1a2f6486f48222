/*
 * Asks the localization service to initialize, without waiting for the result.
 */
#include "common/LocalizationStart.h"

#include "platform/services/Localization.h"

void LocalizationStart::Awake() {
    if (eng::Localization* localization = eng::Localization::Current()) localization->Initialize();
}

