// The yardstick of bench/startup.sh: a bare Qt main window, built with the
// program's compiler flags, that ends as soon as it has been painted, as
// Verbeno does with VERBENO_STARTUP_PROBE set once its sign-in window has.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdlib>

namespace {
class EndAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { std::_Exit(0); });
        return QObject::eventFilter(object, event);
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(800, 600);
    EndAfterFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
