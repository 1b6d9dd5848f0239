/*
 * Stores each record as JSON text in its own file, whose name is the encoded identifier and an
 * extension. Read parses the text and lets the caller's function consume it, and a failure in
 * either step sets the file aside and is announced through Failed, which also passes on the file
 * store's write failures.
 */
#include "Platform/Storage/RecordStore.h"

#include "Engine/Core/Json.h"
#include "Platform/Http/PercentEncoding.h"
#include "Platform/Storage/FileStore.h"

#include <algorithm>

namespace Brindle {

namespace {

constexpr std::string_view Folder = "Records";
constexpr std::string_view Extension = ".json";

// The extension is added after the encoding, so its dot is the only one in the last part: "a.b"
// becomes "Records/a%2Eb.json".
std::string NameOf(std::string_view identifier) {
    return FileStore::NameFor(Folder, identifier).append(Extension);
}

} // namespace

RecordStore::RecordStore(FileStore& files) : _files(files) {
    _files.WriteFailed.Add(this, [this](std::exception_ptr error) { Failed.Invoke(error); });
}

bool RecordStore::Exists(std::string_view identifier) const {
    return _files.Exists(NameOf(identifier));
}

std::vector<std::string> RecordStore::Identifiers() const {
    std::vector<std::string> identifiers;
    for (const std::string& name : _files.List(Folder)) {
        if (name.ends_with(Extension)) {
            identifiers.push_back(PercentDecode(name.substr(0, name.size() - Extension.size())));
        }
    }
    // The list is sorted by file name, which is another order: "a%2Eb.json" comes before "a.json",
    // but "a" comes before "a.b".
    std::ranges::sort(identifiers);
    return identifiers;
}

bool RecordStore::Read(std::string_view identifier, const std::function<void(const Json&)>& use) {
    const std::string name = NameOf(identifier);
    const std::optional<std::string> text = _files.Read(name);
    if (!text) {
        return false;
    }
    try {
        // The parser's own message would quote the record, and it may be passed on to crash reporting.
        const std::optional<Json> record = TryParseJson(*text);
        if (!record) {
            throw std::runtime_error(fmt::format("the record \"{}\" is no JSON", identifier));
        }
        use(*record);
        return true;
    } catch (const std::exception& error) {
        // Exceptions from the caller's function land here too, so it should throw only when the
        // record itself is at fault: the file is renamed and the next read finds none.
        _files.KeepAside(name, error.what());
        Failed.Invoke(std::current_exception());
        return false;
    }
}

void RecordStore::Save(std::string_view identifier, const Json& record) {
    _files.Write(NameOf(identifier), DumpJson(record));
}

void RecordStore::Delete(std::string_view identifier) {
    _files.Delete(NameOf(identifier));
}

void RecordStore::DeleteAll() {
    // This takes the whole folder, whatever the extensions of the files in it.
    _files.Delete(Folder);
}

} // namespace Brindle
