/*
 * Starts the applet, sends it one message, prints the reply and stops it again. Messages that the
 * applet sends meanwhile go to a callback that prints their names and handles none of them.
 */
#include <stdio.h>

#include "tarnwick/applet.h"

static void print(const HostChar* text) {
    while (*text) putchar(*text++); /* enough for ASCII */
    putchar('\n');
}

/* A real container routes each message to record->targetID and returns that peer's reply. */
static const HostChar* route(const HostMessageRecord* record, HostFreeFn* release) {
    print(record->message);
    *release = NULL;
    /* A literal lives as long as the program, hence the null release function. */
    return u"MethodNotFoundError";
}

int main(void) {
    /* The fields left out are null, the optional log callback among them. */
    const HostCallbacks callbacks = {.send = route};
    const HostChar* arguments = u"<applet><CommandLineArguments><appletID>Tarnwick_BL</appletID>"
                                u"<appletVersion>1.0</appletVersion></CommandLineArguments></applet>";
    if (initialize(arguments, &callbacks) != 0) return 1;

    const HostMessageRecord question = {
        .version = 1,
        .targetType = u"Applet",
        .targetID = u"Tarnwick_BL",
        .targetVersion = u"1.0",
        .targetInstanceID = u"",
        .sourceID = u"Example",
        .sourceVersion = u"1.0",
        .sourceInstanceID = u"1",
        .message = u"canQuit",
        .xmlData = u"",
    };
    HostFreeFn release = NULL;
    const HostChar* answer = processMessage(&question, &release);
    print(answer);
    /* Comes after the printing, since the text may be gone once released. */
    if (release) release(answer);

    return finalize(u"done");
}
