#include "installer/media/WBInstallerMedia.h"

#include <array>
#include <utility>

#include "util/FileUtils.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"WBInstallerMedia"};

constexpr const char* kPayloadsFolder = "payloads";

// The installer may be writing the database: it is given two seconds.
constexpr BusyWait kBusyWait{.interval{10}, .polls = 200};

constexpr auto kBuiltInLocales = std::to_array<const char*>(
    {"en_US", "en_GB", "en_AE", "en_IL", "fr_CA", "fr_FR", "fr_MA", "es_ES", "es_LA", "es_NA",
     "es_MX", "de_DE", "it_IT", "pt_BR", "nl_NL", "sv_SE", "da_DK", "fi_FI", "nb_NO", "ja_JP",
     "ko_KR", "zh_CN", "zh_TW", "cs_CZ", "pl_PL", "ru_RU", "tr_TR", "hu_HU", "uk_UA", "ro_RO",
     "el_GR", "bg_BG", "hr_HR", "sk_SK", "sl_SI", "et_EE", "lv_LV", "lt_LT"});

PayloadKind kindOf(const Payload& payload) {
    switch (payload.type) {
        case PayloadType::LangPack: return PayloadKind::LangPack;
        case PayloadType::Patch: return PayloadKind::Patch;
        case PayloadType::Protected: return PayloadKind::Protected;
        case PayloadType::Regular: break;
    }
    if (payload.hasDependents()) return PayloadKind::STI;
    return payload.isComponent ? PayloadKind::Component : PayloadKind::PP;
}

}  // namespace

WBInstallerMedia::WBInstallerMedia(std::string mediaFolder, MediaOptions options, SystemInfo system)
    : mediaFolder_(std::move(mediaFolder)),
      options_(options),
      system_(std::move(system)),
      database_(FileUtils::appendPath(mediaFolder_, kPayloadsFolder, "Media_db.db")) {}

MediaResult WBInstallerMedia::fetchPayloads() {
    if (options_.uninstallMode) return MediaResult::UninstallMode;
    if (!readSetupXml()) return MediaResult::SetupXmlUnreadable;
    if (!database_.open(SQLiteWrapper::Access::ReadOnly, std::chrono::milliseconds::zero())) {
        return MediaResult::DatabaseNotOpened;
    }
    const std::optional<std::string> productId = fetchSuiteProductId();
    if (!productId) return MediaResult::NoSuiteProduct;
    if (const MediaResult result = fetchSuitePayloads(*productId); result != MediaResult::Success) return result;

    driver_ = findPayloadById(*productId);
    if (driver_ == nullptr) return MediaResult::NoDriverPayload;
    driver_->isDriver = true;

    for (Payload* payload : payloads_) {
        if (!mapPayloadDependencies(*payload)) return MediaResult::MappingFailed;
    }
    // The list grows while it is walked, which would invalidate an iterator.
    for (size_t i = 0; i < x64Exceptions_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        resolve32BitDependencies(*x64Exceptions_[i]);
    }
    markPPAndSTIs();
    if (!checkDriverPayload()) return MediaResult::RequirementsNotMet;

    setupLanguageList();
    markDisabledPayloads();
    collectConflictingPayloads();
    return MediaResult::Success;
}

bool WBInstallerMedia::readSetupXml() {
    auto manifest = SetupManifest::read(FileUtils::appendPath(mediaFolder_, kPayloadsFolder, "Setup.xml"));
    if (manifest) manifest_ = std::move(*manifest);
    return manifest.has_value();
}

std::optional<SQLiteWrapper::Values> WBInstallerMedia::readCells(const std::string& statement,
                                                                 const SQLiteWrapper::Values& values) {
    return database_.whileBusy(kBusyWait, [&] { return database_.queryStrings(statement, values); });
}

std::optional<std::string> WBInstallerMedia::fetchSuiteProductId() {
    const auto ids = readCells("SELECT ProductID FROM Suites");
    return ids && ids->size() == 1 ? std::optional(ids->front()) : std::nullopt;
}

