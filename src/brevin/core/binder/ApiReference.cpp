#include "brevin/core/binder/ApiReference.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "brevin/core/binder/Function.h"
#include "brevin/core/binder/Object.h"
#include "brevin/core/binder/Registry.h"
#include "brevin/core/state/State.h"

namespace brevin {

namespace {

using detail::MemberKey;
using detail::MemberSlot;

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Markdown table cells must not break the row.
std::string Cell(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += "\\|";
        else
            out += c;
    }
    return out;
}

const char* KindText(MemberKind kind) {
    switch (kind) {
        case MemberKind::Constructor:
            return "constructor";
        case MemberKind::Method:
            return "method";
        case MemberKind::Property:
            return "property (read/write)";
        case MemberKind::ReadOnlyProperty:
            return "property (read)";
        case MemberKind::StaticMethod:
            return "static method";
        case MemberKind::StaticProperty:
            return "static property (read/write)";
        case MemberKind::ReadOnlyStaticProperty:
            return "static property (read)";
        case MemberKind::Constant:
            return "constant";
    }
    return "member";
}

// The function record a member was bound as (its getter for a property).
const detail::Function* FindFunction(const ClassMeta& meta, const MemberInfo& info) {
    MemberSlot slot = MemberSlot::Method;
    switch (info.kind) {
        case MemberKind::Constructor:
            if (meta.nonPublicCtor != nullptr) return meta.nonPublicCtor;
            slot = MemberSlot::StaticMethod;
            break;
        case MemberKind::Method:
            slot = MemberSlot::Method;
            break;
        case MemberKind::Property:
        case MemberKind::ReadOnlyProperty:
            slot = MemberSlot::Getter;
            break;
        case MemberKind::StaticMethod:
            slot = MemberSlot::StaticMethod;
            break;
        case MemberKind::StaticProperty:
        case MemberKind::ReadOnlyStaticProperty:
            slot = MemberSlot::StaticGetter;
            break;
        case MemberKind::Constant:
            return nullptr;
    }
    auto it = meta.functions.find(MemberKey{slot, info.name});
    return it == meta.functions.end() ? nullptr : it->second;
}

// A property's type is its getter's result: "(...) -> T" gives "T".
std::string PropertyType(const std::string& signature) {
    const auto arrow = signature.find(" -> ");
    return arrow == std::string::npos ? std::string("?") : signature.substr(arrow + 4);
}

// Type marks left by the signatures: bound classes by their registered path,
// anything else as ScriptTypeText gives it.
class TypeNames {
public:
    explicit TypeNames(const Registry& registry) {
        for (const ClassMeta* c : registry.Classes())
            if (c->type != nullptr) byMangled_[c->type->name()] = c->fullName;
        for (const auto& [mangled, path] : registry.EnumTypes()) byMangled_[mangled] = path;
    }
    std::string Resolve(const std::string& text) const {
        std::string out;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] != detail::kTypeMarkBegin) {
                out += text[i++];
                continue;
            }
            const auto end = text.find(detail::kTypeMarkEnd, i);
            const std::string mangled = text.substr(i + 1, end - i - 1);
            i = end + 1;
            if (auto it = byMangled_.find(mangled); it != byMangled_.end()) {
                out += it->second;
                continue;
            }
            out += Demangled(mangled);
        }
        return out;
    }

private:
    static std::string Demangled(const std::string& mangled);
    std::map<std::string, std::string, std::less<>> byMangled_;
};

std::vector<std::string> Signatures(const ClassMeta& meta, const MemberInfo& info, const TypeNames& names) {
    std::vector<std::string> out;
    const detail::Function* f = FindFunction(meta, info);
    if (f == nullptr) return out;
    const bool self = info.kind == MemberKind::Method || info.kind == MemberKind::Property ||
                      info.kind == MemberKind::ReadOnlyProperty;
    for (const detail::Overload& o : f->overloads) {
        std::string text = names.Resolve(o.describe != nullptr ? o.describe(self) : std::string("(...)"));
        if (info.kind == MemberKind::Constructor) {
            // A constructor gives the class.
            const auto arrow = text.find(" -> ");
            if (arrow != std::string::npos) text.erase(arrow);
            text += " -> " + meta.fullName;
        }
        if (info.kind != MemberKind::Method && info.kind != MemberKind::StaticMethod &&
            info.kind != MemberKind::Constructor)
            text = PropertyType(text);
        if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(std::move(text));
    }
    return out;
}

