/*
 * Passes clipboard, screen saver and link requests on to SDL, keeping no state of its own.
 */
#include "Platform/Desktop/SdlSystem.h"

#include "Engine/Core/Log.h"

#include <SDL.h>

namespace Brindle {

std::string SdlSystem::Text() const {
    // SDL returns a buffer that the caller must release with SDL_free, so the pointer owns it
    // until its text is copied into the result.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlSystem::SetText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlSystem::KeepAwake() {
    SDL_DisableScreenSaver();
}

void SdlSystem::AllowSleep() {
    SDL_EnableScreenSaver();
}

void SdlSystem::OpenUrl(const std::string& url) {
    // The desktop would open files and start programs for other schemes.
    const bool isWebOrMail = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isWebOrMail || SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open a link in the browser");
    }
}

} // namespace Brindle
