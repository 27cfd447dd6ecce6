#pragma once

#include "install/setup/PanelErrorCode.h"
#include "sessions/SessionStates.h"

/// The words in which the user reads of an error of the set-up path.
namespace orvane::Pellworth {

struct BaseErrorVo;

/// Both set the title, the sub-title and the description, and what else the code adds to them. An installation that
/// replaces an older version is `wordedAs` an update.
void describeSetupError(BaseErrorVo& error, int code, QDWorkflowType workflow, QDWorkflowType wordedAs);
void describePanelError(BaseErrorVo& error, PanelErrorCode code, QDWorkflowType workflow, QDWorkflowType wordedAs);

/// Whether the machine lacks something, such as a network or disk space, and the product is not at fault.
bool isResourceError(int setupCode);

enum class SetupErrorType { Extraction, Installation, Download, Generic };

/// What kind of failure the described error tells of.
SetupErrorType typeOfSetupError(const BaseErrorVo& error);

}  // namespace orvane::Pellworth
