#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/animation/Crc32.h"
#include "platform/services/Log.h"

namespace eng {

namespace {

bool IsAnyState(std::string_view name) {
    if (name.size() != ANY_STATE.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(name[i]) != lower(ANY_STATE[i])) return false;
    }
    return true;
}

std::string Quote(std::string_view s) {
    return "'" + std::string(s) + "'";
}

} // namespace

AnimatorState& AnimatorState::AddEvent(float time, std::string eventName) {
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, AnimationEvent{time, std::move(eventName)});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(std::string trigger) {
    return When(std::move(trigger), ConditionMode::If);
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
    return When(std::move(parameter), value ? ConditionMode::If : ConditionMode::IfNot);
}

AnimatorTransition& AnimatorTransition::When(std::string parameter, ConditionMode mode, float threshold) {
    const std::int32_t hash = ShortNameHash(parameter);
    conditions.push_back(AnimatorCondition{std::move(parameter), hash, mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

AnimatorLayer::AnimatorLayer(std::string name, float defaultWeight)
    : _name(std::move(name)), _defaultWeight(defaultWeight) {}

AnimatorState& AnimatorLayer::AddState(std::string name, float length, bool loop) {
    AnimatorState& s = _states.emplace_back();
    s.hash = ShortNameHash(name);
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    if (!_hasDefault) {
        _hasDefault = true;
        _defaultStateHash = s.hash;
    }
    MakeRoutes();
    return s;
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    AnimatorTransition& t = _transitions.emplace_back();
    t.fromAnyState = IsAnyState(from);
    t.fromHash = t.fromAnyState ? 0 : ShortNameHash(from);
    t.toHash = ShortNameHash(to);
    t.from = std::move(from);
    t.to = std::move(to);
    MakeRoutes();
    return t;
}

AnimatorLayer& AnimatorLayer::SetDefaultState(std::string_view name) {
    _hasDefault = true;
    _defaultStateHash = ShortNameHash(name);
    return *this;
}

int AnimatorLayer::FindState(std::int32_t hash) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Made again whole at every state or transition added: controllers are built while a scene
// loads, and their animators then read the routes in play without touching the heap.
void AnimatorLayer::MakeRoutes() {
    _routes.clear();
    _routeStart.assign(_states.size() + 1, 0);
    for (std::size_t s = 0; s < _states.size(); ++s) {
        _routeStart[s] = static_cast<std::uint32_t>(_routes.size());
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < _transitions.size(); ++i) {
                const AnimatorTransition& t = _transitions[i];
                if (t.fromAnyState != (pass == 0)) continue;
                if (!t.fromAnyState && t.fromHash != _states[s].hash) continue;
                _routes.push_back({static_cast<std::uint32_t>(i), FindState(t.toHash)});
            }
    }
    _routeStart[_states.size()] = static_cast<std::uint32_t>(_routes.size());
}

AnimatorLayer::Routes AnimatorLayer::RoutesFrom(int state) const {
    const std::size_t s = static_cast<std::size_t>(state);
    return {_routes.data() + _routeStart[s], _routes.data() + _routeStart[s + 1]};
}

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {
    _layers.emplace_back("Base Layer", 1.0f);
}

AnimatorParameter& AnimatorController::AddParameter(std::string name, ParameterType type,
                                                    double defaultValue) {
    AnimatorParameter& p = _parameters.emplace_back();
    p.hash = ShortNameHash(name);
    p.name = std::move(name);
    p.type = type;
    p.defaultValue = defaultValue;
    return p;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float defaultWeight) {
    return _layers.emplace_back(std::move(name), defaultWeight);
}

int AnimatorController::FindParameter(std::int32_t hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Parameters are only ever added at the end, so the first with a hash stays where it was found.
int AnimatorController::FindParameter(const AnimatorCondition& condition) const {
    const int hint = condition.parameterIndex;
    if (hint >= 0 && static_cast<std::size_t>(hint) < _parameters.size() &&
        _parameters[static_cast<std::size_t>(hint)].hash == condition.parameterHash)
        return hint;
    condition.parameterIndex = FindParameter(condition.parameterHash);
    return condition.parameterIndex;
}

std::string AnimatorController::Validate() const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        const AnimatorParameter& p = _parameters[i];
        if (p.name.empty()) return "parameter #" + std::to_string(i) + " has an empty name";
        const int first = FindParameter(p.hash);
        if (first != static_cast<int>(i))
            return "parameter " + Quote(p.name) + " has the same hash as " + Quote(Parameter(first).name);
        if (!std::isfinite(p.defaultValue)) return "parameter " + Quote(p.name) + " has a non-finite default";
    }
    for (const AnimatorLayer& layer : _layers) {
        const std::string where = "layer " + Quote(layer.Name()) + ": ";
        for (int i = 0; i < layer.StateCount(); ++i) {
            const AnimatorState& s = layer.State(i);
            if (s.name.empty()) return where + "state #" + std::to_string(i) + " has an empty name";
            if (IsAnyState(s.name)) return where + "a state may not be called " + Quote(ANY_STATE);
            const int first = layer.FindState(s.hash);
            if (first != i)
                return where + "state " + Quote(s.name) + " has the same hash as " +
                       Quote(layer.State(first).name);
            if (!std::isfinite(s.length) || s.length < 0)
                return where + "state " + Quote(s.name) + ": length must be a non-negative number";
            if (!std::isfinite(s.speed)) return where + "state " + Quote(s.name) + ": speed must be a number";
            for (const AnimationEvent& e : s.events) {
                if (e.name.empty()) return where + "state " + Quote(s.name) + " has an event without a name";
                if (!std::isfinite(e.time) || e.time < 0 || e.time > s.length)
                    return where + "state " + Quote(s.name) + ": event " + Quote(e.name) +
                           " lies outside the state's length";
            }
        }
        if (layer.StateCount() > 0 && layer.DefaultState() < 0)
            return where + "the default state does not exist";
        for (const AnimatorTransition& t : layer.Transitions()) {
            const std::string what = where + "transition " + t.from + " -> " + t.to + ": ";
            if (!t.fromAnyState && layer.FindState(t.fromHash) < 0)
                return what + "unknown state " + Quote(t.from);
            if (layer.FindState(t.toHash) < 0) return what + "unknown state " + Quote(t.to);
            if (t.hasExitTime && (!std::isfinite(t.exitTime) || t.exitTime < 0))
                return what + "exit time must be a non-negative number";
            if (!t.hasExitTime && t.conditions.empty())
                return what + "needs a condition or an exit time, or it would fire on every frame";
            for (const AnimatorCondition& c : t.conditions) {
                const int index = FindParameter(c.parameterHash);
                if (index < 0) return what + "unknown parameter " + Quote(c.parameter);
                const ParameterType type = Parameter(index).type;
                const bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
                const bool isFlag = type == ParameterType::Bool || type == ParameterType::Trigger;
                if (flagMode != isFlag || (type == ParameterType::Trigger && c.mode != ConditionMode::If))
                    return what + "the condition does not suit the type of parameter " + Quote(c.parameter);
            }
        }
    }
    return {};
}

namespace {

// Field readers for FromJson: each writes a message naming the field and returns false on bad data.
struct JsonReader {
    std::string& error;

    bool Fail(const std::string& path, std::string_view expected) {
        error = path + ": expected " + std::string(expected);
        return false;
    }
    bool String(const nlohmann::json& obj, const char* key, const std::string& path, std::string& out,
                bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) return required ? Fail(path + "." + key, "a string (missing)") : true;
        if (!it->is_string()) return Fail(path + "." + key, "a string");
        out = it->get<std::string>();
        return true;
    }
    bool Number(const nlohmann::json& obj, const char* key, const std::string& path, float& out,
                bool& present) {
        auto it = obj.find(key);
        present = it != obj.end();
        if (!present) return true;
        if (!it->is_number()) return Fail(path + "." + key, "a number");
        const double v = it->get<double>();
        if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max())
            return Fail(path + "." + key, "a finite number within single precision");
        out = static_cast<float>(v);
        return true;
    }
    bool Number(const nlohmann::json& obj, const char* key, const std::string& path, float& out) {
        bool present = false;
        return Number(obj, key, path, out, present);
    }
    bool Bool(const nlohmann::json& obj, const char* key, const std::string& path, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return Fail(path + "." + key, "true or false");
        out = it->get<bool>();
        return true;
    }
    const nlohmann::json* Array(const nlohmann::json& obj, const char* key, const std::string& path,
                                bool required, bool& ok) {
        ok = true;
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) ok = Fail(path + "." + key, "an array (missing)");
            return nullptr;
        }
        if (!it->is_array()) {
            ok = Fail(path + "." + key, "an array");
            return nullptr;
        }
        return &*it;
    }
};

