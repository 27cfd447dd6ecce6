#include "panel/ProductWorkflows.h"

#include <dlfcn.h>
#include <gnu/libc-version.h>
#include <gtest/gtest.h>

#include "catalog/product/ProductSessionData.h"
#include "util/NativeLibrary.h"

namespace orvane::Pellworth {
namespace {

bool hasComponents(const std::string& names) {
    auto definition = std::make_unique<ProductDefinition>();
    definition->customEntries["CheckForOSComponents"] = {names};
    return checkForOSComponents(ProductSessionData(std::move(definition)));
}

TEST(ProductWorkflowsTest, EveryNamedSystemLibraryMustLoad) {
    EXPECT_TRUE(hasComponents(""));
    EXPECT_TRUE(hasComponents("libc.so.6,,libm.so.6,"));
    EXPECT_FALSE(hasComponents("libc.so.6,libmissing.so"));
}

TEST(ProductWorkflowsTest, TheCatalogueCannotHaveALibraryLoadedByItsPath) {
    Dl_info library{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&gnu_get_libc_version), &library), 0);
    ASSERT_TRUE(NativeLibrary().load(library.dli_fname));
    EXPECT_FALSE(hasComponents(library.dli_fname));
}

}  // namespace
}  // namespace orvane::Pellworth
