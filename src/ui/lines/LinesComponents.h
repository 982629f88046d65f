#pragma once
// The image-line and spline components by name, with their template fields:
//   Ostrel.Framework.DrawImageLine   m_speed m_diameter
//   SenmorGame.ResetBezierStartEndPoint   linear

void RegisterLinesComponents();
