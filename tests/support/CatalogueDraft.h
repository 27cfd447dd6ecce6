#pragma once

#include <json/value.h>

#include <string>

#include "sandbox/Sandbox.h"
#include "sandbox/samples/Samples.h"

namespace sandbox {

/// The sample catalogue, to be changed and published before a load.
class CatalogueDraft {
public:
    /// The first version with that code.
    XMLNodePtr product(const std::string& code) const { return products_.childWithAttribute("product", "id", code); }

    const CatalogueDraft& addCustomEntry(const std::string& code, const char* key, const std::string& value) const {
        product(code)
            .child("custom-data")
            .addChildToNode("custom-entry")
            .addAttributeToNode("key", key)
            .add("value", value);
        return *this;
    }

    /// Makes LOOM 1.0 the update of a version 0.9, which is installed on the machine.
    const CatalogueDraft& addInstalledOlderLoom(Sandbox& world) const {
        const XMLNodePtr older = products_.addCopyOf(product("LOOM")).addAttributeToNode("version", "0.9");
        older.setValueForXQuery("groups", "2025");
        older.setValueForXQuery(".//languageSet/@productCode", kOlderLoomCode);
        world.layer.payloads.record({.orvaneCode = kOlderLoomCode,
                                     .installDir = sampleInstallFolder("Loom 0.9"),
                                     .mediaSignature = kOlderLoomCode});
        return addCustomEntry("LOOM", "updateVersion", "0.9");
    }

    /// Gives the LOOM 0.9 of `addInstalledOlderLoom` an installer package, which the machine holds in this build and
    /// as its only one.
    const CatalogueDraft& addOlderLoomPackage(Sandbox& world, const std::string& build) const {
        products_.childWithAttribute("product", "version", "0.9")
            .getNodeForXQuery(".//languageSet")
            .addAttributeToNode("packageCode", kOlderLoomPackage);
        Json::Value packages;
        packages[kOlderLoomPackage] = build;
        world.root.setMachine("installerPackages", packages);
        return *this;
    }

    void publish(Sandbox& world) const { world.layer.content.publish(kCatalogueUrl, document_.getXMLString()); }

    static constexpr const char* kOlderLoomCode = "{5A3B0003-0000-4000-8000-000000000009}";
    static constexpr const char* kOlderLoomPackage = "{5A3B0003-0000-4000-8000-000000000019}";

private:
    XMLParser document_ = XMLParser::fromString(readSample("catalogue.xml"));
    XMLNodePtr products_ = document_.getNodeForXQuery("//products");
};

}  // namespace sandbox
