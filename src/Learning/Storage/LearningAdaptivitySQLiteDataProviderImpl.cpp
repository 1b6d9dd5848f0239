/*
 * Keeps the learning data in a local SQLite file. `InitDatabase` opens the file and seeds it from
 * the content assets, and the requests then run SQL through `Database`, which throws while the
 * store is closed. The `Read` functions turn rows into entities by column position, so the schema,
 * the inserts and these functions must change together. Seeding adds what is missing and leaves
 * existing rows alone, which lets it run at each opening without losing progress.
 */
#include "Learning/Storage/LearningAdaptivitySQLiteDataProviderImpl.h"

#include "Foundation/Logging/CDebug.h"
#include "Learning/Storage/LanguageNodeModel.h"
#include "Platform/Storage/DataFolder.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Brindle {
namespace {

// Rows are read by position, in the order of these columns.
constexpr char Schema[] = R"(
    CREATE TABLE IF NOT EXISTS LanguageNode (
        Id INTEGER PRIMARY KEY, ContentIdentifier TEXT, Priority INTEGER, VisibilityJson TEXT, NodeTypeString TEXT,
        RepresentationsJson TEXT, AppVersionRangeJson TEXT);
    CREATE TABLE IF NOT EXISTS LanguageNodeState (
        Id INTEGER PRIMARY KEY, ContentIdentifier TEXT, ListeningKnowledgeLevel REAL, SpeakingKnowledgeLevel REAL,
        ReadingKnowledgeLevel REAL, WritingKnowledgeLevel REAL, UnderstandingKnowledgeLevel REAL);
    CREATE TABLE IF NOT EXISTS MiniGameLearningInfo (
        Id INTEGER PRIMARY KEY, MiniGameIdentifier TEXT, LearningDataGroupsInfoJson TEXT, AssetBundleInfoJson TEXT);
    CREATE TABLE IF NOT EXISTS ImpressionHistoryItem (
        Id INTEGER PRIMARY KEY, LanguageNodeContentIdentifier TEXT, DateTime INTEGER, LearningType INTEGER,
        LearningDataGroupIdentifier TEXT, ImageOutput INTEGER, TextOutput INTEGER, AudioOutput INTEGER,
        AudioInput INTEGER, TextInput INTEGER, ResultType INTEGER, ResultValue REAL);
    CREATE INDEX IF NOT EXISTS LanguageNodeByIdentifier ON LanguageNode (ContentIdentifier);
    CREATE INDEX IF NOT EXISTS LanguageNodeStateByIdentifier ON LanguageNodeState (ContentIdentifier);
)";

// A tick is 100 ns, counted from the start of year 1.
constexpr std::int64_t TicksPerMicrosecond = 10;
// For scale, 1 January 1970 lies 621,355,968,000,000,000 ticks after this point, which fits well
// within 64 bits.
constexpr DateTime FirstTick = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// The raw count is taken as microseconds, so this holds only while `DateTime` has that resolution.
// One second after the first tick gives 1,000,000 * 10 = 10,000,000 ticks.
std::int64_t ToTicks(DateTime time) {
    return (time - FirstTick).count() * TicksPerMicrosecond;
}

// Whole microseconds are kept and the rest is cut off: 25 ticks become 2 microseconds. Times
// written by `ToTicks` are multiples of 10 and come back unchanged.
DateTime FromTicks(std::int64_t ticks) {
    return FirstTick + std::chrono::microseconds(ticks / TicksPerMicrosecond);
}

// The values fill `LanguageNodeModel` by position, so its field order must stay equal to the
// column order.
LanguageNodePtr ReadNode(const SqliteStatement& row) {
    return LanguageNodeModel{static_cast<int>(row.Integer(0)),
                             row.Text(1),
                             static_cast<int>(row.Integer(2)),
                             row.Text(3),
                             row.Text(4),
                             row.Text(5),
                             row.Text(6)}
        .ToEntity();
}

