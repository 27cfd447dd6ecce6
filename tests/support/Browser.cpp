/*
 * Registers a shell script as the machine's opener; it leaves the address it is given in a file,
 * which the test polls for, reads and deletes.
 */
#include "tests/support/Browser.h"

#include <json/value.h>

#include <filesystem>

#include "sandbox/Sandbox.h"
#include "util/BusinessLock.h"
#include "util/FileUtils.h"

namespace sandbox {

using namespace orvane::Pellworth;

Browser::Browser(const Root& root) : notePath_(root.folder() + "/browser.page") {
    const std::string script = root.folder() + "/browser";
    // The rename makes the page appear in one step, so polling never reads a half-written address.
    FileUtils::writeFile(script, "#!/bin/sh\nprintf %s \"$1\" > \"$0.new\" && mv \"$0.new\" \"$0.page\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    root.setMachine("opener", script);
}

std::string Browser::nextPage() const {
    constexpr std::chrono::milliseconds kInterval{10};
    pollUntil([this] { return FileUtils::exists(notePath_); }, Milliseconds{kInterval.count()}, kPatience / kInterval);
    const std::string address = FileUtils::readFile(notePath_).value_or("");
    FileUtils::deleteFile(notePath_);
    // Cuts before "mv=product" and its separator: "page?a=1&mv=product" gives "page?a=1". An empty
    // address stays empty.
    return address.substr(0, address.rfind("mv=product") - 1);
}

}  // namespace sandbox
