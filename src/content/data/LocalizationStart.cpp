#include "content/data/LocalizationStart.h"

#include "platform/services/Localization.h"

namespace content {

void LocalizationStart::Awake() {
    if (eng::Localization* localization = eng::Localization::Current()) localization->Initialize();
}

} // namespace content
