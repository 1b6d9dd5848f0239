#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"

namespace Brindle {

class DataFolder;
class FileStore;

/// Photographs templates one after another into the data folder. Each press of the back-quote key saves the object on
/// show and replaces it with the next.
class ScreenshotMakerScript final : public Component {
public:
    explicit ScreenshotMakerScript(std::vector<ObjectTemplate> prefabs) : _prefabs(std::move(prefabs)) {}

    /// How many times larger than the screen the pictures are.
    int ScaleFactor = 2;

    void Construct(DataFolder& folder, FileStore& files);

private:
    void Start() override;
    void Update() override;
    Task<> Step();
    Task<> Capture(std::string name);

    std::vector<ObjectTemplate> _prefabs;
    DataFolder* _folder = nullptr;
    FileStore* _files = nullptr;
    Handle<SceneObject> _currentObject;
    size_t _nextIndex = 0;
    Task<> _step;
};

} // namespace Brindle
