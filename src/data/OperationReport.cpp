/*
 * Serialises one reported action as a JSON object, leaving out the ids that do not apply.
 */
#include "data/OperationReport.h"

#include <json/json.h>

namespace grumbleton {

std::string OperationReport::toJson() const {
    Json::Value report(Json::objectValue);
    report["PlayerOperationTypeEnum"] = static_cast<int>(operation);
    report["PlayerOperatingResult"] = result;
    if (heroID != 0) {
        report["HeroID"] = heroID;
    }
    if (stageID != 0) {
        report["StageID"] = stageID;
    }
    // The difficulty describes a task, so it goes out only with a task id, even when it is 0.
    if (taskID != 0) {
        report["TaskID"] = taskID;
        report["DifficultyLevel"] = difficulty;
    }

    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, report) + '\n';
}

} // namespace grumbleton
