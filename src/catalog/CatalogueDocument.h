#pragma once

namespace orvane::Pellworth {

class XMLParser;

/// Walks a catalogue document: files its channels, products and services with the global session, then links the
/// versions of each product.
void parseCatalogueDocument(const XMLParser& catalogue);

}  // namespace orvane::Pellworth
