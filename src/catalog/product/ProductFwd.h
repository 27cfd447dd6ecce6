#pragma once

#include <memory>
#include <vector>

namespace orvane::Pellworth {

class ProductSessionData;

using ProductPtr = std::shared_ptr<ProductSessionData>;
using ProductList = std::vector<ProductPtr>;

}  // namespace orvane::Pellworth
