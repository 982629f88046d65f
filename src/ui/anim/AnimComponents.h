#pragma once
// The effect and animation components by name, with their template fields:
//   ParticleSystemController        PlayOnAwake DestoryByHand Duration
//   DepthParticleSystemController   PlayOnAwake DestoryByHand Duration Depth
//   EffectController                PlayOnAwake Duration
//   ParticleScaler                  ScaleSize
//   ParticleSystemScaleUtil
//   RenderQueue                     renderQueue runOnlyOnce
//   SequenceFrameAnim               mFrame playingAnim needpause paseTimes
//   SingleSequenceFrameAnim         mFrame playingAnim
//   PlayAnim                        anim(ref) GridNode(ref)
//   SenmorGame.OpenCloseAnimation   openAnimation closeAnimation ({"name", "length"}) openAudioName
//                                   closeAudioName previewOpen previewClose
//   RandomAnimation                 ani(ref) fMin fMax
//   AnimationEvents                 anim(ref)
//   SenmorGame.ResetEffect
//   SenmorGame.ResetSpine
//   AniCurve                        curve (the curve's document)
//   ScrollUV                        speed
//   Fireworks                       duration coolDown waitTime
// The sprite lists (`Source`) are set by the scripts.

void RegisterAnimComponents();
