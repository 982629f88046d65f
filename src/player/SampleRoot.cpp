/*
 * Logs one line for each lifecycle call and each frame, which makes their order visible in the
 * log.
 */
#include "player/SampleRoot.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

void SampleRoot::Awake() {
    engine::Debug::Log("root: Awake");
}

void SampleRoot::Start() {
    engine::Debug::Log("root: Start");
}

void SampleRoot::Update() {
    // snprintf cuts a longer line to 95 characters plus the terminator, so it cannot overrun the
    // buffer.
    char line[96];
    std::snprintf(line, sizeof line, "root: frame %d, deltaTime %.4f, time %.3f", engine::Time::frameCount(),
                  static_cast<double>(engine::Time::deltaTime()), static_cast<double>(engine::Time::time()));
    engine::Debug::Log(line);
}

void SampleRoot::OnApplicationQuit() {
    engine::Debug::Log("root: OnApplicationQuit");
}

void SampleRoot::OnDestroy() {
    engine::Debug::Log("root: OnDestroy");
}
