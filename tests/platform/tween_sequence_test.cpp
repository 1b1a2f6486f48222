/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them as a
 * unit. The tests build sequences through the Tweens functions, then move the world's tween engine
 * by hand with Advance, mostly in quarter seconds, which binary floats hold exactly. They compare
 * the written values, callback logs and the engine's active count at chosen moments. Callbacks
 * capture test locals by reference, so those locals have to outlive the last Advance of their
 * test.
 */
#include <string>
#include <vector>

#include "support/case_names.h"
#include "platform/core/GameObject.h"
#include "tween_test_world.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Sequence;
using eng::Tween;
namespace Tweens = eng::Tweens;

using TweenSequences = TweenWorld;

// The timeline works out as: move 0 to 1 s, scale joined to it at 0 to 0.5, interval 1 to 1.5,
// callback at 1.5, the late value 1.5 to 2. Insert puts the early value at 0.25 to 0.75 without
// pushing anything back, so the length stays 2 s.
TEST_F(TweenSequences, LayOutAppendJoinInsertIntervalsAndCallbacks) {
    eng::Transform& t = world.CreateObject("card").GetTransform();
    float early = 0;
    float late = 0;
    std::vector<std::string> log;
    Sequence s = Tweens::MakeSequence();
    s.Append(Tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Tweens::FloatRef(late, 1, 0.5f).SetEase(Ease::Linear))
        .Insert(0.25f, Tweens::FloatRef(early, 1, 0.5f).SetEase(Ease::Linear));
    s.OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2);

    // At 0.5 s the move is half done, the scale has just ended, and the early value is (0.5 -
    // 0.25) / 0.5 = 0.5 of its way.
    Advance(0.25f, 2);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);
    EXPECT_EQ(t.LocalScale(), glm::vec3(2));
    EXPECT_FLOAT_EQ(early, 0.5f);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(log.empty());
    // This stops exactly on 1.5 s: the callback placed there has to fire, while the tween that
    // starts there is still at 0.
    Advance(0.25f, 4);
    EXPECT_EQ(log, std::vector<std::string>{"callback"});
    EXPECT_EQ(late, 0);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(late, 0.5f);
    Advance(0.25f);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_EQ(late, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Once appended, the child gets its time from the sequence alone, so pausing the sequence holds
// the child too.
TEST_F(TweenSequences, ChildrenFollowTheSequenceNotTheirOwnClock) {
    float value = 0;
    Tween child = Tweens::FloatRef(value, 1, 1).SetEase(Ease::Linear);
    Sequence s = Tweens::MakeSequence();
    s.Append(child);
    s.Pause();
    // A full second is as long as the child itself; on its own clock it would have finished here.
    Advance(0.25f, 4);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(child.IsActive());
    s.Play();
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// InQuad turns half time into 0.5 * 0.5 = 0.25 of the timeline, and the linear child shows just
// that. The plain sequence passes time on unchanged, so its child shows its own default OutQuad: 1
// - 0.5 * 0.5 = 0.75.
TEST_F(TweenSequences, TheSequenceEaseWarpsTheTimelineAndChildrenKeepTheirOwn) {
    float linearChild = 0;
    float outQuadChild = 0;
    Sequence warped = Tweens::MakeSequence();
    warped.Append(Tweens::FloatRef(linearChild, 1, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Sequence plain = Tweens::MakeSequence();
    plain.Append(Tweens::FloatRef(outQuadChild, 1, 1));
    Advance(0.5f);
    EXPECT_FLOAT_EQ(linearChild, 0.25f);
    EXPECT_FLOAT_EQ(outQuadChild, 0.75f);
}

// Children are killed before the sequence reports its own kill, which the order of the log pins
// down.
TEST_F(TweenSequences, KillingASequenceKillsItsChildren) {
    float value = 0;
    std::vector<std::string> log;
    Tween child = Tweens::FloatRef(value, 1, 1).OnKill([&] { log.push_back("child"); });
    Sequence s = Tweens::MakeSequence();
    s.Append(child).OnKill([&] { log.push_back("sequence"); });
    Advance(0.25f);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"child", "sequence"}));
    const float held = value;
    Advance(0.25f, 4);
    EXPECT_EQ(value, held);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Both tweens share 0 to 1 s. The killed one keeps its value from 0.25 s, while the joined one
// goes on to 0.75.
TEST_F(TweenSequences, AChildKilledAloneLeavesTheRestRunning) {
    float a = 0;
    float b = 0;
    Tween first = Tweens::FloatRef(a, 1, 1).SetEase(Ease::Linear);
    Sequence s = Tweens::MakeSequence();
    s.Append(first).Join(Tweens::FloatRef(b, 1, 1).SetEase(Ease::Linear));
    Advance(0.25f);
    first.Kill();
    Advance(0.25f, 2); // the dead child is unlinked from the timeline along the way
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenSequences, AChildsDelayBecomesItsPlaceOnTheTimeline) {
    float value = 0;
    Sequence s = Tweens::MakeSequence();
    s.Append(Tweens::FloatRef(value, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Advance(0.25f, 2);
    EXPECT_EQ(value, 0);
    Advance(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// One loop lasts a second, so quarterSteps / 4 is the number of loops played. The callbacks field
// counts how often the callback at the end of the timeline has run by then.
struct SequenceLoopCase {
    LoopType type;
    int quarterSteps;
    float expectedX;
    int callbacks;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const SequenceLoopCase& c, std::ostream* os) {
    *os << (c.type == LoopType::Restart ? "restart" : c.type == LoopType::Yoyo ? "yoyo" : "incremental") << " after "
        << c.quarterSteps << " quarter seconds";
}

class SequenceLoops : public TweenWorld, public ::testing::WithParamInterface<SequenceLoopCase> {};

// Two moves of the same axis: rewinding for a new loop must leave the earlier child's value on top.
TEST_P(SequenceLoops, RewindOrMirrorTheTimeline) {
    eng::Transform& t = world.CreateObject("block").GetTransform();
    int callbacks = 0;
    Sequence s = Tweens::MakeSequence();
    s.Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(3, GetParam().type);
    Advance(0.25f, GetParam().quarterSteps);
    EXPECT_NEAR(t.LocalPosition().x, GetParam().expectedX, 1e-5f);
    EXPECT_EQ(callbacks, GetParam().callbacks);
}

// Five restart steps are 1.25 s: a quarter into loop two, x is 0.5. Five yoyo steps mirror that to
// 0.75 on the timeline, so x is 1.5. The backward pass does not fire the callback, which is why
// twelve yoyo steps count 2, from loops one and three, where restart counts 3.
INSTANTIATE_TEST_SUITE_P(Tweens, SequenceLoops,
                         ::testing::Values(SequenceLoopCase{LoopType::Restart, 5, 0.5f, 1},
                                           SequenceLoopCase{LoopType::Restart, 7, 1.5f, 1},
                                           SequenceLoopCase{LoopType::Restart, 12, 2, 3},
                                           SequenceLoopCase{LoopType::Yoyo, 5, 1.5f, 1},
                                           SequenceLoopCase{LoopType::Yoyo, 7, 0.5f, 1},
                                           SequenceLoopCase{LoopType::Yoyo, 9, 0.5f, 1},
                                           SequenceLoopCase{LoopType::Yoyo, 12, 2, 2}), casenames::ByPrint());

// The second callback sits at the same 0.25 s as the first, so the kill has to stop the rest of
// the very update that is running.
TEST_F(TweenSequences, ACallbackMayKillItsOwnSequence) {
    float value = 0;
    int after = 0;
    Sequence s = Tweens::MakeSequence();
    s.AppendInterval(0.25f)
        .AppendCallback([&] { s.Kill(); })
        .AppendCallback([&] { ++after; })
        .Append(Tweens::FloatRef(value, 1, 1));
    Advance(0.25f, 8);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The outer delay of 0.25 s and the interval of 0.5 s put the inner sequence at 0.75 s. After one
// second its value is therefore 0.25 and its callback has fired once.
TEST_F(TweenSequences, NestedSequencesAndRestartReplayFromTheStart) {
    float value = 0;
    int fired = 0;
    Sequence inner = Tweens::MakeSequence();
    inner.AppendCallback([&] { ++fired; }).Append(Tweens::FloatRef(value, 1, 1).SetEase(Ease::Linear));
    Sequence outer = Tweens::MakeSequence();
    outer.AppendInterval(0.5f).Append(inner).SetDelay(0.25f);
    Advance(0.25f, 4);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(fired, 1);
    outer.Restart();
    // Restart rewinds nested values at once, without waiting for an update.
    EXPECT_EQ(value, 0);
    Advance(0.25f, 2); // the delay again, then into the interval
    EXPECT_EQ(value, 0);
    EXPECT_EQ(fired, 1);
    Advance(0.25f, 2);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(fired, 2);
}

// Only two of these appends take effect: child into a, and a into b. Had b accepted the child as
// well, its length would be 2 instead of 1.
TEST_F(TweenSequences, ATweenJoinsOneTimelineOnlyAndNeverItsOwn) {
    float value = 0;
    Tween child = Tweens::FloatRef(value, 1, 1);
    Sequence a = Tweens::MakeSequence();
    Sequence b = Tweens::MakeSequence();
    a.Append(child);
    b.Append(child);
    b.Append(b);
    // Passing the sequence as a plain Tween handle must not hide that it is the same one.
    a.Append(Tween(a));
    b.Append(a);
    a.Append(b); // would make a loop: refused
    EXPECT_FLOAT_EQ(a.Duration(), 1);
    EXPECT_FLOAT_EQ(b.Duration(), 1);
    Advance(0.25f, 5);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
