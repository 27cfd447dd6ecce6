/* Overrides of the script engine's stock configuration. Read as C and as C++. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
int tarnwickScriptMustStop(void);
#ifdef __cplusplus
}
#endif

#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK(heapData) tarnwickScriptMustStop()
#define DUK_USE_NATIVE_STACK_CHECK() tarnwickScriptMustStop()

/* A script can catch the engine's own limits. Out of reach, they leave recursion to the stack and memory limits of
 * Script.cpp, which it cannot. */
#undef DUK_USE_CALLSTACK_LIMIT
#define DUK_USE_CALLSTACK_LIMIT 10000000
#undef DUK_USE_VALSTACK_LIMIT
#define DUK_USE_VALSTACK_LIMIT 10000000L
#undef DUK_USE_NATIVE_CALL_RECLIMIT
#define DUK_USE_NATIVE_CALL_RECLIMIT 100000
