/*
 * Checks the UI's layout, drawing, rich text and pointer input against positions and orders worked
 * out by hand. `UITest` puts one screen canvas on a stage before each of its tests. The tests hang
 * rects, images and further canvases there, call `Step()` where layout or queued input has to take
 * effect, and then read positions or a freshly collected draw list. `InputTest` adds a button
 * whose `Listener` writes into a list owned by the fixture, so the order of pointer hooks can be
 * compared. Fingers are placed in window pixels, but rects in UI units, two to a pixel.
 */
#include "platform/device/device.h"
#include "platform/graphics/camera.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/input.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Compares x and y only, within a hundredth of a unit, so it takes a Vec3 or Vec4 as well as a
// Vec2 and says nothing about depth.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// The window is 540 by 960, so a UI unit is half a pixel.
class UITest : public EngineTest {
protected:
    static UIRect& AddRect(SceneObject& parent, const std::string& name = "Rect") {
        return parent.AddChild(name).Add<UIRect>();
    }

    /// 100 units square, in the middle of its parent.
    static SceneObject& AddImage(SceneObject& parent, const std::string& name) {
        SceneObject& object = AddRect(parent, name).Object();
        object.Add<Image>().takesInput = true;
        return object;
    }

    static Canvas& AddCanvas(SceneObject& parent, CanvasSpace space = CanvasSpace::Screen) {
        return AddRect(parent, "Canvas").Object().Add<Canvas>(space);
    }

    Camera& AddMainCamera() {
        // The tag is set while `Spawn` still keeps the object inactive, so it is in place before
        // the camera becomes active. The return type is spelled out because a plain lambda would
        // return a copy of the camera.
        return Spawn([](SceneObject& object) -> Camera& {
            object.tag = "MainCamera";
            return object.Add<Camera>();
        });
    }

    // Changes only what the device reports; the layout test steps a frame before it reads
    // positions again.
    static void ResizeWindow(int width, int height) {
        Device().screenWidth = width;
        Device().screenHeight = height;
    }

    static UIDrawList Drawn() {
        UIDrawList list;
        CollectUI(list);
        return list;
    }

    static std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
        std::vector<std::string> names;
        for (const UIDrawItem& item : items) names.push_back(item.image->Object().name);
        return names;
    }

    // Initialised after the `EngineTest` base is complete, which `Stage()` needs because it steps
    // the engine to load its scene.
    SceneObject& screen = AddCanvas(Stage()).Object();
};

TEST_F(UITest, AnchorsFollowTheWindowAlsoWhileInactive) {
    UIRect& panel = AddRect(screen).SetAnchors({0, 0}, {1, 1}).SetSizeDelta({-80, -120});
    UIRect& corner = AddRect(panel.Object()).SetAnchors({1, 1}).SetPivot({1, 1}).SetAnchoredPosition({-10, -20});
    UIRect& hidden = AddRect(panel.Object()).SetAnchors({0, 0});
    hidden.Object().SetActive(false);
    hidden.Object().SetPosition({50, 70, 0});
    // The canvas is 1080 by 1920 units, so the stretched panel is 1080 - 80 by 1920 - 120. Its
    // upper right corner lies at (540 + 500, 960 + 900) = (1040, 1860), and the offset (-10, -20)
    // puts `corner` at (1030, 1840).
    EXPECT_THAT(panel.Size(), IsAt(1000, 1800));
    EXPECT_THAT(corner.Position(), IsAt(1030, 1840));

    // The empty window in the middle has no positions worth checking, but it is stepped all the
    // same: the window after it must be laid out correctly from that state.
    for (const Vec2& window : {Vec2(540, 1260), Vec2(0, 0), Vec2(1600, 960)}) {
        ResizeWindow(static_cast<int>(window.x), static_cast<int>(window.y));
        Step();
        if (window.x == 0) continue;
        // From the window's right edge there are 40 units of panel margin and 10 of offset, 25
        // pixels in all; from the top 60 + 20 units make 40 pixels. These distances hold at either
        // size, because the scale stays two units to a pixel and the middle stays at (540, 960).
        EXPECT_THAT(UIToScreen(corner.Position()), IsAt(window.x - 25, window.y - 40));
        EXPECT_THAT(UIToScreen(hidden.Position()), IsAt(25, 35));
        EXPECT_THAT(ScreenToUI(window / 2.0f), IsAt(540, 960));
    }
}

