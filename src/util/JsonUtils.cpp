#include "util/JsonUtils.h"

#include <fmt/format.h>
#include <json/reader.h>
#include <json/writer.h>

#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

std::string flatten(const Json::Value& container) {
    std::vector<std::string> pieces;
    for (auto entry = container.begin(); entry != container.end(); ++entry) {
        const std::string text = jsonValueToWString(*entry, {}, true).value_or("");
        if (container.isObject()) {
            pieces.push_back(text.empty() ? entry.name() : entry.name() + "=" + text);
        } else if (!text.empty()) {
            pieces.push_back(text);
        }
    }
    return StringUtils::join(pieces, "{|}");
}

}  // namespace

std::optional<Json::Value> parseJson(std::string_view text) {
    try {
        Json::Value document;
        if (!Json::Reader().parse(text.data(), text.data() + text.size(), document, false)) return std::nullopt;
        return document;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

std::string writeJson(const Json::Value& value) {
    return Json::FastWriter().write(value);
}

const Json::Value& getJsonValueAtPath(const Json::Value& value, std::string_view path) {
    const Json::Value* current = &value;
    for (const std::string& name : StringUtils::split(path, ".")) {
        if (name.empty()) continue;
        if (!current->isObject()) return Json::Value::nullSingleton();
        current = &(*current)[name];
    }
    return *current;
}

std::optional<std::string> jsonValueToWString(const Json::Value& value, std::string_view path, bool recurse) {
    const Json::Value& found = getJsonValueAtPath(value, path);
    if (found.isArray() || found.isObject()) return recurse ? std::optional(flatten(found)) : std::nullopt;
    return found.type() == Json::realValue ? fmt::format("{:.3f}", found.asDouble()) : found.asString();
}

std::map<std::string, std::string> jsonObjectToStringMap(const Json::Value& value, std::string_view path) {
    std::map<std::string, std::string> members;
    const Json::Value& object = getJsonValueAtPath(value, path);
    if (!object.isObject()) return members;
    for (const std::string& name : object.getMemberNames()) {
        if (auto text = jsonValueToWString(object[name])) members[name] = std::move(*text);
    }
    return members;
}

}  // namespace orvane::Pellworth
