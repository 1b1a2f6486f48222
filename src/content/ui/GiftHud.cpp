/*
 * Builds the two editions' count panels at the same spot on the canvas, then gives both to a
 * SeasonalGifts component on that canvas.
 */
#include "content/ui/GiftHud.h"

#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "rewards/GiftPickups.h"

namespace content {

namespace {

// Display is the edition's own component type; it must have a `_text` label pointer, which is set
// here so the component can write the count.
template <class Display>
eng::GameObject& GiftCount(eng::GameObject& canvas, const char* name, glm::vec4 colour, const char* mark) {
    eng::GameObject& group = Panel(canvas, name, {-330, 770}, {380, 90}, {0, 0, 0, 0.35f});
    eng::GameObject& icon = Panel(group, "GiftIcon", {-140, 0}, {70, 70}, colour);
    Text(icon, "GiftIconMark", mark, {0, 0}, {70, 70}, 44, {1, 1, 1, 1});
    eng::Label& count = Text(group, "GiftCountText", "0/100", {40, 0}, {260, 90}, 56);
    count.text.reserve(16);
    group.AddComponent<Display>()._text = &count;
    return group;
}

} // namespace

void BuildGiftHud(eng::GameObject& canvas) {
    eng::GameObject& easter = GiftCount<EasterGiftsDisplay>(canvas, "EasterGiftsDisplay", {0.98f, 0.6f, 0.8f, 1}, "\xE2\x97\x8F");
    eng::GameObject& newYear = GiftCount<NewYearGiftsDisplay>(canvas, "NewYearGiftsDisplay", {0.85f, 0.15f, 0.2f, 1}, "\xE2\x9C\xB1");
    auto& editions = canvas.AddComponent<SeasonalGifts>();
    editions.easter = &easter;
    editions.newYear = &newYear;
    // Applied last, once both displays are known to the component.
    editions.Apply();
}

} // namespace content
