#pragma once
// The jump panel's components, their template fields and copies:
//
//   Grid      gridPos GridImag TypeImg Playpartent (refs) Type Power Xtype
//   VekPanel  StepTxt Player PlayerPos Origin GridParent CloseBtn GameOver button
//             Fill ZhuanPanel slotsPanel ScardPanel ComRewardPanel ComRewardBtn
//             ComRewardTxt ComRewardImg TryBtn CloseOverBtn GameOverImg (refs)
//
// A platform is copied from the first one (Instantiate), so Grid has a copy.
void RegisterLuckyComponents();