// Column 0, the row id, is not carried in the entity; `SaveLanguageNodeState` looks it up again by
// content identifier.
LanguageNodeStatePtr ReadState(const SqliteStatement& row) {
    auto state = std::make_shared<LanguageNodeStateEntity>(row.Text(1));
    state->KnowledgeLevels.Listening = static_cast<float>(row.Real(2));
    state->KnowledgeLevels.Speaking = static_cast<float>(row.Real(3));
    state->KnowledgeLevels.Reading = static_cast<float>(row.Real(4));
    state->KnowledgeLevels.Writing = static_cast<float>(row.Real(5));
    state->KnowledgeLevels.Understanding = static_cast<float>(row.Real(6));
    return state;
}

// Column 3, the asset bundle info, is not read; `Seed` stores null there.
MiniGameLearningInfoPtr ReadLearningInfo(const SqliteStatement& row) {
    auto info = std::make_shared<MiniGameLearningInfoEntity>(row.Text(1));
    info->SetLearningDataGroups(row.Text(2));
    return info;
}

// Column 0 is the row id and is skipped. Columns 5 to 9 fill the flags in the order image, text
// and audio output, then audio and text input, matching the insert in `AddImpressionHistoryItem`.
LanguageNodeImpressionEntity ReadImpression(const SqliteStatement& row) {
    const auto flag = [&](int column) { return row.Integer(column) != 0; };
    return {row.Text(1),
            FromTicks(row.Integer(2)),
            static_cast<ImpressionLearningType>(row.Integer(3)),
            row.Text(4),
            {flag(5), flag(6), flag(7), flag(8), flag(9)},
            static_cast<ImpressionResultType>(row.Integer(10)),
            static_cast<float>(row.Real(11))};
}

// No rows give an empty vector. An exception from `read` abandons the whole list, not just the one
// row.
template <typename Entity>
std::vector<Entity> ReadAll(SqliteStatement rows, Entity (*read)(const SqliteStatement&)) {
    std::vector<Entity> entities;
    while (rows.Step()) {
        entities.push_back(read(rows));
    }
    return entities;
}

// The statement comes back already standing on its first row, so the caller reads columns at once
// and must not call `Step` first. `wanted` only completes the error message.
SqliteStatement FirstRow(SqliteStatement rows, std::string_view wanted) {
    if (!rows.Step()) {
        throw std::out_of_range(fmt::format("The learning store has no {}", wanted));
    }
    return rows;
}

// The identifier column has no unique constraint, so the ordering settles which row counts: the
// one with the lowest id. Reading and saving a state both go through here and so agree on the row.
SqliteStatement StateRow(SqliteDatabase& database, const std::string& contentIdentifier) {
    return FirstRow(
        database.Query("SELECT * FROM LanguageNodeState WHERE ContentIdentifier = ? ORDER BY Id", contentIdentifier),
        "state of " + contentIdentifier);
}

} // namespace

using SqlStore = LearningAdaptivitySQLiteDataProviderImpl;

// Only the path is worked out here; the file is opened by `InitDatabase`.
SqlStore::LearningAdaptivitySQLiteDataProviderImpl(const DataFolder& folder,
                                                   const LanguageNodesDatabaseScriptableObject& languageNodes,
                                                   const MiniGamesDatabaseScriptableObject& miniGames)
    : _file(folder.PathOf(FileName)), _languageNodes(languageNodes), _miniGames(miniGames) {}

SqliteDatabase& SqlStore::Database() {
    if (!_database) {
        throw std::logic_error("The learning store is not open");
    }
    return *_database;
}

// `emplace` replaces a connection that is already open. The commit comes last, so an exception
// during seeding skips it.
Task<> SqlStore::InitDatabase() {
    SqliteTransaction transaction(_database.emplace(_file));
    Seed();
    transaction.Commit();
    co_return;
}

Task<> SqlStore::CloseDatabase() {
    _database.reset();
    return CompletedTask();
}

