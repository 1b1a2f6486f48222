#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

// Source name of transitions that may leave whichever state the layer is in.
inline constexpr std::string_view ANY_STATE = "Any State";

enum class ParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    std::int32_t hash = 0;
    ParameterType type = ParameterType::Trigger;
    // Bool: non-zero is true; Int: rounded towards zero.
    double defaultValue = 0;
};

class AnimatorController;

// If / IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    std::int32_t parameterHash = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    // Where the parameter was found, and by which controller (AnimatorController::FindParameter(
    // const AnimatorCondition&)): animators test conditions every frame.
    mutable int parameterIndex = -1;
    mutable const AnimatorController* parameterOf = nullptr;
};

struct AnimationEvent {
    float time = 0; // seconds from the start of the state
    std::string name;
};

struct AnimatorState {
    std::string name;
    std::int32_t hash = 0;
    float length = 1; // seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events; // kept in time order

    AnimatorState& AddEvent(float time, std::string eventName);
    AnimatorState& SetSpeed(float s) {
        speed = s;
        return *this;
    }
};

struct AnimatorTransition {
    std::string from; // a state name or ANY_STATE
    std::string to;
    std::int32_t fromHash = 0;
    std::int32_t toHash = 0;
    bool fromAnyState = false;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; // normalized time of the source state
    bool canTransitionToSelf = false;

    AnimatorTransition& WhenTrigger(std::string trigger);
    AnimatorTransition& WhenBool(std::string parameter, bool value);
    AnimatorTransition& When(std::string parameter, ConditionMode mode, float threshold = 0);
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& CanTransitionToSelf(bool allowed = true);
};

class AnimatorLayer {
public:
    explicit AnimatorLayer(std::string name, float defaultWeight);

    // The first state added is the default one until SetDefaultState names another.
    AnimatorState& AddState(std::string name, float length, bool loop = false);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorLayer& SetDefaultState(std::string_view name);

    const std::string& Name() const { return _name; }
    float DefaultWeight() const { return _defaultWeight; }
    int DefaultState() const { return FindState(_defaultStateHash); }
    int StateCount() const { return static_cast<int>(_states.size()); }
    AnimatorState& State(int index) { return _states[static_cast<std::size_t>(index)]; }
    const AnimatorState& State(int index) const { return _states[static_cast<std::size_t>(index)]; }
    int FindState(std::int32_t hash) const;
    const std::deque<AnimatorTransition>& Transitions() const { return _transitions; }

    // The transitions that may leave a state, in the order they are tried: those from any state,
    // then the state's own, each in the order added, with the index of the state each enters
    // (-1: none by that name).
    struct Route {
        std::uint32_t transition;
        int to;
    };
    struct Routes {
        const Route* begin_;
        const Route* end_;
        const Route* begin() const { return begin_; }
        const Route* end() const { return end_; }
    };
    Routes RoutesFrom(int state) const;

private:
    std::string _name;
    float _defaultWeight;
    std::int32_t _defaultStateHash = 0;
    bool _hasDefault = false;
    // Deques keep the references handed out by the builder valid while more are added.
    std::deque<AnimatorState> _states;
    std::deque<AnimatorTransition> _transitions;
    void MakeRoutes();
    // Every state's routes one after another; state i's start at _routeStart[i].
    std::vector<Route> _routes;
    std::vector<std::uint32_t> _routeStart;
};

// The state machines of one kind of animated model: parameters and layers of states and
// transitions. Built once by content code (or read from JSON) and shared read-only by animators.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller");

    AnimatorParameter& AddParameter(std::string name, ParameterType type, double defaultValue = 0);
    AnimatorParameter& AddTrigger(std::string name) {
        return AddParameter(std::move(name), ParameterType::Trigger);
    }
    AnimatorParameter& AddBool(std::string name, bool value = false) {
        return AddParameter(std::move(name), ParameterType::Bool, value ? 1 : 0);
    }
    AnimatorParameter& AddFloat(std::string name, float value = 0) {
        return AddParameter(std::move(name), ParameterType::Float, value);
    }
    AnimatorParameter& AddInt(std::string name, int value = 0) {
        return AddParameter(std::move(name), ParameterType::Int, value);
    }

    // Layer 0 exists from the start; later layers start at weight 0 unless told otherwise.
    AnimatorLayer& AddLayer(std::string name, float defaultWeight = 0);
    AnimatorLayer& Layer(int index) { return _layers[static_cast<std::size_t>(index)]; }
    const AnimatorLayer& Layer(int index) const { return _layers[static_cast<std::size_t>(index)]; }
    int LayerCount() const { return static_cast<int>(_layers.size()); }

    // Shortcuts on layer 0.
    AnimatorState& AddState(std::string name, float length, bool loop = false) {
        return Layer(0).AddState(std::move(name), length, loop);
    }
    AnimatorTransition& AddTransition(std::string from, std::string to) {
        return Layer(0).AddTransition(std::move(from), std::move(to));
    }

    const std::string& Name() const { return _name; }
    int ParameterCount() const { return static_cast<int>(_parameters.size()); }
    const AnimatorParameter& Parameter(int index) const {
        return _parameters[static_cast<std::size_t>(index)];
    }
    int FindParameter(std::int32_t hash) const;
    // The same for a condition's parameter, through the index it was last found at.
    int FindParameter(const AnimatorCondition& condition) const;

    // Empty when every name a transition or default refers to exists and no two names clash;
    // otherwise the first problem found, naming the layer, state or transition.
    std::string Validate() const;

    // Reads {"name", "parameters": [...], "layers": [{"states": [...], "transitions": [...]}]} from
    // `file`, through the data reader (platform/services/DataField.h): a bad value takes its
    // default and a record without its name is skipped, each with a warning naming the file and the
    // field. Returns null and the reason, naming the file, only when no controller can be made: not
    // an object, no layers, or names that do not resolve (Validate).
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string& error,
                                                        std::string_view file = "controller");

private:
    std::string _name;
    std::deque<AnimatorParameter> _parameters;
    std::deque<AnimatorLayer> _layers;
};

} // namespace eng
