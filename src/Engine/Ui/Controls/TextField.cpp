/*
 * Edits one line of text, stored as UTF-8 but indexed by decoded characters. Insert and Erase
 * decode it, change it and hand the result to Commit, which stores it, refreshes the label, moves
 * the caret and raises the event. Focus subscribes the field to typed text, keys and finger
 * presses, and Unfocus ends that. One global handle remembers the last focused field, so that
 * focusing another ends the edit there first.
 */
#include "Engine/Ui/Controls/TextField.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"

namespace Brindle {
namespace {

constexpr float BlinkSeconds = 1.1f;

struct FocusedField {
    Handle<TextField> Field;
};

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += Utf8::Take(text);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Utf8::Append(text, character);
    }
    return text;
}

int LengthOf(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

} // namespace

TextField::TextField() {
    Motion = PressMotion::None;
}

void TextField::SetText(std::string_view text) {
    if (text != _text) {
        Commit(std::string(text), LengthOf(text));
    }
}

void TextField::SetMode(TextFieldMode mode) {
    _mode = mode;
    ShowText();
}

void TextField::Focus() {
    if (_isFocused || !IsActiveAndEnabled()) {
        return;
    }
    // The handle stays set after an ordinary Unfocus, so `previous` may be this very field. As
    // _isFocused is still false here, its Unfocus then does nothing.
    if (const auto previous = std::exchange(Global<FocusedField>().Field, this)) {
        previous->Unfocus();
    }
    _isFocused = true;
    Input::OnTextTyped().Add(_editing, this, &TextField::Insert);
    Input::OnKeyTyped().Add(_editing, this, &TextField::Edit);
    Input::OnFingerDown().Add(_editing, [this](const Finger& finger) {
        if (!Box().ContainsScreenPoint(finger.Position)) {
            Unfocus();
        }
    });
    MoveCaret(LengthOf(_text));
    OnFocused.Invoke();
}

void TextField::Unfocus() {
    if (std::exchange(_isFocused, false)) {
        _editing.Reset();
        ShowCaret();
        OnEndEdit.Invoke(std::string(_text));
    }
}

void TextField::SetParts(Label& text, Label& placeholder, UiRect& caret) {
    _label = text;
    _placeholder = placeholder;
    _caret = caret;
    ShowText();
}

void TextField::HandlePointerDown(const PointerEvent& event) {
    Control::HandlePointerDown(event);
    // The index is read before Focus, which puts the caret at the end and may slide the line, so
    // that the same screen point would then hit another character.
    const int index = _label->Layout().CaretIndexAt(_label->Box().ScreenToLocal(event.Position));
    Focus();
    MoveCaret(index);
}

void TextField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextField::Update() {
    Control::Update();
    if (_isFocused && !IsInteractable()) {
        Unfocus();
    }
    if (_isFocused) {
        _caretAge += Time::UnscaledDeltaTime();
        // Lit for 0.66 of every 1.1 seconds. MoveCaret sets the age back to 0, so the caret shows
        // right after a move.
        _caret->FeedbackTint.A = std::fmod(_caretAge, BlinkSeconds) < BlinkSeconds * 0.6f ? 1 : 0;
    }
}

void TextField::Insert(const std::string& typed) {
    std::u32string added = Decode(typed);
    std::erase_if(added, [this](char32_t character) {
        return _mode == TextFieldMode::Digits ? character < '0' || character > '9'
                                              : character < ' ' || character == 127;
    });
    if (CharacterLimit > 0) {
        // With a limit of 10 and 8 characters present, only the first 2 of 5 typed ones go in.
        added = added.substr(0, std::max(0, CharacterLimit - LengthOf(_text)));
    }
    if (!added.empty()) {
        Commit(Encode(Decode(_text).insert(_caretIndex, added)), _caretIndex + static_cast<int>(added.size()));
    }
}

void TextField::Edit(Key key) {
    switch (key) {
    case Key::Left: return MoveCaret(_caretIndex - 1);
    case Key::Right: return MoveCaret(_caretIndex + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(LengthOf(_text));
    case Key::Backspace: return Erase(_caretIndex - 1);
    case Key::Delete: return Erase(_caretIndex);
    case Key::Tab: return FocusNext();
    // Unfocus comes first, so OnEndEdit is raised before OnSubmit.
    case Key::Enter: Unfocus(); return OnSubmit.Invoke(std::string(_text));
    default: return;
    }
}

void TextField::Erase(int index) {
    // Backspace at the start asks for index -1 and Delete at the end for the length itself; both
    // are ignored.
    if (index >= 0 && index < LengthOf(_text)) {
        Commit(Encode(Decode(_text).erase(index, 1)), index);
    }
}

void TextField::Commit(std::string text, int caretIndex) {
    _text = text;
    ShowText();
    MoveCaret(caretIndex);
    // Passes the local copy, so that a listener which sets the text again does not change the
    // string being handed out.
    OnValueChanged.Invoke(text);
}

void TextField::MoveCaret(int index) {
    _caretIndex = std::clamp(index, 0, LengthOf(_text));
    _caretAge = 0;
    ShowCaret();
}

void TextField::FocusNext() {
    const Canvas* canvas = Box().FindCanvas();
    auto fields = (canvas ? canvas->Object() : Object()).GetComponentsInChildren<TextField>();
    std::erase_if(fields, [this](const TextField* field) {
        // This field stays in the list whatever its state, so that the search below finds it and
        // the modulo never divides by 0.
        return field != this && !(field->IsActiveAndEnabled() && field->IsInteractable());
    });
    const auto index = static_cast<size_t>(std::ranges::find(fields, this) - fields.begin());
    // A step of size - 1 is one step back after the modulo: with 3 fields, it leads from 0 to 2.
    const size_t step = Input::IsKeyHeld(Key::Shift) ? fields.size() - 1 : 1;
    fields[(index + step) % fields.size()]->Focus();
}

void TextField::ShowText() {
    if (_label) {
        _label->SetText(_mode == TextFieldMode::Password ? Encode(std::u32string(LengthOf(_text), U'•')) : _text);
        _placeholder->SetEnabled(_text.empty());
        ShowCaret();
    }
}

void TextField::ShowCaret() {
    if (!_label) {
        return;
    }
    _caret->Object().SetActive(_isFocused);
    UiRect& line = _label->Box();
    if (!_isFocused) {
        line.SetAnchoredPosition({});
        return;
    }
    const TextLayout& layout = _label->Layout();
    const float left = line.LocalBounds().Min.x;
    const float caretX = layout.CaretBounds(_caretIndex).Min.x - left;
    const float room = std::max(0.0f, line.Size().x - _caret->Size().x);
    const float overflow = std::max(0.0f, layout.CaretBounds(layout.CharacterCount()).Min.x - left - room);
    // Keeps the present slide where it can and shifts just enough to show the caret: with room
    // 100, caretX 130, overflow 150 and no slide yet, the result is 30. The cap at the overflow
    // pulls the line back after text is erased, so that no needless gap opens at the right.
    const float slide = std::clamp(std::min(-line.AnchoredPosition().x, overflow), caretX - room, caretX);
    line.SetAnchoredPosition({-slide, 0});
    _caret->SetAnchoredPosition({caretX + _caret->Size().x / 2, 0});
}

} // namespace Brindle
