#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Brindle {
class Collider2D;
}

namespace Brindle::Garden {

class PickableObjectScript;

/// The basket, which takes the one word asked for now.
class DropZoneScript final : public Component {
public:
    explicit DropZoneScript(Collider2D& collider) : _collider(collider) {}

    void SetMatcherPickableId(std::string word) { _matcherPickableId = std::move(word); }
    const std::string& GetMatcherPickableId() const { return _matcherPickableId; }

    /// Whether the two shapes touch where they are now.
    bool IntersectsPickableObject(const PickableObjectScript& pickable) const;
    bool CanAcceptPickableObject(const PickableObjectScript& pickable) const;

private:
    Collider2D& _collider;
    std::string _matcherPickableId;
};

} // namespace Brindle::Garden
