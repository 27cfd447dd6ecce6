#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace sandbox {

class Root;

/// A real HTTP server on a free loopback port, which gives every request to one handler.
class LoopbackServer {
public:
    /// Speaks plain HTTP.
    explicit LoopbackServer(const httplib::Server::Handler& handler);
    /// Speaks TLS with a new, self-signed certificate for the host.
    LoopbackServer(const std::string& host, const httplib::Server::Handler& handler);
    ~LoopbackServer();

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

    /// Makes the machine find the certificate's host here.
    void mapHost(const Root& root) const;
    /// Makes the machine trust this certificate and no other.
    void trust(const Root& root) const;

private:
    void serve(const httplib::Server::Handler& handler);

    std::string host_;
    std::string certificatePem_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace sandbox
