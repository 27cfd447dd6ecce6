#pragma once

#include <map>
#include <string>
#include <variant>

#include "catalog/product/ProductSessionData.h"
#include "install/Notifications.h"
#include "install/setup/QDSetupExecInterface.h"
#include "install/setup/SetupMessage.h"
#include "install/setup/SetupRequest.h"
#include "sessions/SingleProductSession.h"
#include "util/Log.h"

/// The steps of QDProductSessionStateManager, by the file that holds them. A run's whole state is in its session.
namespace orvane::Pellworth::qd {

using enum QDSessionState;
using enum QDWorkflowType;

inline constexpr Logger log{"QDProductSessionStateManager"};

// What all steps share: QDMachine.cpp

bool isInstall(const SingleProductSession& session);
bool isUpdate(const SingleProductSession& session);
bool isUninstall(const SingleProductSession& session);
bool isCancelled(const SingleProductSession& session);
bool isRepairing(const SingleProductSession& session);

QDSetupExecInterface& channelOf(SingleProductSession& session);
/// Sets the state and runs the machine.
void resumeIn(SingleProductSession& session, QDSessionState state);

void reportEvent(SingleProductSession& session, std::string eventCode, std::map<std::string, std::string> params = {});
/// The deployment events of a run's beginning and of its failure.
void announceStart(const SingleProductSession& session);
const char* errorEventType(QDWorkflowType workflow);

// States.cpp

/// Performs one state after the other until one has to wait.
void runStateMachine(SingleProductSession& session);

// Cancellation.cpp

void handleCancel(SingleProductSession& session);
/// Leaves the present state by the shortest way that lets the set-up process clean up.
void cancelProductOperation(SingleProductSession& session);
/// Cancels a run of which nobody can be asked what to do.
void cancelSilently(SingleProductSession& session);

// Requests.cpp. Each deals with the failure of its send.

void createQDTVBSession(SingleProductSession& session);
void terminateQDTVBSession(SingleProductSession& session);
void startQDProductOperation(SingleProductSession& session);
void startQDProductRepairOperation(SingleProductSession& session);
void controlProductOperation(SingleProductSession& session, ProgressAction action);

// Responses.cpp

void handleSetupMessage(const std::string& text);
/// Both log a message that is not to be handled; `handler` names the caller.
void logWrongState(std::string_view handler, const SingleProductSession& session);
bool hasOwnSessionId(std::string_view handler, const SingleProductSession& session, const SetupMessage& message);

// Progress.cpp and ProgressAnalytics.cpp

void handleQDTVBProgress(SingleProductSession& session, const SetupMessage& message);
void sendProgressAnalytics(SingleProductSession& session, const SetupMessage& message);
void populateErrorDetailsForQDPackageError(SingleProductSession& session, const SetupMessage& message);

// Errors.cpp and ErrorDetails.cpp

/// What the panel found, or the message in which the set-up process reported an error.
using ErrorCause = std::variant<PanelErrorCode, SetupMessage>;

/// Stops the run where it is; a retry takes it up there.
void raiseSessionError(SingleProductSession& session, const ErrorCause& cause);
/// Ends the operation and the set-up process; a retry starts a new session.
void raiseSetupMessageError(SingleProductSession& session, const ErrorCause& cause);
void handleErrorRetry(SingleProductSession& session);
void handleSetupTerminated(SingleProductSession& session, const SetupMessage& message);
/// Words and reports the error. True when it has been dealt with in another way, and the row is not to show it.
bool populateErrorDetails(SingleProductSession& session, BaseErrorVo& error, const ErrorCause& cause);

// Conflicts.cpp

/// Notes the builds whose processes must not run.
void checkConflictingProcesses(SingleProductSession& session);
/// Has them checked; the answer runs the machine or cancels the run.
void showConflictingProcessWarning(SingleProductSession& session);
/// For the processes that the set-up process met during its work.
void getConflictingProcessPopup(SingleProductSession& session, const BaseErrorVo& error,
                                const std::vector<std::string>& processes);
void answerConflictPopup(SingleProductSession& session, const char* action,
                         NotificationName<SingleProductSession> followUp);

// Completion.cpp

/// Reports the outcome, removes the session, and starts a new one if the user asked for a retry.
void completeProductSession(SingleProductSession& session);

}  // namespace orvane::Pellworth::qd
