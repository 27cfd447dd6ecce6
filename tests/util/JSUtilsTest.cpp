#include "util/JSUtils.h"

#include <gtest/gtest.h>

#include <ctime>

namespace orvane::Pellworth {
namespace {

std::optional<std::string> run(const std::string& body, const std::string& argument = {}) {
    return JSUtils::executeScriptFunction("function f(text) {" + body + "}", "f", {argument});
}

TEST(Scripts, TakeAndGiveText) {
    EXPECT_EQ(run("alert(1); print(2); return text + '</script>\\ud83d\\ude00';", "é\"\n"), "é\"\n</script>😀");
    EXPECT_EQ(run("return [typeof Duktape, typeof require, typeof XMLHttpRequest].join();"),
              "undefined,undefined,undefined");
    for (const char* failing : {"return 1;", "throw 'x';", "not a script"}) EXPECT_FALSE(run(failing)) << failing;
}

TEST(Scripts, ThatNeverEndFailWithinTwoSeconds) {
    for (const char* endless : {
             "for (;;);",
             "for (;;) try { for (;;); } catch (e) {}",
             "return f();",
             "return '' + [1].map(f);",
             "for (var all = [];;) all.push(new Array(100000).join('x') + all.length);",
             "return '' + /(a+)+b/.test(new Array(60).join('a'));",
         }) {
        const std::clock_t start = std::clock();
        EXPECT_FALSE(run(endless)) << endless;
        EXPECT_LT(std::clock() - start, 2 * CLOCKS_PER_SEC) << endless;
    }
}

}  // namespace
}  // namespace orvane::Pellworth
