#include "home/HomeErrorDetails.h"

#include <algorithm>
#include <array>

namespace orvane::Pellworth {
namespace {

constexpr int kUnclassifiedError = 101;

struct ErrorRule {
    int homeCode;
    std::array<std::string_view, 4> types;
    std::array<std::string_view, 3> codes = {};
};

/// The first rule that has the error's type or its code applies.
constexpr ErrorRule kErrorRules[]{
    {136, {}, {"6", "15", "7"}},
    {304, {"VPKCorrupt", "UpdaterInvalidFileError"}},
    {302, {"VPKHelperFailure", "UpdaterUACError"}, {"14"}},
    {125, {"InvalidUrl"}},
    {121, {"GenericFileError", "writePermissionFailure", "UpdateWritePermissionFailure"}},
    {120, {"DiskFullError"}},
    {126, {"InvalidDownloadFile", "InvalidWebfeed"}, {"26", "37"}},
    {119, {"ServerUnresponsive"}},
    {118, {"networkDisconnect"}},
    {143, {"BadPath"}, {"10", "20", "22"}},
    {177, {"LongPathError"}, {"25"}},
    {124, {"ProxyAuthenticationFailure"}},
    {113, {"UpdateGenericHttpFailure", "GenericHttpFailure", "GenericCFUError", "UnknownError"}},
    {108, {"UpdaterSubSystemAlreadyRunningError", "UCStuckSignalError"}, {"36", "11"}},
    {301, {"UpdaterNotRunning"}},
    {131, {}, {"19"}},
    {195, {}, {"9", "23"}},
    {133, {}, {"30", "31"}},
    {136, {"JXCode"}},
};

/// An empty text would match the places that a rule leaves unused.
bool isAmong(std::string_view text, const auto& texts) {
    return !text.empty() && std::ranges::count(texts, text) > 0;
}

void copyIfPresent(const XMLNodePtr& details, std::string_view name, const XMLNodePtr& element) {
    if (element) details.add(name, element.text());
}

void copyCodeAndType(const XMLNodePtr& details, const XMLNodePtr& error) {
    copyIfPresent(details, "errorCode", error.child("errCode"));
    copyIfPresent(details, "errorType", error.child("errType"));
}

void addCategory(const XMLNodePtr& details, const XMLNodePtr& error) {
    if (const XMLNodePtr recoverable = error.child("isRecoverable")) {
        details.add("errorCategory", recoverable.text() == "false" ? "fatal" : "retryable");
    }
}

}  // namespace

void addGlobalErrorDetails(const XMLNodePtr& status, const XMLNodePtr& error) {
    const XMLNodePtr details = status.addChildToNode("errorDetails");
    copyCodeAndType(details, error);
    addCategory(details, error);
}

void addProductErrorDetails(const XMLNodePtr& status, const XMLNodePtr& row) {
    const XMLNodePtr details = status.addChildToNode("errorDetails");
    if (row.childText("installerType") == "QD") {
        copyCodeAndType(details, row);
    } else {
        const std::string type = row.childText("errType");
        details.add("errorType", type).add("errorCode", getQMHomeErrorCode(type, row.childText("errCode")));
    }
    addCategory(details, row);
    copyIfPresent(details, "errorSuffixLink", row.child("errorLink"));
}

int getQMHomeErrorCode(std::string_view errorType, std::string_view errorCode) {
    for (const ErrorRule& rule : kErrorRules) {
        if (isAmong(errorType, rule.types) || isAmong(errorCode, rule.codes)) return rule.homeCode;
    }
    return kUnclassifiedError;
}

}  // namespace orvane::Pellworth
