/*
 * Checks how an animator controller is assembled, by builder calls and from JSON, without playing
 * it. The faulty builder calls tried here go through without complaint, and Validate then reports
 * them: an empty string means the controller is consistent, otherwise the message names the
 * culprit. FromJson applies such checks too, but returns null and puts the path of the bad field,
 * or the unknown name, into its error string. The tables of bad input compare only a part of each
 * message, so the rest of the wording is free to change.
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
    // Added at 0.8, 0.1 and 0.5 s; the checks below expect them sorted by time, whatever the order
    // of the calls.
    c.AddState("Slide", 0.9f).AddEvent(0.8f, "SlideOff").AddEvent(0.1f, "SlideOn").AddEvent(0.5f, "Mid");
    c.AddTransition("Idle", "Slide").WhenTrigger("Jump").WhenBool("Run", false);
    c.AddTransition(std::string(eng::ANY_STATE), "Idle").ExitTime(0.5f);

    EXPECT_EQ(c.Validate(), "");
    const eng::AnimatorLayer& base = c.Layer(0);
    EXPECT_EQ(base.DefaultState(), base.FindState(eng::ShortNameHash("Idle")))
        << "first state is the default";
    const eng::AnimatorState& slide = base.State(base.FindState(eng::ShortNameHash("Slide")));
    ASSERT_EQ(slide.events.size(), 3u);
    EXPECT_EQ(slide.events[0].name, "SlideOn");
    EXPECT_EQ(slide.events[1].name, "Mid");
    EXPECT_EQ(slide.events[2].name, "SlideOff");

    const auto& transitions = base.Transitions();
    ASSERT_EQ(transitions.size(), 2u);
    ASSERT_EQ(transitions[0].conditions.size(), 2u);
    // WhenBool with false is stored as the mode IfNot, not as a value to compare with.
    EXPECT_EQ(transitions[0].conditions[1].mode, ConditionMode::IfNot);
    EXPECT_TRUE(transitions[1].fromAnyState);
    EXPECT_TRUE(transitions[1].hasExitTime);

    // A reference handed out by the builder stays valid while more states are added.
    eng::AnimatorState& first = c.AddState("A", 1);
    // A hundred additions would force a plain vector of states to reallocate and leave first
    // dangling, so the states need storage that does not move.
    for (int i = 0; i < 100; ++i)
        c.AddState("S" + std::to_string(i), 1);
    first.AddEvent(0.2f, "Late");
    EXPECT_EQ(base.State(base.FindState(eng::ShortNameHash("A"))).events.size(), 1u);
}

struct ValidateCase {
    const char* label;
    // Breaks a controller that is valid beforehand and holds the trigger Jump and the looping
    // states Idle and Run.
    std::function<void(AnimatorController&)> spoil;
    const char* expected; // part of the message
};

TEST(AnimationController, ValidateNamesTheProblem) {
    // The row with "any state" in lower case shows that the reserved name is matched without
    // regard to case. The late events lie past their state's length: 0.6 in a state of 0.5 s, and
    // 2 in a state of 1 s on the second layer.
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
             // Speed has to exist, or the message would be about an unknown parameter rather than
             // its type.
             c.AddFloat("Speed");
             c.AddTransition("Idle", "Run").WhenBool("Speed", true);
         },
         "does not suit"},
        {"comparison on a trigger",
         [](AnimatorController& c) {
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
        AnimatorController c;
        c.AddTrigger("Jump");
        c.AddState("Idle", 1, true);
        c.AddState("Run", 1, true);
        // Shows the starting point to be valid in each round, so the message checked below can
        // only come from spoil.
        ASSERT_EQ(c.Validate(), "");
        vc.spoil(c);
        EXPECT_NE(c.Validate().find(vc.expected), std::string::npos) << vc.label << ": " << c.Validate();
    }
}

// Stand is named as default although Run comes first, so that reading defaultState can be told
// from falling back on the first state. The transitions cover a bool test, a trigger from any
// state, a bare exit time and a numeric comparison, and Face leaves out defaultState and
// transitions, which are optional.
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
    // FromJson takes a parsed document. Text that is not JSON would make parse throw and never
    // reach error.
    auto c = AnimatorController::FromJson(nlohmann::json::parse(GOOD_JSON), error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(c->Name(), "Pursuer");
    ASSERT_EQ(c->ParameterCount(), 4);
    EXPECT_EQ(c->Parameter(0).type, ParameterType::Bool);
    // Defaults of all types are kept as one number, so true becomes 1.
    EXPECT_EQ(c->Parameter(0).defaultValue, 1);
    EXPECT_EQ(c->Parameter(3).defaultValue, 3);
    ASSERT_EQ(c->LayerCount(), 2);
    const eng::AnimatorLayer& base = c->Layer(0);
    EXPECT_EQ(base.Name(), "Base");
    EXPECT_EQ(base.State(base.DefaultState()).name, "Stand");
    EXPECT_FLOAT_EQ(base.State(base.DefaultState()).speed, 2);
    EXPECT_TRUE(base.State(0).loop);
    ASSERT_EQ(base.State(0).events.size(), 1u);
    EXPECT_FLOAT_EQ(base.State(0).events[0].time, 0.4f);
    ASSERT_EQ(base.Transitions().size(), 4u);
    EXPECT_TRUE(base.Transitions()[1].fromAnyState);
    EXPECT_TRUE(base.Transitions()[2].hasExitTime);
    EXPECT_EQ(base.Transitions()[3].conditions[0].mode, ConditionMode::Less);
    EXPECT_FLOAT_EQ(c->Layer(1).DefaultWeight(), 0.25f);
}

struct BadJsonCase {
    const char* json;
    const char* expected; // the field the message must name
};

TEST(AnimationController, RejectsBadJsonNamingTheField) {
    // 1e300 is a finite double but far above the largest float, about 3.4e38, so it gets its own
    // message. Rows with just a name for a state show that length may be left out, since the error
    // they expect comes from a transition. The rows faulting a parameter have an empty state list,
    // yet the parameter must be the one reported.
    const BadJsonCase cases[] = {
        {R"([1, 2])", "controller: expected an object"},
        {R"({"name": "X"})", "layers: expected an array (missing)"},
        {R"({"layers": []})", "layers: expected at least one layer"},
        {R"({"layers": [{"states": [{"length": 1}]}]})", "layers[0].states[0].name"},
        {R"({"layers": [{"states": [{"name": "A", "length": "long"}]}]})",
         "layers[0].states[0].length: expected a number"},
        {R"({"layers": [{"states": [{"name": "A", "length": -2}]}]})", "layers[0].states[0].length"},
        {R"({"layers": [{"states": [{"name": "A", "length": 1e300}]}]})",
         "layers[0].states[0].length: expected a finite number within single precision"},
        {R"({"layers": [{"states": [{"name": "A", "loop": 1}]}]})", "states[0].loop: expected true or false"},
        {R"({"layers": [{"states": [{"name": "A", "events": [{"name": "E"}]}]}]})", "events[0].time"},
        {R"({"parameters": [{"name": "P", "type": "string"}], "layers": [{"states": []}]})",
         "parameters[0].type"},
        {R"({"parameters": [{"name": "P", "type": "bool", "default": "yes"}], "layers": [{"states": []}]})",
         "parameters[0].default"},
        {R"({"parameters": {"name": "P"}, "layers": [{"states": []}]})", "parameters: expected an array"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A"}]}]})", "transitions[0].to"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
         "unknown state 'B'"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "P", "mode": "bigger"}]}]}]})",
         "conditions[0].mode"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"trigger": "Missing"}]}]}]})",
         "unknown parameter 'Missing'"},
    };
    for (const BadJsonCase& bc : cases) {
        std::string error;
        auto c = AnimatorController::FromJson(nlohmann::json::parse(bc.json), error);
        EXPECT_FALSE(c) << bc.json;
        EXPECT_NE(error.find(bc.expected), std::string::npos) << bc.json << "\n  got: " << error;
    }
}

// Defaults the parameter cannot hold are clamped to the nearest value it can, with a log line;
// converting 1e20 to an int unchecked would be undefined.
TEST(AnimationController, OutOfRangeDefaultsAreClampedWithALogLine) {
    eng::Log log(eng::LogLevel::Error, true);
    log.SetStderrEnabled(false);
    eng::Log* previous = eng::Log::Current();
    // FromJson is given no log, so its warnings are caught by making this one current.
    eng::Log::SetCurrent(&log);
    std::string error;
    // Int defaults must lie within -2147483648 to 2147483647. 1e20 and -3e9 fall outside and go to
    // the nearer end, 1e300 goes to the largest float, and Fine sits exactly on the limit, so it
    // is kept.
    auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [
        {"name": "Huge", "type": "int", "default": 1e20},
        {"name": "Deep", "type": "int", "default": -3e9},
        {"name": "Wide", "type": "float", "default": 1e300},
        {"name": "Fine", "type": "int", "default": 2147483647}
      ],
      "layers": [{"states": [{"name": "A"}]}]})"),
                                          error);
    // Restored before the first assertion: a failing ASSERT returns at once and would leave the
    // current log pointing at the destroyed local one.
    eng::Log::SetCurrent(previous);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->Parameter(0).defaultValue, 2147483647.0);
    EXPECT_EQ(c->Parameter(1).defaultValue, -2147483648.0);
    EXPECT_EQ(c->Parameter(2).defaultValue, static_cast<double>(std::numeric_limits<float>::max()));
    EXPECT_EQ(c->Parameter(3).defaultValue, 2147483647.0);
    // Three and not four: the value on the limit must not be logged.
    EXPECT_EQ(log.Count("out of range for its type"), 3) << ::testing::PrintToString(log.Lines());
    // The line has to name the field and the value as given, not the clamped one.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "parameters[0].default 1e+20"));
}

} // namespace
