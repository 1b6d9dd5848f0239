/*
 * Calls two backend functions about the user's location and turns their failures into log lines.
 * Both methods wait for the call to end, then let CheckOutcome read its result, where a
 * cancellation or a backend error comes out as an exception. One method just logs success; the
 * other builds a record from the returned map, or gives an empty one.
 */
#include "Data/Device/GeoDataService.h"

#include "Foundation/Logging/CDebug.h"
#include "Platform/Backend/BackendServices.h"

namespace Brindle {

namespace {

/// Logs why a call that has ended did not succeed, in the name of the method that made it.
bool CheckOutcome(const Task<>& call, CDebug::Caller caller = CDebug::Caller::current()) {
    // Other exceptions are not caught here and reach the awaiting caller.
    try {
        call.Result();
        return true;
    } catch (const TaskCancelled&) {
        CDebug::LogError("Couldn't get GeoData, task was IsCanceled", caller);
    } catch (const BackendError& error) {
        CDebug::LogError(fmt::format("<color=red>code: {}</color>", error.CodeName()), caller);
        CDebug::LogError(fmt::format("<color=red>message: {}</color>", error.what()), caller);
        CDebug::LogError("Couldn't get GeoData, task was faulted", caller);
    }
    return false;
}

} // namespace

Task<> GeoDataServiceFirebaseImpl::UpdateUsersGeoData() {
    const Task<> call = _functions.Call("UpdateUserLocationDataWithGoogle", {});
    co_await call.Settled();
    if (CheckOutcome(call)) {
        CDebug::Log("GeoData has been updated");
    }
}

Task<UserGeoData> GeoDataServiceFirebaseImpl::GetUsersGeoDataWithMaxMindAsync(std::string id) {
    const auto call = _functions.Call("UpdateUserLocationData", {{"userId", id}});
    co_await call.Settled();
    if (!CheckOutcome(call)) {
        co_return {};
    }
    // A call can succeed and still return nothing, so this is checked apart from failure.
    const std::optional<DocumentValue> result = call.Result();
    if (!result) {
        CDebug::LogError("Couldn't get GeoData, result was null");
        co_return {};
    }
    const auto text = [&](std::string_view key) { return FieldOf(result->As<DocumentMap>(), key).As<std::string>(); };
    co_return {text("Country"), text("City"), text("TimeZone"), {}};
}

} // namespace Brindle
