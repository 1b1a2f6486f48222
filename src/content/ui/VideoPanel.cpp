#include "content/ui/VideoPanel.h"

#include "ads/SimulatedVideoPanel.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace {

constexpr glm::vec4 SCREEN{0.05f, 0.05f, 0.08f, 1};
constexpr glm::vec4 PICTURE{0.18f, 0.22f, 0.42f, 1};
constexpr glm::vec4 ACCENT{1, 0.8f, 0.2f, 1};

} // namespace

void BuildVideoPanel(eng::World& world) {
    eng::GameObject& canvas = UiCanvas(world.CreateObject("VideoCanvas"), VIDEO_CANVAS_ORDER);
    auto& player = canvas.AddComponent<SimulatedVideoPanel>();

    eng::GameObject& panel = Panel(canvas, "SimulatedVideo", {0, 0}, {1080, 1920}, SCREEN);
    // The video takes the whole screen: a press anywhere on it stops on this clear blocker, out of
    // the widgets and the game under it.
    eng::GameObject& blocker = Panel(panel, "VideoBlocker", {0, 0}, {1080, 1920}, {0, 0, 0, 0});
    blocker.GetComponent<eng::Image>()->raycastTarget = true;
    blocker.AddComponent<eng::Button>();
    Localized(Text(panel, "VideoTitle", "Rewarded video", {0, 760}, {1000, 120}, 64, {0.8f, 0.82f, 0.9f, 1}), "video_title");
    eng::GameObject& picture = Panel(panel, "VideoPicture", {0, 120}, {960, 960}, PICTURE);
    // A tap on the picture is a click on the advert, as on a real video.
    picture.GetComponent<eng::Image>()->raycastTarget = true;
    picture.AddComponent<eng::Button>().onClick.Add(&player, &SimulatedVideoPanel::Click);
    Panel(picture, "VideoSun", {0, 160}, {360, 360}, ACCENT).GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
    Panel(picture, "VideoGround", {0, -330}, {960, 300}, {0.2f, 0.55f, 0.3f, 1});
    eng::GameObject& badge = Panel(picture, "VideoBadge", {370, 370}, {170, 170}, {0, 0, 0, 0.6f});
    badge.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
    player._countdown = &Text(badge, "VideoCountdown", "0", {0, 0}, {170, 150}, 96);
    Localized(Text(panel, "VideoHint", "Watch to the end for the reward", {0, -450}, {1000, 100}, 48, {0.8f, 0.82f, 0.9f, 1}),
              "video_hint");
    eng::GameObject& track = Panel(panel, "VideoTrack", {0, -560}, {900, 24}, {1, 1, 1, 0.2f});
    eng::GameObject& bar = Panel(track, "VideoProgress", {0, 0}, {900, 24}, ACCENT);
    player._progress = bar.GetComponent<eng::Image>();
    player._progress->fillMethod = eng::FillMethod::Horizontal;
    player._progress->fillAmount = 0;
    // Wide enough for the Russian caption at the button's own size.
    auto& skip = Localized(MakeButton(panel, "VideoSkipButton", "Skip", {290, -760}, {400, 130}, {0.35f, 0.37f, 0.44f, 1}),
                           "video_skip");
    skip.onClick.Add(&player, &SimulatedVideoPanel::Skip);
    player._panel = &panel;
    panel.SetActive(false);
}

} // namespace content
