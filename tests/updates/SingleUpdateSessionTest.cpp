#include "updates/SingleUpdateSession.h"

#include "catalog/tracker/UpdatesInfoContainer.h"
#include "installer/WqdArgs.h"
#include "tests/support/PanelFixture.h"

namespace orvane::Pellworth {
namespace {

class UpdateSession : public PanelFixture {
protected:
    void offer(const std::string& refId, int size) {
        const XMLParser update =
            XMLParser::fromString("<UpdateRef RefID='" + refId + "'><DisplayName><en_US>a</en_US></DisplayName>" +
                                  "<Description><en_US>b</en_US></Description><InstallFiles><File><Size>" +
                                  std::to_string(size) + "</Size></File></InstallFiles></UpdateRef>");
        globalSession().updatesInfo->addUpdateRef(update.getRootNode());
        product->updateData.includedUpdates[refId] = "channel";
    }

    ProductPtr product = addProduct("PIER", "1.0");
};

TEST_F(UpdateSession, AppliesEachNamesVersionsInOrderEvenAfterARefresh) {
    for (const char* refId : {"B/2", "A/1.0.10", "A/1.0.9", "A/1.0.11", "AB", "B/10"}) offer(refId, 1);
    product->updateData.includedUpdates["Withdrawn/1"] = "channel";
    SingleUpdateSession session(product);
    globalSession().updatesInfo->clear();

    std::vector<std::string> order;
    for (; session.downloadIndex <= session.updateCount(); ++session.downloadIndex) {
        order.push_back(session.getStartUpdateDownloadNativeArguments().getRootNode().text("updates/refid"));
    }
    EXPECT_THAT(order,
                testing::ElementsAre("A/1.0.9", "A/1.0.10", "A/1.0.11", "AB", "B/2", "B/10", "ALL_UPDATES_DONE"));
}

TEST_F(UpdateSession, GivesDownloadAndInstallationHalfTheBarEach) {
    offer("A/1", 0);
    SingleUpdateSession session(product);
    EXPECT_EQ(session.computeDownloadProgress(10).percent, 0);
    EXPECT_EQ(session.computeInstallProgress(100), 50);

    offer("A/1", 100);
    offer("A/2", 200);
    offer("A/3", 700);
    session.collectUpdates();
    session.downloadIndex = 1;
    session.installIndex = 2;
    EXPECT_EQ(session.computeDownloadProgress(100).percent, 10);
    EXPECT_EQ(session.computeDownloadProgress(900).percent, 50);
    EXPECT_EQ(session.computeDownloadProgress(920).percent, 49);
    EXPECT_EQ(session.computeInstallProgress(50), 82);
    EXPECT_EQ(session.computeInstallProgress(100), 100);
    EXPECT_EQ(session.computeInstallProgress(110), 99);

    session.reset();
    EXPECT_EQ(session.computeDownloadProgress(100).percent, 5);
}

}  // namespace
}  // namespace orvane::Pellworth
