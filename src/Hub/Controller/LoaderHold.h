#pragma once

#include "MiniGameFramework/Overlays/AsyncOperationViewControllerScript.h"

namespace Brindle::Hub {

/// One lock of the blocking loader, for as long as this exists. In a coroutine, that covers failure and cancellation.
class LoaderHold {
public:
    LoaderHold(AsyncOperationViewControllerScript& loader, std::string description)
        : _loader(loader), _description(std::move(description)) {
        loader.SetLock(_description);
    }
    LoaderHold(const LoaderHold&) = delete;
    LoaderHold& operator=(const LoaderHold&) = delete;
    ~LoaderHold() {
        if (_loader) {
            _loader->ReleaseLock(_description);
        }
    }

private:
    Handle<AsyncOperationViewControllerScript> _loader;
    std::string _description;
};

} // namespace Brindle::Hub
