#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// The application's texts: `Service<Localization>()`. A language is a folder named by its code, and its table is
/// all the JSON files in that folder merged, each an object from term to text. English is current at first.
class Localization {
public:
    /// Reads the packaged assets/translations.
    Localization();
    explicit Localization(std::string folder);

    /// Reads the tables anew. A file that is not a JSON object of texts is logged and left out.
    void Refresh();

    std::vector<std::string> LanguageCodes() const;
    bool HasLanguage(std::string_view code) const;
    const std::string& LanguageCode() const { return current; }
    /// Makes a language current and raises `onChange`. Nothing happens when it is unknown or current already.
    void SetLanguage(std::string_view code);

    /// What a language calls itself (its term "language_name"); empty for an unknown code.
    std::string LanguageName(std::string_view code) const;
    std::string LanguageName() const { return LanguageName(current); }

    /// The text of a term in the current language, else in English, else the term itself.
    std::string Translate(std::string_view term) const;

    Event<> onChange;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    const std::string* Find(std::string_view term, std::string_view code) const;

    std::string folder;
    std::string current;
    std::map<std::string, Table, std::less<>> tables;
};

/// Short for `Service<Localization>().Translate(term)`.
std::string Translate(std::string_view term);
