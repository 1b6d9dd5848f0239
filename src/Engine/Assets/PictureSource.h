#pragma once

#include "Engine/Assets/Picture.h"

namespace Brindle {

/// The sizes in which built pictures are stored. `Full` has one pixel for each pixel of the reference canvas.
enum class PictureTier { Full, Half, Quarter };
inline constexpr int PictureTierCount = 3;

/// The smallest tier that looks sharp when one canvas pixel covers `scale` pixels of the screen.
constexpr PictureTier TierForScale(float scale) {
    if (scale > 0.55f) {
        return PictureTier::Full;
    }
    return scale > 0.275f ? PictureTier::Half : PictureTier::Quarter;
}

/// Where the pixels of one texture come from. It keeps no decoded pixels of built pictures: the renderer asks when it
/// first draws. All sprites of an atlas share one source, which dies with the last of them.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    /// May be called from any thread. A picture made at run time has one size for all tiers. Throws
    /// std::runtime_error if the stored picture is damaged.
    virtual Picture Decode(PictureTier tier) const = 0;
    /// A source whose pixels change counts the changes, so that the renderer asks for them again.
    virtual int Revision() const { return 0; }
};

} // namespace Brindle
