#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Photo/Scene/ARObjects.h"

#include <memory>
#include <vector>

namespace Brindle {
class Image;
}

namespace Brindle::Photo {

/// One photo of a run, with whether it showed the target.
struct ARPhoto {
    Sprite Texture;
    ARSpottingResult Result = ARSpottingResult::None;
    std::string Name;
    /// What the slots show; the photo itself when there is none.
    Sprite Thumbnail;
};

using ARPhotoPtr = std::shared_ptr<ARPhoto>;

/// The photos of a run.
class ARPhotoGallery {
public:
    static constexpr int GalleryLimit = 5;

    /// Names the photo "Photo-N", with the number of photos before it.
    void Add(ARPhotoPtr photo);
    /// Lets go of every picture.
    void Clear();
    int Count() const { return static_cast<int>(_photos.size()); }
    const ARPhotoPtr& operator[](int index) const { return _photos.at(index); }
    int GetCorrectAmount() const;
    int GetIncorrectAmount() const { return Count() - GetCorrectAmount(); }
    bool IsLimitReached() const { return Count() > GalleryLimit - 1; }

private:
    std::vector<ARPhotoPtr> _photos;
};

/// One slot of the gallery strip or of the end screen's block.
class ARPhotoGalleryPanelSlotScript final : public Component {
public:
    ARPhotoGalleryPanelSlotScript(Image& rawImage, Image& markImage) : _rawImage(&rawImage), _markImage(&markImage) {}

    /// Null shows the empty slot.
    void SetTexture(const ARPhoto* photo);

private:
    Image* _rawImage;
    Image* _markImage;
};

/// The strip of slots that fills as photos are taken.
class ARPhotoGalleryPanelScript final : public Component {
public:
    explicit ARPhotoGalleryPanelScript(std::vector<ARPhotoGalleryPanelSlotScript*> slots) : _slots(std::move(slots)) {}

    void Add(const ARPhoto& photo);
    void Clear();
    int Filled() const { return _current; }

private:
    void Awake() override { Clear(); }

    std::vector<ARPhotoGalleryPanelSlotScript*> _slots;
    int _current = 0;
};

} // namespace Brindle::Photo
