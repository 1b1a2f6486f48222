/*
 * Looks up the object's box collider; Initialize must run before _boxCollider is used.
 */
#include "run/ObstacleBase.h"

#include "platform/core/GameObject.h"

void ObstacleBase::Initialize() { _boxCollider = GetGameObject().GetComponent<eng::BoxCollider>(); }
