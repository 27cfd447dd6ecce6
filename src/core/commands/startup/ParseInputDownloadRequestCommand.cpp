#include "core/commands/startup/ParseInputDownloadRequestCommand.h"

#include "core/CommandLineProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ParseInputDownloadRequestCommand"};

InputDownloadRequest readRequest(const XMLParser& document, const std::string& path) {
    const XMLNodePtr info = document.getNodeForXQuery("/product_info | /productInfo");
    const std::string version = info.childText("version");
    return {
        .qorCode = info.childText("QORCode"),
        .locale = info.childText("locale"),
        .productVersion = version.empty() ? info.childText("productVersion") : version,
        .source = commandLine().requestSource(info.childText("source")),
        .platform = info.childText("platform"),
        .inputXmlPath = path,
        .actionList = info.childText("actionList"),
    };
}

}  // namespace

ParseInputDownloadRequestCommand::ParseInputDownloadRequestCommand() : BaseCommand(kParseInputDownloadRequest) {}

void ParseInputDownloadRequestCommand::execute(const Notification& notification) {
    const std::string path = FileUtils::toNativePath(notification.body<std::string>());
    if (path.empty()) return;

    const XMLParser document = XMLParser::fromFile(path);
    if (!document) return log.error("Invalid input xml at path %s. Failed to process", path);

    commandLine().launchInputXml = document.getXMLString();
    log.debug("The launch time input xml is %s", commandLine().launchInputXml);
    globalSession().sessionData.inputDownloadRequests.push_back(readRequest(document, path));
}

}  // namespace orvane::Pellworth
