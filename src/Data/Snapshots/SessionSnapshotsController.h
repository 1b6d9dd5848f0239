#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Brindle {

class FileStore;
class ISessionSnapshotTaker;
struct MiniGameIdCatalogueSO;

/// Holds one snapshot until its session is over, and then writes it into the data folder.
class SessionSnapshotRecorder {
public:
    explicit SessionSnapshotRecorder(FileStore& files) : _files(files) {}

    bool HasSnapshotToSave() const { return !_snapshot.empty(); }
    void Record(std::string miniGameId, std::string snapshot);
    void Save();
    void Reset() { _snapshot.clear(); }

    const std::string& MiniGameId() const { return _miniGameId; }
    const std::string& Snapshot() const { return _snapshot; }
    /// The file of the last `Save`, which may still be on its way to the disk.
    const std::string& SavedFileName() const { return _savedFileName; }

private:
    std::string GenerateSnapshotFileName() const;

    FileStore& _files;
    std::string _miniGameId;
    std::string _snapshot;
    std::string _savedFileName;
};

/// Records sessions for testers, manages the saved snapshots, and keeps the one that sessions are to be restored from.
class SessionSnapshotsController final : public Owner {
public:
    /// What tells a snapshot's file from the others.
    static constexpr std::string_view NameMarker = "_snapshot_";

    SessionSnapshotsController(FileStore& files, const MiniGameIdCatalogueSO& miniGameIds);

    bool SnapshotsRecordingEnabled = false;

    /// The snapshot is saved when the next session finishes.
    Task<> TakeSessionSnapshot(std::shared_ptr<ISessionSnapshotTaker> snapshotTaker);

    /// Sorted. Any other name makes the operations below throw.
    std::vector<std::string> GetSavedSnapshotsNames() const;
    std::string GetSavedSnapshotAsString(const std::string& snapshotName) const;
    void DeleteSavedSnapshot(const std::string& snapshotName);
    void LoadAndCacheSnapshotByName(const std::string& snapshotName);

    /// Throws, and keeps the snapshot from before, when this one could not be restored.
    void LoadAndCacheSnapshot(std::string_view snapshot);
    bool IsThereCachedSnapshot() const { return _cachedSnapshot != nullptr; }
    /// Null when there is none.
    const Json* GetCachedSnapshot() const { return _cachedSnapshot.get(); }

private:
    /// A saved recording, kept until it is known whether its write reached the disk.
    struct UnconfirmedSave {
        std::string FileName;
        std::string MiniGameId;
        std::string Snapshot;
    };

    void OnGameSessionFinished();
    void OnWriteFailed();
    void RequireSaved(const std::string& snapshotName) const;

    FileStore& _files;
    const MiniGameIdCatalogueSO& _miniGameIds;
    SessionSnapshotRecorder _recorder;
    std::optional<UnconfirmedSave> _unconfirmedSave;
    std::shared_ptr<const Json> _cachedSnapshot;
};

} // namespace Brindle
