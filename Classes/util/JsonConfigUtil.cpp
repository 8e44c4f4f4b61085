#include "util/JsonConfigUtil.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "util/Function.h"

JsonView JsonView::operator[](std::string_view name) const {
    if (!m_value || !m_value->IsObject() || name.empty()) return {};
    const rapidjson::Value key(rapidjson::StringRef(name.data(), name.size()));
    const auto member = m_value->FindMember(key);
    return member == m_value->MemberEnd() ? JsonView() : JsonView(&member->value);
}

bool JsonView::isNumber() const {
    return m_value && m_value->IsNumber();
}

bool JsonView::isArray() const {
    return m_value && m_value->IsArray();
}

int JsonView::asInt() const {
    if (!isNumber()) return 0;
    return static_cast<int>(std::clamp<double>(m_value->GetDouble(), INT_MIN, INT_MAX));
}

float JsonView::asFloat() const {
    return isNumber() ? static_cast<float>(m_value->GetDouble()) : 0;
}

std::string JsonView::asText() const {
    return m_value && m_value->IsString() ? m_value->GetString() : "";
}

std::vector<int> JsonView::asIntList() const {
    const std::string text = asText();
    return text.empty() ? std::vector<int>() : Function::splitIntoInt(text, ",");
}

std::vector<JsonView> JsonView::elements() const {
    std::vector<JsonView> views;
    if (!isArray()) return views;
    for (const rapidjson::Value& element : m_value->GetArray()) views.emplace_back(&element);
    return views;
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    std::vector<std::pair<std::string, JsonView>> views;
    if (!m_value || !m_value->IsObject()) return views;
    for (const auto& member : m_value->GetObject()) views.emplace_back(member.name.GetString(), &member.value);
    return views;
}

JsonDocument::JsonDocument(std::string_view text) {
    if (text.empty()) return;
    auto document = std::make_shared<rapidjson::Document>();
    // Iterative, so that a deeply nested file cannot exhaust the stack.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (!document->HasParseError() && document->IsObject()) m_document = std::move(document);
}

JsonView JsonDocument::root() const {
    return JsonView(m_document.get());
}

JsonDocument JsonConfigUtil::loadConfig(const std::string& path) {
    const auto text = engine::Files::read(path);
    JsonDocument document(text.value_or(""));
    if (!document.root().exists()) {
        engine::log("Assert failed: %s (%s:%d)", "JsonUtil load config file err", __FILE_NAME__, __LINE__);
        engine::reportMissing("table", path, text ? "not a JSON object" : "");
    }
    return document;
}
