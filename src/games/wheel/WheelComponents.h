#pragma once
// The lucky wheel's component and its template fields:
//
//   M_Global_LotteryZhuanPan  zhuanPanTra closeBtn spineBtn main AdsImg vekPanel (refs)
//                             zhuanPanItems (list of refs, slot order; each slot has
//                             the children "icon", "num" and "Image")
void RegisterWheelComponents();
