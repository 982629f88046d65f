#pragma once
// The scrolling widgets' components and the fields their templates set:
//
//   EnhanceScrollView  scaleCurve xPositionCurve yPositionCurve zRotateCurve depthCurve
//                      (curves; null: none) startCenterIndex cellWidth cellHeight
//                      yFixedPositionValue zFixedRotateValue lerpDuration maxDragEdge
//                      factor dragEnhanceItems (list of UDragEnhanceView refs)
//   EnhanceItem, LuaEnhanceItem  lastSelected
//   UDragEnhanceView   enhanceScrollView (ref)
//   ScrollRectSnap     screens snapSpeed inertiaCutoffMagnitude stepSizeTolerance snapInH
//                      snapInV dragEnabled wrapAround resetPosOnEnable toggles (list of
//                      Toggle refs) PreviousButton NextButton (refs)

void RegisterScrollComponents();
