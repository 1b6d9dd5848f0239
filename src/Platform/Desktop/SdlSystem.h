#pragma once

#include "Platform/Device/SystemServices.h"

namespace Brindle {

/// The desktop's clipboard, screen saver and browser.
class SdlSystem final : public IClipboard, public IScreenSleep, public IUrlOpener {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void KeepAwake() override;
    void AllowSleep() override;
    void OpenUrl(const std::string& url) override;
};

} // namespace Brindle
