/*
 * Prepares updates by rewriting the published catalogue, and reads their effects back from the
 * transcript, the services and the installed files. A catalogue has to be published before
 * editCatalogue or addUpdatableProduct is called. The readers of the jobs and of the rest state
 * let the container settle first, so that pending work is counted; installedVersion is static and
 * does not wait.
 */
#include "tests/support/UpdateFixture.h"

#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "sandbox/samples/SampleUpdates.h"
#include "sandbox/samples/Samples.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {

using namespace orvane::Pellworth;

void UpdateFixture::editCatalogue(const std::string& text, const std::string& replacement) {
    std::optional<std::string> catalogue = world().layer.content.fetch(kCatalogueUrl);
    if (!catalogue) throw std::logic_error("No catalogue has been published");
    // A text that is not found gives npos, and replace then throws std::out_of_range, so a
    // misspelt edit ends the test instead of passing unnoticed.
    world().layer.content.publish(kCatalogueUrl, catalogue->replace(catalogue->find(text), text.size(), replacement));
}

void UpdateFixture::addUpdatableProduct(const std::string& code, const std::string& versionGroup) {
    const std::string productCode = "{" + code + "}";
    const XMLNodePtr product = XMLParser::fromString(readSample("catalogue.xml")).getNodeForXQuery("//*[@id='PIER']");
    product.addAttributeToNode("id", code).child("displayName").setText(code);
    product.child("groups").setText(versionGroup);
    product.setValueForXQuery(".//@productCode", productCode);
    // Putting the product before the closing tag keeps the tag for the next call, so products line
    // up in the order of the calls.
    editCatalogue("</products>", product.getXMLStringOfNode() + "</products>");

    world().layer.payloads.record(
        {.orvaneCode = productCode, .displayName = code, .installDir = sampleInstallFolder(code), .channelId = code});
    publishUpdate(world().layer.content, code + "/1.1", code, {{"Version.txt", "1.1"}});
}

std::vector<std::string> UpdateFixture::updaterJobs(size_t from) {
    static const std::set<std::string> kOperations{"downloadUpdates", "acquireDeployementLock", "installUpdates",
                                                   "userAction", "releaseCurrentDeploymentLock"};
    container().settle();
    std::vector<std::string> jobs;
    for (const Entry& job : transcript().all("PerformSessionJob", from)) {
        const std::string operation = job.text("/wqdargs/operation");
        // The union takes a refid or a user action; a job with neither is described by its
        // operation alone.
        const std::string argument = job.text("//refid | //userAction");
        if (!kOperations.contains(operation)) continue;
        std::string described = operation;
        if (!argument.empty()) described.append(" ").append(argument);
        jobs.push_back(std::move(described));
    }
    return jobs;
}

bool UpdateFixture::isAtRest() {
    container().settle();
    return canQuit() && world().host.services.signOutEnabled;
}

std::string UpdateFixture::installedVersion(const std::string& folderName) {
    const std::string path = FileUtils::appendPath(sampleInstallFolder(folderName), "Version.txt");
    return StringUtils::trim(FileUtils::readFile(path).value_or(""), "\n");
}

}  // namespace sandbox
