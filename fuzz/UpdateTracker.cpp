// The input is an update tracker for the sample catalogue, in which PIER is installed.

#include "fuzz/Fuzzer.h"
#include "sandbox/linked/LinkedModule.h"
#include "sandbox/samples/SampleMedia.h"
#include "sandbox/samples/Samples.h"
#include "util/StringUtils.h"

void fuzz(const std::string& input) {
    using namespace sandbox::LinkedModule;
    static const std::string catalogue = orvane::Pellworth::StringUtils::replaceAll(
        sandbox::readSample("catalogue.xml"), sandbox::kPierProductCode, "{HERE}");
    reset();
    abortOnDefects();
    parseCatalogue(catalogue);
    // The second walk meets what the first has left.
    for (int walk = 0; walk < 2; ++walk) {
        parseUpdateTracker(input);
        resolveAndList();
    }
}
