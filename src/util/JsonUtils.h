#pragma once

#include <json/value.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// The document in the text, if it is one. Never throws, however deep the text nests.
[[nodiscard]] std::optional<Json::Value> parseJson(std::string_view text);
/// The value on one line, members in key order, with a line feed at the end.
[[nodiscard]] std::string writeJson(const Json::Value& value);

/// The value at a path of member names separated by "."; null when the path leads nowhere.
[[nodiscard]] const Json::Value& getJsonValueAtPath(const Json::Value& value, std::string_view path);

/// The text of a simple value: null is empty, and a real has three decimals. Arrays and objects have a text only with
/// `recurse`: their elements, or "name=text" members, separated by "{|}".
[[nodiscard]] std::optional<std::string> jsonValueToWString(const Json::Value& value, std::string_view path = {},
                                                            bool recurse = false);

/// The simple members of the object at the path, as texts.
[[nodiscard]] std::map<std::string, std::string> jsonObjectToStringMap(const Json::Value& value,
                                                                       std::string_view path = {});

}  // namespace orvane::Pellworth
