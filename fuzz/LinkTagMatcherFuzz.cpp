// Fuzz target of the linked text's tag matcher: any bytes, read as UTF-8 bytes and as UTF-16
// units. Every match must lie inside the text, after the previous one, start with its tag's
// opening, end with its closing, and hold its groups inside it in order; no input may crash,
// recurse or run away.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/text/LinkTagMatcher.h"

namespace {

template <class CharT>
void Check(std::basic_string_view<CharT> text, const std::vector<DravikGame::TagMatch>& matches,
           const char* open, const char* close, int groups) {
    std::size_t previousEnd = 0;
    const auto literal = [](const char* s) {
        std::basic_string<CharT> out;
        for (; *s != 0; ++s) out.push_back(static_cast<CharT>(*s));
        return out;
    };
    const auto opening = literal(open), closing = literal(close);
    for (const auto& m : matches) {
        const std::size_t end = m.index + m.length;
        if (m.index < previousEnd || end > text.size()) std::abort();
        if (text.substr(m.index, opening.size()) != opening) std::abort();
        if (m.length < closing.size() || text.substr(end - closing.size(), closing.size()) != closing)
            std::abort();
        std::size_t at = m.index + opening.size();
        for (int g = 0; g < groups; ++g) {
            const auto& span = m.groups[static_cast<std::size_t>(g)];
            if (span.begin < at || span.end < span.begin || span.end > end) std::abort();
            at = span.end;
        }
        previousEnd = end;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using DravikGame::LinkTagMatcher;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes, LinkTagMatcher::Links<char>(bytes), "<a href=", "</a>", 3);
    Check(bytes, LinkTagMatcher::Images<char>(bytes), "<quad name=", "/>", 4);

    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const std::u16string_view view(units);
    Check(view, LinkTagMatcher::Links<char16_t>(view), "<a href=", "</a>", 3);
    Check(view, LinkTagMatcher::Images<char16_t>(view), "<quad name=", "/>", 4);
    return 0;
}
