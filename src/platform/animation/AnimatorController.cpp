/*
 * Builds the state machines that animators play, through chained calls in code or from JSON. Names
 * are hashed as they come in and matched by hash from then on, which is why Validate refuses two
 * names in one list with the same hash. Each added state or transition makes its layer's route
 * table anew, so play only reads ready slices of it. FromJson reads leniently, goes through the
 * same Add calls and leaves it to Validate at the end whether the result can be used at all.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/animation/Crc32.h"
#include "platform/services/DataField.h"
#include "platform/services/Log.h"

namespace eng {

namespace {

// Ignores case for ASCII letters only and does not depend on the locale. The sizes are compared
// first, which keeps the index inside both strings.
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
    // Keeps the list sorted by time, the order in which FireEvents walks it. upper_bound puts an
    // equal time behind those already there: adding 0.5 to 0.2, 0.5, 0.9 places it third, so
    // events at the same time fire in the order they were added.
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
    // Hashed before the name is moved away. The parameter need not exist yet, since it is looked
    // up by this hash later; each further call adds a condition that must hold as well.
    const std::int32_t hash = ShortNameHash(parameter);
    conditions.push_back(AnimatorCondition{std::move(parameter), hash, mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    // Counted in cycles of the source state: 0.9 is reached in every cycle, while 2 is reached
    // after two full ones and stays so. The value is not checked here but in Validate.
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
    // The first state becomes the default unless SetDefaultState has already named one, even one
    // that is not added yet.
    if (!_hasDefault) {
        _hasDefault = true;
        _defaultStateHash = s.hash;
    }
    MakeRoutes();
    return s;
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    AnimatorTransition& t = _transitions.emplace_back();
    // For a transition from any state fromHash is 0 and means nothing, so fromAnyState has to be
    // tested before it. All hashes are taken before the strings are moved.
    t.fromAnyState = IsAnyState(from);
    t.fromHash = t.fromAnyState ? 0 : ShortNameHash(from);
    t.toHash = ShortNameHash(to);
    t.from = std::move(from);
    t.to = std::move(to);
    // Conditions and exit time may still be added through the returned reference, because a route
    // stores only the transition's index and its target.
    MakeRoutes();
    return t;
}

// Keeps only the hash, so the state may be added afterwards. One that never comes is found by
// Validate.
AnimatorLayer& AnimatorLayer::SetDefaultState(std::string_view name) {
    _hasDefault = true;
    _defaultStateHash = ShortNameHash(name);
    return *this;
}

int AnimatorLayer::FindState(std::int32_t hash) const {
    // The first match wins. Validate uses that to find duplicates: a later state with the same
    // hash gets an earlier index back.
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Made again whole at every state or transition added: controllers are built while a scene
// loads, and their animators then read the routes in play without touching the heap.
void AnimatorLayer::MakeRoutes() {
    // Lays the routes of all states end to end. With states A, B and transitions 0: A to B, 1: any
    // to A, 2: B to A, the list of transitions is 1, 0, 1, 2 and the starts are 0, 2, 4.
    _routes.clear();
    // One start more than there are states, so that the last state has an end too and a layer
    // without states still has one valid entry.
    _routeStart.assign(_states.size() + 1, 0);
    for (std::size_t s = 0; s < _states.size(); ++s) {
        _routeStart[s] = static_cast<std::uint32_t>(_routes.size());
        // Pass 0 takes the transitions from any state and pass 1 the state's own, each in the
        // order added. ChooseTransition takes the first that fits, so this order is the priority.
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < _transitions.size(); ++i) {
                const AnimatorTransition& t = _transitions[i];
                if (t.fromAnyState != (pass == 0)) continue;
                if (!t.fromAnyState && t.fromHash != _states[s].hash) continue;
                // The target is -1 while its state is not there yet; adding that state makes the
                // table again and fills it in. ChooseTransition passes over a route still at -1.
                _routes.push_back({static_cast<std::uint32_t>(i), FindState(t.toHash)});
            }
    }
    _routeStart[_states.size()] = static_cast<std::uint32_t>(_routes.size());
}

AnimatorLayer::Routes AnimatorLayer::RoutesFrom(int state) const {
    // The state must be between 0 and StateCount() - 1, as nothing is checked here; Evaluate
    // leaves out layers at -1 before it gets this far. The returned pointers hold until the routes
    // are made again.
    const std::size_t s = static_cast<std::size_t>(state);
    return {_routes.data() + _routeStart[s], _routes.data() + _routeStart[s + 1]};
}

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {
    // A controller built in code has its first layer from the start, at full weight; AddLayer then
    // adds the second.
    _layers.emplace_back("Base Layer", 1.0f);
}

// Duplicates are not refused here; lookups then find the first, and Validate reports the second.
// Animators size their values in Rebind, so a parameter added after that has no value in them
// until they bind again.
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

// Parameters are only ever added at the end, so the first with a hash stays where this controller
// found it. One not found yet is looked for again: it may be added later.
int AnimatorController::FindParameter(const AnimatorCondition& condition) const {
    // The owner is kept beside the index so that an index found in one controller is not used in
    // another. With a hit, checking conditions in every frame costs no search.
    if (condition.parameterOf == this) return condition.parameterIndex;
    const int index = FindParameter(condition.parameterHash);
    if (index >= 0) {
        condition.parameterIndex = index;
        condition.parameterOf = this;
    }
    return index;
}

// Returns the first problem found as text, or an empty string when there is none. Names and hashes
// are checked before the transitions that refer to them.
std::string AnimatorController::Validate() const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        const AnimatorParameter& p = _parameters[i];
        if (p.name.empty()) return "parameter #" + std::to_string(i) + " has an empty name";
        // The search returns the first parameter with this hash, so any other index than i means
        // an earlier one has it, be it the same name again or a different name that collides.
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
            // A transition from that name would be read as one from any state, so such a state
            // could not be named as a source.
            if (IsAnyState(s.name)) return where + "a state may not be called " + Quote(ANY_STATE);
            const int first = layer.FindState(s.hash);
            if (first != i)
                return where + "state " + Quote(s.name) + " has the same hash as " +
                       Quote(layer.State(first).name);
            // A length of 0 is allowed; ChooseTransition treats such a state as finished once it
            // has been played.
            if (!std::isfinite(s.length) || s.length < 0)
                return where + "state " + Quote(s.name) + ": length must be a non-negative number";
            if (!std::isfinite(s.speed)) return where + "state " + Quote(s.name) + ": speed must be a number";
            for (const AnimationEvent& e : s.events) {
                if (e.name.empty()) return where + "state " + Quote(s.name) + " has an event without a name";
                // Both ends are allowed: in a state of 2 s an event may lie at 0 or at 2. A state
                // of length 0 can only have events at 0.
                if (!std::isfinite(e.time) || e.time < 0 || e.time > s.length)
                    return where + "state " + Quote(s.name) + ": event " + Quote(e.name) +
                           " lies outside the state's length";
            }
        }
        // A layer with no states passes, as animators leave it idle.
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
                // Looks up by hash and not through the condition, so validating leaves no
                // remembered index behind.
                const int index = FindParameter(c.parameterHash);
                if (index < 0) return what + "unknown parameter " + Quote(c.parameter);
                const ParameterType type = Parameter(index).type;
                const bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
                const bool isFlag = type == ParameterType::Bool || type == ParameterType::Trigger;
                // Flag modes go with bools and triggers, number modes with floats and ints: Equals
                // on a bool fails as false against true. IfNot on a trigger passes that first test
                // and is refused by the second, since a trigger can only be waited for.
                if (flagMode != isFlag || (type == ParameterType::Trigger && c.mode != ConditionMode::If))
                    return what + "the condition does not suit the type of parameter " + Quote(c.parameter);
            }
        }
    }
    return {};
}

namespace {

// FromJson reads as the data files are read (platform/services/DataField.h): a missing optional
// value takes its default quietly, a mistyped or out-of-range one takes it with a warning naming
// the file and the field, and a record that cannot be read without a name or a time is skipped
// with a warning.

constexpr float FLOAT_RANGE = std::numeric_limits<float>::max();
// ReadParameter casts the position in this list to the enum, so the two must change together.
constexpr std::array<const char*, 4> PARAMETER_TYPES{"trigger", "bool", "float", "int"}; // ParameterType order
// Bound to ConditionMode in the same way, through the cast in ReadCondition.
constexpr std::array<const char*, 6> CONDITION_MODES{"if", "ifNot", "greater", "less", "equals", "notEqual"};

// An optional value: its default when absent, else read by `read` (which warns on a bad value).
template <class T, class Read> T Optional(const Field& f, T fallback, Read read) {
    return f.Present() ? read(f, fallback) : fallback;
}

float OptionalNumber(const Field& f, float min, float fallback) {
    return Optional(f, fallback, [min](const Field& v, float d) { return v.Number(min, FLOAT_RANGE, d); });
}

bool OptionalBool(const Field& f, bool fallback) {
    return Optional(f, fallback, [](const Field& v, bool d) { return v.Boolean(d); });
}

// A name the record cannot do without; none skips the record with a line.
std::optional<std::string> RequiredName(const Field& record, const char* key) {
    const Field name = record.Child(key);
    // An empty result has been reported already, so callers only have to leave the record out.
    std::optional<std::string> text = name.String();
    if (!text) name.Note(name.Where() + ": " + (name.Present() ? "expected a string that is not empty" : "missing") + "; skipped");
    return text;
}

// A parameter's default: true/false or a number the type can hold; 0 otherwise.
double ReadDefault(const Field& f, ParameterType type) {
    if (!f.Present()) return 0;
    // A boolean is accepted for every type, so true gives a float or int parameter the default 1.
    // A number for a bool or trigger is kept as it is, and Rebind takes any value but 0 as set.
    if (f.BooleanProblem().empty()) return f.Boolean(false) ? 1 : 0;
    if (type == ParameterType::Int)
        return f.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
    return f.Number(-FLOAT_RANGE, FLOAT_RANGE, 0);
}

void ReadParameter(const Field& p, AnimatorController& controller) {
    if (!p.IsObject()) return p.Note(p.Where() + ": expected an object; skipped");
    std::optional<std::string> name = RequiredName(p, "name");
    if (!name) return;
    const Field typeField = p.Child("type");
    // An unknown type drops the parameter, as no type can be assumed for it. If a condition names
    // it, Validate then refuses the whole controller as having an unknown parameter.
    if (const std::string problem = typeField.NameProblem(PARAMETER_TYPES.data(), PARAMETER_TYPES.size()); !problem.empty())
        return typeField.Note(typeField.Where() + ": " + problem + "; skipped");
    const auto type = static_cast<ParameterType>(typeField.OneOf(PARAMETER_TYPES, 0));
    controller.AddParameter(std::move(*name), type, ReadDefault(p.Child("default"), type));
}

// Reads three forms: a trigger, a bool with an optional value that defaults to true, or a
// parameter with mode and threshold. The first key found decides, so an object with both "trigger"
// and "bool" is read as a trigger.
void ReadCondition(const Field& c, AnimatorTransition& t) {
    if (!c.IsObject()) return c.Note(c.Where() + ": expected an object; skipped");
    if (c.Has("trigger")) {
        if (std::optional<std::string> name = RequiredName(c, "trigger")) t.WhenTrigger(std::move(*name));
        // Leaves even when the name was bad, so that the record is not tried as another form and
        // reported twice.
        return;
    }
    if (c.Has("bool")) {
        if (std::optional<std::string> name = RequiredName(c, "bool")) t.WhenBool(std::move(*name), OptionalBool(c.Child("value"), true));
        return;
    }
    std::optional<std::string> name = RequiredName(c, "parameter");
    if (!name) return;
    const Field modeField = c.Child("mode");
    // Checked before the cast, so the fallback 0 given to OneOf does not turn a misspelt mode into
    // "if".
    if (const std::string problem = modeField.NameProblem(CONDITION_MODES.data(), CONDITION_MODES.size()); !problem.empty())
        return modeField.Note(modeField.Where() + ": " + problem + "; skipped");
    const auto mode = static_cast<ConditionMode>(modeField.OneOf(CONDITION_MODES, 0));
    t.When(std::move(*name), mode, OptionalNumber(c.Child("threshold"), -FLOAT_RANGE, 0));
}

void ReadState(const Field& s, AnimatorLayer& layer) {
    if (!s.IsObject()) return s.Note(s.Where() + ": expected an object; skipped");
    std::optional<std::string> name = RequiredName(s, "name");
    if (!name) return;
    // Read ahead of the events because it limits their times: with the length left out it is 1,
    // and an event at 1.5 is skipped.
    const float length = OptionalNumber(s.Child("length"), 0, 1);
    AnimatorState& state = layer.AddState(std::move(*name), length, OptionalBool(s.Child("loop"), false));
    // Negative speeds are let through, and Evaluate runs such a state backwards.
    state.speed = OptionalNumber(s.Child("speed"), -FLOAT_RANGE, 1);
    for (const Field& e : s.Child("events").Elements()) {
        if (!e.IsObject()) {
            e.Note(e.Where() + ": expected an object; skipped");
            continue;
        }
        std::optional<std::string> eventName = RequiredName(e, "name");
        const Field time = e.Child("time");
        if (!eventName) continue;
        if (const std::string problem = time.NumberProblem(0, length); !problem.empty()) {
            time.Note(time.Where() + ": " + problem + "; skipped");
            continue;
        }
        // The file may list events in any order, since AddEvent sorts them in.
        state.AddEvent(time.NumberValue(), std::move(*eventName));
    }
}

void ReadTransition(const Field& t, AnimatorLayer& layer) {
    if (!t.IsObject()) return t.Note(t.Where() + ": expected an object; skipped");
    // Both names are read before either is tested, so a record lacking both gets both lines in one
    // load.
    std::optional<std::string> from = RequiredName(t, "from");
    std::optional<std::string> to = RequiredName(t, "to");
    if (!from || !to) return;
    AnimatorTransition& transition = layer.AddTransition(std::move(*from), std::move(*to));
    // A key that is present but unusable still sets an exit time, of 1, so the transition waits
    // for one full cycle instead of losing its wait.
    if (t.Has("exitTime")) transition.ExitTime(t.Child("exitTime").Number(0, FLOAT_RANGE, 1));
    transition.CanTransitionToSelf(OptionalBool(t.Child("canTransitionToSelf"), false));
    for (const Field& c : t.Child("conditions").Elements()) ReadCondition(c, transition);
}

// A list the controller may leave out; anything but an array reads as empty, with a line.
std::vector<Field> List(const Field& owner, const char* key) {
    const Field list = owner.Child(key);
    if (list.Present() && !list.IsArray()) list.Warn("expected an array", "none");
    return list.Elements();
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string& error,
                                                                 std::string_view file) {
    // Cleared first so that text from an earlier call does not remain after a success. Each null
    // return below sets it.
    error.clear();
    const Field top(&json, "", file);
    if (!top.IsObject()) {
        error = top.Where() + ": expected an object";
        return nullptr;
    }
    const Field nameField = top.Child("name");
    auto controller = std::make_shared<AnimatorController>(nameField.Present() ? nameField.String("Controller") : "Controller");
    for (const Field& p : List(top, "parameters")) ReadParameter(p, *controller);

    const Field layers = top.Child("layers");
    // Unlike parameters, layers are required: a missing list, a wrong type and an empty array each
    // end the load with their own message.
    if (!layers.IsArray() || layers.Size() == 0) {
        error = layers.Where() + ": " + (!layers.Present() ? "missing" : layers.IsArray() ? "needs at least one layer" : "expected an array");
        return nullptr;
    }
    // Drops the layer made by the constructor, or the file's first layer would land at index 1.
    controller->_layers.clear();
    for (const Field& l : layers.Elements()) {
        const std::size_t i = controller->_layers.size();
        // Defaults depend on the position: the first layer gets "Base Layer" and weight 1, the
        // second "Layer 1" and weight 0.
        std::string layerName = i == 0 ? "Base Layer" : "Layer " + std::to_string(i);
        float weight = i == 0 ? 1.0f : 0.0f;
        // Kept as an empty layer and not skipped, because callers address layers by index and the
        // ones after it would move down.
        if (!l.IsObject()) l.Warn("expected an object", "an empty layer");
        layerName = Optional(l.Child("name"), layerName, [](const Field& v, const std::string& d) { return v.String(d); });
        weight = Optional(l.Child("weight"), weight, [](const Field& v, float d) { return v.Number(0, 1, d); });
        // The reference is used only within this round, before the next layer is added to the
        // list.
        AnimatorLayer& layer = controller->_layers.emplace_back(std::move(layerName), weight);
        for (const Field& s : List(l, "states")) ReadState(s, layer);
        // Comes after the states and so replaces the default that the first of them set; without a
        // usable name that first one stays.
        if (const std::optional<std::string> state = l.Child("defaultState").String()) layer.SetDefaultState(*state);
        for (const Field& t : List(l, "transitions")) ReadTransition(t, layer);
    }
    // Records skipped above can surface here: a transition to a state that was left out makes the
    // load fail, though the skip itself was only a warning.
    if (std::string problem = controller->Validate(); !problem.empty()) {
        error = std::string(file) + ": " + problem;
        return nullptr;
    }
    return controller;
}

} // namespace eng
