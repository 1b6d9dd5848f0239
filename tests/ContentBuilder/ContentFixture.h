#pragma once

#include "Engine/Assets/Assets.h"
#include "Frame/Files.h"
#include "Pictures/PictureStep.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Steps.h"
#include "Support/EngineTest.h"

namespace Brindle {

/// A small content folder of the test's own, whose built bundles `Assets` reads.
class ContentFixture : public EngineTest {
public:
    using Step = std::function<void(ContentBuild&)>;

    void Write(const std::string& path, std::string_view text) const { WriteWholeFile(Folders.Source / path, text); }

    /// Runs `step` and the steps that every build ends with. Gives the names of the bundles written.
    std::vector<std::string> Build(const Step& step = {}) const {
        std::filesystem::create_directories(Folders.Source);
        ContentBuild build(Folders);
        if (step) {
            step(build);
        }
        AddPictures(build);
        CopyRemainingFiles(build);
        Assets::SetFolder(Folders.Output);
        return build.Finish();
    }

    TemporaryFolder Root;
    BuildFolders Folders{Root.Path() / "source", Root.Path() / "output", Root.Path() / "cache",
                         Assets::Folder().parent_path() / "emoji"};
};

/// An SVG source: `attributes` go on its root, after the size.
inline std::string Svg(int width, int height, std::string_view body, std::string_view attributes = "") {
    return fmt::format("<svg width='{}' height='{}' {}>{}</svg>", width, height, attributes, body);
}

inline std::string Fill(std::string_view colour, std::string_view attributes = "") {
    return fmt::format("<rect width='100%' height='100%' fill='{}' {}/>", colour, attributes);
}

} // namespace Brindle