std::string Anchor(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c == '.' || c == '_' || c == '-')
            out += c == '.' ? "" : std::string(1, c);
    }
    return out;
}

std::string NumberText(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) {
        std::ostringstream s;
        s << static_cast<long long>(v);
        return s.str();
    }
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

std::string TypeNames::Demangled(const std::string& mangled) {
    return detail::ScriptTypeTextOfMangled(mangled);
}

}  // namespace

ApiSummaries ReadApiSummaries(std::istream& in) {
    ApiSummaries out;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#') continue;
        const auto colon = text.find(':');
        if (colon == std::string::npos || colon == 0)
            throw std::runtime_error("line " + std::to_string(number) + ": expected \"Path: summary\"");
        out[Trim(std::string_view(text).substr(0, colon))] = Trim(std::string_view(text).substr(colon + 1));
    }
    return out;
}

void WriteApiReference(State& state, const ApiSummaries& summaries, std::ostream& out) {
    const Registry& registry = state.registry();
    const TypeNames names(registry);
    std::vector<const ClassMeta*> classes = registry.Classes();
    std::sort(classes.begin(), classes.end(), [](const ClassMeta* a, const ClassMeta* b) {
        if (a->nameSpace != b->nameSpace) return a->nameSpace < b->nameSpace;
        return a->name < b->name;
    });

    out << "# Lua API reference\n\n"
        << "Everything the scripts can call, as the player binds it. Generated from the binder's registry\n"
        << "by `make api-doc`; do not edit by hand (CI fails when this file differs from what the build\n"
        << "writes). docs/LuaConventions.md explains the notation: `int`, `float`, `double`, `string`,\n"
        << "`bool` and `bytes` are Lua numbers, strings and booleans; `{T}` is a Lua array; `List<T>` and\n"
        << "`Dictionary<K, V>` are live native collections; `T?` may be nil; `...` takes any number of\n"
        << "values; `function` is a Lua function; `any` is any Lua value; extra results come after\n"
        << "`->`, separated by commas.\n\n";

    // The index.
    out << "## Classes\n\n";
    std::string currentNs = "\x01";
    for (const ClassMeta* c : classes) {
        if (c->nameSpace != currentNs) {
            currentNs = c->nameSpace;
            out << "\n" << (currentNs.empty() ? std::string("Global") : "`" + currentNs + "`") << ": ";
        } else {
            out << ", ";
        }
        out << "[" << c->name << "](#" << Anchor(c->fullName) << ")";
    }
    out << "\n\n";

    for (const ClassMeta* c : classes) {
        out << "## " << c->fullName << "\n\n";
        if (auto it = summaries.find(c->fullName); it != summaries.end()) out << it->second << "\n\n";
        if (c->base != nullptr)
            out << "Base: [" << c->base->fullName << "](#" << Anchor(c->base->fullName) << ")\n\n";
        if (c->members.empty()) {
            out << "No members of its own.\n\n";
            continue;
        }
        out << "| member | kind | signature |\n| --- | --- | --- |\n";
        std::vector<const MemberInfo*> members;
        for (const MemberInfo& m : c->members) {
            bool seen = false;
            for (const MemberInfo* other : members)
                seen = seen || (other->name == m.name && other->kind == m.kind);
            if (!seen) members.push_back(&m);
        }
        std::stable_sort(members.begin(), members.end(), [](const MemberInfo* a, const MemberInfo* b) {
            if (a->kind != b->kind) return static_cast<int>(a->kind) < static_cast<int>(b->kind);
            return a->name < b->name;
        });
        for (const MemberInfo* m : members) {
            std::vector<std::string> signatures = Signatures(*c, *m, names);
            std::string text;
            for (const std::string& s : signatures)
                text += (text.empty() ? "" : "<br>") + ("`" + Cell(s) + "`");
            out << "| `" << Cell(m->name) << "` | " << KindText(m->kind) << " | " << text << " |\n";
        }
        out << "\n";
    }

    const auto& enums = registry.Enums();
    if (!enums.empty()) {
        out << "## Enums\n\n";
        for (const auto& [path, values] : enums) {
            out << "### " << path << "\n\n";
            if (auto it = summaries.find(path); it != summaries.end()) out << it->second << "\n\n";
            std::string line;
            for (const auto& [name, value] : values)
                line += (line.empty() ? "" : ", ") + ("`" + name + "` = " + NumberText(value));
            out << line << "\n\n";
        }
    }
}

}  // namespace brevin
