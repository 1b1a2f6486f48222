#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"

namespace eng {

class Localization;

struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// The canvas root: 1080 x 1920 reference units, portrait, y up, origin bottom-left, scaled to the
// window. Higher sortOrder draws on top; canvases of equal order draw in creation order. Only a
// canvas on a root object starts a UI tree; a canvas under another object is an ordinary child.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;
    int sortOrder = 0;
    Canvas();
    ~Canvas() override;
};

// Placement of a UI object inside its parent's rect, in reference units: anchors as fractions of
// the parent rect, the pivot as a fraction of this rect, the position of the pivot relative to
// the anchor, and the size (added to the anchor span when the anchors are apart). The object's
// transform still applies on top: its local x/y shift the rect and its scale scales it about the
// pivot, so position and scale tweens of panels move what is drawn and what is hit.
class UiRect : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};
    // Rect in canvas units, following the parents' rects (the canvas is its own full rect).
    Rect CanvasRect() const;
    // Sets the rect as centre + size with centred anchors, the common case of built panels.
    void Place(glm::vec2 position, glm::vec2 size) {
        anchorMin = anchorMax = pivot = glm::vec2(0.5f);
        anchoredPosition = position;
        sizeDelta = size;
    }
    void Stretch() {
        anchorMin = glm::vec2(0);
        anchorMax = glm::vec2(1);
        sizeDelta = glm::vec2(0);
        anchoredPosition = glm::vec2(0);
    }
};

enum class TextAlign : unsigned char { Left, Center, Right };

class Label final : public Component {
public:
    std::string text;
    float fontSize = 48;
    glm::vec4 color{1};
    TextAlign align = TextAlign::Center;
    bool bold = true;
    // When set, the text follows the selected language (the localization key).
    std::string localizationKey;
    void SetText(std::string t) { text = std::move(t); }
    const std::string& Text() const { return text; }
    ~Label() override;
    // Changes the key at run time and re-translates at once when enabled. The text keeps room for
    // the key's longest translation, so neither a change of language nor the first showing of a
    // label built in a later scene reallocates it.
    void SetLocalizationKey(std::string_view key);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Relocalize();
    void Unsubscribe();
    Localization* _subscribedTo = nullptr;
    bool _live = false; // between OnEnable and OnDisable
};

enum class FillMethod : unsigned char { None, Horizontal, Vertical, Radial360 };
enum class ImageShape : unsigned char { Rect, Rounded, Circle };

class Image final : public Component {
public:
    std::string sprite;
    glm::vec4 color{1};
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::None;
    ImageShape shape = ImageShape::Rounded;
    bool raycastTarget = true;
};

// Clickable widget. Clicks arrive when a press that began on it ends on it, or by Click().
class Button final : public Component {
public:
    ~Button() override;
    bool interactable = true;
    Event<> onClick;
    bool IsPressed() const { return _pressed; }
    // Programmatic press; does nothing unless interactable and active.
    bool Click();
    void SetPressed(bool p) { _pressed = p; }
    void OnDisable() override;

private:
    bool _pressed = false;
};

class Slider final : public Component {
public:
    ~Slider() override;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onValueChanged;
    float Value() const { return _value; }
    // Clamped to [minValue, maxValue] (either order of the bounds) and rounded when wholeNumbers.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    void OnDisable() override;

private:
    float Clamp(float v) const;
    float _value = 0;
};

class Toggle final : public Component {
public:
    ~Toggle() override;
    bool interactable = true;
    Event<bool> onValueChanged;
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { _isOn = on; }
    void OnDisable() override;

private:
    bool _isOn = false;
};

class InputField final : public Component {
public:
    ~InputField() override;
    bool interactable = true;
    int characterLimit = 0; // 0 = none, else a count of code points
    std::string placeholder;
    float fontSize = 48;
    glm::vec4 textColor{0, 0, 0, 1};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    const std::string& Text() const { return _text; }
    // Replaces the text (cut to the limit, invalid UTF-8 dropped); raises onValueChanged on change.
    void SetText(std::string t);
    bool IsFocused() const { return _focused; }
    // Takes the focus from any other field, which ends that field's edit.
    void Focus();
    // Typing and editing while focused; the frontend forwards the system's text input. Control
    // characters are dropped: the field is single-line.
    void AppendText(std::string_view utf8);
    void Backspace();
    // Drops the focus and raises onEndEdit; does nothing when not focused.
    void EndEdit();
    // Losing the object also ends the edit, so a half-typed code is never left focused.
    void OnDisable() override;
    int CodePointCount() const;

private:
    std::string _text;
    bool _focused = false;
};

enum class LayoutKind : unsigned char { Horizontal, Vertical, Grid };

// Arranges the direct children's rects; with scrolling, content beyond the rect is reached by
// dragging and clipped when drawn.
class LayoutGroup final : public Component {
public:
    LayoutKind kind = LayoutKind::Vertical;
    float spacing = 16;
    glm::vec4 padding{16}; // left, right, top, bottom
    glm::vec2 cellSize{200};
    int constraintCount = 3; // grid columns
    bool scrollable = false;
    float scrollOffset = 0; // reference units along the layout axis
    ~LayoutGroup() override;
    // Places the direct active children that have a UiRect, first child at the top-left corner;
    // the scroll offset is clamped to the content first. Children keep their pivots and, in rows
    // and columns, their sizeDelta as their size (grid cells take cellSize).
    void Arrange();
    // Length of the content along the layout axis (height for vertical and grid, width for
    // horizontal), padding included.
    float ContentLength() const;
    float ViewLength() const;
    float MaxScroll() const;
    void ScrollBy(float delta);
    bool ScrollsVertically() const { return kind != LayoutKind::Horizontal; }
    void OnDisable() override;

private:
    friend class UiSystem;
    void ArrangeIn(glm::vec2 viewSize);
};

} // namespace eng
