#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, IllFormedPartsBecomeOneReplacementEach) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain ascii", "plain ascii"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"a\xFF"
         "b",
         "a" + R + "b"},                                   // never a UTF-8 byte
        {"\x80\x80", R + R},                               // stray continuation bytes
        {"\xC0\xAF", R + R},                               // overlong '/'
        {"\xE0\x80\xAF", R + R + R},                       // overlong three-byte form
        {"\xED\xA0\x80", R + R + R},                       // a surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},               // past U+10FFFF
        {"x\xE2\x82", "x" + R},                            // cut at the end: one replacement
        {"\xE2\x82x", R + "x"},                            // cut inside the text
        {"\xF0\x9F\x98", R},                               // cut four-byte sequence
        {std::string("a\0b", 3), std::string("a\0b", 3)},  // NUL is a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(engine::DecodeUtf8(c.in), c.out);
    }
}

}  // namespace
