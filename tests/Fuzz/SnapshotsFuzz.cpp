// Session snapshots that a tester loads to replay a session, and each game's part of one.
#include "Data/Snapshots/MiniGameSpecificUserAppDataSnapshotProvider.h"
#include "Data/Snapshots/SnapshotData.h"
#include "Foundation/Games/MiniGameId.h"
#include "FuzzTarget.h"
#include "MiniGames/Cooking/Snapshots/CookingUserAppDataSnapshotParser.h"
#include "MiniGames/Maze/Snapshots/MazeUserAppDataSnapshotParser.h"
#include "MiniGames/Photo/Snapshots/ARUserAppDataSnapshotParser.h"
#include "MiniGames/Runner/Snapshots/RunnerUserAppDataSnapshotParser.h"

#include <stdexcept>

// Text is read either as a whole snapshot or as one game's part, and the two paths tolerate
// different failures.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Brindle::Fuzz::QuietLog();
    using namespace Brindle;
    static const MiniGameIdCatalogueSO miniGameIds;
    // The first byte modulo 5 picks the reader, so a byte of 7 gives 2, the Cooking parser. Empty
    // input yields reader 0 with empty text.
    const Fuzz::Choice choice = Fuzz::Choose(data, size, 5);
    if (choice.Reader == 0) {
        try {
            // As `SessionSnapshotsController::LoadAndCacheSnapshot`, whose caller logs any failure.
            const SnapshotData snapshot = SnapshotData::FromJson(ParseJson(choice.Text), miniGameIds);
            (void)snapshot.ToJson();
        } catch (const std::exception&) {
        }
        return 0;
    }
    // Text that does not parse ends the input here, before a provider is built from it.
    const std::optional<Json> part = TryParseJson(choice.Text);
    if (!part) {
        return 0;
    }
    const MiniGameSpecificUserAppDataSnapshotProvider provider(*part);
    // Narrower than the catch above: a `std::logic_error`, for example, passes through and ends
    // the run as a finding.
    try {
        switch (choice.Reader) {
        case 1: (void)Maze::MazeUserAppDataSnapshotParser::Parse(provider); break;
        case 2: (void)Cooking::CookingUserAppDataSnapshotParser::Parse(provider); break;
        case 3: (void)Runner::RunnerUserAppDataSnapshotParser::Parse(provider); break;
        // Only reader 4 arrives here, since 0 has already returned.
        default: (void)Photo::ARUserAppDataSnapshotParser::Parse(provider); break;
        }
    } catch (const std::runtime_error&) {
        // The parsers' one failure.
    }
    return 0;
}