TEST_F(UITest, TheLaterOfWorldAndAnchoredPositionHoldsWhileBuilding) {
    const ObjectTemplate menu("Menu", [](SceneObject& root) {
        root.Add<UIRect>().SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
        root.Add<Canvas>();
        // The two children set the same things in opposite orders: here the world position comes
        // last and must replace (5, 5), while below the anchored position replaces (1, 2). With
        // anchors at the parent's lower left corner, both kinds of position have the same numbers,
        // so one check serves both.
        AddRect(root, "World").SetAnchors({0, 0}).SetAnchoredPosition({5, 5}).Object().SetPosition({100, 200, 0});
        UIRect& anchored = AddRect(root, "Anchored");
        anchored.Object().SetPosition({1, 2, 0});
        // Changing the anchors after the anchored position must keep its numbers and move the rect
        // instead.
        anchored.SetAnchoredPosition({100, 200}).SetAnchors({0, 0});
    });
    const auto expectInPlace = [](const SceneObject& root) {
        for (const auto& child : root.Children()) {
            EXPECT_THAT(child->Position(), IsAt(100, 200)) << child->name;
            EXPECT_THAT(child->GetComponent<UIRect>()->AnchoredPosition(), IsAt(100, 200)) << child->name;
        }
    };
    const SceneObject& alone = menu.InstantiateObject();
    const SceneObject& nested = menu.InstantiateObject({.parent = &screen});
    Step();
    // The template's sample, a copy without a parent and a copy inside another canvas must all
    // agree.
    expectInPlace(menu.SampleObject());
    expectInPlace(alone);
    expectInPlace(nested);
}

TEST_F(UITest, ANewParentKeepsEitherTheAnchoredOrTheWorldPosition) {
    UIRect& box = AddRect(screen).SetSizeDelta({200, 200}).SetAnchoredPosition({-300, 0});
    UIRect& local = AddRect(screen).SetAnchors({1, 1}).SetAnchoredPosition({-10, -10});
    UIRect& world = AddRect(screen).SetAnchors({1, 1}).SetAnchoredPosition({-10, -10});
    local.Object().SetParent(&box.Object(), Keep::Local);
    world.Object().SetParent(&box.Object(), Keep::World);
    Step();
    // `box` is centred at (240, 960), so its upper right corner is (340, 1060) and the kept offset
    // of -10 gives (330, 1050). `world` stays where the canvas corner had put it, at (1080 - 10,
    // 1920 - 10).
    EXPECT_THAT(local.Position(), IsAt(330, 1050));
    EXPECT_THAT(world.Position(), IsAt(1070, 1910));

    // Under a parent that was given no rect, an anchored position of zero means the parent's own
    // position, depth included.
    local.Object().SetParent(&Stage().AddChild("Block", {3, 4, 5}), Keep::Local);
    local.SetAnchoredPosition({0, 0});
    EXPECT_EQ(local.Position(), Vec3(3, 4, 5));
}

TEST_F(UITest, RowCentresItsActiveChildren) {
    SceneObject& row = AddRect(screen).Object();
    row.Add<RowLayout>().spacing = 20;
    UIRect& first = AddRect(row);
    UIRect& second = AddRect(row);
    UIRect& third = AddRect(row).SetSizeDelta({200, 50}).SetPivot({0, 0});
    second.Object().SetActive(false);
    Step(2);
    // The inactive child takes neither room nor a gap, so the row is 100 + 20 + 200 = 320 wide and
    // starts at 540 - 160 = 380. The first rect is centred at 430. The third starts at 500, where
    // its pivot in the lower left corner is, and 25 below the middle.
    EXPECT_THAT(first.Position(), IsAt(430, 960));
    EXPECT_THAT(third.Position(), IsAt(500, 935));
}

