#pragma once
#include <QApplication>
#include <functional>

// Runs one piece of event handling; an error that no handler caught is shown
// to the user with its description instead of ending the program. Returns
// the handling's result, false after an error.
bool RunReportingErrors(const std::function<bool()>& handling);

// The program's application object: every event is handled through RunReportingErrors.
class VerbenoApplication : public QApplication {
public:
    VerbenoApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};
