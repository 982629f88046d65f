#pragma once
// The small media components by name, with their template fields:
//   UILoadJPGImage      jpgImage(ref)
//   UILoadJPGRawImage   jpgRawImage(ref)
//   LoadLocalImage      (its element comes from the code that owns the element UI)
//   Localize_Image      m_TargetGraphic(ref)
//   TextureChange
//   ControlShader       mat (a material document: {"name", "shader", "floats", ...})
//   GameLogo            vPlayer(ref) MovieName isPlayMovie isUrl
//   test                m_rawImage(ref)
// The JPG text assets, sprite lists and texture lists are set by code.

void RegisterMovieComponents();
