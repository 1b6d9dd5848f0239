/*
 * Judges the typed address on each edit and keeps the verdict in a flag, so a reader of
 * IsEmailCorrect() needs no second check. OnValueChanged() recomputes that flag, then sets the
 * error line and the outline to match it. Clear() puts the same state back to neutral while
 * holding the change handler off. The syntax check and the password generator are static and touch
 * neither the field nor the flag.
 */
#include "Hub/SignIn/EnterEmailScript.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Controls/TextField.h"
#include "Foundation/Logging/CDebug.h"
#include "Hub/SignIn/SignInErrorMessageScript.h"
#include "Hub/SignIn/SignInTexts.h"
#include "Platform/Security/Crypto.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

#include <algorithm>
#include <cctype>

namespace Brindle::Hub {

namespace {

constexpr std::string_view PasswordAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

/// The characters of an atom, beside letters and digits. Bytes of other scripts count as letters.
bool IsAtomCharacter(unsigned char character) {
    // The cast to unsigned char matters: std::isalnum is undefined for negative values, and the
    // 0x80 test relies on it. The dot is missing from the list because IsDotAtom() handles it.
    return std::isalnum(character) || character >= 0x80 ||
           std::string_view("!#$%&'*+-/=?^_`{|}~").find(static_cast<char>(character)) != std::string_view::npos;
}

/// Atoms joined by single dots.
bool IsDotAtom(std::string_view text) {
    // The empty test comes first because front() and back() need at least one character. After
    // these tests "a.b" goes on, while ".a", "a." and "a..b" are out.
    if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string_view::npos) {
        return false;
    }
    return std::ranges::all_of(text, [](char character) {
        return character == '.' || IsAtomCharacter(static_cast<unsigned char>(character));
    });
}

bool IsQuotedString(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return false;
    }
    // Both enclosing quotes stay outside the loop, so a bare quote found inside is an error.
    for (size_t index = 1; index + 1 < text.size(); ++index) {
        const auto character = static_cast<unsigned char>(text[index]);
        if (character == '\\') {
            // A backslash takes the next character with it, and that character must not be the
            // closing quote. In the four characters "a\" the backslash is at index 2, the index
            // moves to 3, and 3 + 1 reaches the size, so the text fails.
            if (++index + 1 >= text.size()) {
                return false;
            }
        } else if (character == '"' || character < 0x20) {
            return false;
        }
    }
    return true;
}

bool IsDomainLiteral(std::string_view text) {
    return text.size() >= 2 && text.front() == '[' && text.back() == ']' &&
           std::ranges::none_of(text.substr(1, text.size() - 2), [](char character) {
               return character == '[' || character == ']' || character == '\\';
           });
}

/// The parts of the domain between its dots.
bool HasSoundDomainParts(std::string_view domain) {
    if (domain.find('.') == std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    std::string_view last;
    // The bound includes the size itself, so a trailing dot still yields an empty last part: for
    // "a." the second round starts at 2 and fails. For "mail.example.com", 16 long, the last part
    // is "com" and the start becomes 17, which ends the loop.
    while (start <= domain.size()) {
        const size_t dot = std::min(domain.find('.', start), domain.size());
        last = domain.substr(start, dot - start);
        if (last.empty()) {
            return false;
        }
        start = dot + 1;
    }
    // The length counts bytes: "a.io" passes and "a.b" does not.
    return last.size() > 1;
}

} // namespace

bool EnterEmailScript::IsEmail(std::string_view email) {
    if (email.empty()) {
        return false;
    }
    // The input must be a bare address: what a parser would allow round one (a name, brackets, blanks) fails here.
    const size_t at = email.rfind('@');
    if (at == std::string_view::npos) {
        return false;
    }
    // The split is at the last @, so a quoted local part may hold one itself. An earlier @ outside
    // quotes fails, as it is no atom character.
    const std::string_view local = email.substr(0, at);
    const std::string_view domain = email.substr(at + 1);
    if (!(IsDotAtom(local) || IsQuotedString(local)) || !(IsDotAtom(domain) || IsDomainLiteral(domain))) {
        return false;
    }
    return HasSoundDomainParts(domain);
}

std::string EnterEmailScript::GeneratePassword(int length) {
    // A negative length becomes 0 here; cast directly, it would wrap to a huge size.
    return Crypto::RandomText(static_cast<size_t>(std::max(length, 0)), PasswordAlphabet);
}

const std::string& EnterEmailScript::Email() const {
    return _inputField.Text();
}

void EnterEmailScript::Clear() {
    // While this is set, OnValueChanged() returns at once. Otherwise emptying the field could
    // count as the start of input and bring up the invalid address message, since an empty text is
    // no address.
    _isClearing = true;
    _inputField.SetText("");
    _isClearing = false;
    // The handler was held off, so the verdict on the old text has to be dropped by hand.
    _isEmailCorrect = false;
    SetOutline(false);
    HideError();
}

void EnterEmailScript::OnEnable() {
    HideError();
    _inputField.OnValueChanged.Add(WhileEnabled(), this, &EnterEmailScript::OnValueChanged);
    _inputField.OnFocused.Add(WhileEnabled(), this, &EnterEmailScript::OnSelected);
    _isInputStarted = false;
}

void EnterEmailScript::OnValueChanged(const std::string& value) {
    if (_isClearing) {
        return;
    }
    // The exchange returns the old value, so the event is logged for the first change after each
    // enabling, not for every keystroke.
    if (!std::exchange(_isInputStarted, true)) {
        _analytics->LogEvent(WrapperAnalyticsEvents::OnSignInEmailInputStarted);
    }
    _isEmailCorrect = IsEmail(value);
    if (_isEmailCorrect) {
        HideError();
    } else {
        ShowInvalidEmailMessage();
    }
    SetOutline(!_isEmailCorrect);
}

void EnterEmailScript::OnSelected() {
    _analytics->LogEvent(WrapperAnalyticsEvents::OnSignInEmailInputFocused);
}

void EnterEmailScript::ShowInvalidEmailMessage() {
    if (_errorMessage) {
        _errorMessage->ShowErrorByLocalizationKey(SignInTexts::InvalidEmail);
    }
}

void EnterEmailScript::SetOutline(bool isShown) {
    _outline.SetActive(isShown);
}

void EnterEmailScript::ShowError(const std::string& message) {
    if (_errorMessage) {
        _errorMessage->ShowError(message);
    }
}

void EnterEmailScript::HideError() {
    if (_errorMessage) {
        _errorMessage->HideError();
    }
}

} // namespace Brindle::Hub
