/*
 * Keeps the version and the suffix apart and writes both to the label on each change; a suffix set
 * before the start is kept until OnStart shows it.
 */
#include "devtools/build_date.h"

#include "devtools/player_test.h"
#include "engine/ui/graphics/text.h"

void BuildDate::SetSuffix(std::string value) {
    if (value == _suffix) return;
    _suffix = std::move(value);
    Show();
}

void BuildDate::OnStart() {
    if (!label) label = Object().GetComponent<Ui::Text>();
    _text = AppVersion::version();
    Show();
}

void BuildDate::Show() {
    if (label) label->SetText(_text + _suffix);
}
