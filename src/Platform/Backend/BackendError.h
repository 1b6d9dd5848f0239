#pragma once

#include "Engine/Core/EnumNames.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Brindle {

/// Callers know the codes by their numbers as well as their names.
enum class BackendErrorCode {
    Internal = 1,
    Unavailable = 2,
    InvalidArgument = 3,
    InvalidCredential = 4,
    NotFound = 5,
    Unauthenticated = 6,
    PermissionDenied = 7,
    EmailAlreadyInUse = 8,
    ProviderAlreadyLinked = 9,
    DataLoss = 10,
};

/// What a task of the backend faults with. The message holds no password or token.
class BackendError : public std::runtime_error {
public:
    BackendError(BackendErrorCode code, const std::string& message) : std::runtime_error(message), _code(code) {}

    BackendErrorCode Code() const { return _code; }
    std::string_view CodeName() const { return EnumName(_code); }

private:
    BackendErrorCode _code;
};

} // namespace Brindle
