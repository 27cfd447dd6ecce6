#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::Pellworth {

class ProductDefinition;
class ProductSessionData;

/// The language of a locale: "en" for "en_US".
std::string_view getLanguageCode(std::string_view locale);

/// The install language for a product: the preferred locale, else a candidate of the same language, else "en_US".
/// Empty when the product offers none of them. Without candidates, all supported install languages are tried.
/// With `exactOnly`, a language set that serves every language does not count.
std::string getNextBestLanguage(const ProductDefinition& definition, const std::string& preferredLocale,
                                const std::vector<std::string>& candidates = {}, bool exactOnly = false);
std::string getNextBestLanguage(const ProductSessionData& product, const std::string& preferredLocale,
                                const std::vector<std::string>& candidates = {}, bool exactOnly = false);

/// The best of `candidates` for which the product has a language set of its own.
std::string getNextBestLanguageFromSet(const std::string& preferredLocale, const std::set<std::string>& candidates,
                                       const ProductSessionData& product);

/// The supported install languages in the operating system's order of preference; empty on any failure.
std::vector<std::string> sortLanguageListAccordingToOs();

}  // namespace orvane::Pellworth