TEST_F(UITest, ScreenIsDrawnBySortingOrderThenTreeOrder) {
    Canvas& overlay = AddCanvas(Stage());
    AddImage(overlay.Object(), "Overlay");
    Canvas& nested = AddCanvas(screen);
    // A nested canvas stays in its place in the tree: even with order 9 its images come before
    // "Sibling", which follows it under the same screen.
    nested.sortingOrder = 9;
    AddImage(AddImage(nested.Object(), "Parent"), "Child");
    AddImage(screen, "Sibling");
    EXPECT_THAT(Names(Drawn().screen), ElementsAre("Parent", "Child", "Sibling", "Overlay"));
    screen.MoveToLastSibling();
    EXPECT_EQ(Names(Drawn().screen).front(), "Overlay");
    // The sorting order outranks the tree between the two outer canvases, so "Overlay" is last
    // again although its canvas now comes first among the siblings.
    overlay.sortingOrder = 1;
    nested.SetEnabled(false);
    EXPECT_THAT(Names(Drawn().screen), ElementsAre("Sibling", "Overlay"));

    Camera& main = AddMainCamera();
    overlay.renderCamera = Stage().AddChild("UI camera").Add<Camera>();
    // A canvas with a camera of its own is left out until that camera is on the main camera's
    // overlay stack.
    EXPECT_THAT(Names(Drawn().screen), ElementsAre("Sibling"));
    main.overlayStack.push_back(overlay.renderCamera);
    EXPECT_THAT(Names(Drawn().screen), ElementsAre("Sibling", "Overlay"));
}

TEST_F(UITest, OnlyWhatShowsIsCollectedInPixelsWithItsOpacity) {
    screen.Add<OpacityGroup>().alpha = 0.5f;
    // Each of these four images is left out for a different reason: group opacity, scale, colour
    // alpha and activity.
    AddImage(screen, "Faded").Add<OpacityGroup>().alpha = 0;
    AddImage(screen, "Shrunk").SetLocalScale(0);
    AddImage(screen, "Clear").GetComponent<Image>()->color.a = 0;
    AddImage(screen, "Inactive").SetActive(false);
    SceneObject& shown = AddImage(screen, "Shown");
    shown.Add<OpacityGroup>().alpha = 0.5f;
    shown.SetLocalScale(2);

    const UIDrawList list = Drawn();
    ASSERT_THAT(Names(list.screen), ElementsAre("Shown"));
    const UIDrawItem& item = list.screen[0];
    // Group opacities multiply down the tree, 0.5 * 0.5. At scale 2 the image is 200 units or 100
    // pixels wide, so it reaches 50 pixels to each side of the middle at (270, 480).
    EXPECT_EQ(item.opacity, 0.25f);
    EXPECT_THAT(item.transform * Vec4(0, 0, 0, 1), IsAt(220, 430));
    EXPECT_THAT(item.transform * Vec4(item.size, 0, 1), IsAt(320, 530));
}

TEST_F(UITest, WorldCanvasesStayInTheWorldFromFarToNear) {
    AddMainCamera();
    Canvas& marker = AddCanvas(screen, CanvasSpace::World);
    AddImage(marker.Object(), "Marker");
    // Although it sits inside a screen canvas, a world canvas is neither drawn with the screen nor
    // found by a press in the middle of the window.
    EXPECT_THAT(Drawn().screen, IsEmpty());
    EXPECT_EQ(Input().PressTargetAt({270, 480}), nullptr);

    Canvas& label = AddCanvas(Stage().AddChild("Spot", {1, 2, 9}), CanvasSpace::World);
    AddImage(label.Object(), "Label");
    label.Object().SetRotation(Yaw(90));
    marker.Object().SetParent(&label.Object(), Keep::Local);
    marker.Object().SetPosition({1, 2, 5});
    marker.facesCamera = true;
    Step();
    const UIDrawList list = Drawn();
    ASSERT_THAT(Names(list.world), ElementsAre("Label", "Marker"));
    // The quarter turn swings the label's width into depth, so its corner keeps x = 1 and only y
    // drops by 50, from 2 to -48. The marker faces the camera in spite of its turned parent, so
    // its corner moves by 50 in x too, to -49.
    EXPECT_THAT(list.world[0].transform * Vec4(0, 0, 0, 1), IsAt(1, -48));
    EXPECT_THAT(list.world[1].transform * Vec4(0, 0, 0, 1), IsAt(-49, -48));
    // Drawing on top beats distance: the label is farther away, at depth 9 against 5, yet now
    // comes last.
    label.drawsOnTop = true;
    EXPECT_THAT(Names(Drawn().world), ElementsAre("Marker", "Label"));
}

