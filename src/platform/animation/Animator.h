#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/SlabPool.h"

namespace eng {

class AnimatorSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    std::string_view name;    // valid while the controller lives
    float normalizedTime = 0; // keeps growing past 1 on a state that does not loop
    float length = 0;
    bool loop = false;
};

// Plays a shared AnimatorController on one object: parameter values, the current state of
// every layer and its time. The AnimatorSystem advances it once per frame after LateUpdate;
// its animation events reach every component of the object through OnAnimationEvent.
class Animator final : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    static std::int32_t StringToHash(std::string_view name);

    // Swaps the state machines and starts over from the new controller's defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    // Parameters, by name or by StringToHash(name). Unknown names or a wrong type log a warning
    // once per name and are otherwise ignored (getters then return zero / false).
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(std::int32_t id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name), name); }
    void ResetTrigger(std::int32_t id) { ResetTrigger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(std::int32_t id, bool value) { SetBool(id, value, {}); }
    // Also reads a trigger: true while it is set and not yet consumed.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(std::int32_t id) const { return GetBool(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(std::int32_t id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(std::int32_t id) const { return GetFloat(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(std::int32_t id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(std::int32_t id) const { return GetInteger(id, {}); }

    // Enters the state at once (the current state reads as the new one right away); its events
    // from normalizedTime on fire as it plays. Unknown states are ignored with a warning.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);

    int GetCurrentStateShortNameHash(int layer = 0) const;
    AnimatorStateInfo CurrentState(int layer = 0) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }

    // Parameters, layer weights and states back to the controller's defaults.
    void Rebind();

private:
    friend class AnimatorSystem;

    struct Value {
        float f = 0;
        int i = 0;
        bool b = false; // bools and triggers
        ParameterType type = ParameterType::Trigger;
    };
    struct LayerState {
        int state = -1;
        double time = 0;         // seconds since the state was entered, over all loops
        bool fresh = true;       // the next advance includes the entry time itself
        std::uint64_t entry = 0; // unique per state entry, so a change made by a callback shows
        float weight = 0;
    };
    enum class Problem : std::uint8_t { UnknownParameter, WrongType, UnknownState, BadLayer };

    void SetTrigger(std::int32_t id, std::string_view name);
    void ResetTrigger(std::int32_t id, std::string_view name);
    void SetBool(std::int32_t id, bool value, std::string_view name);
    bool GetBool(std::int32_t id, std::string_view name) const;
    void SetFloat(std::int32_t id, float value, std::string_view name);
    float GetFloat(std::int32_t id, std::string_view name) const;
    void SetInteger(std::int32_t id, int value, std::string_view name);
    int GetInteger(std::int32_t id, std::string_view name) const;

    // The parameter's index if it exists and has one of the two types, else -1 after a warning.
    int Resolve(std::int32_t id, std::string_view name, ParameterType a, ParameterType b) const;
    void WarnOnce(Problem problem, std::int32_t id, std::string_view name) const;
    void Enter(int layer, int state, float normalizedTime);

    // One frame: advance, fire events, take at most one transition per layer.
    void Evaluate(float dt, float unscaledDt);
    // Both return false once this animator must stop for the frame: it was destroyed, disabled
    // or deactivated by a callback, or (FireEvents) the layer's state was changed by one.
    bool FireEvents(int layer, const AnimatorState& state, double from, double to, bool inclusive);
    bool Deliver(std::string_view eventName);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool CanRun() const;
    const AnimatorLayer::Route* ChooseTransition(int layer, double fromTime, double toTime,
                                                 bool inclusive) const;

    std::shared_ptr<const AnimatorController> _controller;
    // Pooled: animators come with spawned templates (cars, bosses), which spawn in steady play.
    PooledVector<Value> _values;
    PooledVector<LayerState> _layers;
    std::uint64_t _entries = 0;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;

    AnimatorSystem* _system = nullptr;
    std::size_t _systemSlot = 0;
    std::uint64_t _createdFrame = 0;
    struct Warned {
        Problem problem;
        std::int32_t id;
    };
    mutable PooledVector<Warned> _warned;
};

} // namespace eng
