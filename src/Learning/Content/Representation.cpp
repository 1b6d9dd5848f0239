/*
 * Converts representations and their sentence templates between JSON and the structs. Reading goes
 * from a container through its representations to the template parts, and writing follows the same
 * path with the same member names. Parts can hold parts, so the functions for one part and for a
 * list of parts call each other. A new kind of part needs a branch in both `ReadPart` and
 * `WritePart`.
 */
#include "Learning/Content/Representation.h"

#include "Engine/Core/Json.h"

namespace Brindle {
namespace {

// Declared ahead because `ReadPart` and `WritePart` recurse into these for repetitive parts.
TemplateParts ReadParts(const Json& holder);
Json WriteParts(const TemplateParts& parts);

PartsTemplateItem ReadPart(const Json& json) {
    const std::string type = TextOfJson(json.at("Type"));
    if (type == "Text") {
        return PartsTemplateTextItem{TextOfJson(json.at("Content"))};
    }
    if (type == "Blank") {
        return PartsTemplateBlankItem{};
    }
    if (type == "ConsonantVowelDependency") {
        return PartsTemplateConsonantVowelDependencyItem{TextOfJson(json.at("ConsonantValue")),
                                                         TextOfJson(json.at("VowelValue"))};
    }
    if (type == "RepetitiveParts") {
        return PartsTemplateRepetitivePartsItem{ReadParts(json), TextOfJson(json.at("IfNotEmptyEndText"))};
    }
    // An unknown type has its own exception, which callers can tell apart from a missing member.
    throw UnknownTemplatePart("Could not parse PartsTemplateItem of type " + type);
}

TemplateParts ReadParts(const Json& holder) {
    TemplateParts parts;
    for (const Json& part : holder.at("Parts")) {
        parts.push_back(ReadPart(part));
    }
    return parts;
}

Json WritePart(const PartsTemplateItem& part) {
    if (const auto* text = part.As<PartsTemplateTextItem>()) {
        return {{"Type", "Text"}, {"Content", text->Content}};
    }
    if (const auto* article = part.As<PartsTemplateConsonantVowelDependencyItem>()) {
        return {{"Type", "ConsonantVowelDependency"},
                {"ConsonantValue", article->ConsonantValue},
                {"VowelValue", article->VowelValue}};
    }
    if (const auto* repetition = part.As<PartsTemplateRepetitivePartsItem>()) {
        return {{"Type", "RepetitiveParts"},
                {"Parts", WriteParts(repetition->Parts)},
                {"IfNotEmptyEndText", repetition->IfNotEmptyEndText}};
    }
    // Whatever matches no branch above is written as a blank, so a kind added to the variant
    // without its own branch would be read back as a blank.
    return {{"Type", "Blank"}};
}

Json WriteParts(const TemplateParts& parts) {
    // Starting from an array makes an empty list come out as `[]` and not as null.
    Json json = Json::array();
    for (const PartsTemplateItem& part : parts) {
        json.push_back(WritePart(part));
    }
    return json;
}

} // namespace

// Lets text members hold other JSON values: "cat" gives cat, 5 gives 5, and null gives an empty
// text.
std::string TextOfJson(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_null() ? "" : value.dump();
}

Representation Representation::FromJnode(const Json& json, std::optional<std::string_view> fallbackIdentifier) {
    Representation representation;
    // The fallback serves only when the member is absent. An "Identifier" that is present but null
    // gives an empty identifier.
    representation.Identifier =
        fallbackIdentifier && !json.contains("Identifier") ? *fallbackIdentifier : TextOfJson(json.at("Identifier"));
    representation.TextFormat = TextOfJson(json.at("TextFormat"));
    const auto found = json.find("Template");
    // The order of the tests matters, since `at` throws on a value that is not an object. A
    // template that is absent, null, plain text or empty counts as none, and so does one of
    // another type. A filled object without a "Type" throws.
    if (found != json.end() && found->is_structured() && !found->empty() && TextOfJson(found->at("Type")) == "Parts") {
        representation.Template = ReadParts(*found);
    }
    return representation;
}

Json Representation::ToJson() const {
    Json json{{"Identifier", Identifier}, {"TextFormat", TextFormat}};
    if (Template) {
        // A template without parts is still written, with an empty list, so reading it back again
        // gives a template and not none.
        json["Template"] = {{"Type", "Parts"}, {"Parts", WriteParts(*Template)}};
    }
    return json;
}

RepresentationContainer RepresentationContainer::FromJson(const Json& json) {
    RepresentationContainer container;
    // An object without "Representations" gives an empty container and no error. Entries that lack
    // an identifier become `Common`.
    if (json.is_array() || json.contains("Representations")) {
        for (const Json& representation : json.is_array() ? json : json.at("Representations")) {
            container.Representations.push_back(Representation::FromJnode(representation, CommonIdentifier));
        }
    }
    return container;
}

RepresentationContainer RepresentationContainer::FromJsonString(std::string_view json) {
    return FromJson(ParseJson(json));
}

RepresentationContainer RepresentationContainer::FromJsonString(std::string_view jsonSimplified,
                                                                std::string_view fallbackIdentifier) {
    // The result holds exactly one representation. Text without a "LanguageContent" member throws.
    return {{Representation::FromJnode(ParseJson(jsonSimplified).at("LanguageContent"), fallbackIdentifier)}};
}

Json RepresentationContainer::ToJson() const {
    Json json = Json::array();
    for (const Representation& representation : Representations) {
        json.push_back(representation.ToJson());
    }
    return json;
}

} // namespace Brindle
