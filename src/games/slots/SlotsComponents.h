#pragma once
// The slot machine's component and its template fields:
//
//   SlotsPanel  MachineAnim Show light CloseBtn SpineBtn AdsImg Panel vekPanel (refs)
//
// The reels are found by name under Panel ("H_1".."H_3", "S_1".."S_3", each
// with a child "1" holding the symbol image and its "Text").
void RegisterSlotsComponents();
