#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Scene;
}

// The window that advertises the maker's other game: armed by the first return to the first
// scene in an application run and shown by the second, at most once per run, never again once
// the player has opened the other game's store page. Kept across scene loads.
class QuenboltOpenGame : public eng::Component {
public:
    static inline QuenboltOpenGame* Instance = nullptr;
    static inline bool PlayedGame = false;
    static constexpr const char* SAVED_KEY = "Quenbolt";
    static constexpr float SHOW_SECONDS = 0.3f;

    eng::Ref<eng::GameObject> canvas;
    eng::Ref<eng::GameObject> window;
    std::string _storeUrl;            // a build setting
    std::string _firstScene = "Menu"; // the application's scene 0

    static bool CanShowWindow();

    void OpenOtherGame();
    // Dismisses the window without opening the link; it does not show again in this application
    // run, and shows again in a later one.
    void Close();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(eng::Scene& scene);

    bool _showedWindow = false;
    bool _firstLoadSeen = false;
    std::uint64_t _createdFrame = 0;
    std::uint32_t _subscription = 0;
};
