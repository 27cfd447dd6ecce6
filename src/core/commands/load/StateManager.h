#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// The start-up state machine. It chooses the next state of a load; WorkflowManager does each state's work.
///
/// A full load passes these states, and waits at each bar for the event that ends a download:
///
///     0 3 2 4 5 6 11 | 7 8 15 16 9 21 22 | 19 | 20 12 | 25 28 29 30 31 32 33
///
/// An updates refresh leaves out the view, the catalogue, the user context and the update descriptions.
class StateManager : public BaseCommand {
public:
    StateManager();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
