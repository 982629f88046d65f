/*
 * Makes keyframes and animation curves usable from Lua by one registration call per class, each
 * chaining its constructors, methods and properties.
 */
#include "brevin/engine/EngineAnimationLua.h"

#include "brevin/core/binder/Class.h"
#include "engine/animation/AnimationCurve.h"

namespace brevin {

void RegisterEngineAnimation(State& s) {
    using engine::AnimationCurve;
    using engine::Keyframe;
    Class<Keyframe>(s, "", "Keyframe")
        .Ctor<>()
        .Ctor<float, float>()
        .Ctor<float, float, float, float>()
        .Property("time", &Keyframe::time)
        .Property("value", &Keyframe::value)
        .Property("inTangent", &Keyframe::inTangent)
        .Property("outTangent", &Keyframe::outTangent);
    // AddKey is bound twice, for a finished key and for a time with a value. The lambdas name the
    // C++ overload, which a bare member pointer would leave ambiguous.
    Class<AnimationCurve>(s, "", "AnimationCurve")
        .Ctor<>()
        .Method("Evaluate", &AnimationCurve::Evaluate, kNoCallback)
        .Method("AddKey", [](AnimationCurve& c, const Keyframe& k) { return c.AddKey(k); })
        .Method("AddKey", [](AnimationCurve& c, float time, float value) { return c.AddKey(time, value); })
        .Method("RemoveKey", &AnimationCurve::RemoveKey)
        .Property("keys", [](const AnimationCurve& c) { return c.keys(); })
        .Property("length", &AnimationCurve::length);
}

}  // namespace brevin
