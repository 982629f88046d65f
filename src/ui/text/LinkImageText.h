#pragma once
// A UI text with inline images and links. Two tags of its own:
//   <quad name=SPRITE size=S width=W ab name=BUNDLE/>  an S x S image in the line
//   <a href=NAME>LABEL</a>                             LABEL in blue, clickable
// The text is rewritten (links into colour tags) and the rewritten text is what
// is laid out; each image tag's placeholder quad is collapsed and an image
// element from the pool under the text is placed there; each link keeps the
// boxes its label covers (one per line), and a click in one raises
// onHrefClick with the link's name. Sprites come from funLoadSprite when the
// scripts installed one, else from the named bundle.

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace DravikGame {

// One link of the text: its label's vertices and clickable boxes.
struct HrefInfo {
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::vector<engine::Rect> boxes;
};

using HrefClickEvent = engine::TextEvent;

class LinkImageText : public engine::Text, public engine::IPointerClickHandler {
public:
    using SpriteLoader = std::function<engine::SpritePtr(const std::string&)>;
    // The scripts' sprite loader (sprite name -> sprite), shared by every linked text.
    static SpriteLoader funLoadSprite;

    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }

    // Rewrites the text, marks the mesh dirty and places the images.
    void SetVerticesDirty() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The text with each link replaced by its label in blue; fills m_HrefInfos.
    std::string GetOutputText(const std::string& text);

    const std::string& outputText() const { return m_OutputText; }
    const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }
    const std::vector<int>& imagesVertexIndex() const { return m_ImagesVertexIndex; }
    const std::vector<engine::Ref<engine::Image>>& imagesPool() const { return m_ImagesPool; }

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    const std::string& textForLayout() const override { return m_OutputText; }

private:
    void UpdateQuadImage();

    std::string m_OutputText;
    std::vector<engine::Ref<engine::Image>> m_ImagesPool;
    std::vector<int> m_ImagesVertexIndex;
    std::vector<HrefInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
};

}  // namespace DravikGame
