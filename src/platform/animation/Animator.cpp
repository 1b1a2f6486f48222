/*
 * Plays the state machines of a shared controller for one object. Evaluate moves each running
 * layer's clock, fires the events the clock passed over, then lets at most one transition replace
 * the layer's state. The setters only write parameter values, which transitions read at the next
 * evaluation, while Play, Rebind and transitions all change state through Enter. Event callbacks
 * run in the middle of an evaluation and may destroy the animator, swap its controller or change a
 * state, so liveness, controller and the layer's entry number are compared again after them.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/Crc32.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"

namespace eng {

namespace {

// A looping state shorter than a frame would otherwise fire its events without bound.
constexpr int MAX_LOOPS_PER_FRAME = 8;

// The window is open at its start because consecutive frames share a boundary: with (0, 0.5] and
// then (0.5, 1], an event at 0.5 fires once. The first advance after an entry is inclusive, or an
// event at time 0 would be missed.
bool InWindow(double t, double from, double to, bool inclusive) {
    return (inclusive ? t >= from : t > from) && t <= to;
}

// Whether the normalized exit time was reached in the window. Below 1 it recurs on every
// cycle, as in the engine we model; at 1 or more it is a threshold that stays passed.
bool ExitTimeReached(float exitTime, double from, double to, bool inclusive) {
    // With an exit time of 2.5 a clock at 2.6 passes, and so does every later one, so a condition
    // that comes true afterwards can still take the transition.
    if (exitTime >= 1) return to >= exitTime;
    // Tries the exit point of each cycle the window touches. For exit time 0.9 and a window from
    // 1.8 to 2.1, cycle 1 gives 1.9, a hit; from 0.95 to 1.05, neither 0.9 nor 1.9 lies inside.
    const double first = std::max(0.0, std::floor(from));
    for (double k = first; k <= std::floor(to); ++k)
        if (InWindow(k + exitTime, from, to, inclusive)) return true;
    return false;
}

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {
    // Binds first, so parameters and layers are in place before the world's animator system gets
    // to know this object. Without a current world it is not registered here.
    Rebind();
    if (World* world = World::CurrentOrNull()) {
        _createdFrame = world->FrameCount();
        world->Animators().Register(this);
    }
}

Animator::~Animator() {
    if (_system) _system->Unregister(this);
}

std::int32_t Animator::StringToHash(std::string_view name) {
    return ShortNameHash(name);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Warnings already given were about the old controller, so the same name may be reported again
    // for the new one. Rebind has to follow the pointer change, since the indices into _values and
    // _layers are the controller's own.
    _warned.clear();
    Rebind();
}

// Sizes both arrays to the controller, or to nothing without one. _entries is not reset, so a
// callback that rebinds still leaves each layer with an entry number that FireEvents has not seen.
void Animator::Rebind() {
    _values.assign(_controller ? static_cast<std::size_t>(_controller->ParameterCount()) : 0, Value{});
    for (std::size_t i = 0; i < _values.size(); ++i) {
        const AnimatorParameter& p = _controller->Parameter(static_cast<int>(i));
        _values[i].type = p.type;
        // All three forms are filled whatever the type: a default of 2.7 gives true, 2.7f and 2. A
        // trigger with a non-zero default therefore starts out set.
        _values[i].b = p.defaultValue != 0;
        // Controllers built in code are not clamped on the way in, so convert without overflow.
        const double d = std::isfinite(p.defaultValue) ? p.defaultValue : 0;
        _values[i].f = static_cast<float>(std::clamp<double>(d, -FLT_MAX, FLT_MAX));
        _values[i].i = static_cast<int>(std::clamp<double>(d, INT_MIN, INT_MAX));
    }
    _layers.assign(_controller ? static_cast<std::size_t>(_controller->LayerCount()) : 0, LayerState{});
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const AnimatorLayer& layer = _controller->Layer(static_cast<int>(i));
        _layers[i].weight = layer.DefaultWeight();
        const int state = layer.DefaultState();
        // Without a usable default the first state is entered. A layer with no states gets -1,
        // which Evaluate skips.
        Enter(static_cast<int>(i), state >= 0 ? state : (layer.StateCount() > 0 ? 0 : -1), 0);
    }
}

// Turns cycles into seconds: 0.5 in a state of 2 s starts at 1 s, and 2.25 at 4.5 s. The caller
// checks layer and state; -1 is the one state allowed that does not exist.
void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerState& l = _layers[static_cast<std::size_t>(layer)];
    l.state = state;
    l.time =
        state >= 0 ? static_cast<double>(normalizedTime) * _controller->Layer(layer).State(state).length : 0;
    l.fresh = true;
    // Entering the same state again also gets a new number, so a restart shows as a change. The
    // first number is 1, which keeps 0 for a layer that was never entered.
    l.entry = ++_entries;
}

// Remembers pairs of problem and id, so one id can be reported once as unknown and once as
// mistyped. For BadLayer the id is the layer number. It is const, with _warned mutable, because
// the getters warn too.
void Animator::WarnOnce(Problem problem, std::int32_t id, std::string_view name) const {
    for (const Warned& w : _warned)
        if (w.problem == problem && w.id == id) return;
    _warned.push_back({problem, id});
    std::string message = "Animator on '";
    message += IsAlive() ? GetGameObject().Name() : std::string("(unattached)");
    message += "': ";
    const std::string what = name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
    switch (problem) {
    case Problem::UnknownParameter:
        message += "no parameter " + what;
        break;
    case Problem::WrongType:
        message += "parameter " + what + " has another type";
        break;
    case Problem::UnknownState:
        message += "no state " + what;
        break;
    case Problem::BadLayer:
        message += "no layer " + what;
        break;
    }
    if (_controller) message += " in controller '" + _controller->Name() + "'";
    Debug::LogWarning(message);
}

// Two types are accepted because GetBool reads bools and triggers alike; the other callers pass
// one type twice. The index also fits _values, which Rebind lays out in the controller's parameter
// order. Without a controller every id counts as unknown.
int Animator::Resolve(std::int32_t id, std::string_view name, ParameterType a, ParameterType b) const {
    const int index = _controller ? _controller->FindParameter(id) : -1;
    if (index < 0) {
        WarnOnce(Problem::UnknownParameter, id, name);
        return -1;
    }
    const ParameterType type = _controller->Parameter(index).type;
    if (type != a && type != b) {
        WarnOnce(Problem::WrongType, id, name);
        return -1;
    }
    return index;
}

// A trigger is a flag and not a counter: setting it twice before an evaluation allows one use.
void Animator::SetTrigger(std::int32_t id, std::string_view name) {
    if (int i = Resolve(id, name, ParameterType::Trigger, ParameterType::Trigger); i >= 0)
        _values[i].b = true;
}

void Animator::ResetTrigger(std::int32_t id, std::string_view name) {
    if (int i = Resolve(id, name, ParameterType::Trigger, ParameterType::Trigger); i >= 0)
        _values[i].b = false;
}

void Animator::SetBool(std::int32_t id, bool value, std::string_view name) {
    if (int i = Resolve(id, name, ParameterType::Bool, ParameterType::Bool); i >= 0) _values[i].b = value;
}

bool Animator::GetBool(std::int32_t id, std::string_view name) const {
    const int i = Resolve(id, name, ParameterType::Bool, ParameterType::Trigger);
    return i >= 0 && _values[i].b;
}

void Animator::SetFloat(std::int32_t id, float value, std::string_view name) {
    if (int i = Resolve(id, name, ParameterType::Float, ParameterType::Float); i >= 0) _values[i].f = value;
}

float Animator::GetFloat(std::int32_t id, std::string_view name) const {
    const int i = Resolve(id, name, ParameterType::Float, ParameterType::Float);
    return i >= 0 ? _values[i].f : 0.0f;
}

void Animator::SetInteger(std::int32_t id, int value, std::string_view name) {
    if (int i = Resolve(id, name, ParameterType::Int, ParameterType::Int); i >= 0) _values[i].i = value;
}

int Animator::GetInteger(std::int32_t id, std::string_view name) const {
    const int i = Resolve(id, name, ParameterType::Int, ParameterType::Int);
    return i >= 0 ? _values[i].i : 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const std::int32_t hash = ShortNameHash(stateName);
    // This also catches an animator without a controller, whose LayerCount is 0, so _controller
    // may be used below. A refused call leaves the layer as it was.
    if (layer < 0 || layer >= LayerCount()) {
        WarnOnce(Problem::BadLayer, layer, {});
        return;
    }
    const int state = _controller->Layer(layer).FindState(hash);
    if (state < 0) {
        WarnOnce(Problem::UnknownState, hash, stateName);
        return;
    }
    Enter(layer, state, std::isfinite(normalizedTime) ? normalizedTime : 0);
}

int Animator::GetCurrentStateShortNameHash(int layer) const {
    return CurrentState(layer).shortNameHash;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= LayerCount()) return info;
    const LayerState& l = _layers[static_cast<std::size_t>(layer)];
    if (l.state < 0) return info;
    const AnimatorState& s = _controller->Layer(layer).State(l.state);
    info.shortNameHash = s.hash;
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    // The clock runs over all loops, so a 2 s state at 5 s reads 2.5: two cycles done and half of
    // the third. A state without length reads 0 until its clock has moved, then 1.
    info.normalizedTime = s.length > 0 ? static_cast<float>(l.time / s.length) : (l.time > 0 ? 1.0f : 0.0f);
    return info;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) {
        WarnOnce(Problem::BadLayer, layer, {});
        return;
    }
    // Evaluate does not read the weight, so a layer at 0 still takes transitions and fires its
    // events.
    _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    return _layers[static_cast<std::size_t>(layer)].weight;
}

bool Animator::CanRun() const {
    return IsActiveAndEnabled() && !GetGameObject().IsDestroyPending();
}

bool Animator::Deliver(std::string_view eventName) {
    const Ref<Animator> self(this);
    const auto& components = GetGameObject().Components();
    // The count is taken up front so that components added by a callback do not get this event;
    // the second bound covers components removed by one.
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        components[i]->OnAnimationEvent(eventName);
        // self is tested first, since CanRun would touch a destroyed animator. The loop also has
        // to stop before it reads the component list again, which belongs to the object.
        if (!self || !CanRun()) return false;
    }
    return true;
}

bool Animator::FireEvents(int layer, const AnimatorState& state, double from, double to, bool inclusive) {
    // A clock running backwards fires nothing, yet the layer may go on to its transitions.
    if (state.events.empty() || to < from) return true;
    const std::size_t index = static_cast<std::size_t>(layer);
    const std::uint64_t entry = _layers[index].entry;
    auto fire = [&](double offset) {
        for (const AnimationEvent& e : state.events) {
            if (!InWindow(offset + e.time, from, to, inclusive)) continue;
            if (!Deliver(e.name)) return false;
            // The size is checked before the entry because a callback may have bound a controller
            // with fewer layers. This comes after Deliver's result, which tells whether the
            // animator is still there to be read.
            if (index >= _layers.size() || _layers[index].entry != entry) return false;
        }
        return true;
    };
    if (!state.loop || state.length <= 0) return fire(0);
    const double length = state.length;
    // Starts at the cycle that holds `from`, or later if there are too many. With length 0.5, from
    // 0 and to 10, the last cycle is 20 and the first becomes 20 - 7 = 13, so the eight latest are
    // played and older ones dropped.
    double cycle = std::max(std::floor(from / length), std::floor(to / length) - (MAX_LOOPS_PER_FRAME - 1));
    for (; cycle * length <= to; ++cycle)
        if (!fire(cycle * length)) return false;
    return true;
}

// All conditions must hold. An empty list holds, which lets a transition depend on its exit time
// alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int index = _controller->FindParameter(c);
        if (index < 0) return false;
        const Value& v = _values[static_cast<std::size_t>(index)];
        const ParameterType type = v.type;
        const float number = type == ParameterType::Float ? v.f
                             : type == ParameterType::Int ? static_cast<float>(v.i)
                                                          : (v.b ? 1.0f : 0.0f);
        bool holds = false;
        switch (c.mode) {
        case ConditionMode::If:
            holds = v.b;
            break;
        case ConditionMode::IfNot:
            holds = !v.b;
            break;
        case ConditionMode::Greater:
            holds = number > c.threshold;
            break;
        case ConditionMode::Less:
            holds = number < c.threshold;
            break;
        case ConditionMode::Equals:
            holds = number == c.threshold;
            break;
        case ConditionMode::NotEqual:
            holds = number != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

const AnimatorLayer::Route* Animator::ChooseTransition(int layer, double fromTime, double toTime,
                                                       bool inclusive) const {
    const AnimatorLayer& data = _controller->Layer(layer);
    const LayerState& l = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& current = data.State(l.state);
    // A state without length has finished as soon as it has been played at all.
    const bool empty = current.length <= 0;
    // Exit times count in cycles, so the window is converted: 1.0 s to 1.9 s in a 2 s state is 0.5
    // to 0.95, which reaches 0.9. A state without length uses 0 to 1 inclusive, so exit times up
    // to 1 are reached at once.
    const double from = empty ? 0 : fromTime / current.length;
    const double to = empty ? 1 : toTime / current.length;
    if (empty) inclusive = true;
    // Transitions from any state are looked at first, then the current state's, each in order.
    for (const AnimatorLayer::Route& route : data.RoutesFrom(l.state)) {
        const AnimatorTransition& t = data.Transitions()[route.transition];
        // The flag holds back only transitions from any state; one that names the current state as
        // its source may lead back to it regardless.
        if (t.fromAnyState && t.toHash == current.hash && !t.canTransitionToSelf) continue;
        if (t.hasExitTime && !ExitTimeReached(t.exitTime, from, to, inclusive)) continue;
        if (route.to < 0 || !ConditionsHold(t)) continue;
        return &route;
    }
    return nullptr;
}

void Animator::Evaluate(float dt, float unscaledDt) {
    if (!_controller || !CanRun()) return;
    // Held for the whole evaluation: a callback may swap the controller, and the event names
    // handed out point into this one.
    const std::shared_ptr<const AnimatorController> controller = _controller;
    const Ref<Animator> self(this);
    const float delta = (_updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt) * _speed;
    for (int i = 0; i < static_cast<int>(_layers.size()); ++i) {
        // This reference is not used after FireEvents, where a callback may have rebuilt _layers;
        // the code below indexes again.
        LayerState& l = _layers[static_cast<std::size_t>(i)];
        if (l.state < 0) continue;
        const AnimatorState& state = controller->Layer(i).State(l.state);
        const double from = l.time;
        // A negative speed runs the clock back and stops it at 0.
        const double to = std::max(0.0, from + static_cast<double>(delta) * state.speed);
        const bool inclusive = l.fresh;
        const std::uint64_t entry = l.entry;
        // Stored before the events fire, so callbacks read the advanced time, and a Play made by
        // one is not overwritten afterwards.
        l.time = to;
        l.fresh = false;
        if (!FireEvents(i, state, from, to, inclusive)) {
            // A swapped controller ends the frame for all layers, because the remaining indices
            // belong to the old one.
            if (!self || !CanRun() || _controller != controller) return;
            continue; // a callback moved this layer to another state; that counts as its change
        }
        if (_layers[static_cast<std::size_t>(i)].entry != entry) continue;
        const AnimatorLayer::Route* route = ChooseTransition(i, from, to, inclusive);
        if (!route) continue;
        // The triggers that fired the transition are used up; other triggers stay set.
        for (const AnimatorCondition& c : controller->Layer(i).Transitions()[route->transition].conditions) {
            // The index cannot be -1 here, as ConditionsHold has just found each of these
            // parameters. Layers run in order, so a trigger used up by layer 0 is no longer set
            // when layer 1 chooses.
            Value& v = _values[static_cast<std::size_t>(controller->FindParameter(c))];
            if (v.type == ParameterType::Trigger) v.b = false;
        }
        // Time beyond the exit point is not carried over: the new state starts at 0, and its
        // events at 0 fire on the next advance.
        Enter(i, route->to, 0);
    }
}

} // namespace eng
