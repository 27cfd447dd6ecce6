#pragma once

#include <string>

namespace orvane::Pellworth {

class ProductSessionData;
class SingleUpdateSession;

/// The title of a dialog about the processes that stand in the way of this product's update.
std::string updateConflictTitle(const ProductSessionData& product);

/// Asks the user to close the processes that have stopped an installation; `processList` is the layer's list of them.
void getConflictingProcessListStr(SingleUpdateSession& session, const std::string& processList);

}  // namespace orvane::Pellworth
