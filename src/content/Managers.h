#pragma once

namespace eng {
class GameObject;
}

namespace content {

class Library;

// The long-lived managers every scene carries: the wallet, the hero and toilet catalogues, audio,
// the transition overlay, ads and the quest executor. They share one object, so a later scene's
// copy sees the first one's instances and removes itself whole.
void BuildManagers(eng::GameObject& root, const Library& library);

} // namespace content
