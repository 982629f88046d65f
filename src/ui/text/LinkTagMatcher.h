#pragma once
// The two tag patterns of the linked text, matched by hand in one pass:
//
//   link   <a href=([^>\n\s]+)>(.*?)(</a>)
//          groups: 1 link name, 2 label, 3 the closing tag
//   image  <quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) ab name=(.+?)/>
//          groups: 1 sprite name, 2 size, 3 width, 4 bundle name
//
// with the regular-expression meaning (leftmost match first, lazy groups as
// short as the rest allows, the next search from the end of a match; `.`
// is anything but a line feed, `\s` the white space of the texts' regular
// expressions, `\d` an ASCII digit). A backtracking regular-expression engine
// recurses per character and overflows the stack on a long label; this one
// keeps forward-only cursors, so it takes time linear in the text and no stack.
// Texts come from the server or a chat: any input is safe.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace DravikGame {

struct TagSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t size() const { return end - begin; }
    friend bool operator==(const TagSpan&, const TagSpan&) = default;
};

struct TagMatch {
    std::size_t index = 0;            // where the whole match starts
    std::size_t length = 0;           // its length
    std::array<TagSpan, 4> groups{};  // groups 1..4 (unused ones empty)
    friend bool operator==(const TagMatch&, const TagMatch&) = default;
};

class LinkTagMatcher {
public:
    // Every match, in order, over UTF-8 bytes or UTF-16 units.
    template <class CharT>
    static std::vector<TagMatch> Links(std::basic_string_view<CharT> text);
    template <class CharT>
    static std::vector<TagMatch> Images(std::basic_string_view<CharT> text);
};

}  // namespace DravikGame
