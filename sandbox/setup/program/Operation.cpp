/*
 * Carries out an installation, update, uninstallation or repair in four steps of 25 percent, on
 * the disk and in the product records. The constructor lists the packages, and each installing
 * step takes all of them through one stage: manifest, download, trial unpacking, deployment. A
 * stage uses what the earlier ones left in the Package or the working folder, so their order is
 * fixed. Uninstalling and repairing act only at 100 percent. The percentage moves only on success,
 * which is why a failed step can be repeated.
 */
#include "sandbox/setup/program/Operation.h"

#include <algorithm>

#include "installer/database/TVBDBInterface.h"
#include "platform/Machine.h"
#include "sandbox/Archive.h"
#include "sandbox/layer/ContentFolder.h"
#include "sandbox/layer/InstalledPayloads.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

/// Where an installation stands after each of its steps.
enum InstallStage { kManifestRead = 25, kDownloaded = 50, kVerified = 75 };

// Holds only what the request tells. The name, base version, language and folders stay empty until
// readManifest fills them in.
InstalledProduct productIn(const XMLNodePtr& info) {
    return {.id = {info.childText("QORCode"), info.childText("VeldaVersion"), info.childText("Platform")},
            .buildVersion = info.childText("BuildVersion")};
}

std::string installFolderOf(const ProductId& id) {
    return TVBDBInterface().getProductInstallDir(id.code, id.version, id.platform);
}

bool isRecorded(const ProductId& id) {
    return std::ranges::count(InstalledProducts::versionsOf(id), id.version) > 0;
}

// The same version with a different build is not up to date and is installed again.
bool isUpToDate(const InstalledProduct& product) {
    const ProductId& id = product.id;
    return isRecorded(id) &&
           TVBDBInterface().getProductBuildVersion(id.code, id.version, id.platform) == product.buildVersion;
}

// Code "ABC" and version "1.0" give "ABC_1.0.zip" in the folder. The working folder and the kept
// packages use the same name, so repair finds the copy that deploy made. A name that is rejected
// gives an empty path.
std::string fileIn(const std::string& folder, const ProductId& id) {
    return FileUtils::appendCheckedName(folder, id.code + "_" + id.version + ".zip").value_or("");
}

/// The package of an installed product is kept for its repair.
std::string keptPackagesFolder() {
    return FileUtils::appendPath(FileUtils::getProgramDataMakerFolder(), "Packages");
}

std::optional<std::string> download(const std::string& url) {
    return ContentFolder(platform::machine().root).fetch(url);
}

SetupError okOr(bool succeeded, SetupError error) {
    return succeeded ? SetupError::None : error;
}

void forget(const ProductId& id) {
    InstalledProducts::remove(id);
    FileUtils::deleteFile(fileIn(keptPackagesFolder(), id));
}

/// The versions of one base share their folder, so a patch takes the place of the version that was there.
SetupError deploy(const InstalledProduct& product, const std::string& archive) {
    // Files come before records: when unpacking or copying fails, the records still show what they
    // showed before, and the step can be repeated.
    if (!unpackArchive(archive, product.installDir) || !FileUtils::copyFileToFolder(archive, keptPackagesFolder())) {
        return SetupError::CopyFailed;
    }
    const ProductId& id = product.id;
    for (const std::string& version : InstalledProducts::versionsOf(id)) {
        // The version being deployed is skipped, or forget would delete the package just copied.
        // With 1.1 recorded on base 1.0, deploying 1.2 on base 1.0 forgets 1.1, while a version on
        // base 2.0 stays.
        if (version != id.version &&
            TVBDBInterface().getProductBaseVersion(id.code, version, id.platform) == product.baseVersion) {
            forget({id.code, version, id.platform});
        }
    }
    InstalledProducts::record(product);
    return SetupError::None;
}

SetupError uninstall(const ProductId& id) {
    const std::string folder = installFolderOf(id);
    // Without a known folder there is nothing to delete and only the record goes. If the deletion
    // fails, the record stays, so the uninstallation can be tried again.
    if (!folder.empty() && !FileUtils::deleteFolder(folder)) return SetupError::CopyFailed;
    forget(id);
    return SetupError::None;
}

// Unpacks the kept package over the installed folder and leaves the records alone. Whatever the
// reason it fails, the code is DamagedPackage.
SetupError repair(const ProductId& id) {
    return okOr(unpackArchive(fileIn(keptPackagesFolder(), id), installFolderOf(id)), SetupError::DamagedPackage);
}

}  // namespace

Operation::Operation(std::string name, const XMLNodePtr& driverInfo)
    : name_(std::move(name)), request_(driverInfo.child("RequestInfo")) {
    InstalledProduct product = productIn(driverInfo.child("ProductInfo"));
    for (const XMLNodePtr& info : driverInfo.getNodeListForXQuery("ProductInfo/Dependencies/Dependency")) {
        const InstalledProduct dependency = productIn(info);
        // Recorded as a dependency even when it is up to date; only an outdated one becomes a
        // package to install.
        product.dependencies.push_back(dependency.id);
        if (!isUpToDate(dependency)) packages_.push_back({dependency});
    }
    // Added last, since id() takes the product from the end of the list and dependencies are to be
    // deployed before it.
    packages_.push_back({std::move(product)});
}

