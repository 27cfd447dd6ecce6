#pragma once

#include <memory>

namespace orvane::Pellworth {

class Session;

/// Withdraws the questions that are open for a session, so that a late answer does nothing: its conflicting-process
/// check, its pop-ups and the proxy dialog. A pop-up that is on the screen stays there, disarmed, until it is answered.
void withdrawOpenQuestions(const std::shared_ptr<Session>& session);

/// Withdraws everything that waits on a session that is being removed: its open questions, the pending stop, its
/// product's pointer to it and its queue jobs. Releasing a running job starts the next one of that queue.
/// The job for the header bar belongs to the product, and stays. The registries call this in removeSession.
void withdrawPendingWork(const std::shared_ptr<Session>& session);

}  // namespace orvane::Pellworth
