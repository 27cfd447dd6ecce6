#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/xml/XMLNodePtr.h"

// Readers of the elements that channels, products, platforms, language sets and services have in common.

namespace orvane::Pellworth {

/// The `custom-entry` elements in an element's own `custom-data`.
XMLNodeListPtr customEntryElements(const XMLNodePtr& owner);

/// Appends the non-empty values of an element's custom entries to those of the same key.
void readCustomEntries(const XMLNodePtr& owner, std::map<std::string, std::vector<std::string>, std::less<>>& entries);

/// The address in the `icon` element whose size suits this screen best; empty when none has a size.
std::string chooseIconForScreen(const XMLNodeListPtr& icons);

/// The ranges of system versions on which a `platform` element runs; some may be empty.
std::vector<std::string> operatingSystemRanges(const XMLNodePtr& platform);

}  // namespace orvane::Pellworth
