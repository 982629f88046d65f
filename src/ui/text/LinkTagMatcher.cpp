/*
 * Finds link and image tags by looking for their fixed parts with forward cursors and checking the
 * pieces between them. Links and Images work alike: take the next opening literal, try to complete
 * a tag from there, then go on after the match or one character past the failed start. Matches
 * therefore come in text order and never overlap. Spans are offsets into the given text in its own
 * character units, so they must be used with that same text.
 */
#include "ui/text/LinkTagMatcher.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace DravikGame {

namespace {

constexpr std::size_t kNone = std::basic_string_view<char>::npos;

template <class CharT>
bool IsSpace(CharT c) {
    // Made unsigned before widening, or a signed char of 0x80 and above would be sign-extended to
    // a huge value.
    const auto u = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<CharT>>(c));
    if (u == 0x20 || (u >= 0x09 && u <= 0x0D)) return true;
    // Only wide characters are tested for these: in UTF-8, bytes such as 0x85 and 0xA0 occur
    // inside other characters.
    if constexpr (sizeof(CharT) > 1) {
        return u == 0x85 || u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 ||
               u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
    }
    return false;
}

template <class CharT>
bool IsDigit(CharT c) {
    return c >= CharT('0') && c <= CharT('9');
}

// An ASCII literal as the text's character type.
template <class CharT, std::size_t N>
struct Literal {
    // N counts the closing zero, which is left out: "</a>" has N = 5 and keeps 4 characters.
    CharT chars[N - 1];
    constexpr explicit Literal(const char (&s)[N]) : chars{} {
        for (std::size_t i = 0; i + 1 < N; ++i) chars[i] = static_cast<CharT>(s[i]);
    }
    constexpr std::basic_string_view<CharT> view() const { return {chars, N - 1}; }
};

// The first place at or after a position where a literal starts. Queries come
// in rising order; the answer is kept, so the whole text is scanned once.
template <class CharT>
class FindCursor {
public:
    FindCursor(std::basic_string_view<CharT> text, std::basic_string_view<CharT> needle)
        : text_(text), needle_(needle) {}
    std::size_t At(std::size_t from) {
        // With the needle at 10 and 30, At(3) finds 10, At(7) reuses it and At(11) searches on to
        // 30. A kept kNone holds for every later position. known_ is needed because at_ also
        // starts as kNone, which would otherwise read as "not in the text".
        if (known_ && from >= from_ && (at_ == kNone || from <= at_)) return at_;
        from_ = from;
        at_ = from > text_.size() ? kNone : text_.find(needle_, from);
        known_ = true;
        return at_;
    }

private:
    std::basic_string_view<CharT> text_, needle_;
    std::size_t from_ = 0, at_ = kNone;
    bool known_ = false;
};

template <class CharT>
bool StartsAt(std::basic_string_view<CharT> text, std::size_t at, std::basic_string_view<CharT> lit) {
    // The bound comes first because substr throws when the start lies past the end; a tail shorter
    // than the literal just compares unequal.
    return at <= text.size() && text.substr(at, lit.size()) == lit;
}

// \d*\.?\d+%? over the whole span [b, e).
template <class CharT>
bool IsNumber(std::basic_string_view<CharT> t, std::size_t b, std::size_t e) {
    // One percent sign may end the number. "12", ".5" and "1.5%" pass; "12.", "1.2.3", a lone "%"
    // and an empty span do not.
    if (e > b && t[e - 1] == CharT('%')) --e;
    std::size_t i = b;
    while (i < e && IsDigit(t[i])) ++i;
    if (i == e) return e > b;  // digits only
    if (t[i] != CharT('.')) return false;
    ++i;
    if (i == e) return false;
    while (i < e && IsDigit(t[i])) ++i;
    return i == e;
}

// End of the run of number characters [0-9.%] from b.
template <class CharT>
std::size_t NumberRunEnd(std::basic_string_view<CharT> t, std::size_t b) {
    while (b < t.size() && (IsDigit(t[b]) || t[b] == CharT('.') || t[b] == CharT('%'))) ++b;
    // The longest run can be taken without trying shorter ones: the literal that must follow
    // starts with a space, which is no number character.
    return b;
}

}  // namespace

template <class CharT>
std::vector<TagMatch> LinkTagMatcher::Links(std::basic_string_view<CharT> text) {
    static constexpr Literal<CharT, 9> kOpen("<a href=");
    static constexpr Literal<CharT, 5> kClose("</a>");
    static constexpr Literal<CharT, 2> kLineFeed("\n");
    std::vector<TagMatch> out;
    FindCursor<CharT> open(text, kOpen.view()), close(text, kClose.view()), lineFeed(text, kLineFeed.view());
    std::size_t p = 0;
    while ((p = open.At(p)) != kNone) {
        const std::size_t nameBegin = p + kOpen.view().size();
        std::size_t q = nameBegin;
        while (q < text.size() && text[q] != CharT('>') && !IsSpace(text[q])) ++q;
        // The name needs at least one character and must end at ">", not at white space or the end
        // of the text.
        if (q > nameBegin && q < text.size() && text[q] == CharT('>')) {
            const std::size_t label = q + 1;
            const std::size_t c = close.At(label);
            const std::size_t lf = lineFeed.At(label);
            // The label may be empty but must close before the next line feed. In "<a
            // href=x>hi</a>" the name is [8, 9), the label [10, 12) and the length 16.
            if (c != kNone && (lf == kNone || c < lf)) {
                TagMatch m;
                m.index = p;
                m.length = c + kClose.view().size() - p;
                m.groups[0] = {nameBegin, q};
                m.groups[1] = {label, c};
                m.groups[2] = {c, c + kClose.view().size()};
                out.push_back(m);
                p = m.index + m.length;
                continue;
            }
        }
        // One step only, as a real tag may start inside the failed one: in "<a href=<a
        // href=x>hi</a>" the first name stops at a space and the match begins at 8.
        ++p;
    }
    return out;
}

