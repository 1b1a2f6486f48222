/*
 * Provides the building blocks for the game's screens: canvases, panels, labels and buttons, plus
 * their localization. The creating functions make a child of the given parent, place it by centre
 * and size, and return a reference so callers can adjust it further. A button's caption is a child
 * label, which Localized later finds through the button.
 */
#include "content/ui/Ui.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Localization.h"
#include "platform/ui/Widgets.h"

namespace content {

eng::GameObject& UiCanvas(eng::GameObject& root, int sortOrder) {
    root.AddComponent<eng::Canvas>().sortOrder = sortOrder;
    return root;
}

eng::GameObject& Panel(eng::GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    eng::GameObject& o = parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
    o.AddComponent<eng::UiRect>().Place(position, size);
    auto& image = o.AddComponent<eng::Image>();
    image.color = colour;
    // Panels let presses through by default; a caller that needs one to block them turns this back
    // on.
    image.raycastTarget = false;
    return o;
}

eng::Label& Text(eng::GameObject& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
                 float fontSize, glm::vec4 colour) {
    eng::GameObject& o = parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
    o.AddComponent<eng::UiRect>().Place(position, size);
    auto& label = o.AddComponent<eng::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = colour;
    return label;
}

// The caption is sized from the button: a 280 x 120 button gets a label 244 wide with font size
// 54.
eng::Button& MakeButton(eng::GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                        glm::vec2 size, glm::vec4 colour) {
    // The name is copied, not moved, because the caption's name is derived from it below.
    eng::GameObject& o = parent.GetWorld().CreateObject(name, &parent.GetTransform());
    o.AddComponent<eng::UiRect>().Place(position, size);
    o.AddComponent<eng::Image>().color = colour;
    auto& button = o.AddComponent<eng::Button>();
    // The caption keeps a margin from the button's edges, where a long translation would touch them.
    Text(o, name + "Text", std::move(caption), glm::vec2(0), {size.x - size.y * 0.3f, size.y}, size.y * 0.45f);
    return button;
}

eng::Label& Localized(eng::Label& label, std::string key) {
    label.SetLocalizationKey(key);
    return label;
}

void LocalizePlaceholder(eng::InputField& field, std::string_view key, std::string_view english) {
    eng::Localization* l = eng::Localization::Current();
    // Falls back to the English text when there is no localization or the key is absent from it.
    const std::string_view text = l && l->HasKey(key) ? l->Text(key) : english;
    // An unchanged placeholder is left alone, so reopening a window does not rewrite it.
    if (field.placeholder != text) field.placeholder.assign(text);
}

// Acts on the label the search returns, so call it while the caption is the button's only label. A
// button without a label is returned unchanged.
eng::Button& Localized(eng::Button& button, std::string key) {
    if (auto* caption = button.GetGameObject().GetComponentInChildren<eng::Label>(true)) Localized(*caption, std::move(key));
    return button;
}

} // namespace content
