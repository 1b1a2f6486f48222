#include <cmath>
#include <numbers>

#include <glm/ext/quaternion_exponential.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"
#include "platform/tweens/TweenData.h"

// Start values and writes of the transform kinds. Parameters ride in the spare lanes:
// punch: to = (punch, oscillations), from.w = elasticity; jump: to = (end, height), from.w = hops;
// rotations keep quaternions as (x, y, z, w).
namespace eng {

namespace {
glm::vec4 ToVec(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToQuat(glm::vec4 v) { return {v.w, v.x, v.y, v.z}; }
glm::vec3 Xyz(glm::vec4 v) { return {v.x, v.y, v.z}; }

// Same basis as Transform::LookAt: forward (+z) towards the point, y up.
glm::quat FacingRotation(glm::vec3 from, glm::vec3 target, glm::quat fallback) {
    const glm::vec3 dir = target - from;
    if (glm::dot(dir, dir) < 1e-12f) return fallback;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 up(0, 1, 0);
    if (std::abs(f.y) > 0.9999f) up = glm::vec3(0, 0, 1);
    const glm::vec3 r = glm::normalize(glm::cross(up, f));
    return glm::normalize(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

// Quaternion target on the shorter arc from the start.
glm::vec4 ShortestTo(glm::quat from, glm::quat to) { return ToVec(glm::dot(from, to) < 0 ? -to : to); }

glm::quat Slerp(const TweenCore& c, float e, int increment) {
    const glm::quat from = ToQuat(c.from);
    const glm::quat to = ToQuat(c.to);
    glm::quat q = glm::slerp(from, to, e);
    if (increment > 0) q = glm::pow(to * glm::inverse(from), static_cast<float>(increment)) * q;
    return q;
}

// Half-angle cosine and sine of an angle in degrees.
glm::vec2 Half(float degrees) {
    const float h = glm::radians(degrees) * 0.5f;
    return {std::cos(h), std::sin(h)};
}

// An Euler rotation tween whose single changing angle is known keeps the rest of the rotation,
// worked out once here, in the lanes that angle does not use (yaw * pitch * roll order).
void PrepareEuler(TweenCore& c) {
    const glm::vec3 from = Xyz(c.from);
    const glm::vec3 to = Xyz(c.to);
    const bool x = from.x != to.x, y = from.y != to.y, z = from.z != to.z;
    if (x + y + z > 1) {
        c.axis = static_cast<std::uint8_t>(EulerPath::General);
    } else if (!x && !z && from.x == 0 && from.z == 0) {
        c.axis = static_cast<std::uint8_t>(EulerPath::YawAlone);
    } else if (!x && !z) { // only the yaw moves: rotation = yaw * rest
        const glm::quat rest = QuatFromEuler({from.x, 0, from.z});
        c.axis = static_cast<std::uint8_t>(EulerPath::Yaw);
        c.from.x = rest.w, c.from.z = rest.x, c.to.x = rest.y, c.to.z = rest.z;
    } else if (x) { // pitch: yaw * pitch * roll with yaw and roll fixed
        const glm::vec2 yaw = Half(from.y), roll = Half(from.z);
        c.axis = static_cast<std::uint8_t>(EulerPath::Pitch);
        c.from.y = yaw.x, c.to.y = yaw.y, c.from.z = roll.x, c.to.z = roll.y;
    } else { // roll: (yaw * pitch) * roll
        const glm::quat head = QuatFromEuler({from.x, from.y, 0});
        c.axis = static_cast<std::uint8_t>(EulerPath::Roll);
        c.from.x = head.w, c.from.y = head.x, c.to.x = head.y, c.to.y = head.z;
    }
}

glm::quat EulerRotation(const TweenCore& c, glm::vec3 angles) {
    switch (static_cast<EulerPath>(c.axis)) {
    case EulerPath::YawAlone: {
        const glm::vec2 yaw = Half(angles.y);
        return glm::quat(yaw.x, 0, yaw.y, 0);
    }
    case EulerPath::Yaw: {
        const glm::vec2 yaw = Half(angles.y);
        return glm::quat(yaw.x, 0, yaw.y, 0) * glm::quat(c.from.x, c.from.z, c.to.x, c.to.z);
    }
    case EulerPath::Pitch: {
        const glm::vec2 pitch = Half(angles.x);
        return glm::quat(c.from.y, 0, c.to.y, 0) * glm::quat(pitch.x, pitch.y, 0, 0) * glm::quat(c.from.z, 0, 0, c.to.z);
    }
    case EulerPath::Roll: {
        const glm::vec2 roll = Half(angles.z);
        return glm::quat(c.from.x, c.from.y, c.to.x, c.to.y) * glm::quat(roll.x, 0, 0, roll.y);
    }
    case EulerPath::General: break;
    }
    return QuatFromEuler(angles);
}

// One hop per 1/hops of progress: up with OutQuad to `height`, down with InQuad.
float HopHeight(float e, float hops, float height) {
    if (hops < 1 || e <= 0 || e >= 1) return 0;
    const float h = e * hops;
    const float phase = 2 * (h - std::floor(h));
    if (phase < 1) return height * phase * (2 - phase);
    const float down = phase - 1;
    return height * (1 - down * down);
}

// Swings along the punch, decaying to nothing at the end; backswings are scaled by elasticity.
glm::vec3 PunchOffset(const TweenCore& c, float e) {
    const float s = std::sin(e * c.to.w * 2 * std::numbers::pi_v<float>);
    return Xyz(c.to) * ((s < 0 ? s * c.from.w : s) * (1 - e));
}
} // namespace

void CaptureStart(TweenCore& c) {
    Transform& t = *static_cast<Transform*>(c.target);
    switch (c.kind) {
    case TweenKind::Move: c.from = glm::vec4(t.Position(), 0); break;
    case TweenKind::LocalMove: c.from = glm::vec4(t.LocalPosition(), 0); break;
    case TweenKind::MoveAxis: c.from.x = t.Position()[c.axis]; break;
    case TweenKind::LocalMoveAxis: c.from.x = t.LocalPosition()[c.axis]; break;
    case TweenKind::Scale: c.from = glm::vec4(t.LocalScale(), 0); break;
    case TweenKind::Rotate:
        c.from = ToVec(t.Rotation());
        c.to = ShortestTo(t.Rotation(), QuatFromEuler(Xyz(c.to)));
        break;
    case TweenKind::LocalRotate:
        c.from = ToVec(t.LocalRotation());
        c.to = ShortestTo(t.LocalRotation(), QuatFromEuler(Xyz(c.to)));
        break;
    case TweenKind::RotateEuler:
        c.from = glm::vec4(t.EulerAngles(), 0);
        PrepareEuler(c);
        break;
    case TweenKind::LocalRotateEuler:
        c.from = glm::vec4(t.LocalEulerAngles(), 0);
        PrepareEuler(c);
        break;
    case TweenKind::LookAt:
        c.from = ToVec(t.Rotation());
        c.to = ShortestTo(t.Rotation(), FacingRotation(t.Position(), Xyz(c.to), t.Rotation()));
        break;
    case TweenKind::PunchScale: c.from = glm::vec4(t.LocalScale(), c.from.w); break;
    case TweenKind::PunchPosition: c.from = glm::vec4(t.LocalPosition(), c.from.w); break;
    case TweenKind::Jump: c.from = glm::vec4(t.Position(), c.from.w); break;
    case TweenKind::LocalJump: c.from = glm::vec4(t.LocalPosition(), c.from.w); break;
    default: break;
    }
}

void ApplyTransform(TweenCore& c, float e, int increment) {
    Transform& t = *static_cast<Transform*>(c.target);
    // a(1-e) + be lands exactly on both ends; incremental loops add whole spans.
    const float n = static_cast<float>(increment);
    auto value = [&] {
        const glm::vec3 from = Xyz(c.from);
        const glm::vec3 to = Xyz(c.to);
        return from * (1 - e) + to * e + (to - from) * n;
    };
    auto single = [&] { return c.from.x * (1 - e) + c.to.x * e + (c.to.x - c.from.x) * n; };
    switch (c.kind) {
    case TweenKind::LocalRotateEuler:
        if (static_cast<EulerPath>(c.axis) == EulerPath::YawAlone) { // a spinning coin: kept inline
            const glm::vec2 yaw = Half(c.from.y * (1 - e) + c.to.y * e + (c.to.y - c.from.y) * n);
            t.SetLocalRotationUnit(glm::quat(yaw.x, 0, yaw.y, 0));
        } else {
            t.SetLocalRotationUnit(EulerRotation(c, value()));
        }
        break;
    case TweenKind::RotateEuler: t.SetRotation(EulerRotation(c, value())); break;
    case TweenKind::Move: t.SetPosition(value()); break;
    case TweenKind::LocalMove: t.SetLocalPosition(value()); break;
    case TweenKind::MoveAxis: {
        glm::vec3 p = t.Position();
        p[c.axis] = single();
        t.SetPosition(p);
        break;
    }
    case TweenKind::LocalMoveAxis: {
        glm::vec3 p = t.LocalPosition();
        p[c.axis] = single();
        t.SetLocalPosition(p);
        break;
    }
    case TweenKind::Scale: t.SetLocalScale(value()); break;
    case TweenKind::Rotate:
    case TweenKind::LookAt: t.SetRotation(Slerp(c, e, increment)); break;
    case TweenKind::LocalRotate: t.SetLocalRotation(Slerp(c, e, increment)); break;
    case TweenKind::PunchScale: t.SetLocalScale(Xyz(c.from) + PunchOffset(c, e)); break;
    case TweenKind::PunchPosition: t.SetLocalPosition(Xyz(c.from) + PunchOffset(c, e)); break;
    case TweenKind::Jump:
    case TweenKind::LocalJump: {
        glm::vec3 p = value();
        p.y += HopHeight(e, c.from.w, c.to.w);
        if (c.kind == TweenKind::Jump) t.SetPosition(p);
        else t.SetLocalPosition(p);
        break;
    }
    default: break;
    }
}

} // namespace eng
