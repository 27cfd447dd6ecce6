/*
 * Builds catalogue text by filling one product template for each index and version. The index
 * alone settles the code, the package type and the dependency, so equal counts give equal text. A
 * whole catalogue is a fixed head and tail around the product elements, which can also be had
 * alone.
 */
#include "bench/GeneratedCatalogue.h"

#include <fmt/core.h>

#include <array>

#include "sandbox/linked/LinkedModule.h"

namespace bench {
namespace {

constexpr int kInstalledEvery = 10;
constexpr std::array kPackageTypes{"qdPackage", "PLOV", "msiPackage"};
constexpr int kTypes = static_cast<int>(kPackageTypes.size());

// fmt turns doubled braces into literal ones, so {{{package}}} becomes {PROD00021} when the
// package is PROD00021.
constexpr const char* kProduct = R"(
<product id="{code}" version="{version}.0" sortIndex="{index}">
  <displayName>Product {index}</displayName>
  <family>Family {index}</family>
  <type>Desktop</type>
  <groups>{group}</groups>
  <productInfoPage>https://www.orvane.example/products/{code}</productInfoPage>
  <productIcons><icon size="64x64">https://cdn.orvane.example/icons/{code}.png</icon></productIcons>
  <categories><category sort-order="{index}">Design</category></categories>
  <custom-data>
    <custom-entry key="branding_name"><value>Product {index}</value></custom-entry>
    <custom-entry key="tutorialsPage_en_US"><value>https://learn.orvane.example/{code}</value></custom-entry>
    {replaces}
  </custom-data>
  <platforms>
    <platform id="win64">
      <systemCompatibility><operatingSystem><range>6.1-</range></operatingSystem></systemCompatibility>
      <languageSet name="western" packageType="{type}" installSize="4096" productCode="{{{package}}}"
                   packageCode="{{{package}}}" baseVersion="{version}.0" productVersion="{version}.0.0.1">
        <locales><locale name="en_US"/><locale name="de_DE"/><locale name="fr_FR"/></locales>
        <urls><manifestURL>/products/{code}/{version}.0/manifest.xml</manifestURL></urls>
        {needs}
      </languageSet>
    </platform>
  </platforms>
</product>)";

constexpr const char* kReplaces = R"(<custom-entry key="updateVersion"><value>0.1-1.9</value></custom-entry>
    <custom-entry key="uninstallVersions"><value>1.0,false</value></custom-entry>)";

constexpr const char* kNeeds = R"(<dependencies><dependency qorCode="{}" baseVersion="2.0"/></dependencies>)";

// Pads the index to five digits: 20 gives the installed mark and 00020, 21 gives PROD00021.
std::string codeOf(int index) {
    return fmt::format("{}{:05}", index % kInstalledEvery == 0 ? sandbox::LinkedModule::kInstalledMark : "PROD", index);
}

std::string product(int index, int version) {
    const bool isEarlier = version == 1;
    // Chains the products of the first package type, each to the one before it: 3 needs 0 and 6
    // needs 3, while 0 has nothing to depend on.
    const bool hasDependency = index >= kTypes && index % kTypes == 0;
    // Both versions share code and index but not the package: for 21, version 1 has PROD00021 and
    // version 2 has NEXT00021. Version 2 also lands in group 2026, which the catalogue's head
    // names as the latest.
    return fmt::format(kProduct, fmt::arg("code", codeOf(index)), fmt::arg("index", index),
                       fmt::arg("version", version), fmt::arg("group", 2024 + version),
                       fmt::arg("type", kPackageTypes.at(index % kTypes)),
                       fmt::arg("package", isEarlier ? codeOf(index) : fmt::format("NEXT{:05}", index)),
                       fmt::arg("replaces", isEarlier ? "" : kReplaces),
                       fmt::arg("needs", hasDependency ? fmt::format(kNeeds, codeOf(index - kTypes)) : ""));
}

}  // namespace

std::string generateProducts(int products) {
    std::string elements;
    // The count covers both versions, so 200 gives 100 pairs; an odd count is rounded down, and 5
    // gives 4 elements.
    for (int index = 0; index < products / 2; ++index) elements += product(index, 1) + product(index, 2);
    return elements;
}

std::string generateCatalogue(int products) {
    return R"(<channels><channel name="ktr"><cdn><secure>https://download.orvane.example</secure></cdn>)"
           "<latestVersionGroup>2026</latestVersionGroup><products>" +
           generateProducts(products) + "</products></channel></channels>";
}

}  // namespace bench