MediaResult WBInstallerMedia::fetchSuitePayloads(const std::string& productId) {
    constexpr size_t kColumns = 5;
    const auto cells =
        readCells("SELECT PayloadID, payload_family, payload_name, payload_version, payload_type FROM Payloads "
                  "WHERE PayloadID IN (SELECT PayloadID FROM SuitePayloads WHERE ProductID = ?)",
                  {productId});
    if (!cells) return MediaResult::PayloadsUnreadable;

    for (auto row = cells->begin(); row != cells->end(); row += kColumns) {
        log.trace("Fetching Payload %d", storage_.size());
        Payload& payload = storage_.emplace_back(row[0], row[1], row[2], row[3], row[4]);
        if (!fetchPayloadDependencies(payload)) return MediaResult::DependenciesUnreadable;
        if (!fetchPayloadInfo(payload)) return MediaResult::PayloadInfoUnreadable;
        (payload.isX64 && !system_.is64Bit ? x64Exceptions_ : payloads_).push_back(&payload);
    }
    return MediaResult::Success;
}

bool WBInstallerMedia::fetchPayloadDependencies(Payload& payload) {
    constexpr size_t kColumns = 4;
    std::string query = "SELECT PayloadIDb, type, product_family, product_name FROM DependencyData "
                        "WHERE PayloadID = ? AND type != 'upgrade'";
    if (!options_.collectConflicts) query += " AND type != 'conflict'";
    const auto cells = readCells(query, {payload.id});
    if (!cells) return false;

    for (auto row = cells->begin(); row != cells->end(); row += kColumns) {
        payload.dependencyRecords.push_back({row[0], row[1], row[2], row[3]});
    }
    return true;
}

bool WBInstallerMedia::fetchPayloadInfo(Payload& payload) {
    const auto info =
        readCells("SELECT value FROM PayloadData WHERE PayloadID = ? AND key = 'PayloadInfo'", {payload.id});
    return info && payload.parsePayloadInfo(info->empty() ? std::string() : info->front(), system_);
}

void WBInstallerMedia::markPPAndSTIs() {
    log.info("Doing marking of PP and STIs");
    for (Payload* payload : payloads_) payload->kind = kindOf(*payload);
}

bool WBInstallerMedia::checkDriverPayload() const {
    log.info("Performing special checks for the Driver payload");
    if (!driver_->systemRequirementsNotMet) return true;
    log.fatal("The driver payload's system requirements are not met. It is a hard stop.");
    return false;
}

void WBInstallerMedia::setupLanguageList() {
    log.info("Setting up the language list");
    languages_ = manifest_.languages;
    if (!languages_.empty()) return;

    log.warn("No language found in Setup manifest. Setting language list from payload languages");
    for (const Payload* payload : payloads_) {
        if (payload->kind != PayloadKind::PP) continue;
        languages_.insert(payload->languages.begin(), payload->languages.end());
        for (const Payload* pack : payload->langPacks)
            languages_.insert(pack->languages.begin(), pack->languages.end());
    }
    if (!languages_.empty()) return;

    log.warn("No language list found from payloads. Adding the static total overall list");
    languages_.insert(kBuiltInLocales.begin(), kBuiltInLocales.end());
}

void WBInstallerMedia::markDisabledPayloads() {
    if (!system_.is64BitWindows()) return;
    for (Payload* payload : payloads_)
        payload->hiddenOnX64 = payload->hideOnX64 && !payload->isX64 && !payload->isDriver;
}

void WBInstallerMedia::collectConflictingPayloads() {
    for (const Payload* payload : payloads_) {
        if (!payload->isDriver && payload->kind != PayloadKind::PP) continue;
        for (const DependencyRecord& record : payload->dependencyRecords) {
            if (record.type == "conflict") conflictingPayloadIds_.push_back(record.otherPayloadId);
        }
    }
}

}  // namespace orvane::Pellworth