bool Operation::hasNothingToDo() const {
    // A single package means that all dependencies are up to date. If the product is current but
    // one dependency is not, there are two packages and so there is work. Uninstalling and
    // repairing need a recorded product instead.
    return installs() ? packages_.size() == 1 && isUpToDate(packages_.back().product) : !isRecorded(id());
}

std::string Operation::describeNextStep() const {
    return XMLParser::withRoot("step")
        .getRootNode()
        .add("operation", name_)
        .add("code", id().code)
        .add("version", id().version)
        .add("percent", percent_ + kStepPercent)
        .getXMLStringOfNode();
}

SetupError Operation::takeStep() {
    const int percent = percent_ + kStepPercent;
    SetupError error = SetupError::None;
    if (installs()) {
        // Stops at the first package that fails. A repeated step starts again with the first
        // package, so each stage must bear being run twice.
        for (auto package = packages_.begin(); package != packages_.end() && error == SetupError::None; ++package) {
            error = installStep(*package, percent);
        }
    } else if (percent == 100) {
        // At 25, 50 and 75 percent these two only advance the percentage.
        error = name_ == "repair" ? repair(id()) : uninstall(id());
    }
    if (error == SetupError::None) percent_ = percent;
    return error;
}

SetupError Operation::installStep(Package& package, int percent) const {
    const std::string workingFolder = request_.childText("ClientWorkingDirectory");
    const std::string archive = fileIn(workingFolder, package.product.id);
    switch (percent) {
        case kManifestRead: return readManifest(package);
        case kDownloaded:
            package.bytes = download(package.url).value_or("");
            // An empty package counts as a failed download. The bytes are kept because addProgress
            // reports their size.
            return okOr(!package.bytes.empty() && FileUtils::writeFile(archive, package.bytes),
                        SetupError::DownloadFailed);
        case kVerified:
            // A trial in the working folder, which shows damage before deploy touches the
            // installed product. Deploy unpacks the archive itself and does not use this copy.
            return okOr(unpackArchive(archive, FileUtils::appendPath(workingFolder, "Unpacked")),
                        SetupError::DamagedPackage);
        default: return deploy(package.product, archive);
    }
}

SetupError Operation::readManifest(Package& package) const {
    InstalledProduct& product = package.product;
    const std::string url = StringUtils::join(
        {request_.childText("PackageServiceURL"), product.id.code, product.id.version, "Application.xml"}, "/");
    const XMLNodePtr manifest = XMLParser::fromString(download(url).value_or("")).getRootNode();

    const std::string location = request_.childText("InstallDir");
    // The folder name comes from the downloaded manifest, so it is checked before it becomes part
    // of a path.
    const auto folder = FileUtils::appendCheckedName(location.empty() ? defaultInstallLocation() : location,
                                                     manifest.childText("folder"));
    // The only failure of this stage. It comes before any change to the product.
    if (!folder) return SetupError::DownloadFailed;

    // An update names no language, and a product that serves every language is given them all.
    const std::string language = request_.childText("InstallLanguage");
    // Both an empty language and a list such as "en_US,de_DE" become "mul".
    product.language = language.empty() || StringUtils::contains(language, ",") ? "mul" : language;
    product.name = manifest.childText("name");
    product.baseVersion = manifest.childText("baseVersion");
    product.installDir = *folder;
    // "[InstallDir]" is stored as literal text; the real folder is in installDir.
    product.launchPath = "[InstallDir]\\" + manifest.childText("program");
    package.url = manifest.childText("package");
    return SetupError::None;
}

void Operation::addProgress(const XMLNodePtr& data, int errorCode) const {
    data.add("overallProgressPercentage", percent_);
    if (!installs()) return;

    // The first half of the overall progress counts as download, the second as installation: 25
    // gives 50 and 0, 50 gives 100 and 0, 75 gives 100 and 50, 100 gives 100 and 100.
    const int downloaded = std::min(2 * percent_, 100);
    const int installed = std::max(2 * percent_ - 100, 0);
    const XMLNodePtr list =
        data.add("downloadPercentage", downloaded).add("installPercentage", installed).addChildToNode("packages");
    // The packages pass each stage together, so they share their percentages and the error code.
    // Names are known from 25 percent on and sizes from 50; until then a size is 0.
    for (const Package& package : packages_) {
        list.addChildToNode("package")
            .add("packageID", package.product.id.code + "-" + package.product.id.version)
            .add("packageName", package.product.name)
            .add("packageSize", package.bytes.size())
            .add("errorCode", errorCode)
            .add("pkgDlPercent", downloaded)
            .add("pkgExPercent", percent_ >= kVerified ? 100 : 0)
            .add("pkgInPercent", installed);
    }
}

}  // namespace sandbox
