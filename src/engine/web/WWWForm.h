#pragma once
// A form to POST: named text fields and files, kept in the order added. A form without files is
// sent URL-encoded ("application/x-www-form-urlencoded"); a form with files as "multipart/form-data",
// one part per field or file, in order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WWWForm {
public:
    struct Section {
        std::string name;
        std::vector<std::uint8_t> contents;  // the field's text, or the file's bytes
        std::string fileName;                // files only
        std::string mimeType;                // files only
        bool isFile = false;
    };

    void AddField(std::string name, std::string_view value);
    void AddField(std::string name, int value);
    // A file part; an empty file name becomes the field name + ".dat", an empty type
    // "application/octet-stream".
    void AddBinaryData(std::string fieldName, std::vector<std::uint8_t> contents, std::string fileName = {},
                       std::string mimeType = {});

    const std::vector<Section>& sections() const { return sections_; }
    bool containsFiles() const { return containsFiles_; }
    // The fields as a URL-encoded body: name=value pairs joined by "&".
    std::string UrlEncodedFields() const;

    // Form URL encoding of a text: letters, digits and "-._*" stay, a blank becomes "+", every
    // other byte "%XX" (upper-case hexadecimal).
    static std::string Escape(std::string_view text);

private:
    std::vector<Section> sections_;
    bool containsFiles_ = false;
};

}  // namespace engine
