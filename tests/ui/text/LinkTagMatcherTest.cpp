#include <gtest/gtest.h>

#include <random>
// The sanitizer build's optimiser reports state copies inside the standard
// library's regular-expression automaton as maybe uninitialised (a false report
// in its headers, not in this code).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <string>
#include <vector>

#include "ui/text/LinkTagMatcher.h"

namespace {

using DravikGame::LinkTagMatcher;
using DravikGame::TagMatch;

// The same patterns for the standard library's engine; "." is written [^\n],
// the meaning the texts' patterns give it (anything but a line feed).
const std::regex& HrefRegex() {
    static const std::regex re(R"(<a href=([^>\n\s]+)>([^\n]*?)(</a>))");
    return re;
}
const std::regex& ImageRegex() {
    static const std::regex re(
        R"(<quad name=([^\n]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) ab name=([^\n]+?)/>)");
    return re;
}

std::vector<TagMatch> ByRegex(const std::string& text, const std::regex& re, int groups) {
    std::vector<TagMatch> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        TagMatch m;
        m.index = static_cast<std::size_t>(it->position(0));
        m.length = static_cast<std::size_t>(it->length(0));
        for (int g = 1; g <= groups; ++g) {
            const auto b = static_cast<std::size_t>(it->position(g));
            m.groups[g - 1] = {b, b + static_cast<std::size_t>(it->length(g))};
        }
        out.push_back(m);
    }
    return out;
}

std::string Describe(const std::vector<TagMatch>& ms) {
    std::string s;
    for (const auto& m : ms) {
        s += "[" + std::to_string(m.index) + "+" + std::to_string(m.length);
        for (const auto& g : m.groups) s += " " + std::to_string(g.begin) + ".." + std::to_string(g.end);
        s += "]";
    }
    return s;
}

TEST(LinkTagMatcher, GivesTheSameMatchesAsTheRegularExpressionsOnRandomShortTexts) {
    // Pieces of both tags, their near misses and the characters that end them.
    const std::vector<std::string> pieces = {
        "<a href=", "<a href=", ">",  "</a>", "</a", "shop",        "x",      " ",       "\n",
        "\r",       "\t",       "<",  "/",    "a",   "<quad name=", " size=", " width=", " ab name=",
        "/>",       "1",        "12", ".",    ".5",  "%",           "b",      "=",       "\xE4\xB8\xAD"};
    std::mt19937 random(20261230);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(0, 14);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
        const auto links = LinkTagMatcher::Links<char>(text);
        const auto images = LinkTagMatcher::Images<char>(text);
        ASSERT_EQ(Describe(links), Describe(ByRegex(text, HrefRegex(), 3))) << "links in: " << text;
        ASSERT_EQ(Describe(images), Describe(ByRegex(text, ImageRegex(), 4))) << "images in: " << text;
    }
}

TEST(LinkTagMatcher, ReadsTheWorkedTags) {
    struct Case {
        std::string text;
        std::vector<std::string> names;  // group 1 of each link
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"Go <a href=shop>now</a>!", {"shop"}, {"now"}},
        {"<a href=a>1</a><a href=b></a>", {"a", "b"}, {"1", ""}},
        {"<a href=my shop>now</a>", {}, {}},            // a space in the name
        {"<a href=sh>op>now</a>", {"sh"}, {"op>now"}},  // the first ">" ends the name
        {"<a href=x>line\nbreak</a>", {}, {}},          // a label does not cross a line feed
        {"<a href=x>lazy</a>greedy</a>", {"x"}, {"lazy"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names, labels;
        for (const TagMatch& m : LinkTagMatcher::Links<char>(c.text)) {
            names.push_back(c.text.substr(m.groups[0].begin, m.groups[0].size()));
            labels.push_back(c.text.substr(m.groups[1].begin, m.groups[1].size()));
        }
        EXPECT_EQ(names, c.names) << c.text;
        EXPECT_EQ(labels, c.labels) << c.text;
    }
    const std::u16string image = u"前<quad name=coin size=30 width=1.5 ab name=icons/>后";
    const auto found = LinkTagMatcher::Images<char16_t>(image);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].index, 1u);  // UTF-16 units
    EXPECT_EQ(image.substr(found[0].groups[1].begin, found[0].groups[1].size()), u"30");
    EXPECT_EQ(image.substr(found[0].groups[3].begin, found[0].groups[3].size()), u"icons");
}

TEST(LinkTagMatcher, LongAndHostileTextsAreMatchedWithoutRecursion) {
    // The label that overflows a recursive engine's stack, and ten times more.
    for (std::size_t n : {100000u, 1000000u}) {
        const std::string text = "<a href=shop>" + std::string(n, 'x') + "</a>";
        const auto links = LinkTagMatcher::Links<char>(text);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].groups[1].size(), n);
        const std::string image = "<quad name=" + std::string(n, 'n') + " size=1 width=1 ab name=b/>";
        ASSERT_EQ(LinkTagMatcher::Images<char>(image).size(), 1u);
    }
    // Many openings that never close, and many near-complete image tags: no match, one pass.
    std::string open, images;
    for (int i = 0; i < 50000; ++i) open += "<a href=x>y";
    for (int i = 0; i < 50000; ++i) images += "<quad name=a size=1 width=1 ab name=b";
    EXPECT_TRUE(LinkTagMatcher::Links<char>(open).empty());
    EXPECT_TRUE(LinkTagMatcher::Images<char>(images).empty());
    EXPECT_EQ(LinkTagMatcher::Images<char>(images + "/>").size(), 1u);
}

}  // namespace