// Closing one tag leaves the others open, so `d` in the second case is still italic, and closing
// an inner colour returns to the outer one. Eight digits carry alpha in the last two. A closing
// tag with nothing to close vanishes, an unclosed one lasts to the end, and unknown, malformed or
// cut-off tags stay as text.
TEST(RichText, TagsNestAndAnythingElseStaysText) {
    const std::pair<std::string, std::vector<TextRun>> cases[] = {
        {"", {}},
        {"a<b>b<i>c</b>d", {{"a"}, {"b", {}, true}, {"c", {}, true, true}, {"d", {}, false, true}}},
        {"<color=#FF0000>a<color=#00ff0000>b</color>c</color>d",
         {{"a", kRed}, {"b", Color(0, 1, 0, 0)}, {"c", kRed}, {"d"}}},
        {"</b></color>1 < 2 <b>x", {{"1 < 2 "}, {"x", {}, true}}},
        {"<u><color=#12345G><color=#><b", {{"<u><color=#12345G><color=#><b"}}},
    };
    for (const auto& [text, runs] : cases) EXPECT_EQ(ParseRichText(text), runs) << text;
}

/// Notes the pointer hooks that it hears.
class Listener final : public Component, public IPointerReceiver {
public:
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}

    // Starts as an empty lambda because calling an empty `std::function` would throw.
    std::function<void()> onPress = [] {};

    void WhenPointerPressed(const Finger&) override {
        // Noted before the hook runs, since a test's hook may destroy the object that this
        // listener is on.
        heard.emplace_back("press");
        onPress();
    }
    void WhenPointerDragged(const Finger&) override { heard.emplace_back("drag"); }
    void WhenPointerReleased(const Finger&) override { heard.emplace_back("release"); }
    void WhenPointerClicked(const Finger&) override { heard.emplace_back("click"); }

private:
    std::vector<std::string>& heard;
};

/// A button in the middle of the window, and a joystick.
class InputTest : public UITest {
protected:
    InputTest() {
        joystick.range = 100;
        joystick.base = AddRect(joystick.Object()).Object();
        joystick.knob = AddRect(*joystick.base).Object();
        // Hears a finger lifted anywhere, whichever object had the press, and so still reports
        // when the receiver is gone.
        Input().OnFingerUp.Add(&probe, [this] { heard.emplace_back("up"); });
    }

    // Input waits for the step, so the result is what that one frame delivered. The list is
    // emptied in place, as the listener holds a reference to it.
    std::vector<std::string> HeardInAFrame() {
        Step();
        return std::exchange(heard, {});
    }

    const Finger onButton{1, {270, 480}};
    const Finger elsewhere{1, {100, 100}};
    std::vector<std::string> heard;
    // Members are initialised in the order they are declared, so the button has to stand before
    // the listener that is added to it.
    SceneObject& button = AddImage(screen, "Button");
    Listener& listener = button.Add<Listener>(heard);
    Joystick& joystick = AddRect(screen).Object().Add<Joystick>();
};

TEST_F(InputTest, ATapWithinOneFrameIsDeliveredInOrderAndSlidingOffIsNoClick) {
    // The icon lies in front of the button and takes input but has no receiver, so the press must
    // pass up to its parent.
    AddImage(button, "Icon");
    Input().PressFinger(onButton);
    Input().ReleaseFinger(onButton);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(HeardInAFrame(), ElementsAre("press", "release", "click", "up"));

    Input().PressFinger(onButton);
    Input().MoveFinger(elsewhere);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("press", "drag"));
    // The finger came down on the button, so the joystick must not pick it up when it slides away.
    EXPECT_EQ(joystick.Direction(), Vec2(0));
    Input().ReleaseFinger(elsewhere);
    EXPECT_THAT(HeardInAFrame(), ElementsAre("release", "up"));
}

TEST_F(InputTest, AReceiverThatGoesMidPressHearsNoMore) {
    // Destroying comes last because both rounds use the same button. Switching it off and on again
    // must end the press just as well, though the button is active when the next input arrives.
    const std::function<void()> endings[] = {
        [&] {
            button.SetActive(false);
            button.SetActive(true);
        },
        [&] { button.Destroy(); },
    };
    for (const auto& ending : endings) {
        listener.onPress = ending;
        Input().PressFinger(onButton);
        EXPECT_THAT(HeardInAFrame(), ElementsAre("press"));
        Input().MoveFinger(onButton);
        Input().ReleaseFinger(onButton);
        EXPECT_THAT(HeardInAFrame(), ElementsAre("up"));
    }
}

