#pragma once
// Registers the media area's components by name: the sprite loader that the
// sprite manager puts on images, and the head-image component.

void RegisterMediaComponents();
