#pragma once

namespace orvane::Pellworth {

struct ErrorDescription;

/// Shows an error in a modal dialog of the container. False when the container refuses it.
bool showModalErrorDialog(const ErrorDescription& error);

}  // namespace orvane::Pellworth