TEST_F(InputTest, TheFrontmostGraphicThatTakesInputStopsThePress) {
    Canvas& popup = AddCanvas(screen);
    OpacityGroup& group = popup.Object().Add<OpacityGroup>();
    SceneObject& cover = AddImage(popup.Object(), "Cover");
    // A fully transparent image is not drawn but still stops presses.
    cover.GetComponent<Image>()->color.a = 0;
    const auto target = [&] { return Input().PressTargetAt(onButton.position); };
    EXPECT_EQ(target(), &cover);
    group.blocksRaycasts = false;
    EXPECT_EQ(target(), &button);
    group.blocksRaycasts = true;
    popup.SetEnabled(false);
    EXPECT_EQ(target(), &button);

    // The button reaches 25 pixels from its middle along each axis, so an offset of (24, 24) is
    // just inside. Turned by 45 degrees, it reaches only about 17.7 pixels each way along that
    // diagonal, and the same point misses.
    const Vec2 corner = onButton.position + Vec2(24);
    EXPECT_EQ(Input().PressTargetAt(corner), &button);
    button.SetRotation(Euler({0, 0, 45}));
    EXPECT_EQ(Input().PressTargetAt(corner), nullptr);

    const Button& control = cover.Add<Button>();
    EXPECT_TRUE(control.IsInteractable());
    group.interactable = false;
    EXPECT_FALSE(control.IsInteractable());
}

TEST_F(InputTest, JoystickFollowsOneFingerAndStaysWhereItCameDown) {
    Input().PressFinger(elsewhere);
    Input().MoveFinger({1, {125, 100}});
    Input().PressFinger({2, {400, 100}});
    Input().MoveFinger({2, {400, 300}});
    Input().ReleaseFinger({2, {400, 300}});
    Step();
    // The finger came down at pixel (100, 100), which is (200, 200) in units. Moving 25 pixels is
    // 50 units, half of the range of 100. The second finger must change nothing.
    EXPECT_THAT(joystick.Direction(), IsAt(0.5f, 0));
    EXPECT_THAT(joystick.base->Position(), IsAt(200, 200));

    Input().MoveFinger({1, {300, 100}});
    Step();
    // 200 pixels are 400 units, far beyond the range: the direction stops at length 1 and the knob
    // at 200 + 100, while the base does not follow.
    EXPECT_THAT(joystick.Direction(), IsAt(1, 0));
    EXPECT_THAT(joystick.base->Position(), IsAt(200, 200));
    EXPECT_THAT(joystick.knob->Position(), IsAt(300, 200));

    // Back where it came down, after going well beyond the range.
    Input().MoveFinger({1, {100, 100}});
    Step();
    EXPECT_EQ(joystick.Direction(), Vec2(0));
    EXPECT_THAT(joystick.knob->Position(), IsAt(200, 200));

    Input().ReleaseFinger({1, {100, 100}});
    Step();
    EXPECT_EQ(joystick.Direction(), Vec2(0));
    EXPECT_FALSE(joystick.base->IsActive());
}

TEST_F(InputTest, JoystickNeverSticksAfterADisableOrAMissedRelease) {
    const std::function<void()> interruptions[] = {
        [&] {
            joystick.SetEnabled(false);
            EXPECT_EQ(joystick.Direction(), Vec2(0));
            joystick.SetEnabled(true);
        },
        [&] { Input().PressFinger(onButton); },
    };
    for (const auto& interrupt : interruptions) {
        Input().PressFinger(elsewhere);
        // 200 pixels upwards is beyond the range, so the direction is exactly one unit up.
        Input().MoveFinger({1, {100, 300}});
        Step();
        EXPECT_THAT(joystick.Direction(), IsAt(0, 1));
        interrupt();
        Input().MoveFinger({1, {100, 400}});
        Step();
        EXPECT_EQ(joystick.Direction(), Vec2(0));
    }
}

TEST_F(InputTest, AKeyPressLastsOneFrame) {
    Input().PressKey('k');
    Step();
    EXPECT_TRUE(Input().WasKeyPressedThisFrame('k'));
    Step();
    EXPECT_FALSE(Input().WasKeyPressedThisFrame('k'));
}

}  // namespace
