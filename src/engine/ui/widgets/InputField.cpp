/*
 * Holds the UTF-8 text of an entry and takes new text through fixed steps: filter by content type,
 * cut at the character limit, store, refresh the shown text, notify. InjectText and
 * InjectBackspace work at the end of the text and need focus, while SetText replaces the whole
 * text with or without it. Clicks, submits and selection changes start or end the edit.
 */
#include "engine/ui/widgets/InputField.h"

#include <cctype>

#include "engine/ui/graphics/Font.h"
#include "engine/ui/graphics/Text.h"

namespace engine {

namespace {
// Byte length of the first n characters of UTF-8 text.
std::size_t BytesOfChars(const std::string& s, std::size_t n) {
    // Cuts only between characters, since continuation bytes (10xxxxxx) stay with their lead byte:
    // the first 2 characters of "aéb" take 3 bytes.
    std::size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++count;
    }
    return i;
}
std::size_t CharCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void InputField::set_textComponent(Text* t) {
    textComponent_ = t;
    UpdateShown();
}

std::string InputField::Filter(const std::string& current, const std::string& typed) const {
    std::string out;
    // Grows with each kept character, so the rules for '-' and '.' see what was accepted before:
    // for DecimalNumber on empty text, "-1.2.3" yields "-1.23".
    std::string all = current;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t len = 1;
        while (i + len < typed.size() && (static_cast<unsigned char>(typed[i + len]) & 0xC0) == 0x80) ++len;
        const std::string ch = typed.substr(i, len);
        i += len;
        const unsigned char c = static_cast<unsigned char>(ch[0]);
        const bool ascii = len == 1;
        bool keep = true;
        // This result stands for Standard, Autocorrected and Password. The other types drop line
        // breaks whatever the line type, because their own tests don't admit them.
        if (ch == "\n" || ch == "\r") keep = lineType == LineType::MultiLineNewline;
        switch (contentType) {
            case ContentType::IntegerNumber:
                keep = ascii && (std::isdigit(c) || (c == '-' && all.empty()));
                break;
            case ContentType::DecimalNumber:
                keep = ascii && (std::isdigit(c) || (c == '-' && all.empty()) ||
                                 (c == '.' && all.find('.') == std::string::npos));
                break;
            case ContentType::Pin:
                keep = ascii && std::isdigit(c);
                break;
            case ContentType::Alphanumeric:
                keep = ascii && std::isalnum(c);
                break;
            case ContentType::Name:
                keep = keep && (!ascii || std::isalpha(c) || c == ' ' || c == '\'' || c == '-');
                break;
            case ContentType::EmailAddress:
                keep = ascii && (std::isalnum(c) ||
                                 std::string_view("!#$%&'*+-/=?^_`{|}~@.").find(static_cast<char>(c)) !=
                                     std::string_view::npos);
                break;
            default:
                break;
        }
        if (!keep) continue;
        all += ch;
        out += ch;
    }
    return out;
}

void InputField::SetText(std::string value, bool notify) {
    // Filtered against an empty string because the value replaces the text: a leading '-' is then
    // accepted even if the old text wasn't empty.
    std::string next = Filter("", value);
    if (characterLimit > 0 && CharCount(next) > static_cast<std::size_t>(characterLimit))
        next.resize(BytesOfChars(next, static_cast<std::size_t>(characterLimit)));
    // Compared after filtering and cutting, so a value that reduces to the current text causes no
    // refresh and no callback.
    if (next == text_) return;
    text_ = std::move(next);
    UpdateShown();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::UpdateShown() {
    Text* shown = textComponent_.Get();
    if (shown == nullptr) return;
    // The mask has one star per character, not per byte.
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        shown->set_text(std::string(CharCount(text_), '*'));
    else
        shown->set_text(text_);
    if (Graphic* p = placeholder_.Get()) p->set_enabled(text_.empty());
}

void InputField::InjectText(const std::string& typed) {
    if (!focused_ || readOnly) return;
    std::string add = Filter(text_, typed);
    if (characterLimit > 0) {
        const std::size_t have = CharCount(text_);
        // The text can already be over the limit if the limit was lowered later; testing first
        // keeps the unsigned subtraction from wrapping. With limit 5 and "abc" present, room is 2
        // and typing "xyz" adds "xy".
        const std::size_t room = have >= static_cast<std::size_t>(characterLimit)
                                     ? 0
                                     : static_cast<std::size_t>(characterLimit) - have;
        add.resize(BytesOfChars(add, room));
    }
    if (add.empty()) return;
    text_ += add;
    UpdateShown();
    onValueChanged_.Invoke(text_);
}

void InputField::InjectBackspace() {
    if (!focused_ || readOnly || text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so one call removes a whole character
    // and leaves no broken UTF-8.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    text_.resize(cut);
    UpdateShown();
    onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a listener that calls this method again returns at the check
    // above and onEndEdit isn't repeated.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    // Submit ends a running edit and otherwise starts one; a focused MultiLineNewline field stays
    // focused.
    if (focused_ && lineType != LineType::MultiLineNewline)
        DeactivateInputField();
    else
        ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ends the edit before the base class clears the selection flag, so onEndEdit listeners run
    // with that flag not yet reset.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    // Disabling the field in mid-edit still delivers onEndEdit with the current text.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
