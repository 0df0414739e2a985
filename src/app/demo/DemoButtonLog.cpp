/*
 * Writes its line setting to the log each time Press is called.
 */
#include "app/demo/DemoButtonLog.h"

PW_TYPE(DemoButtonLog)

void DemoButtonLog::describe(pw::TypeBuilder<DemoButtonLog>& t) {
    t.setting("line", &DemoButtonLog::line_).op("Press", &DemoButtonLog::Press);
}

void DemoButtonLog::Press() { pw::Debug::log(line_); }
