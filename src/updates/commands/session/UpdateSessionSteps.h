#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/analytics/AnalyticsEventVo.h"

/// Steps that the commands of an update session share.
namespace orvane::Pellworth {

struct BaseErrorVo;
class Logger;
struct SessionNotificationVo;
class SingleUpdateSession;
class XMLParser;

/// The session that an event is about; null, with a line in `log`, when it has gone.
std::shared_ptr<SingleUpdateSession> sessionOf(const SessionNotificationVo& event, const Logger& log);

/// A progress document without a result counts as an error report too.
bool errorInProgressData(const XMLParser& output);
/// A number of a progress document, which may be written as in C: decimal, hexadecimal or octal.
std::uint64_t progressNumber(const std::string& text);

void sendUpdateAnalytics(SingleUpdateSession& session, AnalyticsEventVo event);

/// Gives up the session's turn or place in both queues, and no other session's. The layer's updater is released only
/// when the turn to use it was this session's, or its parent's.
void leaveQueues(SingleUpdateSession& session);

/// Tells the layer, which waits for an answer about conflicting processes, to give the installation up.
void abandonInstallation(SingleUpdateSession& session);
/// Closes a session whose cancel the layer has confirmed.
void finishCancel(SingleUpdateSession& session);

/// After a failure: gives up the deployment lock and the queues, and withdraws the session's open questions.
void stopWork(SingleUpdateSession& session);
/// Tells the installation that asked for the update that it is over. True when the failure needs no error view.
bool reportFailureToParent(const SingleUpdateSession& session);
/// Leaves a failed session at its start, on its own, for the user to retry or cancel.
void awaitUserDecision(SingleUpdateSession& session);
/// Ends a failed download or installation: all of the above, with the error view and the report.
void failUpdate(SingleUpdateSession& session, BaseErrorVo& error, const std::string& errorType,
                const std::string& errorCode);

}  // namespace orvane::Pellworth
