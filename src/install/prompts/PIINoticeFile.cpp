#include "install/prompts/PIINoticeFile.h"

#include <array>
#include <ctime>

#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductUtilitiesCommand"};

/// A folder that stands in the file's place is removed.
std::string clearedNoticePath() {
    std::string path = FileUtils::appendPath(FileUtils::getLocalAppDataMakerFolder(), "PII", "com.orvane.pii.prefs");
    if (FileUtils::isDirectory(path)) FileUtils::deleteFolder(path);
    return path;
}

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", localtime_r(&now, &local));
    return text.data();
}

}  // namespace

bool isPIINoticeShown() {
    const std::string path = clearedNoticePath();
    return FileUtils::exists(path) &&
           StringUtils::toUpper(XMLParser::fromFile(path).text("/prefs/property[@key='piiNoticeShown']")) == "YES";
}

void savePIINoticeShown() {
    const XMLParser notice = XMLParser::withRoot("prefs");
    const auto addProperty = [&](const char* key, const std::string& value) {
        notice.getRootNode().addChildToNode("property", value).addAttributeToNode("key", key);
    };
    addProperty("piiNoticeShown", "YES");
    addProperty("piiNoticeVersion", "1.0");
    addProperty("timestamp", localTimestamp());

    const std::string path = clearedNoticePath();
    FileUtils::deleteFile(path);
    FileUtils::createDirectoryTree(FileUtils::removeFileSpec(path));
    if (!FileUtils::writeFile(path, notice.getXMLString())) log.error("Save PII failed - File: %s", path);
}

}  // namespace orvane::Pellworth
