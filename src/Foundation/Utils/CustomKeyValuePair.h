#pragma once

namespace Brindle {

/// One row of a configuration table whose order matters.
template <class KeyType, class ValueType>
struct CustomKeyValuePair {
    KeyType Key;
    ValueType Value;
};

} // namespace Brindle
