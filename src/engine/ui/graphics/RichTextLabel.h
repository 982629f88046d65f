#pragma once
// The rich-text package's UI label, as data: a text whose markup the package
// draws. Here it is a text with rich text on; nothing more is modelled.

#include "engine/ui/graphics/Text.h"

namespace engine {

class RichTextLabel : public Text {
public:
    RichTextLabel() { supportRichText = true; }
};

}  // namespace engine
