#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TemporaryFolder.h"
#include "sandbox/container/Message.h"

namespace orvane::Pellworth {

using Texts = std::vector<std::string>;

/// A catalogue product with one platform and one language set, whose installer code is "{code-version}".
struct Offer {
    std::string code;
    std::string version;
    std::string packageType = "PLOV";
    std::multimap<std::string, std::string> entries;
    std::string baseVersion;
    Texts locales{"en_US"};
    std::string groups = "new";
    // Markup that is added to the three elements.
    std::string inProduct;
    std::string inPlatform;
    std::string inLanguageSet;

    std::string xml() const;
};

/// The catalogue's model and commands, on a machine whose interface layer answers from the members below.
class ModelFixture : public testing::Test {
protected:
    ModelFixture();
    ~ModelFixture() override;

    /// Parses one channel whose latest version group is "new".
    static void parse(const std::string& products, const std::string& channel = "ktr");
    /// Parses and resolves.
    static void load(const std::vector<Offer>& offers);
    static void resolve();
    static void setFeature(const std::string& name, const std::string& state, const std::string& data = {});

    /// The product with this key, which must exist.
    static ProductSessionData& product(const std::string& key);
    static Texts keysOf(const ProductList& products);
    /// Every row as "section:key".
    static Texts rows();

    /// The payloads of the messages of this name that the module has sent.
    std::vector<XMLParser> sent(const std::string& name) const;
    std::string path(const std::string& name) const { return folder_.path() + '/' + name; }
    /// Writes a file, with its folders, and returns its path.
    static std::string write(const std::string& path, const std::string& content = {});

    /// The installer codes of the media products and packages on the machine.
    std::set<std::string> installed;
    /// Fixed replies by message name; they go before the answers from `installed`.
    std::map<std::string, std::string> replies;
    /// For each updater channel, the children of the reply that tells what it applies to.
    std::map<std::string, std::string> updaterChannels;

private:
    std::string answer(const sandbox::Message& message);

    sandbox::TemporaryFolder folder_;
    sandbox::Root root_{folder_.path()};
    std::vector<sandbox::Message> sent_;
};

}  // namespace orvane::Pellworth
