/*
 * Destroys an entering object tagged "Chunk" and ignores the rest; the tag must sit on the
 * collider's own object.
 */
#include "run/DestroyChunk.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

void DestroyChunk::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& chunk = other.GetGameObject();
    if (chunk.CompareTag("Chunk")) eng::Destroy(chunk);
}
