#include "sandbox/layer/Deployment.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "installer/database/SQLiteWrapper.h"
#include "sandbox/layer/InstalledPayloads.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;
namespace fs = std::filesystem;

constexpr InstallerExitCode kBadInstallPath{10};
constexpr InstallerExitCode kBadMedia{26};

constexpr XPath kPackageCode = "/PayloadInfo/ThirdPartyComponent/Metadata/ProductCode";

bool copyTree(const std::string& from, const std::string& to) {
    if (!FileUtils::createDirectoryTree(to)) return false;
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

/// A media's database, and the folder in which each payload's files lie under its name.
class Media {
public:
    explicit Media(const std::string& folder)
        : payloadsFolder_(FileUtils::appendPath(folder, "payloads")),
          database_(FileUtils::appendPath(payloadsFolder_, "Media_db.db")) {
        database_.open(SQLiteWrapper::Access::ReadOnly);
    }

    std::string suiteId() { return database_.queryValue("SELECT ProductID FROM Suites").value_or(""); }

    std::string nameOf(const std::string& id) {
        return database_.queryValue("SELECT payload_name FROM Payloads WHERE PayloadID = ?", {id}).value_or("");
    }

    std::string folderOf(const std::string& id) {
        return FileUtils::appendCheckedName(payloadsFolder_, nameOf(id)).value_or("");
    }

    std::string launchPathOf(const std::string& id, const std::string& installDir) {
        const auto info =
            database_.queryValue("SELECT value FROM PayloadData WHERE PayloadID = ? AND key = 'PayloadInfo'", {id});
        const std::string path = XMLParser::fromString(info.value_or("")).text("/PayloadInfo/AppLaunch/@path");
        return StringUtils::replaceAll(FileUtils::toNativePath(path), "[INSTALLDIR]", installDir);
    }

    /// The payloads with all that they depend on, except the unwanted ones.
    std::set<std::string> withDependencies(std::vector<std::string> open, const std::vector<std::string>& unwanted) {
        std::set<std::string> found;
        while (!open.empty()) {
            const std::string id = std::move(open.back());
            open.pop_back();
            if (std::ranges::count(unwanted, id) != 0 || !found.insert(id).second) continue;
            std::ranges::copy(dependenciesOf(id), std::back_inserter(open));
        }
        return found;
    }

private:
    std::vector<std::string> dependenciesOf(const std::string& id) {
        constexpr const char* kQuery =
            "SELECT p.PayloadID FROM DependencyData d "
            "JOIN Payloads p ON p.payload_name = d.product_name AND p.payload_family = d.product_family "
            "WHERE d.PayloadID = ? AND d.type IN ('critical', 'required', 'recommended')";
        return database_.queryStrings(kQuery, {id}).value_or(SQLiteWrapper::Values{});
    }

    std::string payloadsFolder_;
    SQLiteWrapper database_;
};

}  // namespace

InstallerExitCode Deployment::perform(const InstalledPayloads& payloads) const {
    if (isRemoval()) return remove(payloads);
    // This machine keeps nothing that the removal of an older version could have damaged.
    if (!property("partialRepair").empty()) return InstallerExitCode::Success;
    return argument("nonPLOVMode") == "1" ? installPackage(payloads) : installMedia(payloads);
}

InstallerExitCode Deployment::installMedia(const InstalledPayloads& payloads) const {
    Media media(job_.childText("mediaPayloadPath"));
    const std::string suiteId = media.suiteId();
    const auto ids = media.withDependencies(payloadsWithAction("install"), payloadsWithAction("donotinstall"));
    if (!ids.contains(suiteId)) return kBadMedia;

    const std::string folder = installFolder(media.nameOf(suiteId));
    for (const std::string& id : ids) {
        if (!FileUtils::isDirectory(media.folderOf(id))) return kBadMedia;
        if (!copyTree(media.folderOf(id), folder)) return kBadInstallPath;
    }
    for (const std::string& id : ids) {
        payloads.record({.orvaneCode = id,
                         .displayName = media.nameOf(id),
                         .language = property("installLanguage"),
                         .installDir = folder,
                         .launchPath = media.launchPathOf(id, folder),
                         .channelId = id == suiteId ? argument("qorCode") + "-" + argument("productVersion") : "",
                         .mediaSignature = suiteId});
    }
    return InstallerExitCode::Success;
}

InstallerExitCode Deployment::installPackage(const InstalledPayloads& payloads) const {
    const XMLParser proxy = XMLParser::fromFile(property("proxyFile"));
    const std::string code = proxy.text(kPackageCode);
    const std::string name = proxy.text("/PayloadInfo/InstallerProperties/Property[@name='ProductName']");
    if (code.empty() || !FileUtils::isDirectory(property("installSourcePath"))) return kBadMedia;

    const std::string folder = installFolder(name);
    if (!copyTree(property("installSourcePath"), folder) ||
        !FileUtils::CopyFileFromSourceToDestination(property("proxyFile"), property("proxyBackupPath"))) {
        return kBadInstallPath;
    }
    payloads.record(
        {.orvaneCode = code, .displayName = name, .language = property("installLanguage"), .installDir = folder});
    return InstallerExitCode::Success;
}

InstallerExitCode Deployment::remove(const InstalledPayloads& payloads) const {
    std::vector<std::string> codes = payloadsWithAction("remove");
    if (const std::string proxyFile = property("proxyFile"); !proxyFile.empty()) {
        codes = {XMLParser::fromFile(proxyFile).text(kPackageCode)};
        FileUtils::deleteFile(property("proxyBackupPath"));
    }

    InstallerExitCode result = InstallerExitCode::NothingToRemove;
    for (const InstalledPayload& payload : payloads.all()) {
        const bool cameAlong = !payload.mediaSignature.empty() && payload.mediaSignature == property("mediaSignature");
        if (!cameAlong && std::ranges::count(codes, payload.orvaneCode) == 0) continue;
        FileUtils::deleteFolder(payload.installDir);
        payloads.remove(payload.orvaneCode);
        result = InstallerExitCode::Success;
    }
    return result;
}

std::string Deployment::property(std::string_view name) const {
    return document_.child("Properties").childWithAttribute("Property", "name", name).text();
}

std::vector<std::string> Deployment::payloadsWithAction(std::string_view action) const {
    std::vector<std::string> codes;
    for (const XMLNodePtr& payload : document_.child("Payloads").children("Payload")) {
        if (payload.childText("Action") == action) codes.push_back(payload.attribute("orvaneCode"));
    }
    return codes;
}

std::string Deployment::argument(const std::string& name) const {
    const std::string prefix = "--" + name + "=";
    for (const std::string& text : job_.stringValueListForXQuery("deployArgs/arg")) {
        if (text.starts_with(prefix)) return text.substr(prefix.size());
    }
    return {};
}

std::string Deployment::installFolder(const std::string& productName) const {
    const std::string location = property("INSTALLDIR");
    return FileUtils::appendCheckedName(location.empty() ? defaultInstallLocation() : location,
                                        productName + " " + argument("productVersion"))
        .value_or("");
}

}  // namespace sandbox
