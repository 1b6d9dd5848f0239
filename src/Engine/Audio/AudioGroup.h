#pragma once

namespace Brindle {

/// The volume control that a sound obeys. Every group also obeys Master.
enum class AudioGroup { Master, Voice, Effects, Music };

} // namespace Brindle
