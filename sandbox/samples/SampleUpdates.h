#pragma once

#include <string>

#include "sandbox/Archive.h"

namespace sandbox {

class ContentFolder;

/// Offers one more update on a channel: publishes its files and enters it into the update tracker.
void publishUpdate(const ContentFolder& content, const std::string& refId, const std::string& channelId,
                   const ArchiveFiles& files);

/// Publishes the sample tracker, the files under "updates" for each of its entries, and the update description.
void publishSampleUpdates(const ContentFolder& content);

}  // namespace sandbox