template <class E> struct NamedValue {
    std::string_view name;
    E value;
};

template <class E, std::size_t N>
bool ReadNamed(std::string_view text, const NamedValue<E> (&names)[N], E& out) {
    for (const NamedValue<E>& n : names) {
        if (n.name != text) continue;
        out = n.value;
        return true;
    }
    return false;
}

// A default the parameter cannot hold (an int beyond the int range, a float beyond single
// precision) is clamped to the nearest it can, with a log line naming it.
double ClampDefault(double value, ParameterType type, const std::string& path) {
    double low = -std::numeric_limits<float>::max();
    double high = std::numeric_limits<float>::max();
    if (type == ParameterType::Int) {
        low = std::numeric_limits<int>::min();
        high = std::numeric_limits<int>::max();
    }
    if (value >= low && value <= high) return value;
    const double clamped = std::clamp(value, low, high);
    Debug::LogWarning("Animator controller: " + path + " " + nlohmann::json(value).dump() + " is out of range for its type; clamped to " +
                      nlohmann::json(clamped).dump());
    return clamped;
}

constexpr NamedValue<ParameterType> PARAMETER_TYPES[] = {
    {"trigger", ParameterType::Trigger}, {"bool", ParameterType::Bool}, {"float", ParameterType::Float},
    {"int", ParameterType::Int}};

