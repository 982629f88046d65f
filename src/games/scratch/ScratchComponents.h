#pragma once
// The scratch card's components, their template fields and copies:
//
//   ScratchCardPanel  Erase GamePanel CheckPanel CheckCloseBtn SpineBtn CardAnim
//                     vekPanel (refs) Icons IconSpines (lists of refs)
//   EraseHandler      brushRadius finishPercent drawOffset AnimOffsetX AnimOffsetY
//                     mainCamera finger (refs)
void RegisterScratchComponents();
