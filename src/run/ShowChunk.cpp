/*
 * Activates every direct child of an object tagged Chunk when it enters the trigger, leaving other
 * objects alone.
 */
#include "run/ShowChunk.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void ShowChunk::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& chunk = other.GetGameObject();
    if (!chunk.CompareTag("Chunk")) return;
    for (eng::Transform* child : chunk.GetTransform().Children()) child->GetGameObject().SetActive(true);
}
