/*
 * Builds animator controllers two ways, through chained builder calls and from JSON text, and
 * checks what comes out. The builder tests spoil a valid controller one change at a time and look
 * for the resulting message from Validate. The JSON tests separate two outcomes of FromJson: a
 * null result with an error text, or a usable controller with a warning logged for what was
 * replaced or dropped. Tests that provoke warnings install a CapturedLog before the read, since
 * that is where they look for the lines. Expected messages are matched as substrings, so the
 * tables below fix the field path and the reason but not always the whole sentence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Crc32.h"
#include "platform/services/Log.h"

namespace {

using eng::AnimatorController;
using eng::ConditionMode;
using eng::ParameterType;

TEST(AnimationController, BuilderKeepsDefaultsOrderAndHashes) {
    AnimatorController c("Hero");
    c.AddTrigger("Jump");
    c.AddBool("Run", true);
    c.AddState("Idle", 1.0f, true);
    // The events are added as 0.8, 0.1, 0.5 on purpose: they are expected back as SlideOn, Mid,
    // SlideOff, so the order must come from their times and not from the calls. All three lie
    // within the 0.9 length, which Validate requires.
    c.AddState("Slide", 0.9f).AddEvent(0.8f, "SlideOff").AddEvent(0.1f, "SlideOn").AddEvent(0.5f, "Mid");
    // Both conditions land on one transition in call order, so index 1 below is the bool test.
    // Asking for false is stored as the mode IfNot rather than as a value to compare with.
    c.AddTransition("Idle", "Slide").WhenTrigger("Jump").WhenBool("Run", false);
    // This transition has no condition and passes validation only because of its exit time.
    c.AddTransition(std::string(eng::ANY_STATE), "Idle").ExitTime(0.5f);

    // An empty string is the success result; any problem would be returned as text.
    EXPECT_EQ(c.Validate(), "");
    // The reference is used again at the end of the test, after about a hundred more states have
    // been added, so it has to survive that growth as well.
    const eng::AnimatorLayer& base = c.Layer(0);
    // States are looked up by the hash of their name, and both calls give an index that State
    // accepts. Nothing set a default here, so Idle wins by having been added first.
    EXPECT_EQ(base.DefaultState(), base.FindState(eng::ShortNameHash("Idle")))
        << "first state is the default";
    const eng::AnimatorState& slide = base.State(base.FindState(eng::ShortNameHash("Slide")));
    // The size is asserted, not just expected, because the indexing that follows would read out of
    // range on a shorter list.
    ASSERT_EQ(slide.events.size(), 3u);
    EXPECT_EQ(slide.events[0].name, "SlideOn");
    EXPECT_EQ(slide.events[1].name, "Mid");
    EXPECT_EQ(slide.events[2].name, "SlideOff");

    const auto& transitions = base.Transitions();
    ASSERT_EQ(transitions.size(), 2u);
    ASSERT_EQ(transitions[0].conditions.size(), 2u);
    EXPECT_EQ(transitions[0].conditions[1].mode, ConditionMode::IfNot);
    EXPECT_TRUE(transitions[1].fromAnyState);
    EXPECT_TRUE(transitions[1].hasExitTime);

    // A reference handed out by the builder stays valid while more states are added.
    eng::AnimatorState& first = c.AddState("A", 1);
    // A hundred additions are enough to make a contiguous array reallocate several times, which
    // would leave the earlier reference dangling.
    for (int i = 0; i < 100; ++i)
        c.AddState("S" + std::to_string(i), 1);
    // Writing through the old reference and then finding the event by a fresh lookup proves that
    // both name the same state, not a stale copy.
    first.AddEvent(0.2f, "Late");
    EXPECT_EQ(base.State(base.FindState(eng::ShortNameHash("A"))).events.size(), 1u);
}

// One way to break a valid controller: the callback makes the change and the message fragment
// identifies the problem it must cause.
struct ValidateCase {
    const char* label;
    std::function<void(AnimatorController&)> spoil;
    const char* expected; // part of the message
};

TEST(AnimationController, ValidateNamesTheProblem) {
    const ValidateCase cases[] = {
        {"unknown target", [](AnimatorController& c) { c.AddTransition("Idle", "Jmp").WhenTrigger("Jump"); },
         "unknown state 'Jmp'"},
        {"unknown source", [](AnimatorController& c) { c.AddTransition("Nope", "Idle").WhenTrigger("Jump"); },
         "unknown state 'Nope'"},
        {"unknown parameter",
         [](AnimatorController& c) { c.AddTransition("Idle", "Run").WhenTrigger("Jmp"); },
         "unknown parameter 'Jmp'"},
        {"bool test on a float",
         [](AnimatorController& c) {
             // The float has to exist first; otherwise the case would stop at an unknown parameter
             // instead of reaching the mismatch of type and test.
             c.AddFloat("Speed");
             c.AddTransition("Idle", "Run").WhenBool("Speed", true);
         },
         "does not suit"},
        {"comparison on a trigger",
         [](AnimatorController& c) {
             // Jump is declared as a trigger in the shared setup, so the name resolves and only
             // the comparison mode is at fault.
             c.AddTransition("Idle", "Run").When("Jump", ConditionMode::Greater, 1);
         },
         "does not suit"},
        {"duplicate state", [](AnimatorController& c) { c.AddState("Run", 1); },
         "state 'Run' has the same hash"},
        {"duplicate parameter", [](AnimatorController& c) { c.AddBool("Jump"); },
         "parameter 'Jump' has the same hash"},
        {"event past the end",
         [](AnimatorController& c) { c.AddState("Short", 0.5f).AddEvent(0.6f, "Late"); },
         "event 'Late' lies outside"},
        {"negative length", [](AnimatorController& c) { c.AddState("Neg", -1); }, "length must be"},
        {"state named like any state", [](AnimatorController& c) { c.AddState("any state", 1); },
         "may not be called"},
        {"missing default", [](AnimatorController& c) { c.Layer(0).SetDefaultState("Gone"); },
         "default state"},
        {"unconditional transition", [](AnimatorController& c) { c.AddTransition("Idle", "Run"); },
         "needs a condition or an exit time"},
        {"second layer checked too",
         [](AnimatorController& c) { c.AddLayer("Upper").AddState("Wave", 1).AddEvent(2, "Oops"); },
         "layer 'Upper'"},
    };
    for (const ValidateCase& vc : cases) {
        // Each case starts from a new controller, so one case's damage can't produce another's
        // message. The names Jump, Idle and Run set up here are what the callbacks refer to or
        // duplicate.
        AnimatorController c;
        c.AddTrigger("Jump");
        c.AddState("Idle", 1, true);
        c.AddState("Run", 1, true);
        // Checking the untouched controller first ties any later message to the spoiling step
        // alone.
        ASSERT_EQ(c.Validate(), "");
        vc.spoil(c);
        // The streamed text after the check is evaluated only when it fails, so the second
        // Validate call costs nothing on a passing run.
        EXPECT_NE(c.Validate().find(vc.expected), std::string::npos) << vc.label << ": " << c.Validate();
    }
}

// The sample is arranged so that file order and meaning differ: the default state Stand is listed
// second, and the second layer leaves out both its default state and its transitions. Its
// transitions cover a bool, a trigger from any state, a bare exit time and a numeric comparison,
// in that order, which the index checks in the test rely on.
const char* const GOOD_JSON = R"({
  "name": "Pursuer",
  "parameters": [
    {"name": "Idle", "type": "bool", "default": true},
    {"name": "Shoot", "type": "trigger"},
    {"name": "Speed", "type": "float", "default": 0.5},
    {"name": "Phase", "type": "int", "default": 3}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Stand",
     "states": [
       {"name": "Run", "length": 0.8, "loop": true, "events": [{"time": 0.4, "name": "Step"}]},
       {"name": "Stand", "length": 1, "loop": true, "speed": 2},
       {"name": "Fire", "length": 0.5}
     ],
     "transitions": [
       {"from": "Stand", "to": "Run", "conditions": [{"bool": "Idle", "value": false}]},
       {"from": "Any State", "to": "Fire", "conditions": [{"trigger": "Shoot"}]},
       {"from": "Fire", "to": "Stand", "exitTime": 1},
       {"from": "Run", "to": "Stand", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}
     ]},
    {"name": "Face", "weight": 0.25, "states": [{"name": "Blink", "length": 0.2, "loop": true}]}
  ]
})";

TEST(AnimationController, LoadsFromJson) {
    std::string error;
    // The text is parsed before FromJson sees it, so malformed JSON would throw here; FromJson
    // deals only with the shape and values of a parsed document.
    auto c = AnimatorController::FromJson(nlohmann::json::parse(GOOD_JSON), error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(c->Name(), "Pursuer");
    ASSERT_EQ(c->ParameterCount(), 4);
    EXPECT_EQ(c->Parameter(0).type, ParameterType::Bool);
    // Defaults of all parameter types are read through one numeric field, so the JSON value true
    // arrives as 1.
    EXPECT_EQ(c->Parameter(0).defaultValue, 1);
    EXPECT_EQ(c->Parameter(3).defaultValue, 3);
    ASSERT_EQ(c->LayerCount(), 2);
    const eng::AnimatorLayer& base = c->Layer(0);
    EXPECT_EQ(base.Name(), "Base");
    // Stand has index 1, so this would fail if the loader ignored defaultState and kept the first
    // state, Run.
    EXPECT_EQ(base.State(base.DefaultState()).name, "Stand");
    EXPECT_FLOAT_EQ(base.State(base.DefaultState()).speed, 2);
    EXPECT_TRUE(base.State(0).loop);
    ASSERT_EQ(base.State(0).events.size(), 1u);
    EXPECT_FLOAT_EQ(base.State(0).events[0].time, 0.4f);
    ASSERT_EQ(base.Transitions().size(), 4u);
    EXPECT_TRUE(base.Transitions()[1].fromAnyState);
    EXPECT_TRUE(base.Transitions()[2].hasExitTime);
    // Transitions keep their file order; index 3 is Run to Stand with the "less" test on Speed.
    EXPECT_EQ(base.Transitions()[3].conditions[0].mode, ConditionMode::Less);
    EXPECT_FLOAT_EQ(c->Layer(1).DefaultWeight(), 0.25f);
}

// Catches the log lines of one read.
struct CapturedLog {
    eng::Log log{eng::LogLevel::Error, true};
    // Member initialisers run before the constructor body, so this reads the earlier log before
    // SetCurrent replaces it.
    eng::Log* previous = eng::Log::Current();
    CapturedLog() {
        log.SetStderrEnabled(false);
        eng::Log::SetCurrent(&log);
    }
    // The destructor body runs before the members are destroyed, so the current pointer is moved
    // off this log while it still exists.
    ~CapturedLog() { eng::Log::SetCurrent(previous); }
    std::string Lines() const { return ::testing::PrintToString(log.Lines()); }
};

struct BadJsonCase {
    const char* json;
    const char* expected; // the file and field the message must name
};

// Only what no controller can be made of fails the read, with the file and the field named.
TEST(AnimationController, RejectsWhatNoControllerCanBeMadeOfNamingFileAndField) {
    // Every text here is valid JSON, so each failure comes from FromJson. The case naming 'Base
    // Layer' gives its layer no name, which shows the name used in that situation.
    const BadJsonCase cases[] = {
        {R"([1, 2])", "pursuer.json: (top level): expected an object"},
        {R"({"name": "X"})", "pursuer.json: layers: missing"},
        {R"({"layers": {"states": []}})", "pursuer.json: layers: expected an array"},
        {R"({"layers": []})", "pursuer.json: layers: needs at least one layer"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
         "pursuer.json: layer 'Base Layer': transition A -> B: unknown state 'B'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"trigger": "Missing"}]}]}]})",
         "unknown parameter 'Missing'"},
        // The one condition is unreadable: left alone, the transition would fire on every frame.
        {R"({"parameters": [{"name": "P", "type": "float"}], "layers": [{"states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "P", "mode": "bigger"}]}]}]})",
         "needs a condition or an exit time"},
    };
    for (const BadJsonCase& bc : cases) {
        // Takes in the lines a read may log before it gives up, such as the warning for the
        // unknown mode "bigger".
        CapturedLog captured;
        std::string error;
        // The last argument is only a label for messages; the content comes from the parsed text,
        // and no such file is opened by the test.
        auto c = AnimatorController::FromJson(nlohmann::json::parse(bc.json), error, "pursuer.json");
        EXPECT_FALSE(c) << bc.json;
        EXPECT_NE(error.find(bc.expected), std::string::npos) << bc.json << "\n  got: " << error;
    }
}

// A document with one flaw, the warning it must log, and a predicate that inspects the controller
// built in spite of it.
struct FallbackCase {
    const char* json;
    const char* line; // the warning, naming the file and the field and what is used instead
    std::function<bool(const AnimatorController&)> read;
};

// A bad value takes its default and a record without its name or time is skipped, each with one
// warning; the rest of the controller reads as written.
TEST(AnimationController, BadValuesFallBackAndUnreadableRecordsAreSkippedWithALine) {
    // The explicit reference return type matters: with a deduced type the lambda would return a
    // copy of the state on every call.
    const auto state = [](const AnimatorController& c) -> const eng::AnimatorState& { return c.Layer(0).State(0); };
    // Numbers out of range are replaced, not clamped: a length of -2 becomes 1 and a weight of 3
    // becomes 0. An event at 2 in a state of length 1 is dropped instead, and dropping a nameless
    // state moves B up to index 0. In the last case the bad condition goes but the exit time keeps
    // the transition valid; without one, the same flaw rejects the whole controller in the test
    // above.
    const FallbackCase cases[] = {
        {R"({"layers": [{"states": [{"name": "A", "length": "long"}]}]})",
         "pursuer.json: layers[0].states[0].length: expected a number; using 1",
         [&](const AnimatorController& c) { return state(c).length == 1; }},
        {R"({"layers": [{"states": [{"name": "A", "length": -2}]}]})", "layers[0].states[0].length: expected a number from 0",
         [&](const AnimatorController& c) { return state(c).length == 1; }},
        {R"({"layers": [{"states": [{"name": "A", "length": 1e300}]}]})", "layers[0].states[0].length: expected a number from 0",
         [&](const AnimatorController& c) { return state(c).length == 1; }},
        {R"({"layers": [{"states": [{"name": "A", "loop": 1}]}]})", "layers[0].states[0].loop: expected true or false; using false",
         [&](const AnimatorController& c) { return !state(c).loop; }},
        {R"({"layers": [{"states": [{"name": "A", "speed": "fast"}]}]})", "layers[0].states[0].speed: expected a number; using 1",
         [&](const AnimatorController& c) { return state(c).speed == 1; }},
        {R"({"layers": [{"states": [{"name": "A"}]}, {"weight": 3, "states": [{"name": "B"}]}]})",
         "layers[1].weight: expected a number from 0 to 1, got 3; using 0",
         [](const AnimatorController& c) { return c.LayerCount() == 2 && c.Layer(1).DefaultWeight() == 0; }},
        {R"({"parameters": {"name": "P"}, "layers": [{"states": [{"name": "A"}]}]})", "parameters: expected an array; using none",
         [](const AnimatorController& c) { return c.ParameterCount() == 0; }},
        {R"({"parameters": [{"name": "P", "type": "bool", "default": "yes"}], "layers": [{"states": [{"name": "A"}]}]})",
         "parameters[0].default: expected a number; using 0",
         [](const AnimatorController& c) { return c.ParameterCount() == 1 && c.Parameter(0).defaultValue == 0; }},
        {R"({"layers": [{"states": [{"length": 1}, {"name": "B"}]}]})", "layers[0].states[0].name: missing; skipped",
         [](const AnimatorController& c) { return c.Layer(0).StateCount() == 1 && c.Layer(0).State(0).name == "B"; }},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"name": "E"}, {"name": "F", "time": 0.5}]}]}]})",
         "layers[0].states[0].events[0].time: missing; skipped",
         [&](const AnimatorController& c) { return state(c).events.size() == 1 && state(c).events[0].name == "F"; }},
        {R"({"layers": [{"states": [{"name": "A", "length": 1, "events": [{"name": "E", "time": 2}]}]}]})",
         "layers[0].states[0].events[0].time: expected a number from 0 to 1, got 2; skipped",
         [&](const AnimatorController& c) { return state(c).events.empty(); }},
        {R"({"parameters": [{"name": "P", "type": "string"}, {"name": "Q", "type": "int"}], "layers": [{"states": [{"name": "A"}]}]})",
         "parameters[0].type: unknown value \"string\"",
         [](const AnimatorController& c) { return c.ParameterCount() == 1 && c.Parameter(0).name == "Q"; }},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A"}, {"from": "A", "to": "A", "exitTime": 1}]}]})",
         "layers[0].transitions[0].to: missing; skipped",
         [](const AnimatorController& c) { return c.Layer(0).Transitions().size() == 1; }},
        {R"({"parameters": [{"name": "P", "type": "float"}], "layers": [{"states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "exitTime": 1, "conditions": [{"parameter": "P", "mode": "bigger"}]}]}]})",
         "layers[0].transitions[0].conditions[0].mode: unknown value \"bigger\"",
         [](const AnimatorController& c) { return c.Layer(0).Transitions()[0].conditions.empty(); }},
    };
    for (const FallbackCase& fc : cases) {
        // A new capture per case keeps the count of exactly one line from including warnings of
        // earlier cases.
        CapturedLog captured;
        std::string error;
        auto c = AnimatorController::FromJson(nlohmann::json::parse(fc.json), error, "pursuer.json");
        // The predicate dereferences the controller, so a null result has to end the test here.
        ASSERT_TRUE(c) << fc.json << "\n  error: " << error;
        EXPECT_TRUE(fc.read(*c)) << fc.json;
        // Counting by the file label catches a second, unexpected warning about the same flaw,
        // which the search for the expected line alone would miss.
        EXPECT_EQ(captured.log.Count("pursuer.json: "), 1) << fc.json << "\n  lines: " << captured.Lines();
        EXPECT_TRUE(captured.log.Contains(eng::LogLevel::Warning, fc.line)) << fc.json << "\n  lines: " << captured.Lines();
    }
}

// A default the parameter cannot hold (beyond the int range, beyond single precision) takes 0 with
// a line naming it; converting 1e20 to an int unchecked would be undefined.
TEST(AnimationController, DefaultsTheTypeCannotHoldFallBackWithALine) {
    CapturedLog captured;
    std::string error;
    // The bad values miss their ranges on both sides: 1e20 is above the largest 32-bit int, -3e9
    // is below the smallest, -2147483648, and 1e300 exceeds the float maximum of about 3.4e38. The
    // last two entries are good neighbours that must come through unchanged.
    auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [
        {"name": "Huge", "type": "int", "default": 1e20},
        {"name": "Deep", "type": "int", "default": -3e9},
        {"name": "Wide", "type": "float", "default": 1e300},
        {"name": "Fine", "type": "int", "default": 2147483647},
        {"name": "Half", "type": "float", "default": 0.5}
      ],
      "layers": [{"states": [{"name": "A"}]}]})"),
                                          error, "pursuer.json");
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->Parameter(0).defaultValue, 0);
    EXPECT_EQ(c->Parameter(1).defaultValue, 0);
    EXPECT_EQ(c->Parameter(2).defaultValue, 0);
    // The largest int must survive exactly. Single precision would round it to 2147483648, so this
    // also fails if the default passes through a float on the way.
    EXPECT_EQ(c->Parameter(3).defaultValue, 2147483647.0);
    EXPECT_EQ(c->Parameter(4).defaultValue, 0.5);
    // Three lines for three bad defaults also means that Fine and Half are accepted without a
    // fallback line of this kind.
    EXPECT_EQ(captured.log.Count("; using 0"), 3) << captured.Lines();
    EXPECT_TRUE(captured.log.Contains(eng::LogLevel::Warning, "pursuer.json: parameters[0].default: expected a whole number"))
        << captured.Lines();
}

} // namespace
