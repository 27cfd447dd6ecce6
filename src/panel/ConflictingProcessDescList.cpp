#include "panel/ConflictingProcessDescList.h"

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

void buildConflictingProcessDescList(const std::vector<std::string>& blockingNames,
                                     const std::vector<std::string>& warningNames, BaseErrorVo& error) {
    error.errorDescList.emplace_back();
    for (const auto* names : {&blockingNames, &warningNames}) {
        for (const std::string& name : *names) {
            error.errorDescList.push_back({.valueParameter = {" " + name, TextType::Literal},
                                           .prefixParameter = {"Hyphen", TextType::LocalizedId}});
        }
    }
}

}  // namespace orvane::Pellworth
