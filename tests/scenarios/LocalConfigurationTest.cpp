/*
 * Checks that an icon address from the local configuration reaches the download job unescaped and
 * redirected. For each case, iconsDownload restarts the world and sets the configuration before
 * initialization, then returns the job that the test searches for the expected address.
 */
#include "tests/support/Scenario.h"

namespace sandbox {
namespace {

class LocalConfigurationTest : public Scenario {
protected:
    /// The first download of a module whose icons are configured to be at `address`, given as markup.
    Entry iconsDownload(const std::string& address) {
        restart();
        // Around the address lie decoys: the same setting under another namespace, an empty one
        // before it and a second value after it. Taking either of the filled ones would put
        // wrong.example in the job.
        world().host.preferences.setLocalConfig(R"(<Q7Config>
          <config>
            <namespace name="other"><setting name="prodsIconFileUrl">https://wrong.example/</setting></namespace>
            <namespace name="zelm.panel.apps">
              <setting name="prodsIconFileUrl"/>
              <setting name="prodsIconFileUrl">)" +
                                                address + R"(</setting>
              <setting name="prodsIconFileUrl">https://wrong.example/</setting>
            </namespace>
          </config>
          <redirections><hostRedirections>
            <link><from>https://a.example/icons</from><to>https://whole.example/i</to></link>
            <link><from>https://a.example</from><to>https://origin.example:8443</to></link>
            <link><from>b.example</from><to>host.example</to></link>
            <link><from>b.example</from><to>wrong.example</to></link>
            <link><from>c.example</from></link>
          </hostRedirections></redirections>
        </Q7Config>)");
        world().initialize();
        return await(Match::job("downloadCompleteFile"));
    }
};

TEST_F(LocalConfigurationTest, AConfiguredAddressIsUnescapedAndRedirected) {
    // The a.example/icons link comes before the shorter a.example link, so /icons becomes /i on
    // whole.example. The second case replaces both occurrences of a.example. Of two links for
    // b.example the first wins, and c.example, whose link has no target, stays unchanged.
    const std::pair<const char*, const char*> cases[]{
        {"https://a.example/icons?x=1&amp;y=2", "https://whole.example/i?x=1&y=2"},
        {"<![CDATA[https://a.example/other?x=1&y=https://a.example]]>",
         "https://origin.example:8443/other?x=1&y=https://origin.example:8443"},
        {"http://b.example/icons?x=1", "http://host.example/icons?x=1"},
        {"https://c.example/icons?x=1", "https://c.example/icons?x=1"},
    };
    for (const auto& [configured, expected] : cases) {
        EXPECT_THAT(iconsDownload(configured).text("/wqdargs"), testing::HasSubstr(expected));
    }
}

}  // namespace
}  // namespace sandbox
