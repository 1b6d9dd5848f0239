/*
 * Names the stored fields of knowledge levels and impression flags in one place, so that the code
 * converting them through DocumentLayout agrees on the keys.
 */
#pragma once

#include "Data/Documents/DocumentLayout.h"
#include "Learning/Content/LanguageNode.h"
#include "Learning/Session/Impression.h"

// The layouts that documents and snapshots share.
namespace Brindle {

template <>
inline constexpr auto DocumentLayout<KnowledgeLevelEntity> =
    std::tuple{Field{"Listening", &KnowledgeLevelEntity::Listening}, Field{"Reading", &KnowledgeLevelEntity::Reading},
               Field{"Speaking", &KnowledgeLevelEntity::Speaking}, Field{"Writing", &KnowledgeLevelEntity::Writing},
               Field{"Understanding", &KnowledgeLevelEntity::Understanding}};

// These keys are merged into the same map as an impression's own fields, so none may repeat a name
// used there.
template <>
inline constexpr auto DocumentLayout<ImpressionFlags> =
    std::tuple{Field{"ImageOutput", &ImpressionFlags::ImageOutput}, Field{"TextOutput", &ImpressionFlags::TextOutput},
               Field{"AudioOutput", &ImpressionFlags::AudioOutput}, Field{"AudioInput", &ImpressionFlags::AudioInput},
               Field{"TextInput", &ImpressionFlags::TextInput}};

} // namespace Brindle
