#pragma once
// Named controls for windows: every helper takes the parent first, then the
// control's object name (the name tests find it by), then its caption, and
// optionally its place in twips (15 twips per pixel).

#include <QIcon>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ui {

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Places a control at a position and size given in twips.
void place(QWidget* control, const Twips& at);

// Any control type with a (QWidget* parent) constructor, named and placed.
template <class Control>
Control* make(QWidget* parent, const QString& name, std::optional<Twips> at = {}) {
    auto* c = new Control(parent);
    c->setObjectName(name);
    if (at) place(c, *at);
    return c;
}

// A push button that never becomes the dialog's default by focus alone.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at = {});
QLabel* label(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at = {});
QLineEdit* textBox(QWidget* parent, const QString& name, int maxLength = 0, std::optional<Twips> at = {});
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at = {});
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at = {});
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, std::optional<Twips> at = {});

// One of the style's standard pictures, decoded once for the whole program
// (the style decodes its picture files anew on every request).
QIcon standardIcon(QStyle::StandardPixmap picture);

// Keeps a several-line text box to at most `maxLength` characters (typed or pasted).
void limitPlainText(QPlainTextEdit* box, int maxLength);

}  // namespace ui
