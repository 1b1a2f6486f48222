/*
 * Checks the world's look-ups by name and by tag against plain scans over the persistent and the
 * active scene. A parameterised case builds a small headless world, applies its change through a
 * callback, and compares the two answers at once and again after a frame, when pending destroys
 * have been carried out. The tag test compares a third time once new objects have been created.
 * The scans read the objects' present state and keep nothing between calls, so a stale index or
 * cache would differ from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/Services.h"

// Find remembers its answers between changes; after any change to which objects exist, are
// active or are called what, it must give what a plain search gives: the first active object of
// that name, the persistent scene's first.
namespace {

// Gives null when nothing matches. The activity test is on the hierarchy, so an object whose own
// flag is on but whose parent is inactive is passed over.
eng::GameObject* PlainFind(eng::World& world, std::string_view name) {
    for (eng::Scene* scene : {&world.PersistentScene(), &world.ActiveScene()})
        for (const auto& o : scene->Objects())
            if (!o->IsDestroyPending() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

struct FindCase {
    const char* name;
    std::function<void(eng::World&, eng::GameObject& first, eng::GameObject& second, eng::GameObject& parent)> change;
};
// GoogleTest finds this overload by argument-dependent look-up; without it a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindAfterChange : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindAfterChange, GivesWhatAPlainSearchGives) {
    eng::World world(eng::Services::MakeHeadless());
    eng::GameObject& parent = world.CreateObject("parent");
    eng::GameObject& first = world.CreateObject("Target", &parent.GetTransform());
    eng::GameObject& second = world.CreateObject("Target");
    world.CreateObject("Other");
    // A hit and a miss are both asked for before the change, so that either answer would show up
    // below if it were kept too long. The assertions end the test here if the starting point is
    // already wrong.
    ASSERT_EQ(world.Find("Target"), &first);
    ASSERT_EQ(world.Find("Missing"), nullptr);
    GetParam().change(world, first, second, parent);
    // No case makes an object called Late, so it stays a miss throughout, while Renamed and
    // Missing start as misses and become hits in the cases that make them.
    for (const char* name : {"Target", "Renamed", "Missing", "Other", "Late"})
        EXPECT_EQ(world.Find(name), PlainFind(world, name)) << name;
    world.Step(1.0 / 60);
    for (const char* name : {"Target", "Renamed", "Missing", "Other", "Late"})
        EXPECT_EQ(world.Find(name), PlainFind(world, name)) << name << " after the frame";
}

// The names end up in the test names, so they must be unique and hold only letters, digits and
// underscores. In second_kept_across_scenes the answer for Target changes from first to second,
// because second now stands in the scene that is searched first.
INSTANTIATE_TEST_SUITE_P(
    Core, FindAfterChange,
    ::testing::Values(
        FindCase{"nothing", [](auto&, auto&, auto&, auto&) {}},
        FindCase{"first_deactivated", [](auto&, auto& first, auto&, auto&) { first.SetActive(false); }},
        FindCase{"parent_deactivated", [](auto&, auto&, auto&, auto& parent) { parent.SetActive(false); }},
        FindCase{"first_destroyed", [](auto& world, auto& first, auto&, auto&) { world.Destroy(first); }},
        FindCase{"first_renamed", [](auto&, auto& first, auto&, auto&) { first.SetName("Renamed"); }},
        FindCase{"second_kept_across_scenes", [](auto& world, auto&, auto& second, auto&) { world.DontDestroyOnLoad(second); }},
        FindCase{"missing_name_made", [](auto& world, auto&, auto&, auto&) { world.CreateObject("Missing"); }},
        FindCase{"first_moved_under_an_inactive_parent",
                 [](auto& world, auto& first, auto&, auto&) {
                     // The object first keeps its own active flag and its name; only its new
                     // parent makes it inactive. Target must therefore now give second.
                     eng::GameObject& hidden = world.CreateObject("hidden");
                     hidden.SetActive(false);
                     first.GetTransform().SetParent(&hidden.GetTransform());
                 }},
        FindCase{"all_gone_then_one_back",
                 [](auto&, auto& first, auto& second, auto&) {
                     // No look-up happens between these calls, so Find has to cope with several
                     // changes at once: Target goes from two candidates to none and back to first.
                     first.SetActive(false);
                     second.SetActive(false);
                     first.SetActive(true);
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

// A tag look-up reads the objects that took the tag; after any change it must find what a scan of
// every object finds: the active, not dying objects of that tag (in the order they took it).
std::vector<eng::GameObject*> PlainTagged(eng::World& world, std::string_view tag) {
    std::vector<eng::GameObject*> out;
    for (eng::Scene* scene : {&world.PersistentScene(), &world.ActiveScene()})
        for (const auto& o : scene->Objects())
            if (!o->IsDestroyPending() && o->ActiveInHierarchy() && o->CompareTag(tag)) out.push_back(o.get());
    return out;
}

struct TagCase {
    const char* name;
    std::function<void(eng::World&, eng::GameObject& first, eng::GameObject& second, eng::GameObject& parent)> change;
};
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class TagLookupAfterChange : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagLookupAfterChange, FindsWhatAScanFinds) {
    eng::World world(eng::Services::MakeHeadless());
    world.RegisterScene("Next", [](eng::World& w) { w.CreateObject("newcomer").SetTag("Chunk"); });
    eng::GameObject& parent = world.CreateObject("parent");
    eng::GameObject& first = world.CreateObject("first", &parent.GetTransform());
    first.SetTag("Chunk");
    eng::GameObject& second = world.CreateObject("second");
    second.SetTag("Chunk");
    world.CreateObject("coin").SetTag("Coin");
    world.CreateObject("plain");
    GetParam().change(world, first, second, parent);
    // Captures by reference, so one body serves all three moments. It uses only the world and the
    // tags, not first, second or parent, which the change may have destroyed.
    auto check = [&](const char* when) {
        for (const char* tag : {"Chunk", "Coin", "Untagged", "Missing"}) {
            std::vector<eng::GameObject*> found;
            world.FindGameObjectsWithTag(tag, found);
            std::vector<eng::GameObject*> plain = PlainTagged(world, tag);
            // Tagged in the order they were made, the two orders agree; a retagged object or one
            // moved to the kept scene may stand elsewhere in the scan.
            if (std::string_view(GetParam().name) == "nothing") {
                // Order is compared here, before the sorting below destroys it.
                EXPECT_EQ(found, plain) << tag << " " << when;
            }
            // Sorting by address removes the order but keeps repeats, so an object listed twice
            // under one tag still fails. After first_retagged_back, for example, first took Chunk
            // later than second, yet the scan still meets first before second.
            std::sort(found.begin(), found.end());
            std::sort(plain.begin(), plain.end());
            EXPECT_EQ(found, plain) << tag << " " << when;
        }
    };
    check("at once");
    world.Step(1.0 / 60);
    check("after the frame");
    // The new objects carry no tag set here. An entry left over from a destroyed object would show
    // up if it now led to one of them.
    for (int i = 0; i < 3; ++i) world.CreateObject("reused shell");
    check("after new objects took the dead ones' shells");
}

INSTANTIATE_TEST_SUITE_P(
    Core, TagLookupAfterChange,
    ::testing::Values(
        TagCase{"nothing", [](auto&, auto&, auto&, auto&) {}},
        TagCase{"first_deactivated", [](auto&, auto& first, auto&, auto&) { first.SetActive(false); }},
        TagCase{"parent_deactivated", [](auto&, auto&, auto&, auto& parent) { parent.SetActive(false); }},
        TagCase{"first_destroyed", [](auto& world, auto& first, auto&, auto&) { world.Destroy(first); }},
        TagCase{"parent_destroyed", [](auto& world, auto&, auto&, auto& parent) { world.Destroy(parent); }},
        TagCase{"first_retagged", [](auto&, auto& first, auto&, auto&) { first.SetTag("Coin"); }},
        TagCase{"first_untagged", [](auto&, auto& first, auto&, auto&) { first.SetTag("Untagged"); }},
        TagCase{"first_retagged_back",
                [](auto&, auto& first, auto&, auto&) {
                    first.SetTag("Coin");
                    first.SetTag("Chunk");
                }},
        TagCase{"second_kept_across_scenes", [](auto& world, auto&, auto& second, auto&) { world.DontDestroyOnLoad(second); }},
        TagCase{"next_scene_loaded",
                [](auto& world, auto&, auto& second, auto&) {
                    // Must come before the load, or second would go with the old scene. Chunk then
                    // belongs to second and to the newcomer that the Next scene makes.
                    world.DontDestroyOnLoad(second);
                    world.LoadSceneNow("Next");
                }}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
