/*
 * Stores documents as encoded blobs under a collection and an id, which are cut from a
 * slash-separated path. Paths are checked before they are used in a query, and reads decode what
 * they find. The merging, adding and seeding calls all end in `Set`, so encoding and the `Touched`
 * signal happen in one place. Within an outer `Write`, that signal comes before the outer commit.
 */
#include "Platform/Backend/Embedded/DocumentTable.h"

#include "Engine/Core/Json.h"
#include "Platform/Backend/Embedded/BackendDatabase.h"
#include "Platform/Backend/Embedded/DocumentCodec.h"

#include <algorithm>

namespace Brindle {

namespace {

// State key for the hash of the content that was seeded last.
constexpr std::string_view ContentHashKey = "ContentHash";

// Both parts are views into the path, which must outlive the key.
struct DocumentKey {
    std::string_view Collection;
    std::string_view Id;
};

// The caller decides whether the path is of the right kind; this adds the checks of its form,
// since counting slashes alone would accept empty parts.
void RequirePath(std::string_view path, bool isOfRightKind) {
    if (!isOfRightKind || path.empty() || path.starts_with('/') || path.ends_with('/') ||
        path.find("//") != std::string_view::npos) {
        throw BackendError(BackendErrorCode::InvalidArgument, fmt::format("\"{}\" is no valid path here", path));
    }
}

// Cuts at the last slash: "Users/u1/Items/i1" gives collection "Users/u1/Items" and id "i1".
DocumentKey KeyOf(std::string_view path) {
    RequirePath(path, DocumentTable::IsDocumentPath(path));
    const std::size_t slash = path.rfind('/');
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Only two maps are merged; any other pair, arrays included, is replaced. {a: {x: 1}} with {a: {y:
// 2}} gives {a: {x: 1, y: 2}}.
void MergeDeeply(DocumentMap& target, const DocumentMap& source) {
    for (const auto& [key, value] : source) {
        DocumentValue& existing = target[key];
        if (existing.Is<DocumentMap>() && value.Is<DocumentMap>()) {
            MergeDeeply(*existing.TryAs<DocumentMap>(), value.As<DocumentMap>());
        } else {
            existing = value;
        }
    }
}

} // namespace

// Collections and ids alternate, so a document has an odd number of slashes: "Users/u1" has one,
// while "Users" has none and "Users/u1/Items" two.
bool DocumentTable::IsDocumentPath(std::string_view path) {
    return std::ranges::count(path, '/') % 2 == 1;
}

// A missing document is no error: it comes back with `Exists` false and no fields.
DocumentSnapshot DocumentTable::Get(std::string_view path) {
    const DocumentKey key = KeyOf(path);
    return _database.Read([&](SqliteDatabase& sql) {
        SqliteStatement row =
            sql.Query("SELECT Fields FROM Documents WHERE Collection = ? AND Id = ?", key.Collection, key.Id);
        const bool exists = row.Step();
        return DocumentSnapshot{std::string(key.Id), exists, exists ? DecodeDocument(row.Bytes(0)) : DocumentMap()};
    });
}

std::vector<DocumentSnapshot> DocumentTable::GetWhereEqual(std::string_view collection, std::string_view field,
                                                           const DocumentValue& value) {
    // Texts are stored as they are, so most documents can be ruled out without decoding them.
    const std::string* text = value.TryAs<std::string>();
    std::vector<DocumentSnapshot> documents = GetContaining(collection, text ? std::string_view(*text) : "");
    // The byte search also hits when the text stands in another field or in a key, so the field
    // itself is compared here. A document without the field never matches, not even when null is
    // sought.
    std::erase_if(documents, [&](const DocumentSnapshot& document) {
        return !document.Fields.contains(field) || FieldOf(document.Fields, field) != value;
    });
    return documents;
}

std::vector<DocumentSnapshot> DocumentTable::GetContaining(std::string_view collection, std::string_view bytes) {
    RequirePath(collection, !IsDocumentPath(collection));
    return _database.Read([&](SqliteDatabase& sql) {
        std::vector<DocumentSnapshot> documents;
        SqliteStatement rows =
            sql.Query("SELECT Id, Fields FROM Documents WHERE Collection = ? ORDER BY Id", collection);
        while (rows.Step()) {
            // The bytes belong to the current row and are valid only until the next step, so they
            // are searched and decoded right here.
            if (const std::string_view stored = rows.Bytes(1); stored.find(bytes) != std::string_view::npos) {
                documents.push_back({rows.Text(0), true, DecodeDocument(stored)});
            }
        }
        return documents;
    });
}

// The next page starts after the last id of the one before. With ids a, b, c and a limit of 2, the
// first page is a, b, and passing "b" gives c. Documents deleted between two pages do not shift
// the rest.
std::vector<DocumentSnapshot> DocumentTable::GetPage(std::string_view collection, std::string_view afterId, int limit) {
    RequirePath(collection, !IsDocumentPath(collection));
    // SQLite takes a negative limit as no limit at all, so it must not get that far.
    if (limit <= 0) {
        throw BackendError(BackendErrorCode::InvalidArgument, fmt::format("A page of {} documents", limit));
    }
    return _database.Read([&](SqliteDatabase& sql) {
        std::vector<DocumentSnapshot> documents;
        SqliteStatement rows =
            sql.Query("SELECT Id, Fields FROM Documents WHERE Collection = ? AND Id > ? ORDER BY Id LIMIT ?",
                      collection, afterId, static_cast<std::int64_t>(limit));
        while (rows.Step()) {
            documents.push_back({rows.Text(0), true, DecodeDocument(rows.Bytes(1))});
        }
        return documents;
    });
}

Json DocumentTable::Describe(std::string_view path) {
    if (IsDocumentPath(path)) {
        DocumentSnapshot document = Get(path);
        return document.Exists ? DocumentValue(std::move(document.Fields)).ToJson() : Json();
    }
    DocumentMap documents;
    for (DocumentSnapshot& document : GetAll(path)) {
        documents.emplace(document.Id, std::move(document.Fields));
    }
    return DocumentValue(std::move(documents)).ToJson();
}

// Replaces the whole document. Encoding happens inside the write, so one nested too deeply throws
// with nothing changed, and `Touched` is raised only after success.
void DocumentTable::Set(std::string_view path, const DocumentMap& fields) {
    const DocumentKey key = KeyOf(path);
    _database.Write([&](SqliteDatabase& sql) {
        sql.Execute("REPLACE INTO Documents VALUES (?, ?, ?)", key.Collection, key.Id,
                    SqliteBlob{EncodeDocument(fields)});
    });
    Touched.Invoke(path);
}

// Merges nested maps key by key. A missing document counts as empty, so this creates it.
void DocumentTable::Merge(std::string_view path, const DocumentMap& fields) {
    DocumentMap merged = Get(path).Fields;
    MergeDeeply(merged, fields);
    Set(path, merged);
}

// Merges top-level fields only: stored {a: {x: 1}} with {a: {y: 2}} becomes {a: {y: 2}}. `merge`
// adds just the stored keys that the new fields lack.
void DocumentTable::MergeFields(std::string_view path, const DocumentMap& fields) {
    DocumentMap merged = fields;
    merged.merge(Get(path).Fields);
    Set(path, merged);
}

// Combines like `MergeFields` but refuses to create a document. Reading and writing share one
// transaction.
void DocumentTable::UpdateFields(std::string_view path, const DocumentMap& fields) {
    _database.Write([&](SqliteDatabase&) {
        DocumentSnapshot document = Get(path);
        if (!document.Exists) {
            throw BackendError(BackendErrorCode::NotFound, fmt::format("No document at \"{}\" to update", path));
        }
        DocumentMap merged = fields;
        merged.merge(std::move(document.Fields));
        Set(path, merged);
    });
}

std::string DocumentTable::Add(std::string_view collection, const DocumentMap& fields) {
    std::string id;
    _database.Write([&](SqliteDatabase&) {
        // Ids are sorted as text, so the zeros keep them in the order of adding; without them "10"
        // would come before "2". Twenty digits hold any 64-bit number.
        id = fmt::format("{:020}", _database.NextNumber());
        Set(fmt::format("{}/{}", collection, id), fields);
    });
    return id;
}

// Deleting a missing document succeeds and raises `Touched` all the same.
void DocumentTable::Delete(std::string_view path) {
    const DocumentKey key = KeyOf(path);
    _database.Write([&](SqliteDatabase& sql) {
        sql.Execute("DELETE FROM Documents WHERE Collection = ? AND Id = ?", key.Collection, key.Id);
    });
    Touched.Invoke(path);
}

// For "Users/u1" the range takes in "Users/u1/Items" but not "Users/u10/Items". `Touched` is
// raised for the document itself, not for those in its subcollections.
void DocumentTable::DeleteWithSubcollections(std::string_view path) {
    _database.Write([&](SqliteDatabase& sql) {
        Delete(path);
        // '0' follows '/', so this is every collection that begins with the path and a slash.
        sql.Execute("DELETE FROM Documents WHERE Collection > ?1 || '/' AND Collection < ?1 || '0'", path);
    });
}

// With an unchanged hash `load` is not even called. Otherwise it runs before the transaction, so
// content that cannot be loaded leaves the old documents in place.
void DocumentTable::Seed(const std::string& contentHash, const std::function<Json()>& load) {
    if (_database.State(ContentHashKey) == contentHash) {
        return;
    }
    const DocumentValue content = DocumentValue::FromJson(load());
    _database.Write([&](SqliteDatabase& sql) {
        // Clears what the last seeding brought, so a collection dropped from the new content
        // disappears. The documents must go first, because the list of names selects them.
        sql.ExecuteScript("DELETE FROM Documents WHERE Collection IN SeededCollections; DELETE FROM SeededCollections");
        for (const auto& [collection, documents] : content.As<DocumentMap>()) {
            // Only top-level collections may be seeded, and never "Users", whose documents belong
            // to the accounts.
            RequirePath(collection, collection != "Users" && collection.find('/') == std::string::npos);
            // Also removes documents from a collection that is being seeded for the first time.
            sql.Execute("DELETE FROM Documents WHERE Collection = ?", collection);
            sql.Execute("INSERT INTO SeededCollections VALUES (?)", collection);
            for (const auto& [id, fields] : documents.As<DocumentMap>()) {
                Set(fmt::format("{}/{}", collection, id), fields.As<DocumentMap>());
            }
        }
        // Stored in the same transaction as the documents, so a seeding that fails is tried again
        // on the next call.
        _database.SetState(ContentHashKey, contentHash);
    });
}

} // namespace Brindle
