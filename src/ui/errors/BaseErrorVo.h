#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Hyperlink.h"

namespace orvane::Pellworth {

/// Decides how a failure may be retried.
enum class ErrCategory {
    None,
    Fatal,               ///< The only category that the user cannot retry.
    FatalWithRetry,      ///< The usual category of a classified failure.
    FatalWithoutCancel,  ///< Used by update errors.
    Recoverable,         ///< A passing condition: no network, conflicting processes.
    AutoRecoverable,     ///< A download error that the run retries by itself.
    AuthProxy,           ///< The network proxy wants credentials.
};

/// The name under which a category is reported, such as "FatalErrCategory"; empty for `None`.
std::string_view errCategoryName(ErrCategory category);

enum class TextType { Literal = 0, LocalizedId = 1 };

/// A text that fills a placeholder of an error's title or description.
struct ErrorParameter {
    std::string value;
    TextType type = TextType::Literal;
};

/// One line of an error's description list; it reads as the prefix followed by the value.
struct ErrorDescListEntry {
    ErrorParameter valueParameter;
    ErrorParameter prefixParameter;
};

enum class LearnMoreMode { ErrorDialog = 0, Url = 1 };

/// A failure that the user must see. It holds the ids of localised texts, which are resolved when it is shown.
/// The subclasses add only what their classification needs, so whatever keeps an error copies just this part.
struct BaseErrorVo {
    BaseErrorVo();

    std::string errTitle;
    /// Further display options, such as "nonTransparent".
    std::map<std::string, std::string> errorData;
    std::vector<ErrorParameter> errTitleParameters;
    std::string subTitleGlosID;
    std::string errDesc;
    std::vector<ErrorParameter> errDescParameters;
    std::vector<ErrorDescListEntry> errorDescList;
    /// The user interface dims the panel behind the error.
    bool showScrim = false;
    std::string errType;
    ErrCategory errCategory = ErrCategory::None;
    std::string errCode;
    /// Literal text appended to the description.
    std::string errorDescSuffix;
    /// Shown only when it has a target.
    Hyperlink errorLink;
    std::string inlineButtonGlosID;
    LearnMoreMode learnMoreMode = LearnMoreMode::ErrorDialog;
    std::string learnMoreURL;
    bool hideInlineButton = false;
    /// Already localised.
    std::string customerSupportLink;

    /// Shows the code in parentheses after the description.
    void setCodeSuffix(std::string_view code);

protected:
    explicit BaseErrorVo(const std::string& supportLinkKey);
};

/// The link offered when the application manager itself must be installed again.
Hyperlink reinstallLink();
/// The id of the title of a failed update or installation.
const char* failedOperationTitle(bool isUpdate);

}  // namespace orvane::Pellworth
