/*
 * Turns tagged text into glyphs, placed images and clickable boxes in two stages. SetVerticesDirty
 * rewrites the text, records each link's vertex range and gives each image tag an element from the
 * pool; OnPopulateMesh then turns those vertex numbers into positions and boxes, which
 * OnPointerClick tests. Both stages count four vertices per UTF-16 unit of the rewritten text, so
 * numbers are taken after the rewrite, not from the source text.
 */
#include "ui/text/LinkImageText.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/math/Convert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Canvas.h"
#include "resources/bundles/ResourceManager.h"
#include "ui/text/LinkTagMatcher.h"

namespace DravikGame {

LinkImageText::SpriteLoader LinkImageText::funLoadSprite;

namespace {

// A code point above U+FFFF becomes a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give
// 0xD83D and low ten bits 0xDE00.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (char32_t c : engine::Font::Decode(s)) {
        if (c > 0xFFFF) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // The bound on i + 1 is tested before the partner is read, so a high surrogate at the end
        // reads nothing past the text. 0xD83D 0xDE00 joins back to 0x1F600, and the extra ++i
        // skips the partner.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The image side of a tag. The tag admits a trailing "%", which no number
// reader takes: such a size is reported and the image gets no area.
float ParseSize(std::u16string_view s) {
    std::string ascii;
    for (char16_t c : s) ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    try {
        // stof stops at the first character it cannot use, so used must reach the end: "20%" uses
        // 2 of 3 characters and is refused. Its exceptions fall through to the same report and the
        // size 0.
        std::size_t used = 0;
        const float v = std::stof(ascii, &used);
        if (used == ascii.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    engine::Debug::LogError("LinkImageText: the image size \"" + ascii + "\" is not a number");
    return 0.0f;
}

}  // namespace

std::string LinkImageText::GetOutputText(const std::string& text) {
    // Link positions count UTF-16 units, as the layout does.
    const std::u16string units = ToUtf16(text);
    std::u16string builder;
    builder.reserve(units.size());
    // The old links go with their boxes, so a call leaves nothing to click until the next mesh
    // build fills the boxes.
    m_HrefInfos.clear();
    std::size_t position = 0;
    static constexpr std::u16string_view kOpen = u"<color=blue>", kClose = u"</color>";
    for (const TagMatch& m : LinkTagMatcher::Links<char16_t>(units)) {
        builder.append(units, position, m.index - position);
        builder.append(kOpen);
        const std::size_t labelLength = m.groups[1].size();
        HrefInfo info;
        // Taken after the colour tag is appended, since its 12 units count too. For "ab<a
        // href=x>hi</a>" the builder holds 14 units here, so the label starts at vertex 56 and
        // endIndex is (14 + 2) * 4 - 1 = 63. The arithmetic is in double so that it cannot
        // overflow an int.
        info.startIndex = engine::convert::Saturate<int>(static_cast<double>(builder.size()) * 4.0);
        info.endIndex =
            engine::convert::Saturate<int>(static_cast<double>(builder.size() + labelLength) * 4.0 - 1.0);
        // The groups array starts at 0, so groups[0] is the pattern's group 1, the name, and
        // groups[1] the label.
        info.name = ToUtf8(std::u16string_view(units).substr(m.groups[0].begin, m.groups[0].size()));
        m_HrefInfos.push_back(std::move(info));
        builder.append(units, m.groups[1].begin, labelLength);
        builder.append(kClose);
        position = m.index + m.length;
    }
    builder.append(units, position, std::u16string::npos);
    return ToUtf8(builder);
}

// The layout reads m_OutputText through textForLayout, so the rewrite belongs here: the laid-out
// text and the recorded vertex numbers then come from the same string.
void LinkImageText::SetVerticesDirty() {
    engine::Text::SetVerticesDirty();
    UpdateQuadImage();
}

void LinkImageText::UpdateQuadImage() {
    m_OutputText = GetOutputText(text());
    m_ImagesVertexIndex.clear();
    const std::u16string units = ToUtf16(m_OutputText);
    int count = 0;
    for (const TagMatch& m : LinkTagMatcher::Images<char16_t>(units)) {
        ++count;
        // The last of the four vertices of the tag's first character: a tag at unit 5 gives 23,
        // and its quad is 20 to 23.
        m_ImagesVertexIndex.push_back(
            engine::convert::Saturate<int>(static_cast<double>(m.index) * 4.0 + 3.0));
        // Elements destroyed elsewhere leave null references; dropping them lets the count test
        // below make replacements.
        std::erase_if(m_ImagesPool, [](const engine::Ref<engine::Image>& r) { return r.Get() == nullptr; });
        // An empty pool first adopts the images already under the text, and new ones are made only
        // when those run out.
        if (m_ImagesPool.empty()) {
            for (engine::Image* img : gameObject()->GetComponentsInChildren<engine::Image>(true))
                m_ImagesPool.emplace_back(img);
        }
        // The n-th tag uses pool entry n - 1, so with two entries the third tag adds one.
        // OnPopulateMesh relies on the same pairing by index.
        if (count > static_cast<int>(m_ImagesPool.size())) {
            auto* go = engine::GameObject::Create("RawImage");
            go->set_layer(gameObject()->layer());
            auto* rt = go->AddComponent<engine::RectTransform>();
            go->transform()->SetParent(transform(), true);
            rt->set_localPosition(engine::Vector3());
            rt->set_localRotation(engine::Quaternion::identity());
            rt->set_localScale(engine::Vector3::one());
            m_ImagesPool.emplace_back(go->AddComponent<engine::Image>());
        }
        engine::Image* img = m_ImagesPool[static_cast<std::size_t>(count - 1)].Get();
        if (img == nullptr) continue;
        const std::string spriteName =
            ToUtf8(std::u16string_view(units).substr(m.groups[0].begin, m.groups[0].size()));
        // The sprite is loaded only when its name changes, as this runs each time the vertices are
        // marked dirty. The bundle name matters only without a script loader.
        if (img->sprite() == nullptr || img->sprite()->name() != spriteName) {
            if (funLoadSprite) {
                img->set_sprite(funLoadSprite(spriteName));
            } else {
                const std::string bundle =
                    ToUtf8(std::u16string_view(units).substr(m.groups[3].begin, m.groups[3].size()));
                img->set_sprite(ResourceManager::Instance().GetSprite(bundle, spriteName));
            }
        }
        const float size =
            ParseSize(std::u16string_view(units).substr(m.groups[1].begin, m.groups[1].size()));
        if (auto* rt = img->rectTransform()) rt->set_sizeDelta({size, size});
        img->set_enabled(true);
    }
    // Entries beyond the number of tags are switched off but stay in the pool for a later text
    // with more images.
    for (std::size_t i = static_cast<std::size_t>(count); i < m_ImagesPool.size(); ++i)
        if (engine::Image* img = m_ImagesPool[i].Get()) img->set_enabled(false);
}

void LinkImageText::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Text::OnPopulateMesh(vh);
    const int count = vh.currentVertCount();
    engine::UIVertex vert;
    for (std::size_t i = 0; i < m_ImagesVertexIndex.size(); ++i) {
        const int e = m_ImagesVertexIndex[i];
        // The mesh may hold fewer vertices than the text implies; such a tag is skipped. The lower
        // bound keeps e - 3 from going negative.
        if (e >= count || e < 3) continue;
        if (i < m_ImagesPool.size()) {
            if (engine::Image* img = m_ImagesPool[i].Get()) {
                if (auto* rt = img->rectTransform()) {
                    // Read before the collapse below, which overwrites this vertex's position.
                    // Half the width is added to x, so a vertex at 40 with a size of 20 puts the
                    // anchor at 50.
                    vh.PopulateUIVertex(vert, e);
                    rt->set_anchoredPosition({vert.position.x + rt->sizeDelta().x / 2.0f, -5.0f});
                }
            }
        }
        vh.PopulateUIVertex(vert, e - 3);
        const engine::Vector3 pos = vert.position;
        // Vertices e, e - 1 and e - 2 move onto e - 3, so the quad has no area and the tag's first
        // character draws nothing.
        for (int k = e; k > e - 3; --k) {
            vh.PopulateUIVertex(vert, e);
            vert.position = pos;
            vh.SetUIVertex(vert, k);
        }
    }
    // The numbers serve one mesh build; UpdateQuadImage fills them again from the text.
    if (!m_ImagesVertexIndex.empty()) m_ImagesVertexIndex.clear();

    for (HrefInfo& info : m_HrefInfos) {
        // Cleared before the range test, so a link that falls outside the new mesh keeps no old
        // boxes.
        info.boxes.clear();
        if (info.startIndex >= count || info.startIndex < 0) continue;
        vh.PopulateUIVertex(vert, info.startIndex);
        engine::Vector3 pos = vert.position;
        float minX = pos.x, minY = pos.y, maxX = pos.x, maxY = pos.y;
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            vh.PopulateUIVertex(vert, i);
            pos = vert.position;
            // An x left of the box so far means the label has wrapped. After x from 300 to 340, an
            // x of 0 closes the first box and starts another at this vertex; the last box is added
            // after the loop.
            if (pos.x < minX) {
                info.boxes.emplace_back(minX, minY, maxX - minX, maxY - minY);
                minX = maxX = pos.x;
                minY = maxY = pos.y;
            } else {
                minX = std::min(minX, pos.x);
                minY = std::min(minY, pos.y);
                maxX = std::max(maxX, pos.x);
                maxY = std::max(maxY, pos.y);
            }
        }
        info.boxes.emplace_back(minX, minY, maxX - minX, maxY - minY);
    }
}

void LinkImageText::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Vector2 lp;
    // The press camera is the one the text's canvas takes its events through.
    const engine::Canvas* c = canvas();
    // The boxes are built from vertex positions in the text's local space, so the screen point is
    // converted first; if that fails, no link is raised.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rectTransform(), eventData.position, c != nullptr ? c->eventCamera() : nullptr, lp))
        return;
    for (const HrefInfo& info : m_HrefInfos) {
        for (const engine::Rect& box : info.boxes) {
            if (box.Contains(lp)) {
                m_OnHrefClick.Invoke(info.name);
                // Returning at the first hit raises one event per click, with earlier links
                // winning where boxes overlap.
                return;
            }
        }
    }
}

}  // namespace DravikGame
