#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// A row of three switches (the run's pause window carries one): each shows its object while its
// key holds 1 and flips the key when pressed. It shares "Music" and "Sound" with the settings panel.
class Settings : public eng::Component {
public:
    eng::Ref<eng::GameObject> _buttonSound;
    eng::Ref<eng::GameObject> _buttonMusic;
    eng::Ref<eng::GameObject> _buttonGraphic;
    std::string _soundKey = "Sound";
    std::string _musicKey = "Music";
    std::string _graphicKey = "Graphic";

    void ToggleSound();
    void ToggleMusic();
    void ToggleGraphic();

    void Start() override;

private:
    int Read(const std::string& key) const;
    void Toggle(const std::string& key, const eng::Ref<eng::GameObject>& object);
};
