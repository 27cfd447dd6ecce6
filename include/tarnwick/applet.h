/* The boundary between a container and the Tarnwick_BL applet.
 *
 * The container calls initialize once, processMessage any number of times and from any thread, and finalize once.
 * Every text is NUL-terminated UTF-16. */
#ifndef TARNWICK_APPLET_H
#define TARNWICK_APPLET_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
typedef char16_t HostChar;
extern "C" {
#else
#include <stdbool.h>
typedef uint_least16_t HostChar;
#endif

/* One message, in either direction. The sender owns the record and its texts; the receiver copies what it keeps.
 * A flag is false when 0 and true otherwise. A record ends with the last field of its version. */
typedef struct HostMessageRecord {
    int32_t version;            /* 1, 2 or 3; the applet always sends 3 */
    const HostChar* targetType; /* "Core", "Container", "Applet" or "CmdCtr" */
    const HostChar* targetID;
    const HostChar* targetVersion;
    const HostChar* targetInstanceID;
    const HostChar* sourceID;
    const HostChar* sourceVersion;
    const HostChar* sourceInstanceID;
    const HostChar* message; /* the message's name */
    const HostChar* xmlData; /* its payload, which may be empty */
    uint8_t isAsync;         /* the sender does not wait for a meaningful reply */
    uint8_t enableLog;       /* the container may log the message; false when it carries a secret */
    uint8_t mainThread;      /* the container is to handle it on its main thread */
    uint8_t reserved1;

    /* From version 2. */
    const HostChar* requestID;
    uint8_t isMsgExternal; /* the message came from outside the container's process */

    /* From version 3. */
    uint8_t isInterProcessMsg;
    uint8_t isInterCoreMsg;
    uint8_t reserved2;
} HostMessageRecord;

/* Releases a text that was returned across the boundary. Whoever returns a text also names this function, or null
 * when the text needs no release. */
typedef bool (*HostFreeFn)(const HostChar* text);

/* Delivers a message from the applet and returns the reply, or null. It is called from any thread, and may call
 * processMessage or wait for another thread that does. */
typedef const HostChar* (*HostSendFn)(const HostMessageRecord* record, HostFreeFn* release);

/* Takes one log line at level 10, 20, 30, 40, 50 or 60. The format is always "%s", followed by one HostChar text.
 * It is called from any thread, and must neither call the applet nor wait for a thread that does. */
typedef void (*HostLogFn)(int32_t level, const HostChar* moduleTag, const HostChar* classTag, const HostChar* unused1,
                          const HostChar* unused2, const HostChar* format, ...);

typedef struct HostCallbacks {
    void* reserved0;
    HostSendFn send;
    HostLogFn log; /* may be null */
    void* reserved3;
    void* reserved4;
} HostCallbacks;

#define TARNWICK_EXPORT __attribute__((visibility("default")))

/* Starts the applet. Returns 0, or 1 when its worker thread cannot be started. A null argument does nothing. */
TARNWICK_EXPORT int32_t initialize(const HostChar* initXml, const HostCallbacks* callbacks);

/* Hands the applet one message. Returns the reply, which is empty for a message that is handled later and
 * "InvalidArguments" when the record or one of its version-1 texts is null. */
TARNWICK_EXPORT const HostChar* processMessage(const HostMessageRecord* record, HostFreeFn* release);

/* Waits for running work to end and stops the applet. Returns 0. A null argument does nothing. */
TARNWICK_EXPORT int32_t finalize(const HostChar* reason);

#ifdef __cplusplus
}
#elif UINTPTR_MAX == UINT32_MAX
#define TARNWICK_OFFSET(field, offset) _Static_assert(offsetof(HostMessageRecord, field) == (offset), #field)
TARNWICK_OFFSET(version, 0);
TARNWICK_OFFSET(targetType, 4);
TARNWICK_OFFSET(targetID, 8);
TARNWICK_OFFSET(targetVersion, 12);
TARNWICK_OFFSET(targetInstanceID, 16);
TARNWICK_OFFSET(sourceID, 20);
TARNWICK_OFFSET(sourceVersion, 24);
TARNWICK_OFFSET(sourceInstanceID, 28);
TARNWICK_OFFSET(message, 32);
TARNWICK_OFFSET(xmlData, 36);
TARNWICK_OFFSET(isAsync, 40);
TARNWICK_OFFSET(enableLog, 41);
TARNWICK_OFFSET(mainThread, 42);
TARNWICK_OFFSET(requestID, 44);
TARNWICK_OFFSET(isMsgExternal, 48);
TARNWICK_OFFSET(isInterProcessMsg, 49);
TARNWICK_OFFSET(isInterCoreMsg, 50);
#undef TARNWICK_OFFSET
_Static_assert(sizeof(HostMessageRecord) == 52, "HostMessageRecord");
_Static_assert(sizeof(HostCallbacks) == 20, "HostCallbacks");
#endif

#endif
