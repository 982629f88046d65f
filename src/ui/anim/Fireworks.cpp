/*
 * Cycles an object's children between shown and hidden, with Start collecting them once and Update
 * moving step along as curTime passes each limit.
 */
#include "ui/anim/Fireworks.h"

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void Fireworks::Start() {
    gos.clear();
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) gos.emplace_back(t->GetChild(i)->gameObject());
}

void Fireworks::ShowAll(bool show) {
    for (auto& g : gos)
        if (auto* go = g.Get()) go->SetActive(show);
}

void Fireworks::Update() {
    const float dt = engine::Time::deltaTime();
    curTime += dt;
    if (step == Step::init) {
        if (curTime <= waitTime) return;
        // Subtracting the limit instead of clearing the timer carries the overshoot on: with
        // waitTime 1 and a 0.1 frame ending at 1.05, 0.05 remains, and 0.15 after the addition
        // below.
        curTime -= waitTime;
        ShowAll(true);
        step = Step::duration;
        curTime += dt;  // the duration step of the same frame adds it again
    }
    if (step == Step::duration) {
        if (curTime <= duration) return;
        curTime -= duration;
        for (auto& g : gos)
            if (auto* go = g.Get()) {
                engine::Vector3 p = go->transform()->localPosition();
                p.x = engine::Random::Range(-400.0f, 450.0f);
                go->transform()->set_localPosition(p);
                go->SetActive(false);
            }
        wait = engine::Random::Range(0.0f, coolDown);
        step = Step::wait;
        return;
    }
    // The wait counts from hiding: duration 2 and wait 1.5 show the children again once curTime
    // exceeds 3.5.
    if (step == Step::wait && curTime > duration + wait) {
        curTime -= duration + wait;
        ShowAll(true);
        step = Step::duration;
    }
}
