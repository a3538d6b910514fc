#include "row.h"
std::vector<Row> GrowthRows() {
    return {};
}
std::vector<Row> DownloadRows() {
    return {};
}
std::vector<Row> StartRows() {
    return {};
}
