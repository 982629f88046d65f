#pragma once
// The reel widgets' components and the fields their templates set:
//
//   JumpingNumberTextComponent  _numbers _unactiveNumbers (lists of Text refs)
//                               _rollingDuration _rollingDurationSecondText _speed
//                               _delay alignMode
//   ViewportRoll                viewportList (list of RectTransform refs) pageHeight
//                               speedCurve stopSpeedCurve (curves; null: none)
//   ViewportRollTest            scroll (ref)

void RegisterReelComponents();
