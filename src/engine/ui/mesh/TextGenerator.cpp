/*
 * Turns a UTF-8 string into quads in three passes. Units decodes it and resolves the markup into a
 * flat list of UTF-16 units with size, style, colour and advance; Lines cuts that list into index
 * ranges; Populate positions the ranges and emits four vertices per unit. Markup stays in the list
 * with no advance instead of being dropped, which keeps vertex indices in step with unit indices.
 * With best fit the first two passes repeat for each size tried.
 */
#include "engine/ui/mesh/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/ColorUtility.h"
#include "engine/math/Convert.h"
#include "engine/ui/graphics/Font.h"

namespace engine {

namespace {

// One UTF-16 unit of the text and what it draws.
struct Unit {
    char16_t ch = 0;
    enum Kind { Glyph, Markup, Image, Break, Trail } kind = Glyph;
    int size = 0;  // the size in use (the image's side for Image)
    FontStyle style{};
    Color32 color{};
    // Zero for markup, line breaks and trailing surrogates, so they add nothing to a line's width.
    float advance = 0.0f;
};

// `at` must not exceed the length, or substr throws; a text shorter than the prefix simply
// compares unequal.
bool StartsWith(std::u32string_view s, std::size_t at, std::u32string_view prefix) {
    return s.substr(at, prefix.size()) == prefix;
}

std::string Narrow(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// A float at the start of the text (digits with one point), or -1.
float LeadingNumber(std::u32string_view s) {
    // Reading stops at the first character that does not fit: "12.5px" gives 12.5 and "1.2.3"
    // gives 1.2. A sign is not accepted, so "-5" gives -1.
    std::size_t n = 0;
    bool point = false;
    while (n < s.size() && ((s[n] >= U'0' && s[n] <= U'9') || (s[n] == U'.' && !point))) {
        if (s[n] == U'.') point = true;
        ++n;
    }
    if (n == 0) return -1.0f;
    // stof throws on a lone "." and on a value too large for a float; both end as -1, which
    // callers treat as no number.
    try {
        return std::stof(Narrow(s.substr(0, n)));
    } catch (...) {
        return -1.0f;
    }
}

// The markup tag starting at `at` ("<...>"): its length in code points, 0 when
// none. `tagName` gets what the tag is.
std::size_t MarkupAt(std::u32string_view s, std::size_t at, std::u32string& tag) {
    if (s[at] != U'<') return 0;
    const std::size_t close = s.find(U'>', at + 1);
    if (close == std::u32string_view::npos) return 0;
    // The tag is overwritten even when its name turns out to be unknown, so it means something
    // only with a non-zero result. An unknown tag returns 0 and its characters are drawn as
    // ordinary text.
    tag.assign(s.substr(at + 1, close - at - 1));
    static constexpr std::u32string_view kTags[] = {U"b",      U"/b",    U"i",        U"/i",
                                                    U"/color", U"/size", U"/material"};
    for (auto t : kTags)
        if (tag == t) return close - at + 1;
    if (StartsWith(tag, 0, U"color=") || StartsWith(tag, 0, U"size=") || StartsWith(tag, 0, U"material=") ||
        (StartsWith(tag, 0, U"quad") && !tag.empty() && tag.back() == U'/'))
        return close - at + 1;
    return 0;
}

Color32 ParseColour(std::u32string_view value, Color32 fallback) {
    Color c;
    if (ColorUtility::TryParseHtmlString(Narrow(value), c)) return ToColor32(c);
    return fallback;
}

// The styles open at the current point. The two stacks start with the base value, which closing
// tags never pop, so back() is always valid; bold and italic count nesting depth.
struct Styles {
    std::vector<int> sizes;
    std::vector<Color32> colours;
    int bold = 0, italic = 0;
};

std::vector<Unit> Units(std::string_view text, const TextGenerationSettings& s, int size) {
    const std::u32string cps = Font::Decode(text);
    std::vector<Unit> units;
    units.reserve(cps.size() + 8);
    Styles st;
    st.sizes.push_back(size);
    st.colours.push_back(ToColor32(s.color));
    const auto style = [&] {
        const bool b =
            st.bold > 0 || s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
        const bool i =
            st.italic > 0 || s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
        return b ? (i ? FontStyle::BoldAndItalic : FontStyle::Bold)
                 : (i ? FontStyle::Italic : FontStyle::Normal);
    };
    const auto push = [&](char32_t cp, Unit::Kind kind, int sz, float advance) {
        Unit u;
        u.kind = kind;
        u.size = sz;
        u.style = style();
        u.color = st.colours.back();
        u.advance = advance;
        if (cp > 0xFFFF) {
            // Code points above 0xFFFF split into a surrogate pair: 0x1F600 becomes 0xD83D and
            // 0xDE00. The first unit carries the whole advance.
            u.ch = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            units.push_back(u);
            Unit trail = u;
            trail.ch = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            trail.kind = Unit::Trail;
            trail.advance = 0.0f;
            units.push_back(trail);
        } else {
            u.ch = static_cast<char16_t>(cp);
            units.push_back(u);
        }
    };
    std::u32string tag;
    for (std::size_t i = 0; i < cps.size();) {
        const std::size_t len = s.richText ? MarkupAt(cps, i, tag) : 0;
        if (len == 0) {
            const char32_t c = cps[i];
            if (c == U'\n')
                push(c, Unit::Break, 0, 0.0f);
            else
                push(c, Unit::Glyph, st.sizes.back(),
                     s.font != nullptr ? static_cast<float>(s.font->AdvanceOf(c, st.sizes.back(), style()))
                                       : 0.0f);
            ++i;
            continue;
        }
        const std::u32string_view t = tag;
        if (StartsWith(t, 0, U"quad")) {
            const std::size_t at = t.find(U"size=");
            const float side = at == std::u32string_view::npos ? -1.0f : LeadingNumber(t.substr(at + 5));
            // Without a readable size the image takes the text size in use at this point.
            const int px = side >= 0.0f ? convert::ToInt(side) : st.sizes.back();
            push(cps[i], Unit::Image, px, static_cast<float>(px));
            for (std::size_t k = 1; k < len; ++k) push(cps[i + k], Unit::Markup, 0, 0.0f);
            i += len;
            continue;
        }
        // A closing tag with nothing open is ignored. Material tags change no state here; their
        // characters are only hidden.
        if (t == U"b") ++st.bold;
        if (t == U"/b" && st.bold > 0) --st.bold;
        if (t == U"i") ++st.italic;
        if (t == U"/i" && st.italic > 0) --st.italic;
        if (t == U"/size" && st.sizes.size() > 1) st.sizes.pop_back();
        if (t == U"/color" && st.colours.size() > 1) st.colours.pop_back();
        // The tag's own units are placed before the style it opens applies.
        for (std::size_t k = 0; k < len; ++k) push(cps[i + k], Unit::Markup, 0, 0.0f);
        if (StartsWith(t, 0, U"size=")) {
            const float v = LeadingNumber(t.substr(5));
            // An unreadable number pushes the current size again, so the matching closing tag pops
            // this entry and not an outer one. Colours work the same way through the fallback.
            st.sizes.push_back(v >= 0.0f ? convert::ToInt(v) : st.sizes.back());
        }
        if (StartsWith(t, 0, U"color=")) st.colours.push_back(ParseColour(t.substr(6), st.colours.back()));
        i += len;
    }
    return units;
}

// A half-open range of units. A line break belongs to the line it ends, and the width includes a
// trailing space, which therefore counts when the line is centred or set right.
struct Line {
    std::size_t begin, end;
    float width;
};

std::vector<Line> Lines(const std::vector<Unit>& units, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    float width = 0.0f;
    std::size_t lastSpace = SIZE_MAX;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        if (u.kind == Unit::Break) {
            lines.push_back({start, i + 1, width});
            start = i + 1;
            width = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        // A width above zero is required so that a unit wider than the whole line is still placed
        // instead of leaving an empty line before it.
        if (wrap && u.advance > 0.0f && width > 0.0f && width + u.advance > maxWidth) {
            // Breaks after the last space, or right here if the line has none. With a limit of 50
            // and advances of 10, "aaa bbb" overflows at the second b: the first line takes 4
            // units and 40, and the 10 of the first b carries over.
            const std::size_t breakAt = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
            float head = 0.0f;
            for (std::size_t k = start; k < breakAt; ++k) head += units[k].advance;
            lines.push_back({start, breakAt, head});
            start = breakAt;
            width -= head;
            lastSpace = SIZE_MAX;
        }
        width += u.advance;
        if (u.kind == Unit::Glyph && u.ch == u' ') lastSpace = i;
    }
    // The rest is pushed even when empty, so empty text has one line and text ending in a line
    // break has an empty last one.
    lines.push_back({start, units.size(), width});
    return lines;
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    verts_.clear();
    lineCount_ = 0;
    const float w = s.generationExtents.x, h = s.generationExtents.y;
    const bool wrap = s.wrap && w > 0.0f;

    int size = s.fontSize;
    std::vector<Unit> units;
    std::vector<Line> lines;
    const auto layout = [&](int sz) {
        units = Units(text, s, sz);
        lines = Lines(units, wrap, w);
    };
    if (s.resizeTextForBestFit) {
        const int low = std::max(s.resizeTextMinSize, 0);
        // A maximum below the minimum is raised to it, so at least one size is laid out.
        size = std::max(s.resizeTextMaxSize, low);
        for (;; --size) {
            layout(size);
            float widest = 0.0f;
            for (const Line& l : lines) widest = std::max(widest, l.width);
            const float height = static_cast<float>(lines.size()) * static_cast<float>(size) * s.lineSpacing;
            // The minimum is accepted even if the text does not fit. Sizes set by tags are
            // absolute and do not shrink along with the size tried.
            if (size <= low || (widest <= w && height <= h)) break;
        }
    } else {
        layout(size);
    }
    fontSizeUsed_ = size;
    lineCount_ = static_cast<int>(lines.size());

    // Positions are relative to the pivot with y pointing up: a 200 by 100 rectangle with a
    // centred pivot has xMin -100 and yMax 50.
    const float xMin = -s.pivot.x * w, yMax = (1.0f - s.pivot.y) * h;
    // The height comes from the base size alone; a larger size tag does not make its line taller.
    const float lineHeight = static_cast<float>(size) * s.lineSpacing;
    const float total = static_cast<float>(lines.size()) * lineHeight;
    // Alignment 5 gives row 1 and column 2, the middle right; values out of range are clamped to
    // the nearest corner.
    const int row = std::clamp(s.alignment, 0, 8) / 3, column = std::clamp(s.alignment, 0, 8) % 3;
    // The top of the first line: with h 100, total 40 and yMax 50 it is 50 for upper, 20 for
    // middle and -10 for lower.
    float top = row == 0 ? yMax : row == 1 ? yMax - (h - total) * 0.5f : yMax - h + total;

    verts_.reserve(units.size() * 4);
    for (const Line& line : lines) {
        float pen = column == 0 ? xMin : column == 1 ? xMin + (w - line.width) * 0.5f : xMin + w - line.width;
        const float bottom = top - lineHeight;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Unit& u = units[i];
            float x0 = pen, x1 = pen, y0 = top, y1 = top;
            if (u.kind == Unit::Glyph) {
                x1 = pen + u.advance;
                y1 = top - static_cast<float>(u.size);
            } else if (u.kind == Unit::Image) {
                x1 = pen + u.advance;
                y0 = bottom + static_cast<float>(u.size);
                y1 = bottom;
            } else {
                y0 = y1 = bottom;
            }
            const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            const Vector2 uvs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
            for (int k = 0; k < 4; ++k) {
                UIVertex v = UIVertex::simpleVert();
                v.position = Vector3(corners[k].x, corners[k].y, 0.0f);
                v.color = u.color;
                v.uv0 = uvs[k];
                verts_.push_back(v);
            }
            pen += u.advance;
        }
        top -= lineHeight;
    }
}

}  // namespace engine
