#include "installer/media/PayloadSelection.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orvane::Pellworth {
namespace {

/// One use of a link: the payload that has it, and the link.
struct LinkUse {
    const Payload* from;
    SelectionLink link;
};

/// A payload whose links the walk is going through, from the last one back.
struct Visit {
    const Payload* payload;
    std::vector<SelectionLink> links;
    size_t remaining;
};

/// The links in the order in which a walk of every path from the products, in their order and each payload's links in
/// theirs, would use each of them for the last time. Where the links form no cycle, the payload that has a link holds
/// its final selection by then, and the last use is the one that decides.
///
/// Walked backwards, that walk meets each last use first. So this walks from the last product and the last link back,
/// enters each payload once, and counts a link as used once everything that it leads to has been counted.
std::vector<LinkUse> lastUses(const PayloadList& products) {
    std::vector<LinkUse> uses;
    std::unordered_set<const Payload*> entered;
    std::vector<Visit> visits;
    const auto enter = [&](const Payload* payload) {
        entered.insert(payload);
        std::vector<SelectionLink> links = payload->selectionLinks();
        const size_t count = links.size();
        visits.push_back({payload, std::move(links), count});
    };

    for (auto product = products.rbegin(); product != products.rend(); ++product) {
        if (entered.contains(*product)) continue;
        enter(*product);
        while (!visits.empty()) {
            Visit& visit = visits.back();
            if (visit.remaining == 0) {
                visits.pop_back();
                if (!visits.empty()) {
                    const Visit& parent = visits.back();
                    uses.push_back({parent.payload, parent.links[parent.remaining]});  // the link that led here
                }
                continue;
            }
            const LinkUse use{visit.payload, visit.links[--visit.remaining]};
            if (use.link.passesOn() && !entered.contains(use.link.target)) {
                enter(use.link.target);  // the use is counted when the target's visit ends
            } else {
                uses.push_back(use);
            }
        }
    }
    std::ranges::reverse(uses);
    return uses;
}

}  // namespace

void propagateSelection(const PayloadList& products, const std::string& language, const SetupManifest& manifest) {
    for (const auto& [from, link] : lastUses(products)) from->handSelectionOn(link, language, manifest);
}

}  // namespace orvane::Pellworth
