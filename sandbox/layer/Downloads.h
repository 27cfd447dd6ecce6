#pragma once

#include <map>
#include <memory>
#include <string>

#include "sandbox/layer/LayerApplet.h"

namespace sandbox {

class ContentFolder;

/// The layer's download jobs, served from the content folder. A prepared download arrives piece by piece, with
/// progress.
class Downloads {
public:
    Downloads(LayerApplet& layer, const ContentFolder& content);

private:
    struct Transfer {
        std::string bytes;
        std::string localFileName;
        std::string path;
        size_t delivered = 0;
    };

    /// A native message.
    struct Outcome {
        std::string name;
        XMLNodePtr output;
    };

    static Outcome error(const NativeSession& session, const std::string& errorType);

    /// Null when the server has no such file.
    std::shared_ptr<Transfer> find(const LayerRequest& request) const;
    Outcome downloadCompleteFile(const LayerRequest& request) const;
    Outcome prepare(const LayerRequest& request);
    void start(const std::shared_ptr<NativeSession>& session);
    void deliverPiece(const std::shared_ptr<NativeSession>& session, const std::shared_ptr<Transfer>& transfer);
    void report(const Outcome& outcome) const;

    LayerApplet& layer_;
    const ContentFolder& content_;
    /// By session key.
    std::map<std::string, std::shared_ptr<Transfer>> prepared_;
};

}  // namespace sandbox
