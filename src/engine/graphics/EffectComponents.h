#pragma once
// The effect stand-ins as components by name, with their serialised fields:
//
//   ParticleSystem           playOnAwake startSize
//   ParticleSystemRenderer   sortingOrder material lengthScale velocityScale
//   TrailRenderer            sortingOrder material time
//   Renderer                 sortingOrder material
//   Animation                clips ([{"name", "length", "loop"}]) clip (a clip's name) playAutomatically
//   Animator                 speed
//   VideoPlayer              source url isLooping playOnAwake length clip ({"name", "length"})
//   BezierSpline             loop lineColor lineStep drawGizmos thickNess
//   BezierPoint              handleMode precedingControlPointLocalPosition followingControlPointLocalPosition
//   BezierWalkerWithSpeed    spline(ref) travelMode NormalizedT speed
//   BezierWalkerWithTime     spline(ref) travelMode NormalizedT travelTime
//
// A material field is a material document ({"name", "shader", "floats", ...}),
// each renderer of an instance getting the one material of its template field.

namespace engine {

class ComponentCopies;
class ComponentRegistry;
class SerializedFields;

void RegisterEffectComponents(ComponentRegistry& registry);
void RegisterEffectFields(SerializedFields& table);
// Their copies (Object::Instantiate): the same settings; a copy plays nothing
// until asked and shares its original's material until it asks for its own.
void RegisterEffectCopies(ComponentCopies& table);

}  // namespace engine
