#pragma once

#include "Engine/Core/Lifetime.h"

#include <string>

namespace Brindle {

enum class UniversalDialogActionsTypes {
    /// An accept and an option button.
    Prompt,
    /// One accept button.
    Alert,
    /// No action button.
    Block,
};

/// One showing of the dialog. The texts are localisation keys, or else shown as they are.
struct UniversalDialogContent {
    std::string Title;
    std::string Text;
    UniversalDialogActionsTypes Type = UniversalDialogActionsTypes::Alert;
    bool IsCloseButtonActive = false;
    /// Accept and option leave the dialog open until someone calls `Close`.
    std::function<void()> OnAccept;
    std::function<void()> OnClose;
    std::function<void()> OnOption;
    /// A clip that says the text, for a child who cannot read yet; none when empty.
    std::string Voice;
};

/// The app's one modal dialog.
class IUniversalDialog {
public:
    virtual ~IUniversalDialog() = default;

    /// Replaces an earlier showing. The dialog closes by itself when `owner` ends.
    virtual void Show(Lifetime owner, UniversalDialogContent content) = 0;
    virtual void Close() = 0;
};

} // namespace Brindle
