#pragma once
// The rich-text label with two fields of the scripts' own; nothing here reads them.

#include <string>

#include "engine/ui/graphics/RichTextLabel.h"

class RichTextLabel_Custom : public engine::RichTextLabel {
public:
    bool m_IsRichText = false;
    std::string m_RichText;
};