constexpr NamedValue<ConditionMode> CONDITION_MODES[] = {
    {"if", ConditionMode::If},     {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
    {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};

bool ReadCondition(JsonReader& r, const nlohmann::json& c, const std::string& path, AnimatorTransition& t) {
    if (!c.is_object()) return r.Fail(path, "an object");
    std::string name;
    if (c.contains("trigger")) {
        if (!r.String(c, "trigger", path, name, true)) return false;
        t.WhenTrigger(std::move(name));
        return true;
    }
    if (c.contains("bool")) {
        bool value = true;
        if (!r.String(c, "bool", path, name, true) || !r.Bool(c, "value", path, value)) return false;
        t.WhenBool(std::move(name), value);
        return true;
    }
    std::string modeText;
    float threshold = 0;
    if (!r.String(c, "parameter", path, name, true) || !r.String(c, "mode", path, modeText, true) ||
        !r.Number(c, "threshold", path, threshold))
        return false;
    ConditionMode mode;
    if (!ReadNamed(modeText, CONDITION_MODES, mode))
        return r.Fail(path + ".mode", "one of if, ifNot, greater, less, equals, notEqual");
    t.When(std::move(name), mode, threshold);
    return true;
}

bool ReadState(JsonReader& r, const nlohmann::json& s, const std::string& path, AnimatorLayer& layer) {
    if (!s.is_object()) return r.Fail(path, "an object");
    std::string name;
    float length = 1, speed = 1;
    bool loop = false, ok = true;
    if (!r.String(s, "name", path, name, true) || !r.Number(s, "length", path, length) ||
        !r.Bool(s, "loop", path, loop) || !r.Number(s, "speed", path, speed))
        return false;
    if (length < 0) return r.Fail(path + ".length", "a non-negative number");
    AnimatorState& state = layer.AddState(std::move(name), length, loop);
    state.speed = speed;
    const nlohmann::json* events = r.Array(s, "events", path, false, ok);
    if (!ok) return false;
    if (!events) return true;
    for (std::size_t i = 0; i < events->size(); ++i) {
        const std::string at = path + ".events[" + std::to_string(i) + "]";
        const nlohmann::json& e = (*events)[i];
        if (!e.is_object()) return r.Fail(at, "an object");
        std::string eventName;
        float time = 0;
        bool present = false;
        if (!r.String(e, "name", at, eventName, true) || !r.Number(e, "time", at, time, present))
            return false;
        if (!present) return r.Fail(at + ".time", "a number (missing)");
        state.AddEvent(time, std::move(eventName));
    }
    return true;
}

bool ReadTransition(JsonReader& r, const nlohmann::json& t, const std::string& path, AnimatorLayer& layer) {
    if (!t.is_object()) return r.Fail(path, "an object");
    std::string from, to;
    float exitTime = 1;
    bool hasExitTime = false, toSelf = false, ok = true;
    if (!r.String(t, "from", path, from, true) || !r.String(t, "to", path, to, true) ||
        !r.Number(t, "exitTime", path, exitTime, hasExitTime) ||
        !r.Bool(t, "canTransitionToSelf", path, toSelf))
        return false;
    AnimatorTransition& transition = layer.AddTransition(std::move(from), std::move(to));
    if (hasExitTime) transition.ExitTime(exitTime);
    transition.CanTransitionToSelf(toSelf);
    const nlohmann::json* conditions = r.Array(t, "conditions", path, false, ok);
    if (!ok) return false;
    if (conditions)
        for (std::size_t i = 0; i < conditions->size(); ++i)
            if (!ReadCondition(r, (*conditions)[i], path + ".conditions[" + std::to_string(i) + "]",
                               transition))
                return false;
    return true;
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                 std::string& error) {
    error.clear();
    JsonReader r{error};
    auto fail = [&r](const std::string& path, std::string_view expected) {
        r.Fail(path, expected);
        return std::shared_ptr<AnimatorController>();
    };
    if (!json.is_object()) return fail("controller", "an object");
    std::string name = "Controller";
    if (!r.String(json, "name", "controller", name, false)) return nullptr;
    auto controller = std::make_shared<AnimatorController>(name);
    const std::string root = "controller " + Quote(name);

    bool ok = true;
    if (const nlohmann::json* params = r.Array(json, "parameters", root, false, ok)) {
        for (std::size_t i = 0; i < params->size(); ++i) {
            const std::string at = root + ".parameters[" + std::to_string(i) + "]";
            const nlohmann::json& p = (*params)[i];
            if (!p.is_object()) return fail(at, "an object");
            std::string paramName, typeText;
            if (!r.String(p, "name", at, paramName, true) || !r.String(p, "type", at, typeText, true))
                return nullptr;
            ParameterType type;
            if (!ReadNamed(typeText, PARAMETER_TYPES, type)) return fail(at + ".type", "trigger, bool, float or int");
            double value = 0;
            if (auto it = p.find("default"); it != p.end()) {
                if (it->is_boolean())
                    value = it->get<bool>() ? 1 : 0;
                else if (it->is_number() && std::isfinite(it->get<double>()))
                    value = it->get<double>();
                else
                    return fail(at + ".default", "a number or true/false");
            }
            value = ClampDefault(value, type, at + ".default");
            controller->AddParameter(std::move(paramName), type, value);
        }
    }
    if (!ok) return nullptr;

    const nlohmann::json* layers = r.Array(json, "layers", root, true, ok);
    if (!ok) return nullptr;
    if (layers->empty()) return fail(root + ".layers", "at least one layer");
    controller->_layers.clear();
    for (std::size_t i = 0; i < layers->size(); ++i) {
        const std::string at = root + ".layers[" + std::to_string(i) + "]";
        const nlohmann::json& l = (*layers)[i];
        if (!l.is_object()) return fail(at, "an object");
        std::string layerName = i == 0 ? "Base Layer" : "Layer " + std::to_string(i);
        float weight = i == 0 ? 1.0f : 0.0f;
        std::string defaultState;
        if (!r.String(l, "name", at, layerName, false) || !r.Number(l, "weight", at, weight) ||
            !r.String(l, "defaultState", at, defaultState, false))
            return nullptr;
        AnimatorLayer& layer = controller->_layers.emplace_back(std::move(layerName), weight);
        const nlohmann::json* states = r.Array(l, "states", at, true, ok);
        if (!ok) return nullptr;
        for (std::size_t s = 0; s < states->size(); ++s)
            if (!ReadState(r, (*states)[s], at + ".states[" + std::to_string(s) + "]", layer)) return nullptr;
        if (!defaultState.empty()) layer.SetDefaultState(defaultState);
        if (const nlohmann::json* transitions = r.Array(l, "transitions", at, false, ok))
            for (std::size_t t = 0; t < transitions->size(); ++t)
                if (!ReadTransition(r, (*transitions)[t], at + ".transitions[" + std::to_string(t) + "]",
                                    layer))
                    return nullptr;
        if (!ok) return nullptr;
    }
    if (std::string problem = controller->Validate(); !problem.empty()) {
        error = root + ": " + problem;
        return nullptr;
    }
    return controller;
}

} // namespace eng
