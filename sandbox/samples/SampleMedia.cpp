#include "sandbox/samples/SampleMedia.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "installer/database/SQLiteWrapper.h"
#include "sandbox/TemporaryFolder.h"
#include "sandbox/layer/ContentFolder.h"
#include "sandbox/samples/SampleProgram.h"
#include "sandbox/samples/Samples.h"
#include "util/DigestCacheFile.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

/// The media of a product whose only files are its program.
ArchiveFiles mediaOf(const std::string& name, const std::string& statements = {}) {
    return {{"payloads/Setup.xml", readSample("media/Setup.xml")},
            {"payloads/Media_db.db", buildMediaDatabase(readSample("media/" + name + ".sql") + statements)},
            {"payloads/" + name + "/" + name + ".exe", sampleProgramText(StringUtils::toUpper(name))}};
}

std::string validationData(const SampleAsset& asset) {
    const XMLParser validation = XMLParser::withRoot("validationInfo");
    validation.getRootNode().add("sha1", sha1HexDigest(asset.bytes));
    return validation.getXMLString();
}

}  // namespace

std::string buildMediaDatabase(const std::string& statements) {
    const TemporaryFolder folder;
    const std::string path = FileUtils::appendPath(folder.path(), "Media_db.db");
    SQLiteWrapper database(path);
    database.open();
    const std::string script = "PRAGMA synchronous = OFF;\n" + readSample("media/schema.sql") + statements + "\n";
    for (const std::string& statement : StringUtils::split(script, ";\n")) {
        if (StringUtils::trim(statement, " \n").empty() || database.execute(statement)) continue;
        throw std::runtime_error("Cannot run " + statement);
    }
    std::optional<std::string> packed = FileUtils::readFile(path);
    if (!packed) throw std::runtime_error("Cannot read " + path);
    return std::move(*packed);
}

ArchiveFiles loomMedia(const std::string& statements) {
    ArchiveFiles files = mediaOf("Loom", statements);
    files["payloads/Runtime/Runtime.txt"] = "What Loom cannot do without.\n";
    files["payloads/Patterns/Patterns.txt"] = "Twill, satin and herringbone.\n";
    return files;
}

SampleAsset mossPackage() {
    return {.fileName = "Moss.zip",
            .bytes = packArchive({{"Moss.exe", sampleProgramText("MOSS")}}),
            .proxyXml = readSample("media/Moss.proxy.xml")};
}

std::string productFileUrl(const std::string& productCode, const std::string& fileName) {
    return "https://download.orvane.example/products/" + productCode + "/1.0/" + fileName;
}

void publishAssets(const ContentFolder& content, const std::string& productCode,
                   const std::vector<SampleAsset>& assets) {
    const auto publish = [&](const std::string& fileName, const std::string& bytes) {
        std::string url = productFileUrl(productCode, fileName);
        content.publish(url, bytes);
        return url;
    };
    const XMLParser manifest = XMLParser::withRoot("manifest");
    const XMLNodePtr list = manifest.getRootNode().addChildToNode("asset_list");
    for (const SampleAsset& asset : assets) {
        const XMLNodePtr entry = list.addChildToNode("asset");
        entry.add("asset_path", publish(asset.fileName, asset.bytes))
            .add("asset_type", asset.type)
            .add("asset_size", asset.bytes.size())
            .add("is_primary", &asset == &assets.front())
            .add("validation_data", publish(asset.fileName + ".validation.xml", validationData(asset)));
        if (!asset.proxyXml.empty()) entry.add("proxy_data", publish(asset.fileName + ".proxy.xml", asset.proxyXml));
    }
    publish("manifest.xml", manifest.getXMLString());
}

void publishSampleMedia(const ContentFolder& content) {
    publishAssets(content, "LOOM", {{"Loom.zip", packArchive(loomMedia())}});
    publishAssets(content, "PIER", {{"Pier.zip", packArchive(mediaOf("Pier"))}});
    publishAssets(content, "MOSS", {mossPackage()});
}

}  // namespace sandbox
