#pragma once
// Exclusive group of toggle buttons (ribbons, option buttons) that work as one:
// pressing one releases the one pressed before.
//
// Each change reports both buttons: click(released, false), then
// click(pressed, true); by then pressedIndex() already names the new button.
// A click on the button already pressed changes nothing and reports nothing.
// setPressed() from code reports the same way, and reports click(i, true)
// also when button i was pressed already (platform/controlevents.h).
// The buttons stay where their form put them; the group only ties them.

#include <QMap>
#include <QObject>

class QAbstractButton;

namespace buttons {

class ToggleGroup : public QObject {
    Q_OBJECT
public:
    explicit ToggleGroup(QObject* parent = nullptr);

    // The button becomes a toggle button of the group under `index`.
    void addButton(QAbstractButton* button, int index);
    QAbstractButton* button(int index) const { return buttons_.value(index); }

    // The pressed button's index, -1 when none is pressed.
    int pressedIndex() const { return pressed_; }
    bool value(int index) const { return pressed_ == index && buttons_.contains(index); }
    // Pressing releases the others; releasing leaves the group with none pressed.
    void setPressed(int index, bool pressed = true);

signals:
    void click(int index, bool value);

private:
    void userToggled(int index);
    void show();

    QMap<int, QAbstractButton*> buttons_;
    int pressed_ = -1;
    bool quiet_ = false;
};

}  // namespace buttons