// The tables must already exist, since the deletes run before `Seed` creates the schema. Deleting
// and reseeding share a transaction, so the emptied tables are never committed on their own.
Task<> SqlStore::ResetDatabase() {
    SqliteTransaction transaction(Database());
    Database().ExecuteScript("DELETE FROM LanguageNode; DELETE FROM LanguageNodeState;"
                             "DELETE FROM MiniGameLearningInfo; DELETE FROM ImpressionHistoryItem;");
    Seed();
    transaction.Commit();
    co_return;
}

// The order matters: the schema comes first, then the nodes, then the states, which are derived
// from the node table rather than from the assets.
void SqlStore::Seed() {
    SqliteDatabase& database = Database();
    database.ExecuteScript(Schema);
    for (const LanguageNodeScriptableObject& asset : _languageNodes.LanguageNodes) {
        const LanguageNodeModel row = LanguageNodeModel::FromScriptableObject(asset);
        // A row whose `Id` is already present is kept as it is, so edited content under an old id
        // reaches the table only after `ResetDatabase`.
        database.Execute("INSERT OR IGNORE INTO LanguageNode VALUES (?, ?, ?, ?, ?, ?, ?)", row.Id,
                         row.ContentIdentifier, row.Priority, row.VisibilityJson, row.NodeTypeString,
                         row.RepresentationsJson, row.AppVersionRangeJson);
    }
    // Adds one state per content identifier that has none, with the same starting level for all
    // five skills. Grouping prevents duplicates when nodes share an identifier, and `MIN(Id)`
    // makes the new states follow node order. Nodes 1 "a", 2 "b" and 3 "a" give a state for "a",
    // then one for "b"; if "a" already has a state, only "b" is added.
    database.Execute(
        "INSERT INTO LanguageNodeState SELECT NULL, ContentIdentifier, ?1, ?1, ?1, ?1, ?1 FROM LanguageNode "
        "WHERE ContentIdentifier NOT IN (SELECT ContentIdentifier FROM LanguageNodeState) "
        "GROUP BY ContentIdentifier ORDER BY MIN(Id)",
        double{SeededLevel});
    for (const MiniGameLearningInfoScriptableObject& asset : _miniGames.MiniGameLearningInfos) {
        // The table has no unique constraint on the identifier, so the WHERE clause does that
        // work: a second asset with the same identifier finds the first one's row and inserts
        // nothing.
        database.Execute("INSERT INTO MiniGameLearningInfo SELECT NULL, ?1, ?2, NULL "
                         "WHERE ?1 NOT IN (SELECT MiniGameIdentifier FROM MiniGameLearningInfo)",
                         asset.Identifier, asset.LearningDataGroupsJsonFile);
    }
}

// An unknown game fails with `std::out_of_range` instead of giving null.
Task<MiniGameLearningInfoPtr> SqlStore::GetMiniGameLearningInfoModel(std::string miniGameIdentifier) {
    co_return ReadLearningInfo(
        FirstRow(Database().Query("SELECT * FROM MiniGameLearningInfo WHERE MiniGameIdentifier = ? ORDER BY Id",
                                  miniGameIdentifier),
                 "learning info of " + miniGameIdentifier));
}

Task<MiniGameLearningInfoList> SqlStore::GetMiniGameLearningInfos() {
    co_return ReadAll(Database().Query("SELECT * FROM MiniGameLearningInfo ORDER BY Id"), ReadLearningInfo);
}

Task<LanguageNodePtr> SqlStore::GetLanguageNodeByContentIdentifier(std::string contentIdentifier) {
    SqliteStatement rows =
        Database().Query("SELECT * FROM LanguageNode WHERE ContentIdentifier = ? ORDER BY Id", contentIdentifier);
    // Unlike the lookup by id below, an unknown identifier is an expected outcome here: it is
    // logged and gives null, which callers must check.
    if (!rows.Step()) {
        CDebug::LogWarning("Could not find language node " + contentIdentifier);
        co_return nullptr;
    }
    co_return ReadNode(rows);
}

