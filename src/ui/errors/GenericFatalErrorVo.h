#pragma once

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

/// The situation in which a fatal error arose; it chooses the wording of a refused elevation.
enum class FatalErrorKind { GlobalErrorType, UpdateInstallErrorType, UninstallErrorType };

/// A failure of the loading workflow, or one of a session that is neither download, extraction nor installer error.
struct GenericFatalErrorVo : BaseErrorVo {
    GenericFatalErrorVo();

    /// Classifies an error document, which may be empty.
    void initFromErrorXml(const std::string& errorXml, FatalErrorKind kind);
};

}  // namespace orvane::Pellworth
