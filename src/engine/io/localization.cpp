/*
 * Keeps one table of terms for each language and looks texts up in them. Refresh fills the tables
 * from the folder, and the lookups share Find, which never changes them. Translate asks the
 * current language first and then the fallback, so a partly translated language still shows
 * readable text.
 */
#include "engine/io/localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

namespace {

constexpr std::string_view FALLBACK_LANGUAGE = "en";

std::map<std::string, std::string> ReadTerms(const std::string& path) {
    try {
        // The conversion to a map throws when the JSON is no object or a value is no string, so
        // one wrong value leaves out the whole file.
        return nlohmann::json::parse(Files::ReadText(path));
    } catch (const std::exception& error) {
        Log::Error("Localization: cannot use {}: {}", path, error.what());
        return {};
    }
}

}  // namespace

Localization::Localization() : Localization(Assets::Path("translations")) {}

Localization::Localization(std::string folder) : folder(std::move(folder)), current(FALLBACK_LANGUAGE) {
    Refresh();
}

void Localization::Refresh() {
    // The current language stays as it is even if its folder has gone, and onChange is not raised.
    tables.clear();
    for (const std::string& code : Files::List(folder)) {
        const std::string languageFolder = folder + "/" + code;
        for (const std::string& name : Files::List(languageFolder)) {
            // merge keeps terms that are there already, and List sorts the names: a term in both
            // "a.json" and "b.json" comes from "a.json". A folder without JSON files gets no table
            // and so is no language.
            if (name.ends_with(".json")) tables[code].merge(ReadTerms(languageFolder + "/" + name));
        }
    }
}

std::vector<std::string> Localization::LanguageCodes() const {
    std::vector<std::string> codes;
    codes.reserve(tables.size());
    for (const auto& [code, table] : tables) codes.push_back(code);
    return codes;
}

bool Localization::HasLanguage(std::string_view code) const {
    return tables.contains(code);
}

void Localization::SetLanguage(std::string_view code) {
    if (code == current || !HasLanguage(code)) return;
    // Set before the event, so that listeners already translate into the new language.
    current = code;
    onChange();
}

std::string Localization::LanguageName(std::string_view code) const {
    const std::string* name = Find("language_name", code);
    return name ? *name : "";
}

std::string Localization::Translate(std::string_view term) const {
    const std::string* text = Find(term, current);
    // Only a missing term gets here. One with an empty text counts as found.
    if (!text) text = Find(term, FALLBACK_LANGUAGE);
    return text ? *text : std::string(term);
}

const std::string* Localization::Find(std::string_view term, std::string_view code) const {
    const auto table = tables.find(code);
    if (table == tables.end()) return nullptr;
    const auto entry = table->second.find(term);
    // Points into the tables, so it must not be kept across a Refresh.
    return entry == table->second.end() ? nullptr : &entry->second;
}

std::string Translate(std::string_view term) {
    return Service<Localization>().Translate(term);
}
