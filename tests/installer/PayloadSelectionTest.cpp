#include "installer/media/PayloadSelection.h"

#include <memory>
#include <random>
#include <set>

#include "installer/media/SetupManifest.h"
#include "tests/support/MachineTest.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr const char* kLanguage = "en_US";

/// The selection as every path from the products hands it on, one path after the other, each payload at most once on
/// a path: what the walk must come to without walking the paths.
void walkEveryPath(Payload& from, std::set<const Payload*>& path, const SetupManifest& manifest) {
    if (!path.insert(&from).second) return;
    for (const SelectionLink& link : from.selectionLinks()) {
        from.handSelectionOn(link, kLanguage, manifest);
        if (link.passesOn()) walkEveryPath(*link.target, path, manifest);
    }
    path.erase(&from);
}

/// Random media without cycles: each payload links only to those after it.
class RandomMedia {
public:
    explicit RandomMedia(unsigned seed) : random_(seed) {
        const int count = pick(1, 9);
        for (int index = 0; index < count; ++index) {
            static constexpr const char* kTypes[] = {"normal",    "normal",   "normal", "normal",
                                                     "protected", "langPack", "patch"};
            const char* const type = kTypes[pick(0, 6)];
            auto& payload = payloads_.emplace_back(std::make_unique<Payload>(
                std::to_string(index), "F", chance(30) ? "Extra" : "P" + std::to_string(index), "1", type));
            payload->disabled = chance(15);
            if (chance(70)) payload->languages.insert(kLanguage);
        }
        for (int links = pick(0, 3 * count); links > 0; --links) addLink();
        for (const auto& payload : payloads_) payload->kind = kindOf(*payload);
    }

    /// The selection of each payload, as "sl" for selected and listed, with "-" for what is not.
    std::vector<std::string> select(const SetupManifest& manifest, bool everyPath) const {
        PayloadList products;
        for (const auto& payload : payloads_) {
            payload->setInitialSelection(manifest);
            if (isProduct(payload->kind)) products.push_back(payload.get());
        }
        if (everyPath) {
            std::set<const Payload*> path;
            for (Payload* product : products) walkEveryPath(*product, path, manifest);
        } else {
            propagateSelection(products, kLanguage, manifest);
        }
        std::vector<std::string> selection;
        for (const auto& payload : payloads_) {
            selection.push_back(std::string(payload->selected ? "s" : "-") + (payload->listed ? "l" : "-"));
        }
        return selection;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    void addLink() {
        const int count = static_cast<int>(payloads_.size());
        const int from = pick(0, count - 1);
        const int to = pick(0, count - 1);
        if (to <= from) return;
        Payload& source = *payloads_[from];
        Payload* const target = payloads_[to].get();
        switch (pick(0, 5)) {
            case 0: return source.uiChildren.push_back(target);
            case 1: return target->type == PayloadType::LangPack ? source.langPacks.push_back(target) : void();
            case 2: return target->type == PayloadType::Patch ? source.patches.push_back(target) : void();
            default: {
                if (source.type != PayloadType::Regular && source.type != PayloadType::Protected) return;
                DependencyLinks Payload::*const strengths[] = {&Payload::required, &Payload::recommended,
                                                               &Payload::critical};
                DependencyLinks Payload::*const strength = strengths[pick(0, 2)];
                (source.*strength).groups.push_back({target});
                (target->*strength).dependents.push_back(&source);
            }
        }
    }

    static PayloadKind kindOf(const Payload& payload) {
        switch (payload.type) {
            case PayloadType::LangPack: return PayloadKind::LangPack;
            case PayloadType::Patch: return PayloadKind::Patch;
            case PayloadType::Protected: return PayloadKind::Protected;
            case PayloadType::Regular: return payload.hasDependents() ? PayloadKind::STI : PayloadKind::PP;
        }
        return PayloadKind::Unmarked;
    }

    static bool isProduct(PayloadKind kind) {
        return kind == PayloadKind::PP || kind == PayloadKind::Protected || kind == PayloadKind::Component;
    }

    std::mt19937 random_;
    std::vector<std::unique_ptr<Payload>> payloads_;
};

class PayloadSelection : public MachineTest {
protected:
    /// Setup.xml deselects the payloads named "Extra".
    SetupManifest readManifest() const {
        FileUtils::writeFile(path("Setup.xml"), "<Setup><PayloadsOverrideInfo><DefaultSelectionInfo>"
                                                "<Payload name='Extra' family='F' selectionState='deselected'/>"
                                                "</DefaultSelectionInfo></PayloadsOverrideInfo></Setup>");
        return SetupManifest::read(path("Setup.xml")).value();
    }

    const SetupManifest manifest = readManifest();
};

TEST_F(PayloadSelection, ComesToWhatWalkingEveryPathComesTo) {
    for (unsigned seed = 0; seed < 3000; ++seed) {
        const RandomMedia media(seed);
        EXPECT_EQ(media.select(manifest, /*everyPath=*/false), media.select(manifest, /*everyPath=*/true))
            << "seed " << seed;
    }
}

}  // namespace
}  // namespace orvane::Pellworth
