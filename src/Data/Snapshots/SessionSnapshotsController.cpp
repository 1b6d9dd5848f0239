/*
 * Keeps a recorded snapshot in memory until a game session finishes, then writes it to the file
 * store. On saving, the recording passes from the recorder to _unconfirmedSave, and it goes back
 * if a write fails and its file is absent. The saved files can be listed, read and deleted by
 * name. The cached snapshot, from which sessions are restored, is separate from the recording and
 * is replaced only by text that parses and reads without error.
 */
#include "Data/Snapshots/SessionSnapshotsController.h"

#include "Data/Snapshots/SessionSnapshotTaker.h"
#include "Data/Snapshots/SnapshotData.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Foundation/Logging/CDebug.h"
#include "Platform/Storage/FileStore.h"

#include <algorithm>

namespace Brindle {

void SessionSnapshotRecorder::Record(std::string miniGameId, std::string snapshot) {
    _miniGameId = std::move(miniGameId);
    _snapshot = std::move(snapshot);
}

void SessionSnapshotRecorder::Save() {
    if (!HasSnapshotToSave()) {
        CDebug::LogError("Snapshot saving was aborted due to no snapshot has been recorded.");
        return;
    }
    _savedFileName = GenerateSnapshotFileName();
    _files.Write(_savedFileName, _snapshot);
}

std::string SessionSnapshotRecorder::GenerateSnapshotFileName() const {
    // The marker in the middle is what GetSavedSnapshotsNames looks for: a game id of "abc" gives
    // a name that ends in "_snapshot_abc".
    return fmt::format("{}{}{}", FormatDateTime(Time::LocalNow(), "yyyy_M_d_H_m_s"),
                       SessionSnapshotsController::NameMarker, _miniGameId);
}

SessionSnapshotsController::SessionSnapshotsController(FileStore& files, const MiniGameIdCatalogueSO& miniGameIds)
    : _files(files), _miniGameIds(miniGameIds), _recorder(files) {
    EventBus::Listen(MiniGameLearningAdaptivityEvents::GameSessionFinished, this,
                     &SessionSnapshotsController::OnGameSessionFinished);
    _files.WriteFailed.Add(this, [this](const std::exception_ptr&) { OnWriteFailed(); });
}

// Taken by value, so the coroutine's own pointer keeps the taker alive across the wait.
Task<> SessionSnapshotsController::TakeSessionSnapshot(std::shared_ptr<ISessionSnapshotTaker> snapshotTaker) {
    if (!snapshotTaker) {
        CDebug::LogError("Taking session snapshot aborted due to no ISessionSnapshotTaker implementation provided.");
        co_return;
    }
    std::string snapshot = co_await snapshotTaker->TakeSessionSnapshot();
    // This replaces a recording that is not saved yet, so the last one taken before a session
    // finishes is the one written.
    _recorder.Record(snapshotTaker->MiniGameId(), std::move(snapshot));
}

void SessionSnapshotsController::OnGameSessionFinished() {
    // Without this check, Save would log an error after each session that was not recorded.
    if (!_recorder.HasSnapshotToSave()) {
        return;
    }
    // The listeners that save the child's progress come after this one.
    try {
        // If this throws, Reset is not reached, so the recording stays and the next finished
        // session tries again.
        _recorder.Save();
        // Copied before Reset clears the recorder's text, since a write can still fail after Save
        // has returned.
        _unconfirmedSave = UnconfirmedSave{_recorder.SavedFileName(), _recorder.MiniGameId(), _recorder.Snapshot()};
        _recorder.Reset();
    } catch (const std::exception& error) {
        CDebug::LogError("Could not save the snapshot: {}", error.what());
    }
}

void SessionSnapshotsController::OnWriteFailed() {
    // The store does not say which write failed, but a failed one leaves no file behind.
    if (!_unconfirmedSave || _files.Exists(_unconfirmedSave->FileName)) {
        return;
    }
    CDebug::LogError("Could not save the snapshot \"{}\"; it is saved again when the next session finishes.",
                     _unconfirmedSave->FileName);
    // A recording made since the failed save is newer, so it is not overwritten.
    if (!_recorder.HasSnapshotToSave()) {
        _recorder.Record(std::move(_unconfirmedSave->MiniGameId), std::move(_unconfirmedSave->Snapshot));
    }
    _unconfirmedSave.reset();
}

std::vector<std::string> SessionSnapshotsController::GetSavedSnapshotsNames() const {
    std::vector<std::string> names = _files.List("");
    std::erase_if(names, [](const std::string& name) { return !Contains(name, NameMarker); });
    return names;
}

void SessionSnapshotsController::RequireSaved(const std::string& snapshotName) const {
    // Checking against the filtered list also keeps reading and deleting away from files that are
    // no snapshots.
    if (std::ranges::count(GetSavedSnapshotsNames(), snapshotName) == 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is no saved snapshot", snapshotName));
    }
}

std::string SessionSnapshotsController::GetSavedSnapshotAsString(const std::string& snapshotName) const {
    RequireSaved(snapshotName);
    std::optional<std::string> text = _files.Read(snapshotName);
    if (!text) {
        throw std::runtime_error(fmt::format("\"{}\" cannot be read", snapshotName));
    }
    return std::move(*text);
}

void SessionSnapshotsController::DeleteSavedSnapshot(const std::string& snapshotName) {
    RequireSaved(snapshotName);
    _files.Delete(snapshotName);
    // Otherwise a later write failure would find the file absent and put the deleted snapshot back
    // for saving.
    if (_unconfirmedSave && _unconfirmedSave->FileName == snapshotName) {
        _unconfirmedSave.reset();
    }
}

void SessionSnapshotsController::LoadAndCacheSnapshotByName(const std::string& snapshotName) {
    LoadAndCacheSnapshot(GetSavedSnapshotAsString(snapshotName));
}

void SessionSnapshotsController::LoadAndCacheSnapshot(std::string_view snapshot) {
    auto json = std::make_shared<const Json>(ParseJson(snapshot));
    // A snapshot that cannot be restored would keep every later session from starting.
    SnapshotData::FromJson(*json, _miniGameIds);
    // This frees the Json cached before, so a pointer from GetCachedSnapshot must not be kept past
    // this line.
    _cachedSnapshot = std::move(json);
}

} // namespace Brindle
