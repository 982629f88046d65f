// Writes the filler classes and their manager's call table into a folder:
//
//   dravik-filler-gen OUTDIR
//
// The output is a pure function of this file: a fixed word list and a fixed
// seed. Every rule the classes and the table must follow is checked before a
// byte is written; a broken rule is an error (exit 1) and nothing is written.
// src/filler/generated holds the committed output; a test regenerates it into
// a temporary folder and fails on any difference.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kClasses = 1000;
constexpr int kPerFile = 100;
constexpr int kZeroC = 485;                        // entries whose c is 0
constexpr std::array<int, 2> kZeroA = {176, 594};  // positions whose a is 0
constexpr std::array<int, 2> kNoCall = {11, 305};  // positions with an instance only
constexpr std::size_t kMinName = 10, kMaxName = 42;

// The first two rows and the last one are fixed.
struct FixedRow {
    int position;
    std::array<std::string_view, 3> words;
    int a, b, c;
};
constexpr FixedRow kFixed[] = {
    {1, {"occupy", "wreck", "mug"}, 330, 467, 167},
    {2, {"inflict", "absent", "established"}, 231, 783, 464},
    {kClasses, {"diet", "layoff", "wish"}, 795, 985, 0},
};

// Words keep their own capitalisation.
constexpr std::string_view kWords[] = {
    "occupy",   "wreck",   "mug",     "inflict",   "absent",   "established", "diet",      "layoff",
    "wish",     "harbor",  "lamp",    "quiet",     "rescue",   "stable",      "timber",    "violet",
    "anchor",   "basket",  "candle",  "dawn",      "engine",   "fabric",      "garden",    "hollow",
    "island",   "jacket",  "kettle",  "ladder",    "meadow",   "needle",      "orbit",     "pepper",
    "quarry",   "ribbon",  "saddle",  "tunnel",    "umbrella", "valley",      "walnut",    "yarn",
    "zipper",   "arrow",   "bridge",  "cloud",     "desert",   "ember",       "forest",    "glacier",
    "harvest",  "iron",    "jungle",  "knot",      "lantern",  "marble",      "nest",      "oyster",
    "pillow",   "quilt",   "river",   "shadow",    "thunder",  "upward",      "vessel",    "window",
    "yield",    "zenith",  "borrow",  "carry",     "divide",   "elect",       "follow",    "gather",
    "hesitate", "imagine", "justify", "kneel",     "launch",   "measure",     "negotiate", "obtain",
    "pretend",  "qualify", "reflect", "surrender", "tolerate", "undertake",   "venture",   "wander",
    "bold",     "calm",    "dense",   "eager",     "fragile",  "gentle",      "humble",    "idle",
    "jolly",    "keen",    "loyal",   "modest",    "narrow",   "odd",         "polite",    "rapid",
    "sincere",  "tender",  "urgent",  "vivid",     "wary",     "crisp",       "brave",     "frozen",
    "Monday",   "April",   "English", "Atlantic",  "Mars",     "Jupiter",     "October",   "Alps",
    "Sunday",   "Pacific", "cabinet", "pencil",    "orchard",  "compass",     "furnace",   "trumpet",
    "whistle",  "blanket", "chimney", "saucer",    "mirror",   "spoon",       "helmet",    "pocket",
};

// A small fixed-seed generator of our own (splitmix64), so the output never
// depends on a standard library's distributions.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From `low` to `high`, both included.
    int Between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<int>(Next() % span);
    }

private:
    std::uint64_t state_;
};

struct Entry {
    std::string name;
    int k = 0;         // the number naming the combining method's second parameter
    bool call = true;  // false: the instance only
    int a = 0, b = 0, c = 0;
};

std::string Join(const std::array<std::string_view, 3>& words) {
    return std::string(words[0]) + std::string(words[1]) + std::string(words[2]);
}

