#pragma once
// The small UI helpers by name, with their template fields:
//   DragPanel
//   UIRotationFixChildState        parentTransform(ref) resetRotationOnEnable
//   AnchorPosition                 targetTrans(ref) anchorX anchorY
//   ToggleGroupSwitch
//   UIDepth                        order isUI
//   ClickMask                      color raycastTarget
//   SenmorGame.TableViewCellData   cellIndex cellType
//   GyroController                 debug sensitivity

void RegisterHelpersComponents();
