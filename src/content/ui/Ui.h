#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace eng {
class Button;
class GameObject;
class InputField;
class Label;
}

namespace content {

// The colours the game's panels and buttons share.
struct UiColours {
    static constexpr glm::vec4 DIM{0, 0, 0, 0.55f};
    static constexpr glm::vec4 PANEL{0.12f, 0.14f, 0.22f, 0.95f};
    static constexpr glm::vec4 GREEN{0.2f, 0.72f, 0.35f, 1};
    static constexpr glm::vec4 BLUE{0.2f, 0.45f, 0.85f, 1};
    static constexpr glm::vec4 GREY{0.4f, 0.42f, 0.48f, 1};
    static constexpr glm::vec4 GOLD{1, 0.85f, 0.3f, 1}; // titles and records
};

// UI pieces in canvas units (1080 x 1920, origin bottom-left; positions are centres relative to
// the parent's centre).
eng::GameObject& UiCanvas(eng::GameObject& root, int sortOrder = 0);
eng::GameObject& Panel(eng::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size, glm::vec4 colour);
eng::Label& Text(eng::GameObject& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
                 float fontSize, glm::vec4 colour = glm::vec4(1));
eng::Button& MakeButton(eng::GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                        glm::vec2 size, glm::vec4 colour);
// Makes a label, or a button's caption, follow the selected language by its table key.
eng::Label& Localized(eng::Label& label, std::string key);
eng::Button& Localized(eng::Button& button, std::string key);
// A field's placeholder in the selected language (or `english` with no tables); set when its
// window opens, since a placeholder does not follow a language change by itself.
void LocalizePlaceholder(eng::InputField& field, std::string_view key, std::string_view english);

} // namespace content
