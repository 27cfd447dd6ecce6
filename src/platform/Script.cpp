#include "platform/Script.h"

#include <duktape.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace orvane::Pellworth::platform {
namespace {

using Clock = std::chrono::steady_clock;
using Outcome = ScriptResult::Outcome;

constexpr auto kTimeLimit = std::chrono::seconds(1);
constexpr std::size_t kMemoryLimit = 32 << 20;
constexpr std::uintptr_t kStackLimit = 256 << 10;

/// Takes away the engine's own object and stands in for the page functions that a script may call. Its value turns the
/// engine's strings, which hold surrogate pairs, into UTF-8.
constexpr const char* kPrologue = R"(
    delete this.Duktape;
    function alert(text) {}
    function confirm(text) {}
    function prompt(text1, text2) {}
    function open(text) {}
    function print(text) {}
    TextEncoder.prototype.encode.bind(new TextEncoder());
)";

std::uintptr_t stackPosition() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

/// What one run may use. Once a limit has been hit every check fails, so a script cannot catch its way past it.
class Budget {
public:
    bool exhausted() const { return exhausted_; }

    bool check() {
        exhausted_ = exhausted_ || Clock::now() > deadline_ || stackPosition() + kStackLimit < stackBase_;
        return !exhausted_;
    }

    void* reallocate(void* block, std::size_t size) {
        const std::size_t others = used_ - ::malloc_usable_size(block);
        if (size == 0) {
            std::free(block);
            used_ = others;
            return nullptr;
        }
        exhausted_ = exhausted_ || size > kMemoryLimit || others + size > kMemoryLimit;
        void* resized = check() ? std::realloc(block, size) : nullptr;
        if (resized) used_ = others + ::malloc_usable_size(resized);
        return resized;
    }

private:
    Clock::time_point deadline_ = Clock::now() + kTimeLimit;
    std::uintptr_t stackBase_ = stackPosition();
    std::size_t used_ = 0;
    bool exhausted_ = false;
};

/// The engine's stack check takes no argument.
thread_local Budget* runningBudget = nullptr;

struct Call {
    const std::string& script;
    const std::string& functionName;
    const std::vector<std::string>& arguments;
    Outcome outcome = Outcome::LimitHit;
};

/// Leaves the bytes of the result's text on the engine's stack. The engine reports errors by longjmp, so nothing here
/// may need a destructor.
duk_ret_t evaluate(duk_context* engine, void* data) {
    Call& call = *static_cast<Call*>(data);
    duk_eval_string(engine, kPrologue);
    const duk_idx_t toUtf8 = duk_get_top_index(engine);
    const auto finish = [&](Outcome outcome) {
        duk_dup(engine, toUtf8);
        duk_insert(engine, -2);
        duk_call(engine, 1);
        call.outcome = outcome;
        return 1;
    };

    if (duk_pcompile_lstring(engine, 0, call.script.data(), call.script.size()) != 0) {
        return finish(Outcome::DoesNotCompile);
    }
    // As in a page, the functions of a script whose top level throws can still be called.
    duk_pcall(engine, 0);

    duk_get_global_lstring(engine, call.functionName.data(), call.functionName.size());
    const auto count = static_cast<duk_idx_t>(call.arguments.size());
    duk_require_stack(engine, count);
    for (const std::string& argument : call.arguments) duk_push_lstring(engine, argument.data(), argument.size());
    if (duk_pcall(engine, count) == DUK_EXEC_SUCCESS && duk_is_string(engine, -1) && !duk_is_symbol(engine, -1)) {
        return finish(Outcome::Text);
    }
    call.outcome = Outcome::NotText;
    return 0;
}

}  // namespace

/// Called by the engine between instructions, at every function call and while it matches a regular expression.
extern "C" int tarnwickScriptMustStop() {
    return runningBudget && !runningBudget->check();
}

ScriptResult runScriptFunction(const std::string& script, const std::string& functionName,
                               const std::vector<std::string>& arguments) {
    Budget budget;
    const auto allocate = [](void* owner, duk_size_t size) {
        return static_cast<Budget*>(owner)->reallocate(nullptr, size);
    };
    const auto reallocate = [](void* owner, void* block, duk_size_t size) {
        return static_cast<Budget*>(owner)->reallocate(block, size);
    };
    const auto release = [](void* owner, void* block) { static_cast<Budget*>(owner)->reallocate(block, 0); };
    const std::unique_ptr<duk_context, decltype(&duk_destroy_heap)> engine(
        duk_create_heap(allocate, reallocate, release, &budget, nullptr), duk_destroy_heap);
    if (!engine) return {};

    Call call{script, functionName, arguments};
    runningBudget = &budget;
    duk_safe_call(engine.get(), evaluate, &call, 0, 1);
    runningBudget = nullptr;
    if (budget.exhausted()) return {};

    duk_size_t size = 0;
    const auto* bytes = static_cast<const char*>(duk_get_buffer_data(engine.get(), -1, &size));
    return {call.outcome, bytes ? std::string(bytes, size) : std::string()};
}

}  // namespace orvane::Pellworth::platform
