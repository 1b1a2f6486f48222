#pragma once

namespace eng {
class GameObject;
class Prefab;
}
class _AccessoriesManager;

namespace content {

struct MenuPanel;

// The chips pop-up's content: the four video packages, each with its watch button and, from
// the second on, the videos watched toward it.
// `adWindow` is the rewarded-video offer, `coinPopUp` the "+amount" pop-up of a paid package.
void BuildChipsPanel(const MenuPanel& panel, eng::GameObject& canvas, const eng::Prefab& adWindow, const eng::Prefab& coinPopUp);

// The promo window template (PromocodeHandler with its field, PromocodeCanvasHandler), and the
// main screen's button that opens one under the canvas, its reward shown by `coinPopUp`.
const eng::Prefab& PromoWindow();
void BuildPromoButton(eng::GameObject& baseElements, eng::GameObject& canvas, _AccessoriesManager& accessories,
                      const eng::Prefab& coinPopUp);

} // namespace content
