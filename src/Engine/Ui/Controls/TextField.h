#pragma once

#include "Engine/Input/Key.h"
#include "Engine/Ui/Controls/Control.h"

#include <string>

namespace Brindle {

class Label;

enum class TextFieldMode { Text, Password, Digits };

/// One line of editable text. A tap gives it the focus; Enter, or a press elsewhere, takes the focus away, and Tab
/// hands it to the next field.
class TextField : public Control {
public:
    TextField();

    /// The most characters that can be typed; 0 is no limit.
    int CharacterLimit = 0;

    Event<const std::string&> OnValueChanged;
    /// Enter was pressed.
    Event<const std::string&> OnSubmit;
    /// The field has lost the focus, for whatever reason.
    Event<const std::string&> OnEndEdit;
    Event<> OnFocused;

    const std::string& Text() const { return _text; }
    /// Raises `OnValueChanged` if the text changes.
    void SetText(std::string_view text);
    TextFieldMode Mode() const { return _mode; }
    void SetMode(TextFieldMode mode);

    bool IsFocused() const { return _isFocused; }
    void Focus();
    void Unfocus();

    /// `text` must fill a clipped parent, within which it slides to keep the caret in view. `caret` is its child,
    /// anchored at its left edge.
    void SetParts(Label& text, Label& placeholder, UiRect& caret);
    Label* Placeholder() const { return _placeholder.Get(); }

    void HandlePointerDown(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    void Insert(const std::string& typed);
    void Edit(Key key);
    void Erase(int index);
    void Commit(std::string text, int caretIndex);
    void MoveCaret(int index);
    void FocusNext();
    void ShowText();
    void ShowCaret();

    Scope _editing{this};
    std::string _text;
    TextFieldMode _mode = TextFieldMode::Text;
    bool _isFocused = false;
    int _caretIndex = 0;
    float _caretAge = 0;
    Handle<Label> _label;
    Handle<Label> _placeholder;
    Handle<UiRect> _caret;
};

} // namespace Brindle
