#pragma once

#include <exception>
#include <optional>

namespace Brindle::ExceptionsUtils {

/// The first exception of type T in a chain made by `std::throw_with_nested`, outermost first.
template <class T>
std::optional<T> ExtractException(std::exception_ptr exception) {
    while (exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const T& wanted) {
            return wanted;
        } catch (const std::nested_exception& outer) {
            exception = outer.nested_ptr();
        } catch (...) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace Brindle::ExceptionsUtils
