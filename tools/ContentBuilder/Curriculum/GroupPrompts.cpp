/*
 * Lists the prompts of a group by filling the blanks of its sentence templates, or by pairing its
 * nodes with the group that follows them. PromptsOf picks the form for each node; for a template,
 * BlankFillings decides which group stands in each place, and Fill chooses between all
 * combinations and a smaller set according to the recording style. Errors carry the name of the
 * node they arose in.
 */
#include "Curriculum/GroupPrompts.h"

#include <algorithm>

namespace Brindle {
namespace {

// With two repetitions every part has been seen first, in the middle and last.
constexpr std::size_t MostRepetitions = 2;

/// The group that fills each place of a prompt.
using Places = std::vector<const CurriculumGroup*>;

// The parts are dereferenced unchecked, so the node must be a sentence template; PromptsOf tests
// that first.
template <typename Kind>
std::size_t CountParts(const LanguageNodeEntity& node) {
    return std::ranges::count_if(*node.TryGetParts(), [](const PartsTemplateItem& part) { return part.As<Kind>(); });
}

// The index wraps round: in a group of 3, index 4 gives item 1. The group must not be empty, which
// MakeGroup ensures.
LanguageNodeReplete MemberOf(const CurriculumGroup& group, std::size_t index) {
    const auto& items = group.Members->LearningDataItems;
    return {items[index % items.size()].LanguageNode, group.Members};
}

std::size_t SizeOf(const CurriculumGroup* group) {
    return group->Members->LearningDataItems.size();
}

std::vector<RepleteList> EveryCombination(const Places& places) {
    // One empty filling is the seed that the first place extends. Groups of 2 and 3 members give 6
    // fillings, and no places at all give the single empty one.
    std::vector<RepleteList> fillings(1);
    for (const CurriculumGroup* place : places) {
        std::vector<RepleteList> longer;
        for (const RepleteList& filling : fillings) {
            for (std::size_t index = 0; index < SizeOf(place); ++index) {
                longer.emplace_back(filling).push_back(MemberOf(*place, index));
            }
        }
        fillings = std::move(longer);
    }
    return fillings;
}

std::vector<RepleteList> EveryWordInEveryPlace(const Places& places) {
    // The largest group sets the number of fillings, and smaller ones start again. Sizes 2 and 3
    // give three fillings, with the items (0,0), (1,1) and (0,2).
    std::vector<RepleteList> fillings(places.empty() ? 1 : SizeOf(std::ranges::max(places, {}, SizeOf)));
    for (std::size_t index = 0; index < fillings.size(); ++index) {
        for (const CurriculumGroup* place : places) {
            fillings[index].push_back(MemberOf(*place, index));
        }
    }
    return fillings;
}

std::vector<RepleteList> Fill(const Places& places, RecordingStyle style) {
    if (style != RecordingStyle::Whole) {
        return EveryWordInEveryPlace(places);
    }
    if (std::ranges::count_if(places, [](const CurriculumGroup* place) { return place->Source.SaidByChild; }) > 1) {
        throw std::invalid_argument("a clip may hold only one word that the child says; record it \"WordByWord\"");
    }
    return EveryCombination(places);
}

std::vector<RepleteList> BlankFillings(const CurriculumGame& game, const GroupSource& source,
                                       const LanguageNodeEntity& node) {
    if (source.Blanks.empty()) {
        throw std::invalid_argument("the group must name in \"Blanks\" the groups that fill this template");
    }
    const bool repeats = CountParts<PartsTemplateRepetitivePartsItem>(node) > 0;
    if (repeats && source.Record == RecordingStyle::Whole) {
        throw std::invalid_argument("a template with a repetition cannot be recorded \"Whole\"");
    }
    std::vector<RepleteList> fillings;
    const std::size_t fewest = CountParts<PartsTemplateBlankItem>(node);
    // A template with one blank and a repetition is filled with 1, 2 and 3 places; without a
    // repetition only its own number of blanks is used.
    for (std::size_t count = fewest; count <= fewest + (repeats ? MostRepetitions : 0); ++count) {
        Places places;
        for (std::size_t place = 0; place < count; ++place) {
            // The last named group serves all further places: Blanks of A and B over four places
            // give A, B, B, B.
            places.push_back(&game.Group(source.Blanks[std::min(place, source.Blanks.size() - 1)]));
        }
        std::ranges::move(Fill(places, source.Record), std::back_inserter(fillings));
    }
    return fillings;
}

} // namespace

std::vector<RepleteList> PromptsOf(const CurriculumGame& game, const CurriculumGroup& group) {
    const GroupSource& source = group.Source;
    std::vector<RepleteList> prompts;
    for (const auto& [node] : group.Members->LearningDataItems) {
        AtEntry(node->ContentIdentifier, [&] {
            if (node->IsSentenceTemplate()) {
                for (RepleteList& blanks : BlankFillings(game, source, *node)) {
                    prompts.push_back({{node, group.Members, std::move(blanks)}});
                }
            } else if (!source.FollowedBy.empty()) {
                // FollowedBy applies only to nodes that are not templates. Each member of the
                // named group yields a prompt of two nodes, this one and then that member.
                for (const RepleteList& word : EveryCombination({&game.Group(source.FollowedBy)})) {
                    prompts.push_back({{node, group.Members}, word.front()});
                }
            } else {
                prompts.push_back({{node, group.Members}});
            }
        });
    }
    return prompts;
}

} // namespace Brindle
