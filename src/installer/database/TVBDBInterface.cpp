#include "installer/database/TVBDBInterface.h"

#include <utility>

#include "installer/database/TVBSessions.h"
#include "util/Log.h"
#include "util/PathTokenExpander.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"TVBDBInterface"};

constexpr std::string_view kInstallDirToken = "[INSTALLDIR]";

std::optional<std::string> valueOf(TvbAnswer answer, std::string_view entryPoint) {
    if (answer.error == TvbError::None) return std::move(answer.value);
    log.error("%s returned error = %d", entryPoint, answer.error);
    return std::nullopt;
}

TvbProduct productOf(const std::string& code, const std::string& version, const std::string& platform) {
    return {code, version, platformToProcessorFamily(platform)};
}

std::optional<std::string> metaInfo(const std::string& sessionId, const TvbProduct& product, MetaKey key,
                                    std::string_view nameInLog = "tvbDbGetProductMetaInfo") {
    if (sessionId.empty()) return std::nullopt;
    return valueOf(tvbDbGetProductMetaInfo(sessionId, product, key), nameInLog);
}

}  // namespace

struct TVBDBInterface::Session {
    ~Session() {
        if (!id.empty()) tvbDbTerminateSession(id);
    }

    bool openTried = false;
    /// Empty when the database could not be opened.
    std::string id;
};

TVBDBInterface::TVBDBInterface() {
    static std::weak_ptr<Session> shared;
    session_ = shared.lock();
    if (!session_) shared = session_ = std::make_shared<Session>();
}

const std::string& TVBDBInterface::sessionId() const {
    // Marked first: a busy file is waited for without the business lock, and a question from another thread meanwhile
    // must not open a second connection.
    if (!std::exchange(session_->openTried, true)) {
        session_->id = valueOf(tvbDbCreateSession(SQLiteWrapper::Access::ReadOnly), "tvbDbCreateSession").value_or("");
    }
    return session_->id;
}

std::string TVBDBInterface::getProductInstallDir(const std::string& code, const std::string& version,
                                                 const std::string& platform) const {
    if (sessionId().empty()) return {};
    const TvbAnswer answer = tvbDbGetProductInstallDir(sessionId(), productOf(code, version, platform));
    return valueOf(answer, "tvbDbGetProductInstallDir").value_or("");
}

std::string TVBDBInterface::getProductLaunchPath(const std::string& code, const std::string& version,
                                                 const std::string& platform) const {
    const TvbProduct product = productOf(code, version, platform);
    std::string path = metaInfo(sessionId(), product, MetaKey::AppLaunch, "tvbDbGetProductLaunchPath").value_or("");
    if (path.empty()) return {};
    const auto recordedPlatform = metaInfo(sessionId(), product, MetaKey::Platform);
    if (!recordedPlatform) return {};

    if (const size_t token = StringUtils::toUpper(path).find(kInstallDirToken); token != std::string::npos) {
        const std::string folder = getProductInstallDir(code, version, platform);
        if (folder.empty()) return {};
        path.replace(token, kInstallDirToken.size(), folder);
    }
    return expandPathTokens(path, StringUtils::toUpper(*recordedPlatform) == "WIN64");
}

std::string TVBDBInterface::getProductBuildVersion(const std::string& code, const std::string& version,
                                                   const std::string& platform) const {
    return metaInfo(sessionId(), productOf(code, version, platform), MetaKey::BuildVersion).value_or("");
}

std::string TVBDBInterface::getProductBaseVersion(const std::string& code, const std::string& version,
                                                  const std::string& platform) const {
    return metaInfo(sessionId(), productOf(code, version, platform), MetaKey::BaseVersion).value_or("");
}

}  // namespace orvane::Pellworth
