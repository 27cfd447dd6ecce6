/*
 * Turns an error into an XML text that names the session by its native key, and sends it as
 * kHandleError.
 */
#include "sessions/SessionErrors.h"

#include "sessions/SingleProductSession.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

void raiseSessionError(const SingleProductSession& session, std::string_view errorType) {
    const XMLNodePtr output = XMLParser::withRoot("output").getRootNode();
    output.add("SessionKey", session.nativeSession.sessionKey);
    output.addUnlessEmpty("errorType", errorType);
    sendNotification(kHandleError, output.getXMLStringOfNode());
}

void raiseSessionError(const SingleProductSession& session, const XMLParser& reply) {
    // The key goes into the caller's own document, which still holds it after the call.
    reply.getRootNode().add("SessionKey", session.nativeSession.sessionKey);
    sendNotification(kHandleError, reply.getXMLString());
}

}  // namespace orvane::Pellworth
