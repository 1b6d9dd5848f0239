/*
 * Keeps the photos of a run and draws them into slots. The gallery owns the photos through shared
 * pointers, while a slot copies out only the sprites and the mark it needs, so the panel and the
 * gallery are filled and cleared separately.
 */
#include "MiniGames/Photo/Ui/ARPhotoGallery.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Palette.h"
#include "Foundation/Logging/CDebug.h"

#include <fmt/format.h>

namespace Brindle::Photo {

void ARPhotoGallery::Add(ARPhotoPtr photo) {
    photo->Name = fmt::format("Photo-{}", _photos.size());
    _photos.push_back(std::move(photo));
}

void ARPhotoGallery::Clear() {
    // A photo may have other holders that outlive this list, so its pictures are released here and
    // not left to the last pointer.
    for (const ARPhotoPtr& photo : _photos) {
        photo->Texture = {};
        photo->Thumbnail = {};
        photo->Result = ARSpottingResult::None;
    }
    _photos.clear();
}

int ARPhotoGallery::GetCorrectAmount() const {
    return static_cast<int>(
        std::ranges::count_if(_photos, [](const ARPhotoPtr& p) { return p->Result == ARSpottingResult::Success; }));
}

void ARPhotoGalleryPanelSlotScript::SetTexture(const ARPhoto* photo) {
    if (!photo || !photo->Texture) {
        _rawImage->SetSprite("photo/slot_empty");
        _markImage->Object().SetActive(false);
        return;
    }
    _rawImage->SetSprite(photo->Thumbnail ? photo->Thumbnail : photo->Texture);
    const bool isRight = photo->Result == ARSpottingResult::Success;
    _markImage->SetSprite(isRight ? "photo/mark_right" : "photo/mark_wrong");
    _markImage->Object().SetActive(true);
    // Brings a punch still under way to its end, so that the next one starts from the resting
    // scale.
    Tweens::Complete(Object());
    Tweens::PunchScale(Object(), Vec3(0.2f), 0.4f, 3);
}

void ARPhotoGalleryPanelScript::Add(const ARPhoto& photo) {
    // _current is both the number of filled slots and the index of the next; once it equals the
    // slot count, further photos are only logged.
    if (_current >= static_cast<int>(_slots.size())) {
        CDebug::LogWarning("Available slots amount exceeded, can't add the texture " + photo.Name);
        return;
    }
    _slots[_current++]->SetTexture(&photo);
}

void ARPhotoGalleryPanelScript::Clear() {
    for (ARPhotoGalleryPanelSlotScript* slot : _slots) {
        slot->SetTexture(nullptr);
    }
    _current = 0;
}

} // namespace Brindle::Photo
