#include "util/http/HTTPConnector.h"

#include <future>

#include "tests/support/LoopbackServer.h"
#include "tests/support/MachineTest.h"
#include "util/FileUtils.h"
#include "util/http/ProxyLookup.h"

namespace orvane::Pellworth {
namespace {

using sandbox::LoopbackServer;

class Http : public MachineTest {
protected:
    Http() { setProxy("server", ""); }

    void setProxy(const char* setting, const std::string& value) {
        Json::Value proxy;
        proxy[setting] = value;
        root.setMachine("proxy", proxy);
    }

    static HttpRequestInfo get(const LoopbackServer& server, const std::string& path = "/") {
        return {
            .server = "127.0.0.1", .objectPath = path, .method = "GET", .timeoutSeconds = 20, .port = server.port()};
    }

    HTTPConnector connector;
};

void greet(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/missing") response.status = 404;
    response.set_content("hello " + request.body, "text/plain");
}

TEST_F(Http, InflatesACompressedAnswerAndReportsAnErrorStatus) {
    const LoopbackServer server(greet);
    HttpRequestInfo request = get(server);
    request.method = "POST";
    request.body = "wörld";
    request.acceptGzip = true;

    HttpResponse response = connector.HttpSend(request);
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.headers["Content-Encoding"], " gzip");
    EXPECT_EQ(response.body, "hello wörld");

    response = connector.HttpSend(get(server, "/missing"));
    EXPECT_EQ(response.result, HttpResult{404});
    EXPECT_EQ(response.status, 404);
}

TEST_F(Http, ABodyThatIsOrInflatesToMoreThanTheLimitFailsTheSendAndLeavesNothing) {
    constexpr std::size_t kLimit = HTTPConnector::kMaxBodyBytes;
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/inflating") return response.set_content(std::string(kLimit + 1, 'z'), "text/plain");
        const std::size_t length = request.path == "/long" ? kLimit + 1 : kLimit;
        response.set_chunked_content_provider("text/plain", [length](size_t offset, httplib::DataSink& sink) {
            const std::string chunk(std::min<std::size_t>(length - offset, 1 << 20), 'z');
            if (!sink.write(chunk.data(), chunk.size())) return false;
            if (offset + chunk.size() == length) sink.done();
            return true;
        });
    });
    HttpRequestInfo inflating = get(server, "/inflating");
    inflating.acceptGzip = true;

    EXPECT_EQ(connector.HttpSend(get(server, "/exact")).body.size(), kLimit);
    for (const HttpRequestInfo& request : {get(server, "/long"), inflating}) {
        const HttpResponse response = connector.HttpSend(request);
        EXPECT_EQ(response.result, HttpResult::ConnectionFailed) << request.objectPath;
        EXPECT_EQ(response.body.size(), 0U) << request.objectPath;
    }
}

TEST_F(Http, AHeaderCannotSmuggleAnother) {
    const LoopbackServer server(greet);
    HttpRequestInfo request = get(server);
    request.headers["x-api-key"] = "key\r\nAuthorization: forged";
    EXPECT_EQ(connector.HttpSend(request).result, HttpResult::SetupFailed);
}

TEST_F(Http, ATimeOutAndACancelLeaveNoHalfBody) {
    std::promise<void> testOver;
    const LoopbackServer server([&, over = testOver.get_future().share()](const auto& request, auto& response) {
        const bool cancel = request.path == "/cancel";
        response.set_content_provider(100, "text/plain", [&, over, cancel](size_t, size_t, httplib::DataSink& sink) {
            sink.write("h", 1);
            if (cancel) connector.cancel();
            over.wait();
            return false;
        });
    });
    HttpRequestInfo impatient = get(server);
    impatient.timeoutSeconds = 1;

    const HttpResponse timedOut = connector.HttpSend(impatient);
    const HttpResponse cancelled = connector.HttpSend(get(server, "/cancel"));
    testOver.set_value();

    EXPECT_EQ(timedOut.result, HttpResult::TimedOut);
    EXPECT_EQ(cancelled.result, HttpResult::Cancelled);
    EXPECT_EQ(timedOut.body + cancelled.body, "");
}

TEST_F(Http, SpeaksOnlyToAServerWhoseCertificateIsTrustedAndBearsItsName) {
    const LoopbackServer server("secure.example", greet);
    server.mapHost(root);
    HttpRequestInfo request{.server = "https://secure.example",
                            .objectPath = "/",
                            .method = "GET",
                            .timeoutSeconds = 20,
                            .checkRootCA = true};
    EXPECT_EQ(connector.HttpSend(request).result, HttpResult::SecureChannelFailed);

    server.trust(root);
    HttpResponse response = connector.HttpSend(request);
    EXPECT_EQ(response.body, "hello ");
    EXPECT_EQ(response.headers["rootCACertCN"], "secure.example");

    Json::Value hosts;
    hosts[request.server = "other.example"] = server.address();
    root.setMachine("hosts", hosts);
    EXPECT_EQ(connector.HttpSend(request).result, HttpResult::SecureChannelFailed);
}

TEST_F(Http, AnswersAProxysDemandForCredentialsOnce) {
    std::atomic<int> requests = 0;
    const LoopbackServer proxy([&](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        if (request.get_header_value("Proxy-Authorization") == "Basic c2FtOnJpZ2h0") return greet(request, response);
        response.status = 407;
        response.set_header("Proxy-Authenticate", "Basic realm=\"office\"");
    });
    setProxy("server", proxy.address());
    const HttpRequestInfo request{
        .server = "http://far.example", .objectPath = "/", .method = "GET", .timeoutSeconds = 20, .port = 80};

    EXPECT_EQ(connector.HttpSend(request).result, HttpResult::ProxyAuthenticationRequired);
    EXPECT_EQ(requests.exchange(0), 1);

    connector.setProxyCredentials("sam", "wrong");
    EXPECT_EQ(connector.HttpSend(request).result, HttpResult::ProxyAuthenticationFailed);
    EXPECT_EQ(requests.exchange(0), 2);

    connector.setProxyCredentials("sam", "right");
    EXPECT_EQ(connector.HttpSend(request).body, "hello ");
}

TEST_F(Http, AProxyScriptChoosesByAddress) {
    FileUtils::writeFile(path("proxy.pac"), R"(function FindProxyForURL(url, host) {
        return host == "far.example" ? "PROXY gate.example:3128" : "DIRECT";
    })");
    setProxy("autoConfigUrl", "file://" + path("proxy.pac"));
    EXPECT_EQ(GetIEProxyInfo("far.example"), "http://gate.example:3128");
    EXPECT_EQ(GetIEProxyInfo("near.example"), "");
}

TEST(StaticProxy, IsTheSettingsSecureEntry) {
    EXPECT_EQ(chooseStaticProxy("gate:8080"), "gate:8080");
    EXPECT_EQ(chooseStaticProxy("http=a:80;https=https://b:443"), "b:443");
    EXPECT_EQ(chooseStaticProxy("http=a:80;ftp=c:21"), "");
}

}  // namespace
}  // namespace orvane::Pellworth
