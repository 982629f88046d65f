/*
 * Injects key, button, pointer and touch events and checks what each frame sees of them. Injected
 * key events wait until NewFrame takes them in, and the held, down and up answers then describe
 * that frame until the next one starts. Most tests call NewFrame themselves, while the last leaves
 * it to the player loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The three answers for one key in one frame, compared together so that a wrong combination also
// fails. A fresh press is {true, true, false}, a release {false, false, true}.
struct Seen {
    bool held, down, up;
    bool operator==(const Seen&) const = default;
};

Seen Key(KeyCode k) {
    return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)};
}

class InputTest : public ::testing::Test {
protected:
    // Input is static, so keys left held by one test would otherwise show up in the next.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeysGoDownHoldAndGoUpAcrossFrames) {
    Input::InjectKeyDown(KeyCode::Escape);
    EXPECT_EQ(Key(KeyCode::Escape), (Seen{false, false, false}));  // not before the frame starts
    Input::NewFrame();
    EXPECT_EQ(Key(KeyCode::Escape), (Seen{true, true, false}));
    EXPECT_EQ(Key(KeyCode::Home), (Seen{false, false, false}));
    Input::NewFrame();
    EXPECT_EQ(Key(KeyCode::Escape), (Seen{true, false, false}));
    Input::InjectKeyDown(KeyCode::Escape);  // already held: no second press
    Input::NewFrame();
    EXPECT_EQ(Key(KeyCode::Escape), (Seen{true, false, false}));
    Input::InjectKeyUp(KeyCode::Escape);
    Input::NewFrame();
    EXPECT_EQ(Key(KeyCode::Escape), (Seen{false, false, true}));
    Input::NewFrame();
    EXPECT_EQ(Key(KeyCode::Escape), (Seen{false, false, false}));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenDownThenUp) {
    Input::InjectKeyDown(KeyCode::Home);
    Input::InjectKeyUp(KeyCode::Home);
    Input::InjectKeyDown(KeyCode::Escape);
    // One frame shows a single change per key, so the release of Home is held back to the next
    // frame. Escape was injected after it and waits too, rather than overtaking it.
    Input::NewFrame();
    EXPECT_EQ(Key(KeyCode::Home), (Seen{true, true, false}));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // order is kept
    Input::NewFrame();
    EXPECT_EQ(Key(KeyCode::Home), (Seen{false, false, true}));
    EXPECT_EQ(Key(KeyCode::Escape), (Seen{true, true, false}));
}

TEST_F(InputTest, PointerButtonsPositionAndTouches) {
    Input::InjectMousePosition(120.5f, 300.0f);
    Input::InjectMouseButtonDown(0);
    Input::InjectTouchCount(1);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Mouse buttons can also be read as keys: button 0 answers to Mouse0.
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // Button numbers out of range answer false, on both sides of the range.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButton(99));
    EXPECT_EQ(Input::mousePosition().x, 120.5f);
    EXPECT_EQ(Input::mousePosition().y, 300.0f);
    EXPECT_EQ(Input::touchCount(), 1);
    Input::InjectMouseButtonUp(0);
    Input::InjectTouchCount(0);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition().x, 120.5f);  // stays where it was
}

// Notes the frames in which Escape went down, as a behaviour's Update sees them.
class EscapeWatcher : public engine::Behaviour {
public:
    std::vector<int>* frames = nullptr;
    int frame = 0;
    void Update() override {
        ++frame;
        if (frames && Input::GetKeyDown(KeyCode::Escape)) frames->push_back(frame);
    }
};

TEST_F(InputTest, ThePlayerLoopStartsEachInputFrame) {
    testsupport::SteppedPlayer player;
    std::vector<int> downFrames;
    auto* watcher = engine::GameObject::Create("root")->AddComponent<EscapeWatcher>();
    // Set after AddComponent has returned, which is why Update checks the pointer for null.
    watcher->frames = &downFrames;
    player.Step();
    Input::InjectKeyDown(KeyCode::Escape);
    player.StepFrames(3);
    Input::InjectKeyUp(KeyCode::Escape);
    Input::InjectKeyDown(KeyCode::Escape);
    player.StepFrames(3);
    // Frame 1 passes without input, and the first press shows in frame 2. The release and new
    // press are injected after frame 4: the release takes frame 5, which pushes the press to frame
    // 6.
    EXPECT_EQ(downFrames, (std::vector<int>{2, 6}));

    engine::Application::Quit();
    // Quit is a static call, yet the request must show on the loop of this test's player.
    EXPECT_TRUE(player.loop().quitRequested());
    engine::Application::ResetToDefaults();
}

}  // namespace
