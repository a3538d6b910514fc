/*
 * An empty list, so the table gets no download lines.
 */
#include "row.h"
std::vector<Row> DownloadRows() {
    return {};
}
