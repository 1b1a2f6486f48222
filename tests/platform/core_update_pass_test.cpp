#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/Services.h"

// The update pass in creation order while its components switch each other on and off: one
// switched on behind the pass waits for the next frame, one ahead updates in the same frame, one
// made during the pass waits, and one that slept (switched off for frames) comes back in its
// place. The frames' logs would differ if the pass skipped, repeated or reordered any of them.
namespace {

std::vector<std::string>* journal = nullptr;

class Logged : public eng::Component {
public:
    std::string name;
    std::function<void()> onUpdate;
    void Update() override {
        journal->push_back(name);
        if (onUpdate) onUpdate();
    }
};

struct UpdatePass : ::testing::Test {
    eng::World world{eng::Services::MakeHeadless()};
    std::vector<std::string> log;
    void SetUp() override { journal = &log; }
    void TearDown() override { journal = nullptr; }
    Logged& Make(const char* name) {
        auto& l = world.CreateObject(name).AddComponent<Logged>();
        l.name = name;
        return l;
    }
    std::vector<std::string> Frame() {
        log.clear();
        world.Step(1.0 / 60);
        return log;
    }
};

using Names = std::vector<std::string>;

TEST_F(UpdatePass, SwitchesDuringThePassKeepCreationOrder) {
    Logged& a = Make("a");
    Logged& b = Make("b");
    Logged& c = Make("c");
    Logged& d = Make("d");
    EXPECT_EQ(Frame(), (Names{"a", "b", "c", "d"}));

    // Asleep for some frames: switched off, then off and disabled.
    a.GetGameObject().SetActive(false);
    d.SetEnabled(false);
    EXPECT_EQ(Frame(), (Names{"b", "c"}));
    EXPECT_EQ(Frame(), (Names{"b", "c"}));

    // c wakes a (behind the pass) and d (ahead of it), and makes e.
    c.onUpdate = [&] {
        a.GetGameObject().SetActive(true);
        d.SetEnabled(true);
        Make("e");
        c.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Names{"b", "c", "d"}));
    EXPECT_EQ(Frame(), (Names{"a", "b", "c", "d", "e"}));

    // b switches c off and on again within its own update: c is still due this frame.
    b.onUpdate = [&] {
        c.GetGameObject().SetActive(false);
        c.GetGameObject().SetActive(true);
        b.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Names{"a", "b", "c", "d", "e"}));

    // d switches b off (behind) and a child of e's on, under a parent made active later.
    auto& holder = world.CreateObject("holder");
    auto& child = world.CreateObject("f", &holder.GetTransform()).AddComponent<Logged>();
    child.name = "f";
    holder.SetActive(false);
    d.onUpdate = [&] {
        b.GetGameObject().SetActive(false);
        holder.SetActive(true);
        d.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Names{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(Frame(), (Names{"a", "c", "d", "e", "f"}));

    // Destroyed while asleep: it never comes back.
    world.Destroy(b.GetGameObject());
    EXPECT_EQ(Frame(), (Names{"a", "c", "d", "e", "f"}));
}

// Switched off while a template is being built, an object's components hear no OnDisable (and so
// no OnEnable when it is switched on again); they still update again once it is back.
TEST_F(UpdatePass, SwitchedOffDuringABuildUpdatesWhenBack) {
    Logged& a = Make("a");
    Make("b");
    const eng::Prefab hider{"hider", [&](eng::GameObject&) { a.GetGameObject().SetActive(false); }};
    world.Instantiate(hider);
    EXPECT_EQ(Frame(), (Names{"b"}));
    EXPECT_EQ(Frame(), (Names{"b"}));
    a.GetGameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
}

} // namespace
