#pragma once
// A one- or multi-line text entry. Selecting it (a press, or Select) starts
// editing; typed text (InjectText) and deletions (InjectBackspace) apply only
// while editing, filtered by the content type and cut at the character limit
// (counted in characters). Every change of the text calls onValueChanged;
// ending the edit (deselection, or submit on a single line) calls onEndEdit
// with the text. The shown text goes to the text component (masked for
// passwords and pins).

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& text() const { return text_; }
    // Sets the text (filtered and cut like typed text) and calls onValueChanged when it changed.
    void set_text(std::string value) { SetText(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    Text* textComponent() const { return textComponent_.Get(); }
    void set_textComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void set_placeholder(Graphic* g) { placeholder_ = g; }

    TextEvent& onValueChanged() { return onValueChanged_; }
    TextEvent& onEndEdit() { return onEndEdit_; }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void InjectText(const std::string& typed);
    void InjectBackspace();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void SetText(std::string value, bool notify);
    std::string Filter(const std::string& current, const std::string& typed) const;
    void UpdateShown();

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    TextEvent onValueChanged_;
    TextEvent onEndEdit_;
    bool focused_ = false;
};

}  // namespace engine
