#pragma once

namespace eng {

enum class Ease : unsigned char {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic,
    OutBounce,
    Flash,
};

// Eased progress for t in [0, 1].
float Evaluate(Ease ease, float t);

} // namespace eng
