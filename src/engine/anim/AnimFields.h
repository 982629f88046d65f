#pragma once
// The serialised fields and copies of the animation components, entered into
// the tables when they are made (SerializedFields' and ComponentCopies'
// constructors):
//
//   SkeletonGraphic   color raycastTarget skeletonData(the description)
//                     startingAnimation startingLoop timeScale

namespace engine {

class ComponentCopies;
class SerializedFields;

void RegisterAnimFields(SerializedFields& table);
void RegisterAnimCopies(ComponentCopies& table);

}  // namespace engine
