#pragma once

#include "Engine/Core/Json.h"

namespace Brindle {

class Driver;

/// What the app holds for the child, read through the app's own services: the signed-in user, coins, avatar, hub
/// progress, finished runs, knowledge levels and the local records. Two runs that hold the same show the same.
Json DescribeState(Driver& driver);

} // namespace Brindle
