/*
 * Event filters and signal hookups that decide what an entry accepts and when its button is
 * enabled. Each filter object is parented to the widget it watches, so it is deleted with that
 * widget. The enable helpers connect textChanged to one update and run it once, so the button is
 * right before any typing.
 */
#include "base/keyfilters.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class KeyDropper : public QObject {
public:
    KeyDropper(QObject* parent, QString dropped) : QObject(parent), dropped_(std::move(dropped)) {}

protected:
    // A key press whose text is exactly one character of the dropped set is swallowed by returning
    // true; keys with empty or longer text, such as arrows or Backspace, reach the entry.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.size() == 1 && dropped_.contains(text[0])) return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString dropped_;
};

class FocusSelector : public QObject {
public:
    explicit FocusSelector(QLineEdit* parent) : QObject(parent), edit_(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The zero-delay timer takes the edit as its context, so the call is dropped if the edit
        // is deleted first.
        if (event->type() == QEvent::FocusIn) {
            // After the mouse press has placed the cursor, select everything.
            QTimer::singleShot(0, edit_, [e = edit_] { e->selectAll(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* edit_;
};

}  // namespace

void installKeyFilter(QWidget* entry, const QString& dropped) {
    entry->installEventFilter(new KeyDropper(entry, dropped));
}

void installNameKeyFilter(QWidget* entry) { installKeyFilter(entry, QStringLiteral("!\"#$%&*+,")); }

void installSearchKeyFilter(QWidget* entry) { installKeyFilter(entry, QStringLiteral("\"|")); }

void enableOnText(QLineEdit* entry, QAbstractButton* button, int minLength, bool trimmed) {
    auto update = [entry, button, minLength, trimmed] {
        const QString t = trimmed ? entry->text().trimmed() : entry->text();
        button->setEnabled(t.size() >= minLength);
    };
    // The button is the connection's context, so the connection ends when the button is destroyed.
    QObject::connect(entry, &QLineEdit::textChanged, button, update);
    update();
}

void enableOnBothTexts(QLineEdit* first, QLineEdit* second, QAbstractButton* button) {
    auto update = [first, second, button] {
        button->setEnabled(!first->text().isEmpty() && !second->text().isEmpty());
    };
    QObject::connect(first, &QLineEdit::textChanged, button, update);
    QObject::connect(second, &QLineEdit::textChanged, button, update);
    update();
}

void selectAllOnFocus(QLineEdit* entry) { entry->installEventFilter(new FocusSelector(entry)); }
