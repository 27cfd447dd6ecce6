// How the payloads of a media are linked to each other by their dependency records.

#include <algorithm>
#include <iterator>

#include "installer/media/WBInstallerMedia.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"WBInstallerMedia"};

using Strength = DependencyLinks Payload::*;

/// The links that the record asks for; null when it is of another type, or when the payload has no such links.
Strength strengthOf(const Payload& payload, const DependencyRecord& record) {
    if (payload.type != PayloadType::Regular && payload.type != PayloadType::Protected) return nullptr;
    if (record.type == "critical") return &Payload::critical;
    if (record.type == "required") return &Payload::required;
    return record.type == "recommended" ? &Payload::recommended : nullptr;
}

PayloadList findPayloads(const std::string& name, const std::string& family, const PayloadList& list) {
    PayloadList found;
    std::ranges::copy_if(list, std::back_inserter(found),
                         [&](const Payload* payload) { return payload->name == name && payload->family == family; });
    return found;
}

PayloadList findPayloads(const DependencyRecord& record, const PayloadList& list) {
    return findPayloads(record.productName, record.productFamily, list);
}

void link(Payload& payload, Strength strength, const DependencyRecord& record, const PayloadList& group) {
    if (group.size() > 1) {
        log.info("Multiple payloads found for payloadname %s and familty %s . %dpayloads found", record.productName,
                 record.productFamily, group.size());
    }
    (payload.*strength).groups.push_back(group);
    for (Payload* member : group) (member->*strength).dependents.push_back(&payload);
}

/// For a dependency that only payloads for 64-bit systems could meet. False when the media cannot do without it.
bool linkToExceptions(Payload& payload, Strength strength, const DependencyRecord& record,
                      const PayloadList& exceptions) {
    if (exceptions.empty()) {
        log.fatal("No payload found in x64Exceptions list by name : %s and family %s ", record.productName,
                  record.productFamily);
        log.fatal("Payload mapping is not successful");
        return false;
    }
    const bool isCritical = strength == &Payload::critical;
    if (!isCritical && exceptions.size() > 1) {
        link(payload, strength, record, exceptions);
        return true;
    }
    log.write(isCritical ? LogLevel::Fatal : LogLevel::Error, "Payload found in x64Exceptions list for payload %s",
              record.productName);
    if (isCritical) {
        log.fatal("Cannot continue because it is a critical dependency. Error in payload mapping");
        return false;
    }
    log.error("Removing this dependency from the list. Payload may function improperly");
    return true;
}

}  // namespace

Payload* WBInstallerMedia::findPayloadById(const std::string& id) const {
    const auto found = std::ranges::find(payloads_, id, &Payload::id);
    return found == payloads_.end() ? nullptr : *found;
}

bool WBInstallerMedia::mapPayloadDependencies(Payload& payload) {
    if (!payload.uiParentName.empty()) mapUIParent(payload);
    for (const DependencyRecord& record : payload.dependencyRecords) {
        if (const Strength strength = strengthOf(payload, record)) {
            if (!mapDependency(payload, strength, record)) return false;
        } else if (record.type == "langPack" && payload.type == PayloadType::LangPack) {
            if (!mapLangPack(payload, record)) return false;
        } else if (record.type == "patch" && payload.type == PayloadType::Patch) {
            mapPatch(payload, record);
        }
    }
    return true;
}

void WBInstallerMedia::mapUIParent(Payload& payload) {
    const PayloadList parents = findPayloads(payload.uiParentName, payload.uiParentFamily, payloads_);
    if (parents.size() == 1) parents.front()->uiChildren.push_back(&payload);
    if (!parents.empty()) return;

    log.warn("UI Parent not found for payload %s", payload.name);
    const size_t exceptions = findPayloads(payload.uiParentName, payload.uiParentFamily, x64Exceptions_).size();
    if (exceptions == 0) {
        log.warn("UI Parent not found in x64Exceptions list for payload %s", payload.name);
    } else if (exceptions == 1) {
        log.warn("UI Parent found in x64Exceptions list for payload %s", payload.name);
        log.warn("Payload is not being installed so it would not be the UI parent in current session");
    }
}

bool WBInstallerMedia::mapDependency(Payload& payload, DependencyLinks Payload::*strength,
                                     const DependencyRecord& record) {
    const PayloadList group = findPayloads(record, payloads_);
    if (!group.empty()) {
        link(payload, strength, record, group);
        return true;
    }
    log.fatal("No Payloads found by name : %s and family %s ", record.productName, record.productFamily);
    log.info("Looking in the x64 exceptions list");
    return linkToExceptions(payload, strength, record, findPayloads(record, x64Exceptions_));
}

bool WBInstallerMedia::mapLangPack(Payload& pack, DependencyRecord record) {
    if (record.productFamily.empty()) {
        log.warn("Family name is empty for langpackdepdendency for payload %s ", pack.name);
        log.warn("Assuming parent's name same as the family name of the langpack as %s ", pack.family);
        record.productFamily = pack.family;
    }
    const PayloadList parents = findPayloads(record, payloads_);
    if (parents.empty()) {
        log.error("No Payloads found by name : %s and family %s ", record.productName, record.productFamily);
    } else if (parents.size() > 1) {
        log.error("Multiple payloads found as lang pack parent");
    } else {
        parents.front()->langPacks.push_back(&pack);
    }
    return parents.size() == 1;
}

void WBInstallerMedia::mapPatch(Payload& patch, const DependencyRecord& record) {
    if (Payload* target = findPayloadById(record.otherPayloadId)) return target->patches.push_back(&patch);
    log.warn("Cannot find payload with OrvaneCode %s for patch dependency of %s", record.otherPayloadId, patch.name);
}

void WBInstallerMedia::resolve32BitDependencies(const Payload& x64Payload) {
    for (const DependencyRecord& record : x64Payload.dependencyRecords) {
        if (strengthOf(x64Payload, record) == nullptr) continue;
        const PayloadList needed = findPayloads(record, payloads_);
        if (needed.empty()) {
            log.debug("No Payloads found in 32 bit list by name : %s and family %s ", record.productName,
                      record.productFamily);
        }
        for (Payload* payload : needed) {
            if (payload->hasDependents()) continue;
            log.warn(
                "32 bit dependency found on payload %s. Payload is top level so it would be removed from the payloads list",
                payload->productName);
            std::erase(payloads_, payload);
            x64Exceptions_.push_back(payload);
        }
    }
}

}  // namespace orvane::Pellworth
