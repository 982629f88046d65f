/*
 * Turns a notice into readable text by trying its type-erased body against a fixed list of types
 * and falling back to the short name of the type.
 */
#include "frame/mvc/notices/Message.h"

#include <cstdint>
#include <string_view>

#include "engine/core/TypeName.h"
#include "framework/values/ValueText.h"

namespace DravikGame {

namespace {
template <class T>
bool AppendIf(std::string& out, const std::any& body) {
    // The pointer form of any_cast needs the exact type and gives null on a mismatch instead of
    // throwing. An unsigned or a short body therefore matches none of the tries and prints as its
    // type name.
    if (const T* v = std::any_cast<T>(&body)) {
        Ostrel::Framework::ValueText::Append(out, *v);
        return true;
    }
    return false;
}
}  // namespace

std::string Message::BodyText(const std::any& body) {
    if (!body.has_value()) return "null";
    std::string out;
    if (AppendIf<std::string>(out, body) || AppendIf<const char*>(out, body) ||
        AppendIf<std::string_view>(out, body) || AppendIf<bool>(out, body) || AppendIf<int>(out, body) ||
        AppendIf<std::int64_t>(out, body) || AppendIf<float>(out, body) || AppendIf<double>(out, body))
        return out;
    return engine::ShortTypeName(body.type());
}

std::string Message::ToString() const {
    std::string out = "Notification Name: ";
    out += m_name;
    out += "\nBody:";
    out += BodyText(m_body);
    out += "\nType:";
    out += m_type.empty() ? std::string("null") : m_type;
    return out;
}

}  // namespace DravikGame
