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
//   VirtualList        bottomPadding m_BufferNo (the layout settings are static, set by scripts)
//   VirtualListFacade, ListItem  (no fields)
//   DataGrid           maxLength useLoopItems useClickEvent autoSelectFirst ItemCell (ref)
//   ItemRender, VellGUIClickHandler  (no fields)
//
// Cell components also register how a live cell is copied (ListItem,
// ItemRender, VellGUIClickHandler, the carousel items), since lists and grids
// copy their cell templates.

void RegisterScrollComponents();