bool Contains(const auto& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

void Require(bool ok, const std::string& rule) {
    if (!ok) throw std::runtime_error("filler rule broken: " + rule);
}

std::vector<Entry> Generate() {
    Draw draw(0x6B78666C6C6572ull);
    std::vector<Entry> table(kClasses);
    std::set<std::string> used;
    for (const FixedRow& row : kFixed) {
        Entry& e = table[static_cast<std::size_t>(row.position - 1)];
        e.name = Join(row.words);
        e.a = row.a;
        e.b = row.b;
        e.c = row.c;
        used.insert(e.name);
    }
    const std::size_t wordCount = std::size(kWords);
    for (int pos = 1; pos <= kClasses; ++pos) {
        Entry& e = table[static_cast<std::size_t>(pos - 1)];
        e.k = draw.Between(0, 99);
        e.call = !Contains(kNoCall, pos);
        if (!e.name.empty()) continue;
        for (;;) {
            std::array<std::string_view, 3> words;
            for (auto& w : words) w = kWords[static_cast<std::size_t>(draw.Next() % wordCount)];
            std::string name = Join(words);
            if (name.size() < kMinName || name.size() > kMaxName) continue;
            if (words[0] == words[1] || words[1] == words[2] || words[0] == words[2]) continue;
            if (!used.insert(name).second) continue;
            e.name = std::move(name);
            break;
        }
    }
    // Which of the free calling rows get c = 0: the fixed rows count as they are.
    std::vector<int> free;
    int zeroC = 0;
    for (int pos = 1; pos <= kClasses; ++pos) {
        const Entry& e = table[static_cast<std::size_t>(pos - 1)];
        const bool fixed = pos <= 2 || pos == kClasses;
        if (fixed && e.c == 0) ++zeroC;
        if (!fixed && e.call) free.push_back(pos);
    }
    for (std::size_t i = free.size(); i > 1; --i)  // Fisher-Yates
        std::swap(free[i - 1], free[static_cast<std::size_t>(draw.Next() % i)]);
    std::set<int> zeroCPositions(free.begin(), free.begin() + (kZeroC - zeroC));
    for (int pos : free) {
        Entry& e = table[static_cast<std::size_t>(pos - 1)];
        e.a = Contains(kZeroA, pos) ? 0 : draw.Between(1, 999);
        e.b = draw.Between(1, 999);
        e.c = zeroCPositions.count(pos) ? 0 : draw.Between(1, 999);
    }
    return table;
}

void Check(const std::vector<Entry>& table) {
    Require(table.size() == static_cast<std::size_t>(kClasses), "one thousand classes");
    std::set<std::string> names;
    int zeroC = 0;
    for (int pos = 1; pos <= kClasses; ++pos) {
        const Entry& e = table[static_cast<std::size_t>(pos - 1)];
        const std::string at = " (position " + std::to_string(pos) + ")";
        Require(e.name.size() >= kMinName && e.name.size() <= kMaxName, "name length 10 to 42" + at);
        Require(names.insert(e.name).second, "distinct names" + at);
        Require(e.k >= 0 && e.k <= 99, "parameter number in 0..99" + at);
        Require(e.call == !Contains(kNoCall, pos), "instance-only positions 11 and 305" + at);
        if (!e.call) continue;
        for (int v : {e.a, e.b, e.c}) Require(v >= 0 && v <= 999, "arguments in 0..999" + at);
        Require((e.a == 0) == Contains(kZeroA, pos), "a is 0 at positions 176 and 594 only" + at);
        Require(e.b != 0, "b is never 0" + at);
        if (e.c == 0) ++zeroC;
    }
    Require(zeroC == kZeroC, "c is 0 in 485 entries");
    for (const FixedRow& row : kFixed) {
        const Entry& e = table[static_cast<std::size_t>(row.position - 1)];
        Require(e.name == Join(row.words) && e.a == row.a && e.b == row.b && e.c == row.c,
                "fixed row at position " + std::to_string(row.position));
    }
    Require(!std::is_sorted(table.begin(), table.end(),
                            [](const Entry& x, const Entry& y) { return x.name < y.name; }),
            "the call order is not alphabetical");
}

constexpr std::string_view kBanner =
    "// Generated by tools/filler-gen (dravik-filler-gen); do not edit. Regenerate with\n"
    "// `make filler` and commit the result.\n";

std::string FileName(int file, std::string_view ending) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "FillerClasses%d%.*s", file, static_cast<int>(ending.size()),
                  ending.data());
    return buf;
}

std::string Header(const std::vector<Entry>& table, int file) {
    std::ostringstream out;
    out << kBanner << "#pragma once\n\n";
    for (int i = file * kPerFile; i < (file + 1) * kPerFile; ++i) {
        const Entry& e = table[static_cast<std::size_t>(i)];
        out << "class " << e.name << " {\npublic:\n"
            << "    int " << e.name << "m2(int " << e.name << "a);\n"
            << "    int " << e.name << "m(int " << e.name << "a, int " << e.name << e.k << ", int " << e.name
            << "c);\n};\n\n";
    }
    return out.str();
}

std::string Source(const std::vector<Entry>& table, int file) {
    std::ostringstream out;
    out << kBanner << "#include \"" << FileName(file, ".h") << "\"\n\n#include \"filler/FillerMath.h\"\n\n";
    for (int i = file * kPerFile; i < (file + 1) * kPerFile; ++i) {
        const Entry& e = table[static_cast<std::size_t>(i)];
        out << "int " << e.name << "::" << e.name << "m2(int " << e.name << "a) {\n"
            << "    return filler::Square(" << e.name << "a);\n}\n\n"
            << "int " << e.name << "::" << e.name << "m(int " << e.name << "a, int " << e.name << e.k
            << ", int " << e.name << "c) {\n"
            << "    return filler::Combine(" << e.name << "a, " << e.name << e.k << ", " << e.name
            << "c);\n}\n\n";
    }
    return out.str();
}

std::string Manager(const std::vector<Entry>& table) {
    std::ostringstream out;
    out << kBanner << "#include \"filler/TovikLajiCodeManager.h\"\n\n";
    for (int file = 0; file < kClasses / kPerFile; ++file)
        out << "#include \"" << FileName(file, ".h") << "\"\n";
    out << "\nnamespace KxFramework {\n\nvoid TovikLajiCodeManager::CallAllGarbageCode() {\n";
    for (const Entry& e : table) {
        if (e.call)
            out << "    " << e.name << "()." << e.name << "m(" << e.a << ", " << e.b << ", " << e.c << ");\n";
        else
            out << "    [[maybe_unused]] " << e.name << " " << e.name << "Instance;\n";
    }
    out << "}\n\n}  // namespace KxFramework\n";
    return out.str();
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dravik-filler-gen OUTDIR\n";
        return 2;
    }
    try {
        const std::vector<Entry> table = Generate();
        Check(table);
        const std::filesystem::path out = argv[1];
        std::filesystem::create_directories(out);
        for (int file = 0; file < kClasses / kPerFile; ++file) {
            Write(out / FileName(file, ".h"), Header(table, file));
            Write(out / FileName(file, ".cpp"), Source(table, file));
        }
        Write(out / "TovikLajiCodeManager.cpp", Manager(table));
    } catch (const std::exception& e) {
        std::cerr << "dravik-filler-gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
