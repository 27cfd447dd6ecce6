#include "ui/errors/ExtractionErrorVo.h"

#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ExtractionErrorVo"};

constexpr const char* kDiskFullCode = "EX10";
constexpr const char* kLongPathCode = "EX11";
constexpr const char* kGenericCode = "EX20";

}  // namespace

ExtractionErrorVo::ExtractionErrorVo() : BaseErrorVo("$$$/ZELM/Tarnwick/Common/ExtractErrorLink") {}

void ExtractionErrorVo::initFromErrorXml(const std::string& errorXml, bool isUpdate) {
    errCategory = ErrCategory::FatalWithRetry;
    const XMLParser document = XMLParser::fromString(errorXml);
    if (!document) {
        errCode = kGenericCode;
        return;
    }
    log.warn("Error has come from Extraction with error code - (%s)", document.text("//output/errorCode"));
    errTitle = failedOperationTitle(isUpdate);
    mapErrorType(document);
    setCodeSuffix(errCode);
}

void ExtractionErrorVo::mapErrorType(const XMLParser& document) {
    errType = document.text("//output/errorType");
    if (errType == "DiskFullError") {
        errCode = kDiskFullCode;
        errDesc = "ExtractionErrors/diskSpaceErr";
        errDescParameters.push_back({document.text("//output/drivePath")});
    } else if (errType == "LongPathError") {
        errCode = kLongPathCode;
        errDesc = "ExtractionErrors/maxPathErr";
    } else {
        errType = "GenericExtractionError";
        errCode = kGenericCode;
        errDesc = "ExtractionErrors/genericExtractionErr";
    }
}

}  // namespace orvane::Pellworth
