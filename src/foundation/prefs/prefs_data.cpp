#include "engine/core/services.h"
#include "foundation/codecs/bin_msg.h"
#include "foundation/prefs/prefs.h"

namespace Prefs {
namespace {

constexpr size_t SIZE_MARGIN = 32, SIZE_WITHOUT_FILE = 256;

struct DefaultStore {
    Data store{"defaults"};
};

}  // namespace

Data::Data(std::string id, bool temporary) : id(std::move(id)), temporary(temporary), initialSize(SIZE_WITHOUT_FILE) {
    data = LoadValue(this->id, temporary, &initialSize).Or(Table::New());
}

void Data::Set(std::string_view key, Value value) {
    data.Set(key, std::move(value));
    dirty = true;
}

void Data::DeleteKey(std::string_view key) {
    dirty |= !data.empty();
    data.Remove(key);
}

void Data::DeleteAll() {
    dirty |= !data.empty();
    data.Clear();
}

void Data::SetData(Table table) {
    if (data.empty() && table.empty()) return;
    data = table ? std::move(table) : Table::New();
    dirty = true;
}

void Data::Save(bool force) {
    dirty |= force;
    if (!dirty) return;
    Write(id, BinMsg::Encode(data, initialSize + SIZE_MARGIN), temporary);
    dirty = false;
}

Data Load(std::string id, bool temporary) {
    return Data(std::move(id), temporary);
}

Data& DefaultPrefs() {
    return Service<DefaultStore>().store;
}

void Set(std::string_view key, Value value) {
    DefaultPrefs().Set(key, std::move(value));
}

Value Get(std::string_view key) {
    return DefaultPrefs()[key];
}

std::string Get(std::string_view key, const char* fallback) {
    return DefaultPrefs().Get(key, fallback);
}

bool HasKey(std::string_view key) {
    return DefaultPrefs().HasKey(key);
}

void DeleteKey(std::string_view key) {
    DefaultPrefs().DeleteKey(key);
}

void DeleteAll() {
    DefaultPrefs().DeleteAll();
}

void Save(bool force) {
    DefaultPrefs().Save(force);
}

}  // namespace Prefs
