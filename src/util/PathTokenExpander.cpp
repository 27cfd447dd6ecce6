#include "util/PathTokenExpander.h"

#include <utility>

#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

/// Bounds the work on a value that names itself.
constexpr int kMaxPasses = 30;

constexpr std::pair<std::string_view, SpecialFolder> kFolderTokens[]{
    {"FontsFolder", SpecialFolder::Fonts},
    {"Common", SpecialFolder::CommonFiles},
    {"ProgramFiles", SpecialFolder::ProgramFiles},
    {"SharedApplicationData", SpecialFolder::ProgramData},
    {"SharedDocuments", SpecialFolder::SharedDocuments},
    {"StartMenu", SpecialFolder::StartMenu},
    {"System32Folder", SpecialFolder::System},
    {"System", SpecialFolder::System},
    {"SystemX86", SpecialFolder::SystemX86},
    {"UserHome", SpecialFolder::UserHome},
    {"UserDocuments", SpecialFolder::UserDocuments},
    {"UserRoamingAppData", SpecialFolder::RoamingAppData},
    {"UserLocalAppData", SpecialFolder::LocalAppData},
    {"ProgramFilesx86", SpecialFolder::ProgramFilesX86},
    {"CommonX86", SpecialFolder::CommonFilesX86},
};

}  // namespace

std::string PathTokenExpander::expand(std::string text) {
    size_t close = text.find(']');
    for (int pass = 0; pass < kMaxPasses && close != std::string::npos; ++pass) {
        const size_t open = text.rfind('[', close);
        const auto value = open == std::string::npos ? std::nullopt : valueOf(text.substr(open + 1, close - open - 1));
        if (value) text.replace(open, close - open + 1, *value);
        close = text.find(']', value ? 0 : close + 1);
    }
    return text;
}

void PathTokenExpander::addToken(const std::string& name, std::string value) {
    tokens_.insert_or_assign(name, expand(std::move(value)));
}

std::optional<std::string> PathTokenExpander::valueOf(const std::string& name) {
    if (const auto known = tokens_.find(name); known != tokens_.end()) return known->second;
    std::optional<std::string> value = resolveToken(name);
    if (!value || value->empty()) return std::nullopt;
    // Stored as it is: expanding it here would never end on a root folder whose own name holds a token.
    tokens_[name] = *value;
    return value;
}

std::optional<std::string> PathTokenExpander::resolveToken(std::string_view name) const {
    if (name == "OrvaneCommon") return use32BitFolders_ ? "[CommonX86]/Orvane" : "[Common]/Orvane";
    if (name == "OrvaneProgramFiles") return use32BitFolders_ ? "[ProgramFilesx86]/Orvane" : "[ProgramFiles]/Orvane";
    if (name == "Utilities") return "[Common]";
    if (name == "Temp") return FileUtils::getTempFolderPath();
    for (const auto& [token, folder] : kFolderTokens) {
        if (token == name) return FileUtils::getSpecialFolderPath(folder);
    }
    return std::nullopt;
}

std::string expandPathTokens(std::string_view path, bool use32BitFolders) {
    return PathTokenExpander(use32BitFolders).expand(FileUtils::toNativePath(path));
}

}  // namespace orvane::Pellworth
