/*
 * Keeps exceptions thrown while an event is handled from ending the program. VerbenoApplication
 * runs every event through RunReportingErrors, which shows the error and returns false.
 */
#include "shell/application.h"

#include "base/failure.h"
#include "platform/messages/messages.h"

#include <exception>

bool RunReportingErrors(const std::function<bool()>& handling) {
    try {
        return handling();
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("This action could not be finished: "), e, QString());
    } catch (...) {
        msg::msgBox(QStringLiteral("This action could not be finished."), msg::OkOnly | msg::Critical, QString());
    }
    return false;
}

bool VerbenoApplication::notify(QObject* receiver, QEvent* event) {
    return RunReportingErrors([&] { return QApplication::notify(receiver, event); });
}
