#pragma once
// The serialised fields of the camera and the UI components, by the names
// templates use: one explicit list, entered into the table of serialised
// fields when the table is made (SerializedFields' constructor).
//
//   Camera         backgroundColor orthographic orthographicSize fieldOfView
//   Canvas         renderMode sortingOrder overrideSorting planeDistance worldCamera(ref)
//   CanvasScaler   screenMatchMode referenceResolution matchWidthOrHeight
//   CanvasGroup    alpha interactable blocksRaycasts
//   Image          color raycastTarget type fillMethod fillAmount fillClockwise fillOrigin
//                  preserveAspect
//   RawImage       color raycastTarget uvRect
//   Text           color raycastTarget text fontSize fontStyle alignment supportRichText
//                  lineSpacing
//   UIEffect       effectFactor colorFactor
//   Button         interactable targetGraphic(ref)
//   Toggle         interactable targetGraphic(ref) isOn group(ref)
//   Slider         interactable targetGraphic(ref) minValue maxValue wholeNumbers direction
//                  value fillRect(ref) handleRect(ref)
//   ScrollRect     content(ref) viewport(ref) horizontal vertical movementType elasticity
//                  inertia decelerationRate
//   LayoutElement  preferredWidth preferredHeight ignoreLayout
//   Horizontal/VerticalLayoutGroup  padding ([left, right, top, bottom]) spacing
//   GridLayoutGroup                 padding cellSize spacing constraint constraintCount
//
// Enumerations are their numbers; a (ref) names an object or component of the
// same template (an object stands for its component of the needed type).
//
// RegisterUiCopies enters the same classes (and the other UI components) into
// the table of component copies (Object::Instantiate): every field above and
// the state a script may have set, with references mapped into the copy.

namespace engine {

class ComponentCopies;
class SerializedFields;

void RegisterUiFields(SerializedFields& table);
void RegisterUiCopies(ComponentCopies& table);

}  // namespace engine
