#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "installer/database/SQLiteWrapper.h"
#include "installer/media/Payload.h"
#include "installer/media/SetupManifest.h"
#include "installer/media/SystemInfo.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

struct MediaOptions {
    /// The model serves installations only, and refuses this.
    bool uninstallMode = false;
    bool collectConflicts = true;
};

/// How the loading of a media ended; the log shows the number.
enum class MediaResult {
    Success = 0,
    UninstallMode = 1,
    DatabaseNotOpened = 2,
    NoSuiteProduct = 3,
    PayloadsUnreadable = 4,
    DependenciesUnreadable = 5,
    PayloadInfoUnreadable = 6,
    SetupXmlUnreadable = 8,
    NoDriverPayload = 9,
    MappingFailed = 10,
    RequirementsNotMet = 12,
};

/// The application that an installation makes launchable.
struct LaunchRecord {
    /// It may hold tokens.
    std::string launchPath;
    bool isX64 = false;
    std::string payloadId;
};

/// An extracted product media: the payloads of its database, linked by their dependencies.
class WBInstallerMedia {
public:
    WBInstallerMedia(std::string mediaFolder, MediaOptions options, SystemInfo system);

    // Loading: WBInstallerMedia.cpp

    /// Call it once. All else is for use after it has succeeded.
    [[nodiscard]] MediaResult fetchPayloads();

    const std::set<std::string>& languages() const { return languages_; }
    /// The payloads beside which these must not be installed.
    const std::vector<std::string>& conflictingPayloadIds() const { return conflictingPayloadIds_; }

    // What the installer is told: MediaDeployment.cpp

    /// Selects the payloads for the language. An empty folder leaves the choice to the installer.
    std::string buildDeploymentXml(const std::string& language, const std::string& installDirectory);
    std::optional<LaunchRecord> findLaunchPayload() const;
    static std::string buildDeployArgs(const StringMap& arguments, bool quote);

private:
    bool readSetupXml();
    /// Every cell of the query, row by row. While the installer holds the file, it waits without the business lock.
    std::optional<SQLiteWrapper::Values> readCells(const std::string& statement,
                                                   const SQLiteWrapper::Values& values = {});
    std::optional<std::string> fetchSuiteProductId();
    MediaResult fetchSuitePayloads(const std::string& productId);
    bool fetchPayloadDependencies(Payload& payload);
    bool fetchPayloadInfo(Payload& payload);
    void markPPAndSTIs();
    bool checkDriverPayload() const;
    void setupLanguageList();
    void markDisabledPayloads();
    void collectConflictingPayloads();

    // Linking: MediaLinks.cpp
    Payload* findPayloadById(const std::string& id) const;
    bool mapPayloadDependencies(Payload& payload);
    void mapUIParent(Payload& payload);
    /// Links the payload to those that meet the record, as the given kind of its links.
    bool mapDependency(Payload& payload, DependencyLinks Payload::*strength, const DependencyRecord& record);
    bool mapLangPack(Payload& pack, DependencyRecord record);
    void mapPatch(Payload& patch, const DependencyRecord& record);
    void resolve32BitDependencies(const Payload& x64Payload);

    void markApplicabilityForLanguage(const std::string& language);

    const std::string mediaFolder_;
    const MediaOptions options_;
    const SystemInfo system_;
    SQLiteWrapper database_;
    SetupManifest manifest_;

    /// Owns the payloads; the lists and the links point into it.
    std::deque<Payload> storage_;
    /// What can be installed on this machine, in the order of the database.
    PayloadList payloads_;
    /// On a 32-bit system: the 64-bit payloads, and those that only they need.
    PayloadList x64Exceptions_;
    Payload* driver_ = nullptr;

    std::set<std::string> languages_;
    std::vector<std::string> conflictingPayloadIds_;
};

}  // namespace orvane::Pellworth
