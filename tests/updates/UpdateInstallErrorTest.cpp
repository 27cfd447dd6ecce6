#include "tests/support/PanelFixture.h"
#include "updates/UpdateInstallErrorVo.h"

namespace orvane::Pellworth {
namespace {

class UpdateInstallError : public PanelFixture {
protected:
    static UpdateInstallErrorVo classify(const std::string& type, const std::string& code = {},
                                         const std::string& refId = "PIER/1.1") {
        UpdateInstallErrorVo error(refId);
        error.processInstallErrors(XMLParser::fromString("<output><errorType>" + type + "</errorType><errorCode>" +
                                                         code + "</errorCode></output>"));
        return error;
    }
};

TEST_F(UpdateInstallError, TheTypeChoosesTheTextAndWhatFollowsIt) {
    const UpdateInstallErrorVo detailed = classify("MoreDetailFatalError", "-5");
    EXPECT_EQ(detailed.errorDescSuffix, "(-5)");
    EXPECT_EQ(detailed.errorLink.type, LinkType::File);
    EXPECT_THAT(detailed.errorLink.target, testing::EndsWith("/Installers"));

    const UpdateInstallErrorVo unknown = classify("extractionerror");
    EXPECT_EQ(unknown.errDesc, "UpdateErrors/genericInstallFailure");
    EXPECT_EQ(unknown.errorDescSuffix + unknown.errorLink.target, "");
    EXPECT_EQ(classify("SassafrasError").errCategory, ErrCategory::Fatal);
}

TEST_F(UpdateInstallError, AFullDiskIsNamedByTheVolumeOfTheProduct) {
    replies["getOrvaneCodesFromChannelID"] = "<output><orvaneCodes><orvaneCode>P</orvaneCode></orvaneCodes></output>";
    replies["getProductInstalledDirectoryForProduct"] = R"(<result><installDir>D:\Apps\X</installDir></result>)";
    EXPECT_EQ(classify("DiskFullError").errDescParameters.at(0).value, "D");
    EXPECT_EQ(classify("DiskFullError", "", "PIER").errDescParameters.at(0).value, "");
}

}  // namespace
}  // namespace orvane::Pellworth
