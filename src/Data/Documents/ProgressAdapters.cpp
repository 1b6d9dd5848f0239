/*
 * Maps node states, impressions and mini-game runs to document fields and back. The layouts carry
 * the plain fields, and the code around them adds the rest: flags that lie beside an impression's
 * own fields, learning and result types, and the list of impressions in a run. Impressions have
 * two forms: the one for the history stores None as null and refuses unknown names, and the one
 * inside a run stores the name and reads unknown ones as None.
 */
#include "Data/Documents/ProgressAdapters.h"

#include "Data/Documents/ProgressLayouts.h"

namespace Brindle {

template <>
constexpr auto DocumentLayout<LanguageNodeStateEntity> =
    std::tuple{Field{LanguageNodeStateAdapter::ContentIdentifierField, &LanguageNodeStateEntity::ContentIdentifier},
               Field{"KnowledgeLevels", &LanguageNodeStateEntity::KnowledgeLevels}};

// The flags lie beside these fields, and the two types have null for None.
template <>
constexpr auto DocumentLayout<LanguageNodeImpressionEntity> =
    std::tuple{Field{ImpressionHistoryItemAdapter::ContentIdentifierField,
                     &LanguageNodeImpressionEntity::LanguageNodeContentIdentifier},
               Field{"LearningDataGroup", &LanguageNodeImpressionEntity::LearningDataGroupIdentifier},
               Field{"DateTime", &LanguageNodeImpressionEntity::DateTime},
               Field{"ResultValue", &LanguageNodeImpressionEntity::ResultValue}};

// NodesImpressions is left out because its elements have a form of their own; Serialize and
// Deserialize add it.
template <>
constexpr auto DocumentLayout<MiniGameRunHistoryEntity> = std::tuple{
    Field{"AppVersion", &MiniGameRunHistoryEntity::AppVersion}, Field{"RunStart", &MiniGameRunHistoryEntity::RunStart},
    Field{"MiniGameId", &MiniGameRunHistoryEntity::MiniGameId}, Field{"RunData", &MiniGameRunHistoryEntity::RunData}};

namespace {

constexpr char LearningTypeKey[] = "LearningType";
constexpr char ResultTypeKey[] = "ResultType";
constexpr char ImpressionsKey[] = "NodesImpressions";

// A value that has no declared name is refused with an exception; None becomes null, the form that
// FromNameOrNull expects.
template <class E>
DocumentValue NameOrNull(E value, std::string_view typeName) {
    if (EnumName(value).empty()) {
        throw std::out_of_range(fmt::format("Cannot serialize {}: {}!", typeName, static_cast<int>(value)));
    }
    return value == E::None ? DocumentValue() : DocumentValue(EnumName(value));
}

template <class E>
E FromNameOrNull(const DocumentValue& value, std::string_view typeName) {
    if (value.IsNull()) {
        return E::None;
    }
    // None doubles as the mark of a failed parse, so the stored text "None" throws just as an
    // unknown name does; only null means None.
    const E parsed = ParseEnum<E>(value.As<std::string>()).value_or(E::None);
    if (parsed == E::None) {
        throw std::out_of_range(fmt::format("Cannot parse {}: {}!", typeName, value.As<std::string>()));
    }
    return parsed;
}

template <class E>
E FromNameInAnyCase(const DocumentValue& value) {
    for (const E member : EnumValues<E>()) {
        // DescribeDocumentValue gives text for other types too, so null, a number or an unknown
        // name ends in None instead of an exception.
        if (EqualsIgnoringCase(EnumName(member), DescribeDocumentValue(value))) {
            return member;
        }
    }
    return E::None;
}

DocumentMap WriteRunImpression(const LanguageNodeImpressionEntity& impression) {
    DocumentMap map = ToDocument(impression.Flags);
    // insert keeps a key that is already present, so no flag may share a name with these four.
    map.insert({{"LanguageNode", impression.LanguageNodeContentIdentifier},
                {"DateTime", impression.DateTime},
                {LearningTypeKey, EnumName(impression.LearningType)},
                {ResultTypeKey, EnumName(impression.ResultType)}});
    return map;
}

LanguageNodeImpressionEntity ReadRunImpression(const DocumentMap& map) {
    LanguageNodeImpressionEntity impression;
    FromDocument(map, impression.Flags, MissingField::Fail);
    ReadField(map, "LanguageNode", impression.LanguageNodeContentIdentifier, MissingField::Fail);
    ReadField(map, "DateTime", impression.DateTime, MissingField::Fail);
    // FieldOf yields null for an absent key too, so unlike the fields above these two may be
    // missing.
    impression.LearningType = FromNameInAnyCase<ImpressionLearningType>(FieldOf(map, LearningTypeKey));
    impression.ResultType = FromNameInAnyCase<ImpressionResultType>(FieldOf(map, ResultTypeKey));
    return impression;
}

} // namespace

DocumentMap LanguageNodeStateAdapter::Serialize(const LanguageNodeStateEntity& state) {
    return ToDocument(state);
}

LanguageNodeStateEntity LanguageNodeStateAdapter::Deserialize(const DocumentMap& fields) {
    LanguageNodeStateEntity state{{}, KnowledgeLevelEntity(LanguageNodeStateEntity::InitialLevel)};
    // find tells an absent key from a null one, which FieldOf would not. Null keeps the initial
    // levels set above; an absent key goes to the other branch and throws, as does a level missing
    // inside the map.
    if (const auto levels = fields.find("KnowledgeLevels"); levels != fields.end() && levels->second.IsNull()) {
        ReadField(fields, ContentIdentifierField, state.ContentIdentifier, MissingField::Fail);
    } else {
        FromDocument(fields, state, MissingField::Fail);
    }
    return state;
}

DocumentMap ImpressionHistoryItemAdapter::Serialize(const LanguageNodeImpressionEntity& impression) {
    DocumentMap fields = ToDocument(impression);
    // merge adds only keys that fields lacks, which puts the five flags level with the
    // impression's own fields.
    fields.merge(ToDocument(impression.Flags));
    fields[LearningTypeKey] = NameOrNull(impression.LearningType, "ImpressionLearningType");
    fields[ResultTypeKey] = NameOrNull(impression.ResultType, "ImpressionResultType");
    return fields;
}

LanguageNodeImpressionEntity ImpressionHistoryItemAdapter::Deserialize(const DocumentMap& fields) {
    LanguageNodeImpressionEntity impression;
    FromDocument(fields, impression, MissingField::Fail);
    FromDocument(fields, impression.Flags, MissingField::Fail);
    impression.LearningType =
        FromNameOrNull<ImpressionLearningType>(FieldOf(fields, LearningTypeKey), "ImpressionLearningType");
    impression.ResultType =
        FromNameOrNull<ImpressionResultType>(FieldOf(fields, ResultTypeKey), "ImpressionResultType");
    return impression;
}

DocumentMap MiniGamesRunHistoryFirestoreAdapter::Serialize(const MiniGameRunHistoryEntity& run) {
    DocumentArray impressions;
    for (const LanguageNodeImpressionEntity& impression : run.NodesImpressions) {
        impressions.push_back(WriteRunImpression(impression));
    }
    DocumentMap fields = ToDocument(run);
    fields[ImpressionsKey] = std::move(impressions);
    return fields;
}

MiniGameRunHistoryEntity MiniGamesRunHistoryFirestoreAdapter::Deserialize(const DocumentMap& fields) {
    MiniGameRunHistoryEntity run;
    // Run fields that are missing keep their defaults, but an impression without a flag, its
    // LanguageNode or its DateTime makes the whole read throw.
    FromDocument(fields, run, MissingField::KeepDefault);
    for (const DocumentValue& impression : FieldOf(fields, ImpressionsKey).As<DocumentArray>()) {
        run.NodesImpressions.push_back(ReadRunImpression(impression.As<DocumentMap>()));
    }
    return run;
}

} // namespace Brindle
