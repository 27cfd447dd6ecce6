/*
 * Runs an HTTP or TLS server on its own thread for as long as the object lives. Both constructors
 * create the server and then share the step that binds a port and starts listening. The TLS one
 * also keeps its certificate as PEM, which can be handed to the machine as its trusted
 * certificate.
 */
#include "tests/support/LoopbackServer.h"

#include <json/value.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "sandbox/Sandbox.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr long kHour = 3600;

Certificate selfSigned(const std::string& host, EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    // Validity starts an hour back, so a small difference between clocks does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key signs its own certificate, which makes it
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

std::string toPem(X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    // The text still belongs to the BIO, so it is copied into the result before the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(size)};
}

}  // namespace

LoopbackServer::LoopbackServer(const httplib::Server::Handler& handler) : server_(std::make_unique<httplib::Server>()) {
    serve(handler);
}

LoopbackServer::LoopbackServer(const std::string& host, const httplib::Server::Handler& handler) : host_(host) {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Certificate certificate = selfSigned(host, key.get());
    certificatePem_ = toPem(certificate.get());
    server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    serve(handler);
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes the listening call return; only then can the thread be joined, as it must be
    // before its destruction.
    server_->stop();
    thread_.join();
}

void LoopbackServer::serve(const httplib::Server::Handler& handler) {
    server_->Get(".*", handler).Post(".*", handler);
    // Binding happens before the thread starts, so the port is known once the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the server runs would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

void LoopbackServer::mapHost(const Root& root) const {
    Json::Value hosts;
    hosts[host_] = address();
    root.setMachine("hosts", hosts);
}

void LoopbackServer::trust(const Root& root) const {
    // The setting below names this file without a folder, so both must keep the same name.
    orvane::Pellworth::FileUtils::writeFile(root.folder() + "/trusted.pem", certificatePem_);
    root.setMachine("trustedCertificates", "trusted.pem");
}

}  // namespace sandbox