template <class CharT>
std::vector<TagMatch> LinkTagMatcher::Images(std::basic_string_view<CharT> text) {
    static constexpr Literal<CharT, 12> kOpen("<quad name=");
    static constexpr Literal<CharT, 7> kSize(" size=");
    static constexpr Literal<CharT, 8> kWidth(" width=");
    static constexpr Literal<CharT, 10> kBundle(" ab name=");
    static constexpr Literal<CharT, 3> kEnd("/>");
    static constexpr Literal<CharT, 2> kLineFeed("\n");
    // Line feeds have two cursors because they are asked for from two places, after the opening
    // and after the bundle literal. Sharing one would make its queries jump back and search again.
    FindCursor<CharT> open(text, kOpen.view()), size(text, kSize.view()), end(text, kEnd.view()),
        lineFeed(text, kLineFeed.view()), lineFeedAfterName(text, kLineFeed.view());

    // The rest of a match from a " size=" at s: both numbers, the bundle name
    // and the end. It depends on s alone, so each s is tried once.
    struct Rest {
        TagSpan sizeValue, width, bundle;
        std::size_t end = 0;
    };
    const auto rest = [&](std::size_t s, Rest& r) {
        const std::size_t sb = s + kSize.view().size();
        const std::size_t se = NumberRunEnd(text, sb);
        if (!IsNumber(text, sb, se) || !StartsAt(text, se, kWidth.view())) return false;
        const std::size_t wb = se + kWidth.view().size();
        const std::size_t we = NumberRunEnd(text, wb);
        if (!IsNumber(text, wb, we) || !StartsAt(text, we, kBundle.view())) return false;
        const std::size_t bb = we + kBundle.view().size();
        // Searching from bb + 1 gives the bundle name at least one character; the line feed is
        // sought from bb, so that the first character cannot be one either.
        const std::size_t e = end.At(bb + 1);
        const std::size_t lf = lineFeedAfterName.At(bb);
        if (e == kNone || (lf != kNone && lf < e)) return false;
        r = {{sb, se}, {wb, we}, {bb, e}, e + kEnd.view().size()};
        return true;
    };
    // The first " size=" at or after a position whose rest matches. The last
    // answer holds for later positions up to it; a later position starts a new
    // search there, so every " size=" is tried about once.
    std::size_t askedFrom = 0, found = kNone;
    bool known = false;
    Rest foundRest;
    const auto firstGood = [&](std::size_t from, Rest& r) {
        // A kept kNone means no " size=" from askedFrom on can complete a tag, so later openings
        // fail without another search.
        if (!(known && from >= askedFrom && (found == kNone || from <= found))) {
            askedFrom = from;
            known = true;
            found = kNone;
            for (std::size_t pos = from;;) {
                const std::size_t s = size.At(pos);
                if (s == kNone) break;
                if (rest(s, foundRest)) {
                    found = s;
                    break;
                }
                pos = s + 1;
            }
        }
        // rest writes foundRest only on success, so after a failed search it may hold older spans;
        // callers must test the returned position first.
        r = foundRest;
        return found;
    };

    std::vector<TagMatch> out;
    std::size_t p = 0;
    while ((p = open.At(p)) != kNone) {
        const std::size_t nameBegin = p + kOpen.view().size();
        Rest r;
        // The + 1 demands a name of at least one character. In "<quad name=a size=20 width=1 ab
        // name=ui/>" nameBegin is 11, s is 12, the size is [18, 20), the bundle [37, 39) and the
        // match ends at 41.
        const std::size_t s = firstGood(nameBegin + 1, r);
        const std::size_t lf = lineFeed.At(nameBegin);
        if (s != kNone && (lf == kNone || s < lf)) {
            TagMatch m;
            m.index = p;
            m.length = r.end - p;
            m.groups = {TagSpan{nameBegin, s}, r.sizeValue, r.width, r.bundle};
            out.push_back(m);
            p = r.end;
            continue;
        }
        ++p;
    }
    return out;
}

// The template bodies are in this source file, so other sources can link only against the
// character types instantiated here.
template std::vector<TagMatch> LinkTagMatcher::Links<char>(std::basic_string_view<char>);
template std::vector<TagMatch> LinkTagMatcher::Links<char16_t>(std::basic_string_view<char16_t>);
template std::vector<TagMatch> LinkTagMatcher::Images<char>(std::basic_string_view<char>);
template std::vector<TagMatch> LinkTagMatcher::Images<char16_t>(std::basic_string_view<char16_t>);

}  // namespace DravikGame
