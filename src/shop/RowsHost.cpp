/*
 * Each late update pulls the shared rows under this host unless they are already its child, then
 * places them at this host's own position.
 */
#include "shop/RowsHost.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"

void RowsHost::LateUpdate() {
    eng::GameObject* moved = rows.Get();
    if (!moved || moved->GetTransform().Parent() == &GetTransform()) return;
    moved->GetTransform().SetParent(&GetTransform(), false);
    if (eng::UiRect* rect = moved->GetComponent<eng::UiRect>()) rect->anchoredPosition = at;
}
