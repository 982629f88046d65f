#pragma once
// An on-screen demo of the reel roller: in its GUI pass, buttons run, stop,
// continue and speed up or slow down every column of the `scroll` widget, and
// the roller's native callbacks log each cell and write its content into the
// cell's child "Text". Not bound; nothing calls it.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "ui/reel/ViewportRoll.h"

class ViewportRollTest : public engine::Behaviour {
public:
    ViewportRollTest();

    engine::Ref<ViewportRoll> scroll;
    float stopDuration;  // not read
    float speed;
    std::vector<std::string> dataList;

    // One GUI pass: the demo's buttons.
    void OnGUI();

protected:
    void Awake() override;

private:
    void ForEachColumn(void (*action)(ViewportRoll&, int, ViewportRollTest&));
    static void Write(engine::RectTransform* cell, const std::string& text);
    static std::string Fields(int x, int y, int r, engine::RectTransform* cell);
};
