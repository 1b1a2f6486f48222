/*
 * Compares the image's picture name with the last one shown each late update, and rebuilds the
 * shapes only when it differs.
 */
#include "common/PictureView.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"

void PictureView::LateUpdate() {
    if (!_image) _image = GetGameObject().GetComponent<eng::Image>();
    const eng::Image* image = _image.Get();
    if (!image || image->sprite == _shown) return;
    // Remembered even if nothing gets drawn, so an unknown name is not retried every frame.
    _shown = image->sprite;
    Rebuild(_shown);
}

void PictureView::Rebuild(const std::string& picture) {
    if (eng::GameObject* old = _shapes.Get()) eng::Destroy(*old);
    _shapes = {};
    if (!paint || picture.empty()) return;
    _shapes = paint(GetGameObject(), picture);
}
