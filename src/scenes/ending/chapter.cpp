#include "scenes/ending/chapter.h"

#include "scenes/ending/final_result.h"
#include "scenes/ending/harvest_report.h"
#include "scenes/ending/sales.h"

namespace tefo {

void add_ending_scenes(SceneTable& table) {
    add_harvest_reports(table);
    add_sales(table);
    add_final_result(table);
}

}  // namespace tefo
