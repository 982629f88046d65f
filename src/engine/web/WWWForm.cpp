#include "engine/web/WWWForm.h"

namespace engine {

void WWWForm::AddField(std::string name, std::string_view value) {
    Section s;
    s.name = std::move(name);
    s.contents.assign(value.begin(), value.end());
    sections_.push_back(std::move(s));
}

void WWWForm::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

void WWWForm::AddBinaryData(std::string fieldName, std::vector<std::uint8_t> contents, std::string fileName,
                            std::string mimeType) {
    Section s;
    if (fileName.empty()) fileName = fieldName + ".dat";
    if (mimeType.empty()) mimeType = "application/octet-stream";
    s.name = std::move(fieldName);
    s.contents = std::move(contents);
    s.fileName = std::move(fileName);
    s.mimeType = std::move(mimeType);
    s.isFile = true;
    sections_.push_back(std::move(s));
    containsFiles_ = true;
}

std::string WWWForm::UrlEncodedFields() const {
    std::string body;
    for (const Section& s : sections_) {
        if (s.isFile) continue;
        if (!body.empty()) body += '&';
        body += Escape(s.name);
        body += '=';
        body += Escape(std::string_view(reinterpret_cast<const char*>(s.contents.data()), s.contents.size()));
    }
    return body;
}

std::string WWWForm::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '*') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace engine