Task<LanguageNodePtr> SqlStore::GetLanguageNodeById(int id) {
    co_return ReadNode(
        FirstRow(Database().Query("SELECT * FROM LanguageNode WHERE Id = ?", id), fmt::format("node {}", id)));
}

Task<LanguageNodeList> SqlStore::GetLanguageNodes() {
    co_return ReadAll(Database().Query("SELECT * FROM LanguageNode ORDER BY Id"), ReadNode);
}

Task<ImpressionList> SqlStore::GetImpressionHistoryItemsByContentIdentifier(std::string id) {
    co_return ReadAll(
        Database().Query("SELECT * FROM ImpressionHistoryItem WHERE LanguageNodeContentIdentifier = ? ORDER BY Id", id),
        ReadImpression);
}

Task<ImpressionList> SqlStore::GetAllImpressionHistoryItems() {
    co_return ReadAll(Database().Query("SELECT * FROM ImpressionHistoryItem ORDER BY Id"), ReadImpression);
}

// The `MissingState` argument has no effect: states are created by `Seed`, and an identifier
// without one throws `std::out_of_range`.
Task<LanguageNodeStatePtr> SqlStore::GetLanguageNodeStateByContentIdentifier(std::string id, MissingState) {
    co_return ReadState(StateRow(Database(), id));
}

// The result has one state per requested id, in the same order and with duplicates repeated. A
// single id without a state fails the whole request.
Task<LanguageNodeStateList> SqlStore::GetLanguageNodeStateByContentIdentifiers(std::vector<std::string> ids) {
    LanguageNodeStateList states;
    for (const std::string& id : ids) {
        states.push_back(ReadState(StateRow(Database(), id)));
    }
    co_return states;
}

Task<LanguageNodeStateList> SqlStore::GetLanguageNodeStates() {
    co_return ReadAll(Database().Query("SELECT * FROM LanguageNodeState ORDER BY Id"), ReadState);
}

Task<> SqlStore::AddImpressionHistoryItem(LanguageNodeImpressionEntity impression) {
    const ImpressionFlags& flags = impression.Flags;
    // The null lets SQLite assign the row id, and the 11 placeholders fill the remaining columns
    // in schema order. Reading the history by `Id` relies on these assigned numbers.
    const int inserted =
        Database().Execute("INSERT INTO ImpressionHistoryItem VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           impression.LanguageNodeContentIdentifier, ToTicks(impression.DateTime),
                           static_cast<int>(impression.LearningType), impression.LearningDataGroupIdentifier,
                           flags.ImageOutput, flags.TextOutput, flags.AudioOutput, flags.AudioInput, flags.TextInput,
                           static_cast<int>(impression.ResultType), double{impression.ResultValue});
    // A failed insert reported this way is only logged; the task still completes normally.
    if (inserted == 0) {
        CDebug::LogError("Could not add impression history item to database!");
    }
    co_return;
}

Task<> SqlStore::SaveLanguageNodeState(LanguageNodeStatePtr state) {
    // A state whose identifier has no row throws here, before anything is written; saving never
    // creates a row.
    const std::int64_t id = StateRow(Database(), state->ContentIdentifier).Integer(0);
    const KnowledgeLevelEntity& levels = state->KnowledgeLevels;
    // The update goes by row id, so if several rows share the identifier, just the one that
    // lookups return is changed.
    const int updated = Database().Execute(
        "UPDATE LanguageNodeState SET ListeningKnowledgeLevel = ?, SpeakingKnowledgeLevel = ?, "
        "ReadingKnowledgeLevel = ?, WritingKnowledgeLevel = ?, UnderstandingKnowledgeLevel = ? WHERE Id = ?",
        double{levels.Listening}, double{levels.Speaking}, double{levels.Reading}, double{levels.Writing},
        double{levels.Understanding}, id);
    if (updated == 0) {
        CDebug::LogWarning(fmt::format("Could not update Language Node State for id={}", id));
    }
    co_return;
}

} // namespace Brindle
