#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/services/Services.h"

// Find remembers its answers between changes; after any change to which objects exist, are
// active or are called what, it must give what a plain search gives: the first active object of
// that name, the persistent scene's first.
namespace {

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

class FindAfterChange : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindAfterChange, GivesWhatAPlainSearchGives) {
    eng::World world(eng::Services::MakeHeadless());
    eng::GameObject& parent = world.CreateObject("parent");
    eng::GameObject& first = world.CreateObject("Target", &parent.GetTransform());
    eng::GameObject& second = world.CreateObject("Target");
    world.CreateObject("Other");
    ASSERT_EQ(world.Find("Target"), &first);
    ASSERT_EQ(world.Find("Missing"), nullptr);
    GetParam().change(world, first, second, parent);
    for (const char* name : {"Target", "Renamed", "Missing", "Other", "Late"})
        EXPECT_EQ(world.Find(name), PlainFind(world, name)) << name;
    world.Step(1.0 / 60);
    for (const char* name : {"Target", "Renamed", "Missing", "Other", "Late"})
        EXPECT_EQ(world.Find(name), PlainFind(world, name)) << name << " after the frame";
}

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
                     eng::GameObject& hidden = world.CreateObject("hidden");
                     hidden.SetActive(false);
                     first.GetTransform().SetParent(&hidden.GetTransform());
                 }},
        FindCase{"all_gone_then_one_back",
                 [](auto&, auto& first, auto& second, auto&) {
                     first.SetActive(false);
                     second.SetActive(false);
                     first.SetActive(true);
                 }}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
