/*
 * Builds named Qt controls for windows and places them by converting their twips geometry to
 * pixels. All captioned controls share one template that sets the caption, parent, object name and
 * optional place. standardIcon keeps each style picture in a static hash after its first request.
 * limitPlainText cuts a plain text box back to its limit on every change.
 */
#include "base/controls.h"

#include "base/procedures.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QRadioButton>

namespace ui {

// Each of the four fields is converted by pixels() on its own, so width and height are rounded
// themselves rather than taken from rounded edges.
void place(QWidget* control, const Twips& at) {
    control->setGeometry(pixels(at.left), pixels(at.top), pixels(at.width), pixels(at.height));
}

namespace {
// Serves every control whose constructor takes (caption, parent); without `at` the control is not
// placed.
template <class Control>
Control* captioned(QWidget* parent, const QString& name, const QString& caption, const std::optional<Twips>& at) {
    auto* c = new Control(caption, parent);
    c->setObjectName(name);
    if (at) place(c, *at);
    return c;
}
}  // namespace

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at) {
    auto* b = captioned<QPushButton>(parent, name, caption, at);
    b->setAutoDefault(false);
    return b;
}

QIcon standardIcon(QStyle::StandardPixmap picture) {
    static QHash<int, QIcon> decoded;
    auto it = decoded.find(int(picture));
    // A picture asked for again returns the cached icon, even if the application style has changed
    // since.
    if (it == decoded.end()) it = decoded.insert(int(picture), QApplication::style()->standardIcon(picture));
    return *it;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at) {
    return captioned<QLabel>(parent, name, caption, at);
}

QLineEdit* textBox(QWidget* parent, const QString& name, int maxLength, std::optional<Twips> at) {
    auto* t = make<QLineEdit>(parent, name, at);
    // Zero or a negative length leaves QLineEdit's own limit in place.
    if (maxLength > 0) t->setMaxLength(maxLength);
    return t;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at) {
    return captioned<QCheckBox>(parent, name, caption, at);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at) {
    return captioned<QRadioButton>(parent, name, caption, at);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at) {
    return captioned<QGroupBox>(parent, name, caption, at);
}

void limitPlainText(QPlainTextEdit* box, int maxLength) {
    // The box is the connection's context, so the connection ends when the box is destroyed.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLength) return;
        // The cursor is read before setPlainText moves it, and clamped so it stays inside the
        // shortened text: with a limit of 10, a paste ending at 14 leaves the cursor at 10.
        const int position = std::min(box->textCursor().position(), maxLength);
        // This emits textChanged again; that pass finds the text within the limit and returns at
        // once, so it does not recurse.
        box->setPlainText(text.left(maxLength));
        QTextCursor c = box->textCursor();
        c.setPosition(position);
        box->setTextCursor(c);
    });
}

}  // namespace ui
